// The frame with the real table control in its table host, on screens smaller than the table
// window.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QScrollArea>

#include <memory>
#include <set>
#include <string>

#include "controls/testing/control_test_support.h"
#include "gamehost/frame_layout.h"
#include "gamehost/gamehost_frame.h"
#include "platform/com/module_loader.h"

namespace gamehost {
namespace {

using Host = FrameWindows::Host;

class FrameWithTable : public ::testing::Test {
  protected:
    void SetUp() override {
        // Every module built, so that the table window finds its controls.
        for (const char* module : {CLIENT_MODULES}) {
            ASSERT_EQ(com::RegisterModuleFile(module), S_OK) << module;
        }
        services_.screen_size = [this] { return screen_; };
        frame_ = std::make_unique<CGamehost>(settings_, services_);
    }

    ProgramSettings settings_;
    QSize screen_{1280, 1024};
    CGamehost::Services services_;
    std::unique_ptr<CGamehost> frame_;
};

// The host's sunken edge draws itself: the frame paints none of its picture under it, nor under
// the table window, only the rim beyond the host.
TEST_F(FrameWithTable, PaintsItsBackgroundOnlyWhereNoHostDraws) {
    ASSERT_EQ(frame_->CreateControl(Host::Table, "Tabula1.Tabula2"), S_OK);
    frame_->resize(screen_);
    frame_->ShowHost(Host::Table, true);
    frame_->show();
    controls_test::ProcessEvents();
    const QRect place = frame_->host_window(Host::Table)->geometry();
    const auto own_paint = [this](QPoint at) {
        QImage image(frame_->size(), QImage::Format_RGB32);
        image.fill(Qt::magenta);
        frame_->render(&image, QPoint(), QRegion(QRect(QPoint(0, 0), frame_->size())), {});
        return image.pixelColor(at);
    };
    EXPECT_EQ(own_paint(place.topLeft() + QPoint(0, 100)), QColor(Qt::magenta));
    EXPECT_EQ(own_paint(place.topLeft() + QPoint(kHostEdge + 10, 100)), QColor(Qt::magenta));
    EXPECT_NE(own_paint(place.topLeft() - QPoint(10, 0)), QColor(Qt::magenta));
}

// A screen smaller than the table window in either direction: the frame takes it whole and the
// table host scrolls, so that every control of the table can be brought into view: the bar's
// buttons under the felt, the hand, the chat at the bottom right. Across a screen wide enough
// the table lies in the middle, the background beside it. Pictures:
// screenshots/gamehost_frame_<screen>.png and gamehost_frame_<screen>_scrolled.png.
TEST_F(FrameWithTable, OnASmallScreenTheTableScrollsToEveryControl) {
    ASSERT_EQ(frame_->CreateControl(Host::Table, "Tabula1.Tabula2"), S_OK);
    frame_->ShowHost(Host::Table, true);
    frame_->show();
    auto* host = qobject_cast<QScrollArea*>(frame_->host_window(Host::Table));
    ASSERT_NE(host, nullptr);
    QWidget* table = host->widget();
    ASSERT_NE(table, nullptr);
    QWidget* send = table->findChild<QWidget*>("296");
    ASSERT_NE(send, nullptr);
    // Whole in the part of the host that shows, inside the frame.
    const auto in_view = [&](const QWidget* control) {
        QWidget* view = host->viewport();
        return view->rect().contains(QRect(control->mapTo(view, QPoint(0, 0)), control->size())) &&
               frame_->rect().contains(
                   QRect(view->mapTo(frame_.get(), QPoint(0, 0)), view->size()));
    };

    for (const QSize screen : {QSize(1024, 768), QSize(1280, 720)}) {
        const std::string name = "gamehost_frame_" + std::to_string(screen.width()) + "x" +
                                 std::to_string(screen.height());
        SCOPED_TRACE(name);
        screen_ = screen;
        frame_->resize(screen_);
        controls_test::ProcessEvents();
        host->ensureVisible(0, 0);
        EXPECT_EQ(host->geometry(), QRect(QPoint(0, 0), screen_));
        const QImage shown = controls_test::SaveScreenshot(frame_.get(), name);
        EXPECT_FALSE(in_view(send));
        if (screen.width() > kHostWidth) {
            EXPECT_NEAR(table->mapTo(host->viewport(), QPoint(0, 0)).x(),
                        (host->viewport()->width() - kTableWidth) / 2, 1);
            // The background's felt shows beside the table.
            const QColor beside = shown.pixelColor(20, screen.height() / 2);
            EXPECT_GT(beside.green(), beside.red() + 10);
        }

        std::set<int> reached;
        for (QWidget* control : table->findChildren<QWidget*>()) {
            const bool used = qobject_cast<QAbstractButton*>(control) != nullptr ||
                              qobject_cast<QComboBox*>(control) != nullptr ||
                              qobject_cast<QAbstractScrollArea*>(control) != nullptr;
            if (!used || control->parentWidget() != table || !control->isVisibleTo(table)) {
                continue;
            }
            host->ensureWidgetVisible(control, 0, 0);
            EXPECT_TRUE(in_view(control)) << control->objectName().toStdString();
            reached.insert(control->objectName().toInt());
        }
        // Leave, Undo, Claim, CC, the target box, the chat edit and Send.
        for (const int id : {201, 327, 271, 325, 292, 209, 296}) {
            EXPECT_TRUE(reached.count(id)) << id;
        }
        controls_test::SaveScreenshot(frame_.get(), name + "_scrolled");
    }
}

}  // namespace
}  // namespace gamehost
