// The client's start-up against the loopback game server in this process: the room stand-in
// opens the room channel, a join shows the table host.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "controls/testing/control_test_support.h"
#include "gamehost/frame_layout.h"
#include "gamehost/startup.h"
#include "platform/com/module_loader.h"
#include "testing/closed_port.h"
#include "testing/desktop_stand_ins.h"
#include "testing/log_capture.h"
#include "testing/scratch_folder.h"
#include "testserver/loopback_server.h"

namespace gamehost {
namespace {

using Host = FrameWindows::Host;

// Runs the window thread's work until `done` or 10 seconds.
bool RunUntil(const std::function<bool()>& done) {
    QElapsedTimer clock;
    clock.start();
    // Polls every 5 ms, so at most about 2,000 rounds before giving up.
    while (!done() && clock.elapsed() < 10000) {
        controls_test::ProcessEvents();
        usleep(5000);
    }
    // Checks once more after the loop, so a condition met in the last round still counts as
    // success.
    return done();
}

class JoinPictures : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every module built, so that the table window finds its controls.
        for (const char* module : {CLIENT_MODULES}) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
    }

    StartupServices Services() {
        StartupServices services;
        // Any message box fails the test, but the box answers IDOK so start-up can carry on and
        // report further failures.
        services.message_box = [](const MessageBoxRequest& box) {
            ADD_FAILURE() << "box: " << box.text;
            return IDOK;
        };
        // Every version query answers the same value, 3.
        services.versions = {[](const CLSID&, const IID&) { return 3; }, [] { return 3L; },
                             [] { return 3L; }};
        services.screen_character_height = [] { return 16; };
        services.widget_library_version = [] { return QVersionNumber::fromString(qVersion()); };
        services.prompts = [](QWidget*) -> std::unique_ptr<PromptDialogs> { return nullptr; };
        // Start-up hands its frame to loop_. Each test sets loop_ before Run, so its checks run
        // while the frame and its connections are alive.
        services.run_message_loop = [this](CGamehost& frame) { loop_(frame); };
        // With a 1280 x 1024 screen, the hosts land at (1280 - 1044) / 2 = 118 and (1024 - 784) /
        // 2 = 120.
        services.frame.screen_size = [] { return QSize(1280, 1024); };
        // Errors are routed here so they fail the test instead of waiting on a box.
        services.frame.show_error = [](const std::string& text) { ADD_FAILURE() << text; };
        // Settings and files go to the scratch folder, which is removed with the fixture.
        services.instance_folder = QString::fromStdString(folder_.path().string());
        return services;
    }

    bool StartServer() {
        testserver::ServerOptions options;
        server_ = std::make_unique<testserver::LoopbackServer>(options, Logging());
        return server_->Start();
    }

    // The -c argument is added only for a non-empty action, so an empty action starts in the room.
    std::vector<std::string> Arguments(const std::string& action, uint16_t port) {
        std::vector<std::string> arguments{
            "gamehost", "-nAlice", "-ssecret", "-a127.0.0.1", "-o" + std::to_string(port), "-l"};
        if (!action.empty()) {
            arguments.push_back("-c" + action);
        }
        return arguments;
    }

    // Returns nullptr when the room host holds no child named "room"; callers assert on that.
    static QWidget* RoomWindow(CGamehost& frame) {
        return frame.host_window(Host::Room)->findChild<QWidget*>("room");
    }

    testing_support::ScratchFolder folder_;
    // The table's sounds, made in its module, are played nowhere.
    const testing_support::ScopedSoundStandIn sounds_{[](const std::string&) {}};
    std::unique_ptr<testserver::LoopbackServer> server_;
    std::function<void(CGamehost&)> loop_;
};

TEST_F(JoinPictures, TheRoomListsItsTableAndItsJoinButtonShowsTheTableHost) {
    ASSERT_TRUE(StartServer());
    const uint16_t port = server_->port();
    testing_support::LogCapture log;
    bool looped = false;
    loop_ = [&](CGamehost& frame) {
        looped = true;
        // The offscreen screen is smaller than the one the frame is told of.
        frame.showNormal();
        frame.resize(1280, 1024);
        QWidget* room = RoomWindow(frame);
        ASSERT_NE(room, nullptr);
        // Waits for the router to have a table control before taking the room picture and clicking
        // Join.
        ASSERT_TRUE(RunUntil([&] { return frame.router().table() != nullptr; }));
        controls_test::ProcessEvents();
        controls_test::SaveScreenshot(&frame, "gamehost_room");
        EXPECT_TRUE(frame.IsHostShown(Host::Room));
        // The room fills its host within the host's edge.
        EXPECT_EQ(room->size(),
                  frame.host_window(Host::Room)
                      ->size()
                      .shrunkBy(QMargins(kHostEdge, kHostEdge, kHostEdge, kHostEdge)));
        // An empty error label and a status naming the loopback port show the room channel opened.
        EXPECT_EQ(room->findChild<QLabel*>("error")->text(), "");
        EXPECT_EQ(room->findChild<QLabel*>("status")->text().toStdString(),
                  "Server 127.0.0.1:" + std::to_string(port));

        QPushButton* join = nullptr;
        // If several buttons read "Join", the last one found is used.
        for (QPushButton* button : room->findChildren<QPushButton*>()) {
            if (button->text() == "Join") {
                join = button;
            }
        }
        ASSERT_NE(join, nullptr);
        join->click();
        // Once the table host appears, the room host must be hidden: the two do not show together.
        ASSERT_TRUE(RunUntil([&] { return frame.IsHostShown(Host::Table); }));
        EXPECT_FALSE(frame.IsHostShown(Host::Room));
        // The robots take the other seats and the first board is dealt.
        EXPECT_TRUE(RunUntil([&] { return server_->boards_started() >= 1; }));
        controls_test::ProcessEvents();
        const QImage picture = controls_test::SaveScreenshot(&frame, "gamehost_join");
        EXPECT_EQ(frame.host_window(Host::Table)->geometry(), QRect(118, 120, 1044, 784));
        EXPECT_EQ(picture.size(), QSize(1280, 1024));
    };
    // Run returns only after loop_ has returned, so every check in loop_ has already run.
    EXPECT_EQ(Startup(Services()).Run(Arguments("", port)), kStartupDone);
    EXPECT_TRUE(looped);
    EXPECT_TRUE(log.Contains("Open - room channel RoomS1 to 127.0.0.1:" + std::to_string(port) +
                             " as Alice"));
    EXPECT_TRUE(log.Contains("ShowHost - table host shown"));
    // The password passed with -s must never reach the log, in any line.
    for (const std::string& line : log.Texts()) {
        EXPECT_EQ(line.find("secret"), std::string::npos) << line;
    }
}

TEST_F(JoinPictures, AWebSiteJoinAtSouthSeatsTheUserOnAPortAbove32767) {
    ASSERT_TRUE(StartServer());
    const uint16_t port = server_->port();
    // The kernel's free ports lie above the 16-bit sign.
    ASSERT_GT(port, 32767);
    loop_ = [&](CGamehost& frame) {
        EXPECT_TRUE(RunUntil([&] { return frame.IsHostShown(Host::Table); }));
        EXPECT_TRUE(RunUntil([&] { return server_->boards_started() >= 1; }));
        EXPECT_TRUE(server_->boards_started() >= 1);
    };
    testing_support::LogCapture log;
    // The -cJS1 action joins straight away, without a click in the room.
    EXPECT_EQ(Startup(Services()).Run(Arguments("JS1", port)), kStartupDone);
    EXPECT_TRUE(log.Contains("ShowHost - table host shown"));
}

TEST_F(JoinPictures, WithNothingListeningTheRoomShowsAClearErrorWithoutHanging) {
    // Nothing listens on this port, so the room channel cannot open.
    const uint16_t port = testing_support::ClosedPort();
    testing_support::LogCapture log;
    // The joined table tells of the lost connection in its own box, which the test closes.
    std::string table_box;
    // A modal box runs its own event loop and would stall loop_. This timer closes whichever box
    // is active every 20 ms and keeps its text.
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&table_box] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            table_box = box->text().toStdString();
            box->done(QMessageBox::Ok);
        }
    });
    closer.start(20);
    loop_ = [&](CGamehost& frame) {
        QWidget* room = RoomWindow(frame);
        ASSERT_NE(room, nullptr);
        auto* error = room->findChild<QLabel*>("error");
        // Both reports must arrive: the room's label and the table's own box.
        EXPECT_TRUE(RunUntil([&] { return !error->text().isEmpty() && !table_box.empty(); }));
        EXPECT_EQ(error->text(), "The connection to the server is lost or could not be opened.");
    };
    EXPECT_EQ(Startup(Services()).Run(Arguments("JS1", port)), kStartupDone);
    EXPECT_TRUE(log.Contains("The connection to the server is lost or could not be opened."));
    // rfind at position 0 equal to 0 means the box text starts with this sentence.
    EXPECT_EQ(table_box.rfind("The connection with the server has been lost", 0), 0u);
}

}  // namespace
}  // namespace gamehost
