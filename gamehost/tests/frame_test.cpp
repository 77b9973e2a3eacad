#include "gamehost/gamehost_frame.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QApplication>
#include <QFrame>
#include <QKeyEvent>
#include <QScrollArea>
#include <QTest>

#include "controls/testing/control_test_support.h"
#include "gamehost/frame_layout.h"
#include "gamehost/tests/fake_controls.h"
#include "testing/plain_text_checks.h"

namespace gamehost {
namespace {

using ::testing::ElementsAre;
using Host = FrameWindows::Host;

TEST(FrameLayout, HostsTakeTheTableSizeCentredWhereTheFrameHoldsIt) {
    struct Case {
        QSize screen;
        QSize client;
        QRect place;
        bool background;
    };
    // The table window and the hosts' edges: 1044 x 784.
    const Case cases[] = {
        {{1920, 1080}, {1920, 1080}, {438, 148, 1044, 784}, true},
        {{1280, 1024}, {1280, 1024}, {118, 120, 1044, 784}, true},
        {{1045, 784}, {1045, 784}, {0, 0, 1044, 784}, true},
        // A panel takes 30 pixels of the screen: the host stays inside the frame.
        {{1280, 820}, {1280, 790}, {118, 6, 1044, 784}, true},
        // Wider but lower: the host takes the whole frame and scrolls the table.
        {{1280, 600}, {1280, 600}, {0, 0, 1280, 600}, true},
        {{1920, 1080}, {1920, 760}, {0, 0, 1920, 760}, true},
        {{1044, 784}, {1044, 764}, {0, 0, 1044, 764}, false},
        {{800, 600}, {800, 600}, {0, 0, 800, 600}, false},
    };
    for (const Case& one : cases) {
        EXPECT_EQ(HostPlace(one.screen, one.client), one.place) << one.screen.width();
        EXPECT_EQ(PaintsBackground(one.screen), one.background) << one.screen.width();
    }
}

// The desktop's scale where a host fits the screen's available area at it, else the largest
// that fits, never below the table's own size.
TEST(FrameLayout, TheScaleIsTheDesktopsOrTheLargestAtWhichTheTableFits) {
    struct Case {
        QSize available;
        double desktop;
        double scale;
    };
    const Case cases[] = {
        {{1280, 1024}, 1.0, 1.0},
        {{1280, 1024}, 1.25, 1.22},
        {{1280, 1024}, 1.5, 1.22},
        {{1920, 1080}, 1.0, 1.0},
        {{1920, 1080}, 1.25, 1.25},
        {{1920, 1080}, 1.5, 1.37},
        // A panel of 30 pixels.
        {{1920, 1050}, 1.5, 1.33},
        {{3840, 2160}, 2.0, 2.0},
        // Too small for the table even at its own size: the frame scrolls it.
        {{1024, 768}, 1.25, 1.0},
        {{1024, 768}, 1.0, 1.0},
        {{800, 600}, 0.8, 0.8},
    };
    for (const Case& one : cases) {
        EXPECT_DOUBLE_EQ(FittingScale(one.available, one.desktop), one.scale)
            << one.available.width() << "x" << one.available.height() << " at " << one.desktop;
    }
}

// Qt rounds the screen's device pixels to its own: 1280 x 1024 at 1.5 are 853 x 683, which
// 1024.5 pixels would round to as well. The area counted is never larger than the screen.
TEST(FrameLayout, TheDevicePixelsCountedAreTheFewestTheLogicalSizeStandsFor) {
    EXPECT_EQ(LeastDevicePixels({853, 683}, 1.5), QSize(1279, 1024));
    EXPECT_EQ(LeastDevicePixels({1024, 819}, 1.25), QSize(1280, 1024));
    EXPECT_EQ(LeastDevicePixels({1280, 720}, 1.5), QSize(1920, 1080));
    EXPECT_EQ(LeastDevicePixels({1280, 1024}, 1.0), QSize(1280, 1024));
}

class Frame : public ::testing::Test {
  protected:
    Frame() {
        services_.screen_size = [this] { return screen_; };
        frame_ = std::make_unique<CGamehost>(settings_, services_);
    }

    ProgramSettings settings_;
    QSize screen_{1280, 1024};
    CGamehost::Services services_;
    std::unique_ptr<CGamehost> frame_;
};

TEST_F(Frame, PlacesItsHostsAndPaintsTheBackgroundAroundThem) {
    frame_->resize(screen_);
    frame_->show();
    controls_test::ProcessEvents();
    for (Host host : {Host::Table, Host::Room, Host::Desk}) {
        EXPECT_EQ(frame_->host_window(host)->geometry(), QRect(118, 120, 1044, 784));
        // A sunken edge round the control's window.
        const auto* edged = qobject_cast<const QFrame*>(frame_->host_window(host));
        ASSERT_NE(edged, nullptr);
        EXPECT_EQ(edged->frameStyle(), QFrame::WinPanel | QFrame::Sunken);
        EXPECT_EQ(edged->frameWidth(), kHostEdge);
    }
    // A sizing border without a caption.
    EXPECT_EQ(frame_->windowFlags(), Qt::Window | Qt::CustomizeWindowHint);
    frame_->ShowHost(Host::Room, false);
    frame_->ShowHost(Host::Desk, false);
    const QImage picture = controls_test::SaveScreenshot(frame_.get(), "gamehost_frame_empty");
    // The felt of the background picture: green over red and blue.
    const QColor corner = picture.pixelColor(20, 20);
    EXPECT_GT(corner.green(), corner.red() + 10);
    EXPECT_GT(corner.green(), corner.blue() + 10);

    screen_ = QSize(800, 600);
    frame_->resize(800, 600);
    controls_test::ProcessEvents();
    EXPECT_EQ(frame_->host_window(Host::Table)->geometry(), QRect(0, 0, 800, 600));
}

// On a screen no larger than the hosts, the hosts cover the frame: a control's window smaller
// than its host stands on the host's own ground, and the background picture is not drawn.
TEST_F(Frame, OnAScreenNoLargerThanTheHostsTheyCoverTheFrame) {
    screen_ = QSize(800, 600);
    frame_->resize(screen_);
    auto* host = qobject_cast<QScrollArea*>(frame_->host_window(Host::Room));
    ASSERT_NE(host, nullptr);
    auto* room = new QWidget;
    room->setFixedSize(300, 200);
    host->setWidget(room);
    frame_->ShowHost(Host::Room, true);
    frame_->show();
    controls_test::ProcessEvents();
    const QImage picture =
        controls_test::SaveScreenshot(frame_.get(), "gamehost_frame_small_screen_room");
    const QColor corner = picture.pixelColor(20, 20);
    EXPECT_FALSE(corner.green() > corner.red() + 10 && corner.green() > corner.blue() + 10)
        << corner.name().toStdString();
}

// While the table is shown the frame keeps no decoded background: it decodes the picture for a
// paint of the rim around the table and lets it go again.
TEST_F(Frame, TheBackgroundIsNotKeptWhileTheTableCoversTheFrame) {
    frame_->resize(screen_);
    frame_->show();
    frame_->ShowHost(Host::Table, false);
    frame_->ShowHost(Host::Desk, false);
    controls_test::ProcessEvents();
    frame_->repaint();
    const auto decoded = [] {
        return Bitmap(sundrykit::ModuleInstance{QStringLiteral("gamehost")}, 209).Load().cacheKey();
    };
    const qint64 kept = decoded();
    EXPECT_EQ(decoded(), kept);

    frame_->ShowHost(Host::Table, true);
    frame_->ShowHost(Host::Room, false);
    controls_test::ProcessEvents();
    EXPECT_NE(decoded(), kept);

    frame_->repaint();
    const QImage picture = controls_test::SaveScreenshot(frame_.get(), "gamehost_frame_table");
    const QColor corner = picture.pixelColor(20, 20);
    EXPECT_GT(corner.green(), corner.red() + 10);
    EXPECT_GT(corner.green(), corner.blue() + 10);
}

TEST_F(Frame, F12PutsTheFocusOnTheTableChatOnceTheTableExists) {
    EXPECT_EQ(frame_->objectName(), QString(CGamehost::kWindowName));
    const auto press_f12 = [this] {
        QApplication::postEvent(frame_.get(),
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier));
        controls_test::ProcessEvents();
    };
    press_f12();
    auto calls = std::make_shared<std::vector<std::string>>();
    auto table = com::MakeObject<gamehost_testing::FakeTable>(calls);
    frame_->router().SetControls(com::ComPtr<ITabula2>(table.get()), {}, {}, {});
    press_f12();
    EXPECT_THAT(*calls, ElementsAre("SetFocusChat()"));
}

// A click that activates the frame, on any of its windows, shows it maximized; a click on the
// frame once it is active and in use does not.
TEST_F(Frame, AClickThatActivatesTheFrameMaximizesIt) {
    QWidget other;
    other.show();
    frame_->show();
    QWidget* host = frame_->host_window(Host::Room);
    host->show();
    const auto activate = [](QWidget& window) {
        window.activateWindow();
        controls_test::ProcessEvents();
    };
    const auto click = [host] {
        QTest::mouseClick(host, Qt::LeftButton);
        controls_test::ProcessEvents();
    };
    const struct {
        const char* before;
        std::function<void()> act;
        bool maximized;
    } cases[] = {
        {"another window active", [&] { activate(other); }, true},
        {"the desktop activated the frame first",
         [&] {
             activate(other);
             activate(*frame_);
         },
         true},
        {"typed into since",
         [&] {
             activate(other);
             activate(*frame_);
             QTest::keyClick(host, Qt::Key_A);
         },
         false},
        {"clicked since",
         [&] {
             activate(other);
             activate(*frame_);
             click();
             frame_->showNormal();
         },
         false},
    };
    for (const auto& c : cases) {
        frame_->showNormal();
        frame_->resize(400, 300);
        controls_test::ProcessEvents();
        c.act();
        ASSERT_FALSE(frame_->isMaximized()) << c.before;
        click();
        EXPECT_EQ(frame_->isMaximized(), c.maximized) << c.before;
    }
}

TEST_F(Frame, TheWaitWindowIsShownUntilItsHolderGoes) {
    frame_->resize(screen_);
    frame_->show();
    auto wait = frame_->ShowWaitWindow();
    QWidget* shown = nullptr;
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window != frame_.get()) {
            shown = window;
        }
    }
    ASSERT_NE(shown, nullptr);
    controls_test::SaveScreenshot(shown, "gamehost_wait_window");
    EXPECT_LE((shown->geometry().center() - frame_->geometry().center()).manhattanLength(), 4);
    wait.reset();
    for (QWidget* window : QApplication::topLevelWidgets()) {
        EXPECT_TRUE(window == frame_.get() || !window->isVisible());
    }
}

// A table name the server set reaches the error box: shown as it stands, never as markup or a
// link.
TEST_F(Frame, TheErrorBoxShowsMarkupAsItStands) {
    for (const std::string& markup : testing_support::kMarkupTexts) {
        std::string problem;
        testing_support::CheckNextBox(markup, problem);
        frame_->ShowError("The table name " + markup + " is too long.");
        EXPECT_EQ(problem, "") << markup;
    }
}

}  // namespace
}  // namespace gamehost
