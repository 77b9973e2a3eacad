/*
 * Tests how a file association's open command and an address become a browser launch.
 * ComposeBrowserCommand cuts the command at its placeholder and appends the address within
 * character limits. SplitCommandLine breaks a command into arguments at unquoted blanks.
 * BrowserArguments combines the two and refuses a command that names no program or an address that
 * would read as an option. Each table row carries a label that is streamed into the failure
 * message.
 */
#include "sundrykit/browser_command.h"

#include <gtest/gtest.h>

namespace sundrykit {
namespace {

// One row of the compose table; command is nullopt where composing must be refused.
struct ComposeCase {
    const char* label;
    std::string open_command;
    std::string address;
    std::optional<std::string> command;
};

// "é", two bytes in UTF-8 and one character.
constexpr std::string_view kE = "\xc3\xa9";

// Builds multi-byte text so that the limits can be checked in characters rather than bytes.
std::string Repeat(std::string_view text, size_t count) {
    std::string repeated;
    for (size_t i = 0; i < count; ++i) {
        repeated += text;
    }
    return repeated;
}

TEST(ComposeBrowserCommand, CutsAtThePlaceholderAndAppendsTheAddress) {
    // 259 characters is the longest open command accepted; the rows below put commands and
    // addresses just at and just past each limit.
    const std::string a259(259, 'a');
    // The cut drops everything from the placeholder on, a quote before it included, but keeps the
    // blank before it; with the appended blank that makes two. Without a placeholder the address
    // follows one blank. Only the first "%1" counts, and "%2" stays as text. In both pairs at the
    // end of the buffer, the accepted result is 519 characters long and the refused one is 520.
    const ComposeCase cases[] = {
        {"quoted placeholder with options after it",
         R"("C:\Program Files\Browser\browser.exe" -nohome "%1" -new)", "site.example/help.asp",
         R"("C:\Program Files\Browser\browser.exe" -nohome  site.example/help.asp)"},
        {"bare placeholder", R"(browser.exe -url %1 -x)", "a.example",
         "browser.exe -url  a.example"},
        {"no placeholder", R"("browser.exe" -nohome)", "a.example",
         R"("browser.exe" -nohome a.example)"},
        {"quoted placeholder found before a later bare one", R"(b.exe %2 "%1" %1)", "x",
         "b.exe %2  x"},
        {"open command of 259 characters", a259, a259, a259 + " " + a259},
        {"open command of 260 characters is refused", a259 + "b", "x", std::nullopt},
        {"address one character too long is refused", a259, a259 + "b", std::nullopt},
        {"a long address fits behind a short cut command", "b.exe \"%1\" " + std::string(200, 'o'),
         std::string(512, 'u'), "b.exe  " + std::string(512, 'u')},
        {"address one past the buffer behind a short command", "b.exe \"%1\"",
         std::string(513, 'u'), std::nullopt},
        // Counted in characters, as the Windows-1252 buffer holds them.
        {"accented open command of 259 characters", Repeat(kE, 259), "x", Repeat(kE, 259) + " x"},
        {"accented open command of 260 characters is refused", Repeat(kE, 260), "x", std::nullopt},
        {"accented address filling the buffer", "b.exe \"%1\"", Repeat(kE, 512),
         "b.exe  " + Repeat(kE, 512)},
        {"accented address one past the buffer", "b.exe \"%1\"", Repeat(kE, 513), std::nullopt},
    };
    for (const ComposeCase& c : cases) {
        // Comparing optionals checks presence as well as content, so a case that should be refused
        // fails if any string comes back.
        EXPECT_EQ(ComposeBrowserCommand(c.open_command, c.address), c.command) << c.label;
    }
}

// One row of the split table; the expected arguments have their quotes removed.
struct SplitCase {
    const char* label;
    std::string command;
    std::vector<std::string> arguments;
};

TEST(SplitCommandLine, SplitsAtBlanksOutsideQuotes) {
    // Quotes group blanks and are dropped wherever they stand in an argument. Trailing blanks and
    // tabs make no empty argument, but an explicit pair of quotes does.
    const SplitCase cases[] = {
        {"quoted program with blanks and options",
         R"("C:\Program Files\Browser\browser.exe" -nohome  )",
         {R"(C:\Program Files\Browser\browser.exe)", "-nohome"}},
        {"tabs and runs of blanks",
         "/usr/bin/browser\t --new-window   -x",
         {"/usr/bin/browser", "--new-window", "-x"}},
        {"quotes inside an argument join it",
         R"(--profile="my profile" x)",
         {"--profile=my profile", "x"}},
        {"empty quotes are an empty argument", R"(prog "" x)", {"prog", "", "x"}},
        {"nothing", "   ", {}},
    };
    for (const SplitCase& c : cases) {
        EXPECT_EQ(SplitCommandLine(c.command), c.arguments) << c.label;
    }
}

TEST(BrowserArguments, TheAddressIsOneArgumentWhateverItHolds) {
    // Blanks, quotes, semicolons and shell substitutions must all reach the browser as one
    // unchanged argument. A dash inside the address is not at its start, so it is allowed.
    const std::string addresses[] = {
        "site.example/a page.asp?x=1 y=2", R"(site.example/"quoted" 'single')",
        "site.example/a;rm -rf ~;b",       "site.example/$(touch pwned)`id`|cat&&x",
        "site.example/-not-at-the-start",
    };
    for (const std::string& address : addresses) {
        // The placeholder and everything after it, --dropped included, are cut, so the address
        // follows --new-window as the last argument.
        const auto arguments =
            BrowserArguments(R"("/opt/my browser/run" --new-window "%1" --dropped)", address);
        // ASSERT, so the dereference below only happens when arguments exist.
        ASSERT_TRUE(arguments) << address;
        EXPECT_EQ(*arguments,
                  (std::vector<std::string>{"/opt/my browser/run", "--new-window", address}));
    }
}

TEST(BrowserArguments, RefusedWhenTheCommandCannotBeComposedOrNamesNoProgram) {
    // Cutting at the placeholder leaves nothing, so no program is named.
    EXPECT_FALSE(BrowserArguments("\"%1\"", "site.example"));
    // A program named by an empty pair of quotes, or by a quote the placeholder cuts.
    EXPECT_FALSE(BrowserArguments("\"\" %1", "site.example"));
    EXPECT_FALSE(BrowserArguments("\"%1b", "site.example"));
    // The browser would take it for one of its options.
    EXPECT_FALSE(BrowserArguments("browser \"%1\"", "-new-instance"));
    EXPECT_FALSE(BrowserArguments("xdg-open", "--help"));
    // Too long to compose, so the refusal comes from ComposeBrowserCommand.
    EXPECT_FALSE(BrowserArguments("browser", std::string(600, 'u')));
    // With no placeholder, the address is appended as the second argument.
    EXPECT_EQ(BrowserArguments("xdg-open", "http://site.example"),
              (std::vector<std::string>{"xdg-open", "http://site.example"}));
}

}  // namespace
}  // namespace sundrykit
