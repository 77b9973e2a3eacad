#include "testing/desktop_stand_ins.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>

#include "sundrykit/registry_key.h"
#include "sundrykit/sound_player.h"
#include "testing/failures_of.h"
#include "testing/file_text.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing_support::FailuresOf;

// A store without a browser of its own, so that a launch starts the program named xdg-open
// first on the path: one that writes what it was given into a file next to it.
class BrowserRefusalTest : public testing::Test {
  protected:
    // The script appends its arguments to started_, one launch per line; owner_all makes it
    // executable.
    BrowserRefusalTest() {
        std::ofstream(folder_.path() / "xdg-open")
            << "#!/bin/sh\necho \"$@\" >> \"" << started_.string() << "\"\n";
        fs::permissions(folder_.path() / "xdg-open", fs::perms::owner_all);
    }

    // Opens the address as the table's page opener does, and waits for what was started.
    std::optional<pid_t> OpenPage(const std::string& address) {
        const std::optional<pid_t> pid = RegistryKey("client").OpenInBrowserProcess(address);
        if (pid) {
            waitpid(*pid, nullptr, 0);
        }
        return pid;
    }

    testing_support::ScratchFolder folder_;
    const fs::path started_ = folder_.path() / "started";
    testing_support::ScopedEnvironment store_{"QUILLORY_REGISTRY",
                                              (folder_.path() / "registry").c_str()};
    // Members are built in declaration order, so folder_ already exists here; in reverse order
    // PATH is restored before the folder is removed.
    testing_support::ScopedEnvironment path_{
        "PATH", (folder_.path().string() + ":" + std::getenv("PATH")).c_str()};
};

TEST_F(BrowserRefusalTest, ALaunchFailsTheTestAndStartsNothing) {
    std::optional<pid_t> pid;
    EXPECT_THAT(FailuresOf([&] { pid = OpenPage("site.example/help/table.asp"); }),
                ElementsAre(HasSubstr(
                    "started the user's browser: xdg-open http://site.example/help/table.asp")));
    EXPECT_EQ(pid, std::nullopt);
    EXPECT_THAT(FailuresOf([] { RegistryKey("client").OpenInBrowser("site.example/rules.asp"); }),
                ElementsAre(HasSubstr("xdg-open http://site.example/rules.asp")));
    EXPECT_FALSE(fs::exists(started_));
}

// A test's own stand-in takes the launches while it lives; an empty one lets the program start.
TEST_F(BrowserRefusalTest, AScopedStandInTakesTheLaunchesWhileItLives) {
    std::vector<std::string> taken;
    {
        const testing_support::ScopedBrowserStandIn own(
            [&taken](const std::vector<std::string>& launch) { taken.push_back(launch.back()); });
        EXPECT_THAT(FailuresOf([&] { EXPECT_EQ(OpenPage("site.example/a"), std::nullopt); }),
                    IsEmpty());
        const testing_support::ScopedBrowserStandIn machine(nullptr);
        EXPECT_NE(OpenPage("site.example/b"), std::nullopt);
    }
    EXPECT_THAT(taken, ElementsAre("http://site.example/a"));
    EXPECT_THAT(FailuresOf([&] { OpenPage("site.example/c"); }), testing::SizeIs(1));
    EXPECT_EQ(testing_support::FileText(started_), "http://site.example/b\n");
}

TEST(SoundRefusalTest, ASoundFailsTheTestUnlessTheTestTakesIt) {
    const std::unique_ptr<sundrykit::SoundPlayer> player = sundrykit::MakeSoundPlayer();
    EXPECT_THAT(
        FailuresOf([&] { player->Play("/usr/share/sounds/ding.wav"); }),
        ElementsAre(HasSubstr("played /usr/share/sounds/ding.wav on the machine's sound output")));

    std::vector<std::string> played;
    const testing_support::ScopedSoundStandIn own(
        [&played](const std::string& file) { played.push_back(file); });
    EXPECT_THAT(FailuresOf([&] { player->Play("/usr/share/sounds/chime.wav"); }), IsEmpty());
    EXPECT_THAT(played, ElementsAre("/usr/share/sounds/chime.wav"));
}

}  // namespace
