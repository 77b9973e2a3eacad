/*
 * Checks how CommandLineParser turns an argument list, or a launch file named by its first
 * argument, into start-up values, and how ProgramSettings and its helpers derive the room, the
 * desk use, the version check, the first action and the edition title from them. Each parser test
 * prefixes the program name, runs Parser or ParseArgument, and compares the result as one line of
 * text built by Values, so a single mismatch shows every field at once. The LaunchFile fixture
 * writes files into a scratch folder that is removed with the test, and LogCapture collects what
 * the parser logs.
 */
#include "gamehost/command_line_parser.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <string>

#include "gamehost/program_settings.h"
#include "gamehost/tests/command_line_values.h"
#include "testing/log_capture.h"
#include "testing/scratch_folder.h"

namespace gamehost {
namespace {

using ::testing::Contains;
using ::testing::Not;

using gamehost_testing::Values;

// What a parser gives when no argument changes it; the cases where a launch file is missing, empty
// or a directory must equal this line exactly.
constexpr char kDefaults[] = "n= s= a= c= #= r= v= flags=0 mode=1 o=1280 i=120 C=3 l=0 xqzV=0000";

// One table row: its label names the case in a failure, and the arguments exclude the program
// name, which the loop adds.
struct Case {
    const char* label;
    std::vector<std::string> arguments;
    std::string values;
};

TEST(CommandLineParser, OptionsGiveTheStartUpValues) {
    // In the web site row -o40000 does not fit in 16 bits and wraps: 40000 - 65536 = -25536. The
    // "o alone" row relies on atoi: "-o" alone gives 0, " 42x" gives 42 (leading blank skipped,
    // reading stops at x), and "foo" gives 0 for C.
    const Case cases[] = {
        {"no option", {}, kDefaults},
        {"web site",
         {"-nAlice", "-ssecret", "-a127.0.0.1", "-o40000", "-cJSBridge7", "-l"},
         "n=Alice s=secret a=127.0.0.1 c=JSBridge7 #= r= v= flags=0 mode=1 o=-25536 i=120 C=3 l=1 "
         "xqzV=0000"},
        {"kibitzer and a number without digits",
         {"-nAlice", "-k", "-Cfoo"},
         "n=Alice s= a= c= #= r= v= flags=0 mode=2 o=1280 i=120 C=0 l=0 xqzV=0000"},
        {"slash options, every flag bit, accepted b and Z",
         {"/#7", "/rBob", "/v9.02", "/t", "/w", "/e", "/f", "/h", "/m", "/bX", "/Z5"},
         "n= s= a= c= #=7 r=Bob v=9.02 flags=32885 mode=1 o=1280 i=120 C=3 l=0 xqzV=0000"},
        {"editions",
         {"-x", "-q", "-z", "-V"},
         "n= s= a= c= #= r= v= flags=0 mode=1 o=1280 i=120 C=3 l=0 xqzV=1111"},
        {"later mode wins, d keeps its bit",
         {"-k", "-p", "-d"},
         "n= s= a= c= #= r= v= flags=2 mode=99 o=1280 i=120 C=3 l=0 xqzV=0000"},
        {"d then p",
         {"-d", "-p"},
         "n= s= a= c= #= r= v= flags=2 mode=1 o=1280 i=120 C=3 l=0 xqzV=0000"},
        {"o alone is 0, numbers as atoi reads them",
         {"-o", "-i 42x", "-C-2"},
         "n= s= a= c= #= r= v= flags=0 mode=1 o=0 i=42 C=-2 l=0 xqzV=0000"},
        {"later value overrides, plain arguments skipped",
         {"-nA", "Bob", "-nB", "a.b", "run.html5"},
         "n=B s= a= c= #= r= v= flags=0 mode=1 o=1280 i=120 C=3 l=0 xqzV=0000"},
        {"first options shaped like file names are options",
         {"-a10.0.0.1", "-nAlice"},
         "n=Alice s= a=10.0.0.1 c= #= r= v= flags=0 mode=1 o=1280 i=120 C=3 l=0 xqzV=0000"},
        {"slash address first",
         {"/a1.2.3.4", "/kx"},
         "n= s= a=1.2.3.4 c= #= r= v= flags=0 mode=2 o=1280 i=120 C=3 l=0 xqzV=0000"},
        {"a missing launch file applies nothing", {"game.txt", "-nAlice"}, kDefaults},
        {"nor does one named by its path", {"/tmp/nowhere/game.txt", "-nAlice"}, kDefaults},
    };
    // A fresh parser for each case, so no value set by one row leaks into the next.
    for (const Case& one : cases) {
        CommandLineParser parser{Logging()};
        // The program name goes first so that the list reads like argv.
        std::vector<std::string> arguments{"gamehost"};
        arguments.insert(arguments.end(), one.arguments.begin(), one.arguments.end());
        parser.Parser(arguments);
        EXPECT_EQ(Values(parser), one.values) << one.label;
    }
}

// A rejected token returns -1 and logs "Wrong parameter" once, and the parser stays usable: the
// valid -nAlice after three rejected tokens still returns 0 and sets the name.
TEST(CommandLineParser, UnknownLettersAndShortTokensAreWrongParametersAndParsingGoesOn) {
    testing_support::LogCapture log;
    CommandLineParser parser{Logging()};
    EXPECT_EQ(parser.ParseArgument("-Q"), -1);
    EXPECT_EQ(parser.ParseArgument("-"), -1);
    EXPECT_EQ(parser.ParseArgument(""), -1);
    EXPECT_EQ(parser.ParseArgument("-nAlice"), 0);
    EXPECT_EQ(parser.user_name(), "Alice");
    // Exactly three, one for each of "-Q", "-" and "", so an empty token counts as wrong just as
    // an unknown letter does.
    int wrong = 0;
    for (const std::string& line : log.Texts()) {
        wrong += line == "Wrong parameter";
    }
    EXPECT_EQ(wrong, 3);
    EXPECT_TRUE(log.Contains("The ParseArgument function entered"));
    EXPECT_TRUE(log.Contains("The ParseArgument function finished"));
}

class LaunchFile : public ::testing::Test {
  protected:
    // Writes the bytes unchanged (binary mode keeps \r\n) and returns the full path, which the
    // parser receives as its first argument.
    std::string Write(const std::string& name, const std::string& bytes) {
        const std::string path = (folder_.path() / name).string();
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }
    // Returns the parser by value so that a test can read its values after the call.
    CommandLineParser Parse(std::vector<std::string> arguments) {
        CommandLineParser parser{Logging()};
        arguments.insert(arguments.begin(), "gamehost");
        parser.Parser(arguments);
        return parser;
    }

    testing_support::ScratchFolder folder_;
};

// Tokens inside the file are applied even when they begin with x, not a dash or slash, and
// "-nIgnored" on the command line after the file is not applied, so the name stays Alice.
TEST_F(LaunchFile, TokensAreSplitAtBlanksWhateverTheirFirstCharacter) {
    const CommandLineParser parser =
        Parse({Write("game.txt", "xnAlice xrBob -o40000"), "-nIgnored"});
    EXPECT_EQ(parser.user_name(), "Alice");
    EXPECT_EQ(parser.partner_name(), "Bob");
    EXPECT_EQ(parser.o(), static_cast<int16_t>(40000));
}

// Only a single blank splits, so "\r\n" stays in the name, and the two blanks before -sx leave an
// empty token between them, which logs the wrong parameter while -sx still applies.
TEST_F(LaunchFile, OnlyBlanksSeparateSoLineEndsStayAndDoubleBlanksAreWrong) {
    testing_support::LogCapture log;
    const CommandLineParser parser = Parse({Write("game.qlf", "-nAlice\r\n  -sx")});
    EXPECT_EQ(parser.user_name(), "Alice\r\n");
    EXPECT_EQ(parser.password(), "x");
    EXPECT_TRUE(log.Contains("Wrong parameter"));
}

// The token "-n" plus 188 A's is 190 bytes, the blank makes 191, and 8 more bytes, "-rBobbyT",
// reach 199, so the partner is cut to "BobbyT".
TEST_F(LaunchFile, OnlyTheFirst199BytesCount) {
    // 250 bytes: a name of 190 characters, then a partner cut at byte 199.
    const std::string name(188, 'A');
    const std::string bytes = "-n" + name + " -rBobbyTables" + std::string(46, 'z');
    ASSERT_EQ(bytes.size(), 250u);
    const CommandLineParser parser = Parse({Write("long.txt", bytes)});
    EXPECT_EQ(parser.user_name(), name);
    EXPECT_EQ(parser.partner_name(), "BobbyT");
}

// The directory case also shows that the -nAlice after it is not applied.
TEST_F(LaunchFile, AnEmptyFileOrADirectoryAppliesNothing) {
    EXPECT_EQ(Values(Parse({Write("empty.txt", "")})), kDefaults);
    std::filesystem::create_directory(folder_.path() / "dir.txt");
    EXPECT_EQ(Values(Parse({(folder_.path() / "dir.txt").string(), "-nAlice"})), kDefaults);
}

// Each captured line is checked separately, so the failure output names the line that leaked the
// password.
TEST(CommandLineParser, TheValuesAreNeverLogged) {
    testing_support::LogCapture log;
    CommandLineParser parser{Logging()};
    parser.Parser({"gamehost", "-nAlice", "-ssecret"});
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

// The room name is "RoomS" or, with -t, "RoomT", followed by the -# value or "1". The desk is used
// only for -t without -d or -k, as the rows show.
TEST(ProgramSettings, ValuesAreCutTo50BytesAndTheRoomNameGetsItsPrefix) {
    struct SettingsCase {
        std::vector<std::string> arguments;
        std::string room;
        bool desk;
    };
    const SettingsCase cases[] = {
        {{}, "RoomS1", false},
        {{"-t"}, "RoomT1", true},
        {{"-t", "-d"}, "RoomT1", false},
        {{"-t", "-k"}, "RoomT1", false},
        {{"-#Blue"}, "RoomSBlue", false},
    };
    for (const SettingsCase& one : cases) {
        CommandLineParser parser{Logging()};
        std::vector<std::string> arguments{"gamehost"};
        arguments.insert(arguments.end(), one.arguments.begin(), one.arguments.end());
        parser.Parser(arguments);
        const ProgramSettings settings = ProgramSettings::FromParser(parser);
        EXPECT_EQ(settings.room_name, one.room);
        EXPECT_EQ(UsesDesk(settings.room_flags, settings.player_mode), one.desk) << one.room;
    }
    CommandLineParser parser{Logging()};
    // Names of 70 bytes and passwords of 60 bytes are both cut to 50.
    parser.Parser({"gamehost", "-n" + std::string(70, 'u'), "-s" + std::string(60, 'p')});
    const ProgramSettings settings = ProgramSettings::FromParser(parser);
    EXPECT_EQ(settings.user_name, std::string(50, 'u'));
    EXPECT_EQ(settings.password, std::string(50, 'p'));
    // 50 bytes of Windows-1252: 50 characters, whatever their UTF-8 length.
    std::string accented;
    // 60 copies of the two-byte UTF-8 "é" make 120 bytes; a cut to 50 characters keeps 100 bytes,
    // not 50.
    for (int i = 0; i < 60; ++i) {
        accented += "\xc3\xa9";
    }
    CommandLineParser accents{Logging()};
    accents.Parser({"gamehost", "-n" + accented});
    EXPECT_EQ(ProgramSettings::FromParser(accents).user_name, accented.substr(0, 100));
}

// Only a value read as a number above 9.02 stops the start; empty, non-numeric and negative
// values, and values equal to 9.02 such as "9.020", pass.
TEST(ProgramSettings, OfferedVersionsNewerThan902StopTheStart) {
    for (const char* passes : {"", "9.02", "9.020", "9", "abc", "-1"}) {
        EXPECT_FALSE(OfferedVersionIsNewer(passes)) << passes;
    }
    for (const char* stops : {"9.03", "10", "9.1", "9.0201"}) {
        EXPECT_TRUE(OfferedVersionIsNewer(stops)) << stops;
    }
}

// The version is read with a point whatever the user's locale writes numbers with.
TEST(ProgramSettings, TheOfferedVersionIsReadTheSameInEveryLocale) {
    // The current numeric locale is saved here and restored at the end, so later tests run with
    // it.
    const std::string before = std::setlocale(LC_NUMERIC, nullptr);
    const char* comma = nullptr;
    // The first of these locales the machine has is selected; the test is skipped when none is
    // installed.
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8"}) {
        if (comma == nullptr && std::setlocale(LC_NUMERIC, name) != nullptr) {
            comma = name;
        }
    }
    if (comma == nullptr) {
        GTEST_SKIP() << "no locale that writes numbers with a comma";
    }
    EXPECT_TRUE(OfferedVersionIsNewer("9.03"));
    EXPECT_TRUE(OfferedVersionIsNewer(" 9.1"));
    // Under a comma locale a comma-reading parse would see 9.5 and stop the start, so its passing
    // shows that only a point separates the decimals.
    EXPECT_FALSE(OfferedVersionIsNewer("9,5"));
    std::setlocale(LC_NUMERIC, before.c_str());
}

// The first letter gives the kind (J or j joins, K or k watches, O opens), the next character is
// the seat, and the rest is the table, "1" when nothing is left. The rows show N, e, S and w as
// seats 0 to 3, and an unknown seat character such as x or É is still consumed, giving seat 0.
TEST(ProgramSettings, FirstActionsNameTheTableTheSeatAndTheMode) {
    using Kind = FirstAction::Kind;
    struct ActionCase {
        const char* action;
        Kind kind;
        const char* table;
        int seat;
    };
    const ActionCase cases[] = {
        {"JSBridge7", Kind::Join, "Bridge7", 2},
        {"KN", Kind::Watch, "1", 0},
        {"jeT", Kind::Join, "T", 1},
        {"kw", Kind::Watch, "1", 3},
        {"JxT2", Kind::Join, "T2", 0},
        // Characters, not UTF-8 bytes, as the wire counts them.
        {"J\u00c9Bridge", Kind::Join, "Bridge", 0},
        {"KS\u00c9t\u00e9", Kind::Watch, "\u00c9t\u00e9", 2},
        {"k\u00e9", Kind::Watch, "1", 0},
        {"J", Kind::Join, "1", 0},
        {"O", Kind::Open, "", 0},
        {"o7", Kind::Open, "", 0},
        {"X12", Kind::Other, "", 0},
        {"", Kind::None, "", 0},
    };
    for (const ActionCase& one : cases) {
        const FirstAction first = FirstAction::Parse(one.action);
        EXPECT_EQ(first.kind, one.kind) << one.action;
        EXPECT_EQ(first.table_name, one.table) << one.action;
        EXPECT_EQ(first.seat, one.seat) << one.action;
    }
}

// Both game flags go on to the room and the table as the command line gave them; the title
// takes spades first.
TEST(ProgramSettings, TheEditionFlagsStayAsGiven) {
    CommandLineParser parser{Logging()};
    parser.Parser({"gamehost", "-q", "-x"});
    const ProgramSettings settings = ProgramSettings::FromParser(parser);
    EXPECT_TRUE(settings.spades);
    EXPECT_TRUE(settings.hearts);
    EXPECT_FALSE(settings.vugraph);
    EXPECT_EQ(EditionTitle(settings), "Vantrel");
    ProgramSettings hearts;
    hearts.hearts = hearts.vugraph = true;
    EXPECT_EQ(EditionTitle(hearts), "Morcaste");
    hearts.hearts = false;
    EXPECT_EQ(EditionTitle(hearts), "Quillory");
}

}  // namespace
}  // namespace gamehost
