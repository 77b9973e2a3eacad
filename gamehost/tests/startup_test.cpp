/*
 * Tests the client's start-up, driven through injected `StartupServices`. Message boxes are
 * recorded in `boxes_`, and each one is answered with OK or with `retry_cancel_answer_`. Module
 * versions come from `FakeVersions`, and user-name and password answers come from `FakePrompts`.
 * The message loop is replaced by `loop_`, which inspects the finished frame. The cases cover the
 * argument and offered-version checks, module version checks, the font and widget-library
 * questions, user-name rules, which hosts are shown, the order of logged steps, and a missing
 * Lobby control.
 */
#include "gamehost/startup.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QPainter>
#include <algorithm>

#include "controls/callpad/callpad_interfaces.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "controls/testing/control_test_support.h"
#include "gamehost/client_dialogs.h"
#include "gamehost/module_checks.h"
#include "gamehost/screen_fonts.h"
#include "platform/com/module_loader.h"
#include "testing/log_capture.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"
#include "wirelink/wirelink.h"

namespace gamehost {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Host = FrameWindows::Host;

// Versions of a machine where every module answers 3, except those set otherwise.
struct FakeVersions {
    // Keyed by the string form of a class id; any id not present answers 3.
    std::map<std::string, int32_t> objects;
    long comm = 3;
    long logging = 3;

    // The lambdas capture `this` and read the fields on each call, so changes made after
    // `Services()` still take effect, and this object must outlive the services it returns.
    VersionServices Services() {
        return {[this](const CLSID& clsid, const IID&) {
                    const auto found = objects.find(com::ToString(clsid));
                    return found == objects.end() ? 3 : found->second;
                },
                [this] { return comm; }, [this] { return logging; }};
    }
};

// Hands out queued answers in order and records each question in the fixture's `asked` list, so
// tests can check both how many prompts there were and their order.
class FakePrompts : public PromptDialogs {
  public:
    FakePrompts(std::vector<std::string> names, std::vector<std::string> passwords,
                std::vector<std::string>& asked)
        : names_(std::move(names)), passwords_(std::move(passwords)), asked_(asked) {}
    std::string AskUserName() override { return Next(names_, "user name"); }
    std::string AskPassword() override { return Next(passwords_, "password"); }

  private:
    // When the answers run out, it records a test failure but still returns a non-empty name, so
    // start-up can go on instead of prompting forever.
    std::string Next(std::vector<std::string>& answers, const char* what) {
        asked_.push_back(what);
        if (answers.empty()) {
            ADD_FAILURE() << "asked once more for the " << what;
            return "given up";
        }
        std::string answer = answers.front();
        answers.erase(answers.begin());
        return answer;
    }

    std::vector<std::string> names_;
    std::vector<std::string> passwords_;
    std::vector<std::string>& asked_;
};

class StartupTest : public ::testing::Test {
  protected:
    // Builds fresh services from the fixture's current fields. Error text sent to `show_error` is
    // stored as an OK error box, so every message, whichever path shows it, ends up in `boxes_`.
    StartupServices Services() {
        StartupServices services;
        services.message_box = [this](const MessageBoxRequest& box) {
            boxes_.push_back(box);
            return box.buttons == MessageBoxRequest::Buttons::Ok ? IDOK : retry_cancel_answer_;
        };
        services.versions = versions_.Services();
        services.screen_character_height = [this] { return character_height_; };
        services.widget_library_version = [this] { return widget_library_; };
        // Each new prompt object gets its own copy of `names_` and `passwords_`, so a second
        // prompt object starts again from the first answer.
        services.prompts = [this](QWidget*) {
            return std::make_unique<FakePrompts>(names_, passwords_, asked_);
        };
        // When `loop_` is empty, the run returns at once instead of blocking in a real loop.
        services.run_message_loop = [this](CGamehost& frame) {
            if (loop_) {
                loop_(frame);
            }
        };
        services.frame.show_error = [this](const std::string& text) {
            boxes_.push_back(
                {text, "", MessageBoxRequest::Icon::Error, MessageBoxRequest::Buttons::Ok});
        };
        services.instance_folder = QString::fromStdString(folder_.path().string());
        return services;
    }

    // `ASSERT_EQ` in a helper leaves only the helper; the calling test carries on after a
    // registration failure.
    static void RegisterModules() {
        // Every module built: the table window makes its controls when it is made.
        for (const char* module : {CLIENT_MODULES}) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
    }

    testing_support::ScratchFolder folder_;
    FakeVersions versions_;
    int character_height_ = 16;
    // Starts at this machine's real version, so the widget-library check passes unless a case
    // lowers it.
    QVersionNumber widget_library_ = MachineServices().widget_library_version();
    int retry_cancel_answer_ = IDCANCEL;
    std::vector<MessageBoxRequest> boxes_;
    std::vector<std::string> names_;
    std::vector<std::string> passwords_;
    std::vector<std::string> asked_;
    std::function<void(CGamehost&)> loop_;
};

TEST_F(StartupTest, WithoutArgumentsOneBoxAndExitCodeMinusOneBeforeAnyWindow) {
    EXPECT_EQ(ProgramEntry({"gamehost"}, Services()), -1);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text,
              "This application must be run from the Quillory web site: "
              "https://bridge.quillory.example/");
    EXPECT_EQ(boxes_[0].caption, "Quillory, Ver. 9.02");
    EXPECT_EQ(boxes_[0].icon, MessageBoxRequest::Icon::Error);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

TEST_F(StartupTest, ANewerOfferedVersionStopsWithTheOldVersionText) {
    // Both must count as newer than 9.02. As text, "10" would sort before "9.02", so the
    // comparison has to be numeric.
    for (const char* offered : {"-v9.03", "-v10"}) {
        boxes_.clear();
        EXPECT_EQ(Startup(Services()).Run({"gamehost", "-nAlice", offered}), kClientOutdated);
        ASSERT_EQ(boxes_.size(), 1u) << offered;
        EXPECT_EQ(boxes_[0].text,
                  "You have an old version of the playing software, please download the new "
                  "version from the site.");
        EXPECT_EQ(boxes_[0].caption, "");
    }
    // A newer offered version makes `Run` give `kClientOutdated`, but `ProgramEntry` turns that
    // into exit code 0. A start with no arguments at all exits with -1.
    EXPECT_EQ(ProgramEntry({"gamehost", "-v9.03"}, Services()), 0);
}

TEST_F(StartupTest, FailedModulesAreListedInOrderAndStopTheStart) {
    // Three modules fail: comm answers 2, the Tabula check -1, the Sc check 2. The text lists them
    // in check order, each followed by a blank line.
    versions_.comm = 2;
    versions_.objects[com::ToString(CLSID_TabulaVerCheck)] = -1;
    versions_.objects[com::ToString(CLSID_ScVerCheck)] = 2;
    EXPECT_EQ(Startup(Services()).Run({"gamehost", "-v9.02", "-nAlice"}), kClientOutdated);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text,
              "Quillory has detected a problem with your client, please reinstall it. If the "
              "problem persists please contact Quillory and provide them with the following "
              "information:\nWirelink.dll\n\nTabula.dll\n\nSeatcard.dll\n\n");
    EXPECT_EQ(boxes_[0].icon, MessageBoxRequest::Icon::Error);
    EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());
}

// The windows are laid out in fixed units for the small fonts of a screen (a character height
// of at most 16 pixels) and built for a widget library, which stands for the common controls.
// A screen with larger fonts, or an older library, asks whether to go on: Cancel (or closing the
// box) stops, Retry goes on. The machine of the tests passes both.
TEST_F(StartupTest, LargeFontsOrAnOlderWidgetLibraryAskWhetherToGoOn) {
    EXPECT_EQ(ScreenCharacterHeight(), 16);
    EXPECT_GE(widget_library_, QVersionNumber(QT_VERSION_MAJOR, QT_VERSION_MINOR));
    // 16 pixels is the largest small-font height and 17 the smallest large one.
    for (const int height : {13, 16}) {
        EXPECT_TRUE(HasSmallFonts(height)) << height;
    }
    for (const int height : {17, 20}) {
        EXPECT_FALSE(HasSmallFonts(height)) << height;
    }

    const QVersionNumber machine = widget_library_;
    const struct {
        const char* check;
        std::function<void()> fail;
        const char* text;
        StartupResult declined;
    } cases[] = {
        {"large fonts", [this] { character_height_ = 20; },
         "This application requires small fonts and it appears that you are using large fonts. "
         "You can change the setting via the control panel display applet. Press \"Cancel\" to "
         "return to windows.  Press \"Retry\" to ignore this message and run the application "
         "anyway (not recommended).",
         kLargeFontsDeclined},
        {"older widget library",
         [this] { widget_library_ = QVersionNumber(QT_VERSION_MAJOR - 1, 15); },
         "Quillory client requires version 4.70 or higher of \"cmnctl32.dll\" to be installed in "
         "order to work properly.  This is missing from your PC. You can download it from "
         "microsoft or install Internet Explorer 3.0 or higher. Press \"Cancel\" to return to "
         "windows.  Press \"Retry\" to ignore this message and run the application anyway (not "
         "recommended).",
         kOldCommonControlsDeclined},
    };
    RegisterModules();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.check);
        // What the last run left goes.
        controls_test::ProcessEvents();
        // Both values are reset first and only one is then broken, so each case trips exactly one
        // check.
        character_height_ = 16;
        widget_library_ = machine;
        c.fail();
        boxes_.clear();
        retry_cancel_answer_ = IDCANCEL;
        // Cancel returns the case's declined result before any top-level window exists.
        EXPECT_EQ(Startup(Services()).Run({"gamehost", "-nAlice", "-sx", "-cX", "-l"}), c.declined);
        ASSERT_EQ(boxes_.size(), 1u);
        EXPECT_EQ(boxes_[0].text, c.text);
        EXPECT_EQ(boxes_[0].caption, "Quillory error");
        EXPECT_EQ(boxes_[0].icon, MessageBoxRequest::Icon::Error);
        EXPECT_EQ(boxes_[0].buttons, MessageBoxRequest::Buttons::RetryCancel);
        EXPECT_TRUE(QApplication::topLevelWidgets().isEmpty());

        // With Retry, the same start goes on to the message loop; the one box left is the question
        // itself.
        retry_cancel_answer_ = IDRETRY;
        boxes_.clear();
        bool looped = false;
        loop_ = [&](CGamehost&) { looped = true; };
        EXPECT_EQ(Startup(Services()).Run({"gamehost", "-nAlice", "-sx", "-cX", "-l"}),
                  kStartupDone);
        EXPECT_EQ(boxes_.size(), 1u);
        EXPECT_TRUE(looped);
    }
}

TEST_F(StartupTest, ModuleChecksAskEachModuleInTheListOrder) {
    std::vector<std::string> asked;
    VersionServices versions{[&](const CLSID& clsid, const IID&) {
                                 asked.push_back(com::ToString(clsid));
                                 return 3;
                             },
                             [&] {
                                 asked.push_back("comm");
                                 return 3L;
                             },
                             [&] {
                                 asked.push_back("logging");
                                 return 3L;
                             }};
    EXPECT_EQ(FailedModules(versions), "");
    // Eleven queries were made: comm is second, the Lobby check third, logging fifth, and the Sc
    // check last.
    ASSERT_EQ(asked.size(), 11u);
    EXPECT_EQ(asked[1], "comm");
    EXPECT_EQ(asked[2], com::ToString(CLSID_LobbyVerCheck));
    EXPECT_EQ(asked[4], "logging");
    EXPECT_EQ(asked[10], com::ToString(CLSID_ScVerCheck));

    // An exception from any query replaces the whole list with one generic line.
    versions.comm_version = []() -> long { throw std::runtime_error("gone"); };
    EXPECT_EQ(FailedModules(versions), "Unknown Error\n");
}

TEST_F(StartupTest, AMissingModuleOrOneAnsweringTwoFailsTheMachineCheck) {
    RegisterModules();
    // Real registry answers: a registered check object answers 3, and an id that was never
    // registered gives -1.
    const VersionServices machine = MachineVersions();
    EXPECT_EQ(machine.object_version(CLSID_LobbyVerCheck, IID_ILobbyVerCheck), 3);
    const CLSID unregistered = com::GuidLiteral("{0D6B3C52-8E1F-4C7A-9A3D-5B2E7F14C0A9}");
    EXPECT_EQ(machine.object_version(unregistered, IID_ICardfanVerCheck), -1);
    EXPECT_EQ(machine.comm_version(), 3);
    EXPECT_EQ(machine.logging_version(), 3);
    // A module answering 2 is listed on its own, like a missing one.
    versions_.objects[com::ToString(CLSID_CallpadVerCheck)] = 2;
    EXPECT_EQ(FailedModules(versions_.Services()), "Callpad.dll\n\n");
}

// The connection's first frame would split such a name: it is refused, from the command line
// and from the prompt alike, and asked for again.
TEST_F(StartupTest, AUserNameWithAColonIsRefusedAndAskedAgain) {
    RegisterModules();
    // Trace: `bad:name` from the command line is refused, then the prompt gives `also:bad`, also
    // refused, then `ann`, which is accepted. That makes two boxes and two prompts, and no
    // password prompt, since `-ssecret` was given.
    names_ = {"also:bad", "ann"};
    loop_ = [](CGamehost&) {};
    EXPECT_EQ(Startup(Services()).Run({"gamehost", "-x", "-cX12", "-l", "-nbad:name", "-ssecret"}),
              kStartupDone);
    EXPECT_THAT(asked_, ElementsAre("user name", "user name"));
    ASSERT_EQ(boxes_.size(), 2u);
    for (const MessageBoxRequest& box : boxes_) {
        EXPECT_EQ(box.text,
                  "A user name may not contain the character ':'. Please enter another user name.");
        EXPECT_EQ(box.icon, MessageBoxRequest::Icon::Error);
    }
}

TEST_F(StartupTest, PromptsUntilNamesArGivenThenShowsTheRoomWithTheTableHidden) {
    RegisterModules();
    // The two empty names are asked again with no box at all. The 60-character name is accepted,
    // and only then is the password asked.
    names_ = {"", "", std::string(60, 'A')};
    passwords_ = {"secret"};
    testing_support::LogCapture log;
    bool looped = false;
    loop_ = [&](CGamehost& frame) {
        looped = true;
        EXPECT_EQ(frame.objectName(), "Quillory_unique_name");
        EXPECT_EQ(frame.windowTitle(), "Morcaste");
        EXPECT_TRUE(frame.IsHostShown(Host::Room));
        EXPECT_FALSE(frame.IsHostShown(Host::Table));
        EXPECT_FALSE(frame.IsHostShown(Host::Desk));
        EXPECT_NE(frame.router().table(), nullptr);
        EXPECT_NE(frame.router().room(), nullptr);
        EXPECT_EQ(frame.router().desk(), nullptr);
    };
    // X12 opens neither room nor desk.
    EXPECT_EQ(Startup(Services()).Run({"gamehost", "-x", "-cX12", "-l"}), kStartupDone);
    EXPECT_TRUE(looped);
    EXPECT_THAT(asked_, ElementsAre("user name", "user name", "user name", "password"));
    EXPECT_TRUE(boxes_.empty());

    std::vector<std::string> steps;
    // Keeps only log lines exactly equal to one of the 14 step names. Every log line is also
    // checked for the password text.
    for (const std::string& line : log.Texts()) {
        for (const char* step :
             {"Reading Command line arguments", "CoInitialize", "Version Check",
              "Check small fonts", "Check common controls", "Check multiple applications",
              "initcommoncontrols", "creating main window", "Hide all windows",
              "After createcontrol1", "after querycontrol2", "after adviseroom",
              "after advisetable", "message loop"}) {
            if (line == step) {
                steps.push_back(line);
            }
        }
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
    // With 14 names and 14 matches, the first must be reading the arguments and the last the
    // message loop.
    EXPECT_EQ(steps.size(), 14u);
    EXPECT_EQ(steps.front(), "Reading Command line arguments");
    EXPECT_EQ(steps.back(), "message loop");
}

// Asks for the password with the real prompt drawn over the frame that owns it, and keeps that
// picture.
class PicturedPasswordPrompt : public PromptDialogs {
  public:
    PicturedPasswordPrompt(QWidget* owner, QImage& picture) : owner_(owner), picture_(picture) {}
    std::string AskUserName() override { return "ann"; }
    // No host may be shown while the password is asked. The prompt's own picture is drawn centred
    // on the frame's: a 300 by 200 prompt on an 800 by 600 frame lands at about (250, 200).
    std::string AskPassword() override {
        auto* frame = dynamic_cast<CGamehost*>(owner_);
        EXPECT_NE(frame, nullptr);
        if (frame != nullptr) {
            for (Host host : {Host::Table, Host::Room, Host::Desk}) {
                EXPECT_FALSE(frame->IsHostShown(host));
            }
        }
        controls_test::ProcessEvents();
        QPixmap shown = owner_->grab();
        CPasswordDlg prompt(owner_);
        prompt.show();
        controls_test::ProcessEvents();
        {
            // The painter lives in its own block, so painting has ended before the label takes the
            // pixmap.
            QPainter painter(&shown);
            painter.drawPixmap(shown.rect().center() - prompt.rect().center(), prompt.grab());
        }
        // The composite is put in a label so that `SaveScreenshot`, which takes a widget, can save
        // it.
        QLabel shot;
        shot.setPixmap(shown);
        shot.resize(shown.size());
        picture_ = controls_test::SaveScreenshot(&shot, "gamehost_password_prompt");
        return "secret";
    }

  private:
    QWidget* owner_;
    QImage& picture_;
};

// screenshots/gamehost_password_prompt.png: the password prompt over the frame, which shows its
// background picture, not an empty host, until the room opens.
TEST_F(StartupTest, ThePasswordPromptStandsOverTheFramesBackground) {
    RegisterModules();
    QImage picture;
    StartupServices services = Services();
    services.prompts = [&picture](QWidget* owner) {
        return std::make_unique<PicturedPasswordPrompt>(owner, picture);
    };
    EXPECT_EQ(Startup(std::move(services)).Run({"gamehost", "-x", "-cX12", "-l"}), kStartupDone);
    ASSERT_FALSE(picture.isNull());
    // Beside the prompt, in the middle of where a host would stand: the felt of the background,
    // green over red and blue.
    for (const QPoint at : {QPoint(picture.width() / 8, picture.height() / 2),
                            QPoint(picture.width() / 2, picture.height() / 8)}) {
        const QColor felt = picture.pixelColor(at);
        EXPECT_GT(felt.green(), felt.red() + 10) << at.x() << "," << at.y();
        EXPECT_GT(felt.green(), felt.blue() + 10) << at.x() << "," << at.y();
    }
}

TEST_F(StartupTest, ATournamentPlayerGetsTheDeskAndAMissingControlStopsTheStart) {
    RegisterModules();
    bool looped = false;
    loop_ = [&](CGamehost& frame) {
        looped = true;
        // With `-t`, the desk is shown instead of the room.
        EXPECT_TRUE(frame.IsHostShown(Host::Desk));
        EXPECT_FALSE(frame.IsHostShown(Host::Room));
        EXPECT_NE(frame.router().desk(), nullptr);
    };
    EXPECT_EQ(Startup(Services()).Run({"gamehost", "-nAlice", "-sx", "-t", "-cX", "-l"}),
              kStartupDone);
    EXPECT_TRUE(looped);

    // A store of its own, without the Lobby module: the other tests share this program's.
    testing_support::ScopedEnvironment store("QUILLORY_REGISTRY",
                                             (folder_.path() / "registry").string().c_str());
    // This store gets every module except the Lobby one, so creating the Lobby control has to
    // fail.
    for (const char* module : {CLIENT_MODULES}) {
        if (std::string(module) != LOBBY_MODULE) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
    }
    testing_support::LogCapture log;
    // The failure gives `kControlNotLoaded` and a single box with no icon.
    EXPECT_EQ(Startup(Services()).Run({"gamehost", "-nAlice", "-sx", "-cX", "-l"}),
              kControlNotLoaded);
    ASSERT_EQ(boxes_.size(), 1u);
    EXPECT_EQ(boxes_[0].text, "Cannot load Lobby control.");
    EXPECT_EQ(boxes_[0].icon, MessageBoxRequest::Icon::None);
    // The attempt is logged before its result is tested.
    const std::vector<std::string> lines = log.Texts();
    // If either line is missing, `find` gives the end iterator and the ordering check cannot pass.
    const auto attempt = std::find(lines.begin(), lines.end(), "after createcontrol2");
    EXPECT_LT(attempt, std::find(lines.begin(), lines.end(), "Cannot load Lobby control."));
}

}  // namespace
}  // namespace gamehost
