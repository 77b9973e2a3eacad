// Under a style with boxes and margins of its own, the dark style of adwaita-qt6, the table
// dialogs' boxes laid out by their templates keep their labels in the dialogs' light ink on the
// cloth, and the boxes of every dialog laid out by a template show their texts whole.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLineEdit>
#include <QRadioButton>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "tabula1/dialogs/models/options_dialogs.h"
#include "tabula1/dialogs/models/player_details.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/widgets/director_widgets.h"
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"
#include "tabula1/dialogs/widgets/options_widgets.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"

namespace dialogs {

namespace {

using controls_test::DesktopLook;

class TemplateBoxesTest : private controls_test::OnAdwaitaDarkDesktop, public testing::Test {
  protected:
    // The box around the pixels of `box` that stand out from its own ground as text does; a
    // glyph's smoothed edge may fall short of it by a pixel each side.
    static QRect TextInk(QWidget& box, QRect area) {
        const QImage shown = box.grab().toImage();
        const QColor ground = shown.pixelColor(area.left(), area.center().y());
        return controls_test::InkBounds(shown, area, [&](QPoint p) {
            return controls_test::ColourDistance(shown.pixelColor(p), ground) > 90;
        });
    }
    // How many pixels of the label right of a check box's or radio button's mark are light.
    static int LightLabelInk(QWidget& button) {
        const QImage shown = button.grab().toImage();
        const QRect label(button.height(), 0, button.width() - button.height(), button.height());
        return controls_test::CountInk(
            shown, label, [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; });
    }
};

TEST_F(TemplateBoxesTest, LabelsOnTheClothKeepTheDialogsLightInk) {
    PlayerOptions options;
    PlayerOptionsWidget player_options(nullptr, options);
    player_options.show();
    EXPECT_GT(LightLabelInk(*player_options.box(OptionsWidget::kSounds)), 20);

    PlayerDetails details;
    details.user_name = "bob";
    PlayerDetailsWidget player(nullptr, details);
    player.show();
    EXPECT_GT(LightLabelInk(*player.mark(PlayerDetailsDialog::kNeutral)), 20);
}

// A group box keeps its etched frame on the cloth: its left edge stands out from the ground
// beside it down its whole height.
TEST_F(TemplateBoxesTest, GroupBoxesKeepTheirFramesOnTheCloth) {
    TeacherWidget teacher(nullptr, 7);
    teacher.show();
    QGroupBox* group = teacher.findChild<QGroupBox*>();
    ASSERT_NE(group, nullptr);
    const QImage shown = group->grab().toImage();
    int edge = 0;
    for (int y = 0; y < shown.height(); ++y) {
        const QColor ground = shown.pixelColor(shown.width() / 2, y);
        if (controls_test::ColourDistance(shown.pixelColor(1, y), ground) > 40) {
            ++edge;
        }
    }
    EXPECT_GT(edge, shown.height() * 3 / 4);
}

// "3" and "No trump" in their narrow drop-downs, and the descender of "Norway" in its field.
TEST_F(TemplateBoxesTest, TheBoxesShowTheirTextsWhole) {
    AdjustScoreWidget adjust(nullptr, 12);
    adjust.show();
    adjust.level()->setCurrentIndex(2);
    adjust.strain()->setCurrentIndex(4);
    for (QComboBox* box : {adjust.level(), adjust.strain()}) {
        SCOPED_TRACE(box->currentText().toStdString());
        // The text, left of the drop-down's arrow.
        const QRect text = TextInk(*box, box->rect().adjusted(3, 2, -20, -2));
        EXPECT_GE(text.width(),
                  QFontMetrics(box->font()).tightBoundingRect(box->currentText()).width() - 2);
    }

    PlayerDetails details;
    details.user_name = "bob";
    details.country = "Norway";
    PlayerDetailsWidget player(nullptr, details);
    player.show();
    QLineEdit* country = nullptr;
    for (QLineEdit* field : player.findChildren<QLineEdit*>()) {
        if (field->text() == "Norway") {
            country = field;
        }
    }
    ASSERT_NE(country, nullptr);
    // A field cut short loses the descender's last row.
    const QRect text = TextInk(*country, country->rect().adjusted(3, 1, -3, -1));
    EXPECT_GE(text.height(),
              QFontMetrics(country->font()).tightBoundingRect(country->text()).height());
}

}  // namespace

}  // namespace dialogs
