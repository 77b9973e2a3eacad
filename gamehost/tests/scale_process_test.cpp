// The client at the desktop scales of large text (100 %, 125 % and 150 %) on screens of
// 1280 x 1024 and 1920 x 1080, shown on Qt's VNC platform as a person sees it: the whole table
// window on the screen, its bar and its chat clicked. Each picture is saved as
// screenshots/gamehost_scale_<per cent>_<screen>.png.
#include <gtest/gtest.h>

#include <QThread>

#include "gamehost/tests/client_process.h"
#include "gamehost/tests/vnc_screen.h"
#include "testing/closed_port.h"

namespace gamehost_process_test {
namespace {

// Places in the table window (1040 x 780): its middle, the middle of Leave, of the chat edit
// and of Send.
const QPointF kTableMiddle(520, 390);
const QPointF kLeave(12 + 28, 738 + 14);
const QPointF kChatEdit(730 + 122, 720 + 22);
const QPointF kSend(980 + 22, 720 + 22);
constexpr int kSeconds = 120;

struct Desktop {
    int per_cent;
    QSize screen;
    // The scale the table is shown at: the desktop's, or the largest at which it fits.
    double scale;
    // The client's line when it is not the desktop's.
    const char* scale_line;
};

void PrintTo(const Desktop& desktop, std::ostream* out) {
    *out << desktop.per_cent << "% " << desktop.screen.width() << "x" << desktop.screen.height();
}

class ScaleTest : public ClientProcess, public ::testing::WithParamInterface<Desktop> {
  protected:
    // Where a place of the table window is on the screen: the table lies in its middle.
    QPoint OnScreen(const QPointF& place) const {
        const Desktop& desktop = GetParam();
        const QPointF middle(desktop.screen.width() / 2.0, desktop.screen.height() / 2.0);
        return (middle + (place - kTableMiddle) * desktop.scale).toPoint();
    }
};

TEST_P(ScaleTest, TheWholeTableIsOnTheScreenAndItsControlsTakeClicks) {
    const Desktop& desktop = GetParam();
    const uint16_t port = StartServer({"--seed", "0", "--first-board", "3", "--pace", "1000"});
    ASSERT_NE(port, 0);
    const uint16_t vnc_port = testing_support::ClosedPort();
    StartUser(kUser, port, "-cJS1", {"-m"},
              VncDesktop{vnc_port, desktop.screen, desktop.per_cent * 96 / 100});
    VncScreen screen;
    ASSERT_TRUE(screen.Connect(vnc_port, 60));
    ASSERT_TRUE(WaitForLines(Folder("state"), {"Tabula - AddCard end"}, kSeconds))
        << Log("state").toStdString();
    QThread::msleep(500);
    const QImage picture = screen.Grab();
    ASSERT_EQ(picture.size(), desktop.screen);
    SaveScreenshot(picture, QString("scale_%1_%2x%3")
                                .arg(desktop.per_cent)
                                .arg(desktop.screen.width())
                                .arg(desktop.screen.height()));
    EXPECT_EQ(Log("state").contains("Scale - "), desktop.scale_line[0] != '\0');
    EXPECT_TRUE(Log("state").contains(desktop.scale_line)) << desktop.scale_line;

    // The chat at the bottom right: a line typed into the edit and sent.
    ASSERT_TRUE(screen.Click(OnScreen(kChatEdit)));
    for (const char letter : QByteArray("hello all")) {
        screen.Key(static_cast<uint8_t>(letter));
    }
    EXPECT_TRUE(ClickUntil(screen, OnScreen(kSend), [this] {
        return Log("state").contains("Sending chat message hello all");
    }));
    // Leave at the bar's left end.
    EXPECT_TRUE(ClickUntil(screen, OnScreen(kLeave), [this] {
        return Log("state").contains("OnLeaveTable - the table has ended");
    }));
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, ScaleTest,
    ::testing::Values(
        Desktop{100, {1280, 1024}, 1.0, ""},
        Desktop{125,
                {1280, 1024},
                1.22,
                "Scale - 1.22 instead of the desktop's 1.25: the table fits an available area of "
                "at least 1280 x 1024 pixels"},
        Desktop{150,
                {1280, 1024},
                1.22,
                "Scale - 1.22 instead of the desktop's 1.50: the table fits an available area of "
                "at least 1279 x 1024 pixels"},
        Desktop{100, {1920, 1080}, 1.0, ""}, Desktop{125, {1920, 1080}, 1.25, ""},
        Desktop{150,
                {1920, 1080},
                1.37,
                "Scale - 1.37 instead of the desktop's 1.50: the table fits an available area of "
                "at least 1920 x 1080 pixels"}),
    [](const ::testing::TestParamInfo<Desktop>& info) {
        return "At" + std::to_string(info.param.per_cent) + "On" +
               std::to_string(info.param.screen.width()) + "x" +
               std::to_string(info.param.screen.height());
    });

}  // namespace
}  // namespace gamehost_process_test
