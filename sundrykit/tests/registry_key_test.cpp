/*
 * Tests RegistryKey against a registry store whose location comes from QUILLORY_REGISTRY; each
 * test points that variable at a fresh scratch folder. The tests cover which hive a scope string
 * selects, creating the product key on first use, and reading values into caller buffers with
 * limits counted in characters. They also cover looking up event sound files and opening an
 * address in the program the .htm association names or, without one, the xdg-open found first on
 * PATH.
 */
#include "sundrykit/registry_key.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>

#include "argument_recorder.h"
#include "testing/desktop_stand_ins.h"
#include "testing/log_capture.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

namespace {

using registry::Hive;

// `count` times "é": two bytes in UTF-8, one character.
std::string Accented(size_t count) {
    std::string text;
    for (size_t i = 0; i < count; ++i) {
        text += "\xc3\xa9";
    }
    return text;
}

// Every test has a store of its own.
class RegistryKeyTest : public ::testing::Test {
  protected:
    // Creates the key, then writes its default value, named by the empty string. An ASSERT failing
    // here ends only this helper, not the test.
    void SetDefault(Hive hive, const std::string& key, const std::string& value) {
        ASSERT_TRUE(registry::CreateKey(hive, key));
        ASSERT_TRUE(registry::WriteValue(hive, key, "", value));
    }

    // Declared before store_variable_, so the folder exists when the variable is set and, with
    // members destroyed in reverse order, outlives it.
    testing_support::ScratchFolder store_;
    testing_support::ScopedEnvironment store_variable_{"QUILLORY_REGISTRY", store_.path().c_str()};
};

TEST_F(RegistryKeyTest, OnlyTheExactScopeServerSelectsTheMachineHive) {
    // Only an exact, case-sensitive "server" picks LocalMachine; other case, a trailing blank or
    // an empty scope all fall to CurrentUser.
    const std::pair<const char*, Hive> cases[] = {
        {"server", Hive::LocalMachine}, {"Server", Hive::CurrentUser},
        {"SERVER", Hive::CurrentUser},  {"server ", Hive::CurrentUser},
        {"client", Hive::CurrentUser},  {"", Hive::CurrentUser},
    };
    for (const auto& [scope, hive] : cases) {
        EXPECT_EQ(RegistryKey(scope).root(), hive) << '"' << scope << '"';
        // The two-argument constructor takes the key path first and the scope second, and picks
        // the hive the same way.
        EXPECT_EQ(RegistryKey("Software\\Quillory\\", scope).root(), hive) << '"' << scope << '"';
    }
}

TEST_F(RegistryKeyTest, ProductKeyIsCreatedOnFirstUseSoSettingsCanBeSaved) {
    // A machine-scoped key creates its product key in neither hive and stays unopened, so the
    // write answers kRegistryKeyNotOpened.
    RegistryKey machine("Software\\Quillory\\", "server");
    EXPECT_FALSE(registry::KeyExists(Hive::CurrentUser, "Software\\Quillory"));
    EXPECT_EQ(machine.WriteDword("LargeCards", 1), com::kRegistryKeyNotOpened);

    // A client-scoped key creates Software\Quillory when constructed, so the write succeeds.
    RegistryKey settings("Software\\Quillory\\", "client");
    EXPECT_TRUE(registry::KeyExists(Hive::CurrentUser, "Software\\Quillory"));
    EXPECT_EQ(settings.WriteDword("LargeCards", 1), S_OK);
    uint32_t value = 0;
    // size goes in as the buffer's capacity and comes back as the number of bytes read.
    uint32_t size = sizeof value;
    EXPECT_EQ(settings.ReadValue("LargeCards", &value, size), S_OK);
    EXPECT_EQ(value, 1u);
    EXPECT_EQ(size, 4u);
    EXPECT_FALSE(registry::KeyExists(Hive::LocalMachine, "Software\\Quillory"));

    // With Software deleted, EnsureProductKey must recreate the whole path down to the product
    // key.
    ASSERT_TRUE(registry::DeleteKey(Hive::CurrentUser, "Software"));
    EXPECT_EQ(RegistryKey::EnsureProductKey(), S_OK);
    EXPECT_TRUE(registry::KeyExists(Hive::CurrentUser, "Software\\Quillory"));
}

TEST_F(RegistryKeyTest, WritingUnderAMissingKeyCreatesNothing) {
    // Unlike the product key, a subkey such as Debug is not created on construction, so both the
    // write and the read fail.
    RegistryKey debug("Software\\Quillory\\Debug", "client");
    EXPECT_EQ(debug.WriteDword("Video", 1), com::kRegistryKeyNotOpened);
    EXPECT_FALSE(registry::KeyExists(Hive::CurrentUser, "Software\\Quillory\\Debug"));
    uint32_t value = 0;
    uint32_t size = sizeof value;
    EXPECT_EQ(debug.ReadValue("Video", &value, size), com::kRegistryReadFailed);
}

TEST_F(RegistryKeyTest, ReadValueCopiesTheValueWhenItFits) {
    RegistryKey key("Software\\Quillory\\", "client");
    ASSERT_TRUE(
        registry::WriteValue(Hive::CurrentUser, "Software\\Quillory", "Number", 0x01020304u));
    ASSERT_TRUE(
        registry::WriteValue(Hive::CurrentUser, "Software\\Quillory", "Text", std::string("abc")));
    ASSERT_TRUE(registry::WriteValue(Hive::CurrentUser, "Software\\Quillory", "Raw",
                                     std::vector<uint8_t>{9, 8}));
    struct Case {
        const char* name;
        uint32_t buffer_size;
        HRESULT result;
        std::vector<uint8_t> bytes;
    };
    // The number reads back as little-endian bytes. Text gains a terminating zero, so "abc" needs
    // 4 bytes and fails in a buffer of 3. A buffer that is too small fails rather than truncating.
    const Case cases[] = {
        {"Number", 4, S_OK, {4, 3, 2, 1}},
        {"Text", 8, S_OK, {'a', 'b', 'c', 0}},
        {"Raw", 2, S_OK, {9, 8}},
        {"Text", 3, com::kRegistryReadFailed, {}},
        {"Number", 3, com::kRegistryReadFailed, {}},
        {"Missing", 8, com::kRegistryReadFailed, {}},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> buffer(c.buffer_size, 0xEE);
        uint32_t size = c.buffer_size;
        EXPECT_EQ(key.ReadValue(c.name, buffer.data(), size), c.result) << c.name;
        if (c.result == S_OK) {
            // On success size holds the number of bytes copied, so resizing drops the 0xEE filler
            // left unwritten.
            buffer.resize(size);
            EXPECT_EQ(buffer, c.bytes) << c.name;
        }
    }
}

TEST_F(RegistryKeyTest, ReadDefaultValueAnswersWhetherTheKeyOpened) {
    SetDefault(Hive::ClassesRoot, ".htm", "htmlfile");
    // One character more than the 259 that fit is refused.
    SetDefault(Hive::ClassesRoot, "long", std::string(260, 'x'));
    SetDefault(Hive::ClassesRoot, "longest", std::string(259, 'x'));
    // Counted in characters: 259 accented ones fit, one more does not.
    SetDefault(Hive::ClassesRoot, "accented", Accented(259));
    SetDefault(Hive::ClassesRoot, "accentedlong", Accented(260));
    ASSERT_TRUE(registry::CreateKey(Hive::ClassesRoot, "bare"));
    struct Case {
        const char* key;
        HRESULT result;
        std::string out;
    };
    // A failed read leaves out as it was, while a key with no default value reads as empty with
    // S_OK.
    const Case cases[] = {
        {".htm", S_OK, "htmlfile"},
        {"bare", S_OK, ""},
        {"longest", S_OK, std::string(259, 'x')},
        {"missing", com::kRegistryReadFailed, "untouched"},
        {"long", com::kRegistryReadFailed, "untouched"},
        {"accented", S_OK, Accented(259)},
        {"accentedlong", com::kRegistryReadFailed, "untouched"},
    };
    for (const Case& c : cases) {
        std::string out = "untouched";
        EXPECT_EQ(RegistryKey::ReadDefaultValue(Hive::ClassesRoot, c.key, out), c.result) << c.key;
        EXPECT_EQ(out, c.out) << c.key;
    }
}

TEST_F(RegistryKeyTest, SoundFileComesFromTheSchemeOrIsEmpty) {
    // Each event's file is the default value of its .current key under this scheme path.
    const std::string scheme = "AppEvents\\Schemes\\Apps\\Quillory\\";
    SetDefault(Hive::CurrentUser, scheme + "qlGameStarts\\.current",
               "/usr/share/quillory/start.wav");
    SetDefault(Hive::CurrentUser, scheme + "qlAlert\\.current", "");
    // A path of 256 characters is too long and one of 255 fits, counted in characters as the
    // accented pair shows.
    SetDefault(Hive::CurrentUser, scheme + "qlLong\\.current", "/" + std::string(255, 'x'));
    SetDefault(Hive::CurrentUser, scheme + "qlLongest\\.current", "/" + std::string(254, 'x'));
    SetDefault(Hive::CurrentUser, scheme + "qlAccented\\.current", "/" + Accented(254));
    SetDefault(Hive::CurrentUser, scheme + "qlAccentedLong\\.current", "/" + Accented(255));
    ASSERT_TRUE(registry::CreateKey(Hive::CurrentUser, scheme + "qlBare\\.current"));
    // Written only under LocalMachine, so a client key does not find it but a server key does.
    SetDefault(Hive::LocalMachine, scheme + "qlMachine\\.current", "/m.wav");
    // Every failure gives an empty string rather than an error: a missing key, an empty or
    // overlong value, or a value in the other hive.
    const std::pair<const char*, std::string> cases[] = {
        {"qlGameStarts", "/usr/share/quillory/start.wav"},
        {"qlAlert", ""},
        {"qlBare", ""},
        {"qlMissing", ""},
        {"qlLong", ""},
        {"qlLongest", "/" + std::string(254, 'x')},
        {"qlAccented", "/" + Accented(254)},
        {"qlAccentedLong", ""},
        {"qlMachine", ""},
    };
    RegistryKey user("client");
    for (const auto& [event, file] : cases) {
        EXPECT_EQ(user.GetSoundFile(event), file) << event;
    }
    EXPECT_EQ(RegistryKey("server").GetSoundFile("qlMachine"), "/m.wav");
}

// Each sound reads the scheme as it is now: changed by this process, by another program, or in
// another store.
TEST_F(RegistryKeyTest, TheSoundFileFollowsEveryChangeOfTheScheme) {
    const std::string key = "AppEvents\\Schemes\\Apps\\Quillory\\qlAlert\\.current";
    SetDefault(Hive::CurrentUser, key, "/first.wav");
    EXPECT_EQ(RegistryKey("client").GetSoundFile("qlAlert"), "/first.wav");
    SetDefault(Hive::CurrentUser, key, "/second.wav");
    EXPECT_EQ(RegistryKey("client").GetSoundFile("qlAlert"), "/second.wav");
    // A child process writes the value as another program would, and the parent must see it on its
    // next read.
    const pid_t other_program = fork();
    if (other_program == 0) {
        // _exit ends the child without running the parent's test teardown or static destructors.
        _exit(registry::WriteValue(Hive::CurrentUser, key, "", std::string("/third.wav")) ? 0 : 1);
    }
    int status = -1;
    ASSERT_EQ(waitpid(other_program, &status, 0), other_program);
    // A status of 0 means the child exited normally with code 0, so its write succeeded.
    ASSERT_EQ(status, 0);
    EXPECT_EQ(RegistryKey("client").GetSoundFile("qlAlert"), "/third.wav");
    ASSERT_TRUE(registry::DeleteKey(Hive::CurrentUser, key));
    EXPECT_EQ(RegistryKey("client").GetSoundFile("qlAlert"), "");

    testing_support::ScratchFolder other;
    // Moving QUILLORY_REGISTRY in the middle of the test sends the next read to the new, empty
    // store.
    testing_support::ScopedEnvironment other_store{"QUILLORY_REGISTRY", other.path().c_str()};
    EXPECT_EQ(RegistryKey("client").GetSoundFile("qlAlert"), "");
    SetDefault(Hive::CurrentUser, key, "/other.wav");
    EXPECT_EQ(RegistryKey("client").GetSoundFile("qlAlert"), "/other.wav");
    // The product key is made in a store named after it was found in another.
    EXPECT_TRUE(registry::KeyExists(Hive::CurrentUser, "Software\\Quillory"));
}

// The browser's program records what it was given; the test waits for it to end.
class BrowserLaunchTest : public RegistryKeyTest {
  protected:
    std::string Launch(const std::string& address) {
        // The pid comes back so that the test can wait for the program before reading what it
        // recorded.
        const std::optional<pid_t> pid = RegistryKey("client").OpenInBrowserProcess(address);
        if (!pid) {
            return "not started";
        }
        // Without this wait, the record could still be unwritten when it is read.
        waitpid(*pid, nullptr, 0);
        return recorder_.Recorded();
    }

    testing_support::ScopedEnvironment ProgramsFirstOnPath() {
        const char* path = std::getenv("PATH");
        // If PATH is unset, only the scratch folder is searched, so the recorder named xdg-open is
        // still found first.
        const std::string programs_first = programs_.path().string() + ":" + (path ? path : "");
        // Returned by value, so the caller must keep the result alive for as long as the changed
        // PATH is needed.
        return testing_support::ScopedEnvironment("PATH", programs_first.c_str());
    }

    testing_support::ScratchFolder programs_;
    // Named xdg-open so that the launch without an association finds it on PATH.
    ArgumentRecorder recorder_{programs_.path(), "xdg-open"};
    // The programs started are the recorders.
    testing_support::ScopedBrowserStandIn launches_started_{nullptr};
};

TEST_F(BrowserLaunchTest, StartsTheAssociatedProgramWithTheAddressAsOneArgument) {
    SetDefault(Hive::ClassesRoot, ".htm", "QuilloryTest.Html");
    // The open command quotes the recorder's path and puts the placeholder among options; only
    // --new-window and the address should arrive.
    SetDefault(Hive::ClassesRoot, "QuilloryTest.Html\\shell\\open\\command",
               "\"" + recorder_.program().string() + "\" --new-window \"%1\" --dropped");
    const std::string address = "site.example/help/table.asp?a=1 b;$(touch pwned)\"x\"";
    EXPECT_EQ(Launch(address), "--new-window\n" + address + "\n");
}

TEST_F(BrowserLaunchTest, WithoutAnAssociationXdgOpenGetsTheAddress) {
    const testing_support::ScopedEnvironment path = ProgramsFirstOnPath();
    EXPECT_EQ(Launch("site.example/content.asp"), "http://site.example/content.asp\n");
    EXPECT_EQ(Launch("https://site.example/x y"), "https://site.example/x y\n");

    // An association without an open command is no association.
    SetDefault(Hive::ClassesRoot, ".htm", "QuilloryTest.Html");
    // The address still goes to xdg-open, since the association leads to no open command.
    EXPECT_EQ(Launch("https://site.example/a"), "https://site.example/a\n");
}

TEST_F(BrowserLaunchTest, AnAddressThatDoesNotFitStartsNothing) {
    const testing_support::ScopedEnvironment path = ProgramsFirstOnPath();
    testing_support::LogCapture capture;
    // Too long to compose, so nothing starts and the log line below records why.
    EXPECT_EQ(Launch("https://site.example/" + std::string(500, 'a')), "not started");
    EXPECT_TRUE(capture.Contains(
        "OpenInBrowser - no browser command can be made for the address, nothing started"));
    // The recorder holds no record at all.
    EXPECT_EQ(recorder_.Recorded(), "");
}

TEST_F(BrowserLaunchTest, OpenInBrowserStartsTheBrowserInTheBackground) {
    const testing_support::ScopedEnvironment path = ProgramsFirstOnPath();
    // There is no pid to wait for here, so the record is read through Recorded(true).
    RegistryKey("client").OpenInBrowser("site.example/help/table.asp");
    EXPECT_EQ(recorder_.Recorded(true), "http://site.example/help/table.asp\n");
}

}  // namespace
