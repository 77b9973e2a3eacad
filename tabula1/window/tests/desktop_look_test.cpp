// The table window and its dialogs keep their own colours and font on any desktop: the chat
// strip's inks and grounds under a dark theme, the templates' font under a large desktop font.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "tabula1/dialogs/look/dialog_look.h"
#include "tabula1/dialogs/widgets/message_widgets.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/tests/window_test_support.h"

namespace {

using controls_test::DesktopLook;

const QColor kMagenta(255, 0, 255);

class DesktopLookTest : public testing::Test {
  protected:
    static void SetUpTestSuite() { window_test::RegisterControlModules(); }

    void Build() {
        window_ = std::make_unique<window::TableWindow>(events_, window::TableWindow::Options{});
        window_->show();
    }
    void TearDown() override {
        window_.reset();
        controls_test::ProcessEvents();
    }

    window_test::RecordingEvents events_;
    std::unique_ptr<window::TableWindow> window_;
};

// The chat list writes black on its green; the edit writes black, or magenta while a person is
// the target, on white; the target box lies on white or magenta and writes black: from the
// start, and after a private target and back.
TEST_F(DesktopLookTest, TheChatStripKeepsItsColoursUnderADarkTheme) {
    const DesktopLook dark(DesktopLook::kDark);
    Build();
    const QWidget* list = window_->Find(211);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->palette().color(QPalette::Base), QColor(204, 220, 204));
    EXPECT_EQ(list->palette().color(QPalette::Text), QColor(Qt::black));
    auto* edit = qobject_cast<QPlainTextEdit*>(window_->Find(209));
    auto* targets = qobject_cast<QComboBox*>(window_->Find(292));
    ASSERT_NE(edit, nullptr);
    ASSERT_NE(targets, nullptr);
    const auto expect = [&](bool private_target, const std::string& when) {
        const QColor ink = private_target ? kMagenta : QColor(Qt::black);
        const QColor box = private_target ? kMagenta : QColor(Qt::white);
        EXPECT_EQ(edit->palette().color(QPalette::Text), ink) << when;
        EXPECT_EQ(edit->viewport()->palette().color(QPalette::Base), QColor(Qt::white)) << when;
        for (const QWidget* part : std::vector<const QWidget*>{targets, targets->lineEdit()}) {
            EXPECT_EQ(part->palette().color(QPalette::Base), box) << when;
            EXPECT_EQ(part->palette().color(QPalette::Button), box) << when;
            EXPECT_EQ(part->palette().color(QPalette::Text), QColor(Qt::black)) << when;
            EXPECT_EQ(part->palette().color(QPalette::ButtonText), QColor(Qt::black)) << when;
        }
    };
    expect(false, "at the start");
    window_->MarkPrivateTarget(true);
    expect(true, "with a private target");
    window_->MarkPrivateTarget(false);
    expect(false, "back to the table");
}

// Under the dark style of adwaita-qt6 the target box, lower than the style makes an editable
// drop-down, keeps a frame and its arrow, so that it reads as a list; its field stays white, or
// magenta for a private target, and its text black.
TEST_F(DesktopLookTest, TheTargetBoxShowsItsArrowUnderAdwaita) {
    const DesktopLook adwaita(DesktopLook::kAdwaitaDark);
    Build();
    auto* targets = qobject_cast<QComboBox*>(window_->Find(292));
    ASSERT_NE(targets, nullptr);
    for (const bool private_target : {false, true}) {
        SCOPED_TRACE(private_target);
        window_->MarkPrivateTarget(private_target);
        const QColor field = private_target ? kMagenta : QColor(Qt::white);
        const QImage box = controls_test::SaveScreenshot(
            targets, private_target ? "tabula1_target_box_private" : "tabula1_target_box");
        const QRect text = targets->lineEdit()->geometry();
        EXPECT_EQ(box.pixelColor(text.left() + 2, text.bottom() - 1), field);
        const QRect arrow(text.right() + 1, 0, box.width() - text.right() - 1, box.height());
        ASSERT_GT(arrow.width(), 8);
        const auto dark = [&box](QPoint at) { return box.pixelColor(at).lightness() < 60; };
        EXPECT_GT(controls_test::CountInk(box, arrow.adjusted(3, 3, -3, -3), dark), 6);
        // The frame: the box's edges are not the field's ground.
        for (const QPoint edge : {QPoint(0, box.height() / 2), QPoint(box.width() / 3, 0),
                                  QPoint(box.width() / 3, box.height() - 1)}) {
            EXPECT_GT(controls_test::ColourDistance(box.pixelColor(edge), field), 60)
                << edge.x() << "," << edge.y();
        }
    }
}

// The window, its controls and the dialogs on the shared look are laid out in pixels for the
// templates' "MS Sans Serif" 8 (the wait window 12): a large desktop font changes none of them.
TEST_F(DesktopLookTest, TheTemplatesFontHoldsUnderALargeDesktopFont) {
    const DesktopLook large(DesktopLook::kLargeFont);
    Build();
    dialogs::DialogLook look(230, window_.get());
    dialogs::WaitWindowWidget wait(window_.get());
    dialogs::NoticeWindowWidget notice(window_.get());
    struct Case {
        const char* name;
        const QWidget* widget;
        int pixels;
    };
    const Case cases[] = {
        {"table window", window_.get(), 11},
        {"chat edit", window_->Find(209), 11},
        {"teacher button", window_->Find(207), 11},
        {"kibitzer list", window_->Find(215), 11},
        {"dialog look", &look, 11},
        {"wait window", &wait, 16},
        {"notice window", &notice, 11},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.widget, nullptr) << c.name;
        EXPECT_EQ(c.widget->font().family().toStdString(), "MS Sans Serif") << c.name;
        EXPECT_EQ(c.widget->font().pixelSize(), c.pixels) << c.name;
    }
}

}  // namespace
