/*
 * Tests the player-information dialog as a model and as a window. The model gives the title, level
 * text and ratings, and its badges, mark state and command results feed an Answer holding the
 * chosen mark and whether the player was accepted. The widget tests check which buttons accept
 * mode shows, how Enter and Escape act, how a mark radio carries into the answer, the title font,
 * each template's size, the frame around the marks, and whether a long full name fits its field.
 * Each test starts from the same baseline player and changes only what it needs.
 */
#include "tabula1/dialogs/models/player_details.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "sundrykit/ql_font.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/tests/dialog_pictures.h"
#include "tabula1/dialogs/widgets/player_details_widget.h"

namespace dialogs {

namespace {

// A baseline bridge player with no edition set. The markup in the full name lets the tests check
// that names are shown as plain text.
PlayerDetails Bridge() {
    PlayerDetails details;
    details.user_name = "bob";
    details.full_name = "Bob <i>Smith</i>";
    details.level = 'E';
    details.mp_rating = 12.5;
    details.imp_rating = 0.25;
    return details;
}

TEST(PlayerDetailsDialogTest, TextsOfTheDialog) {
    PlayerDetails details = Bridge();
    PlayerDetailsDialog bridge(details);
    EXPECT_EQ(bridge.Title(), "Player Information");
    EXPECT_EQ(bridge.LevelText(), "Expert");
    // Bridge ratings are printed with four decimals: 12.5 becomes "12.5000" and 0.25 becomes
    // "0.2500".
    EXPECT_EQ(bridge.FirstRating(), "12.5000");
    EXPECT_EQ(bridge.SecondRating(), "0.2500");

    // In spades the first rating is the integer Elo rating, level 'X' yields an empty level text,
    // and accept mode puts the seat in the title.
    details.edition = engine::Edition(engine::Edition::Game::kSpades, 0);
    details.elo_rating = 1234;
    details.accept_mode = true;
    details.direction = West;
    details.level = 'X';
    PlayerDetailsDialog spades(details);
    EXPECT_EQ(spades.Title(), "Accept player at West?");
    EXPECT_EQ(spades.LevelText(), "");
    EXPECT_EQ(spades.FirstRating(), "1234");
    // A direction outside the four seats is named "Illegal" in the title.
    details.direction = static_cast<Direction>(9);
    EXPECT_EQ(PlayerDetailsDialog(details).Title(), "Accept player at Illegal?");
}

TEST(PlayerDetailsDialogTest, BadgesAndMarks) {
    PlayerDetails details = Bridge();
    details.undesirable = true;
    details.teacher = true;
    details.newcomer = true;
    details.top_player = true;
    PlayerDetailsDialog dialog(details);
    // Four set flags give three badges, each pairing a control id with a picture id; the test pins
    // their order.
    const auto badges = dialog.Badges();
    ASSERT_EQ(badges.size(), 3u);
    EXPECT_EQ(badges[0].control, 315);
    EXPECT_EQ(badges[0].picture, 317);
    EXPECT_EQ(badges[1].control, 317);
    EXPECT_EQ(badges[2].control, 318);
    EXPECT_EQ(badges[2].picture, 706);
    EXPECT_TRUE(dialog.MarksEnabled());
    // Each flag is set alone on a fresh baseline, and any one of the four disables the marks.
    for (const auto set : {&PlayerDetails::is_me, &PlayerDetails::robot,
                           &PlayerDetails::accept_mode, &PlayerDetails::from_lobby_view}) {
        PlayerDetails fixed = Bridge();
        fixed.*set = true;
        EXPECT_FALSE(PlayerDetailsDialog(fixed).MarksEnabled());
    }
}

// Mark commands return false and so leave the dialog open, while OK and Reject return true. The
// answer holds the latest mark, and Reject clears an earlier acceptance.
TEST(PlayerDetailsDialogTest, ButtonsAndMarks) {
    PlayerDetails details = Bridge();
    details.is_friend = true;
    PlayerDetailsDialog dialog(details);
    EXPECT_EQ(dialog.Answer().mark, PlayerDetailsAnswer::Mark::kFriend);
    EXPECT_FALSE(dialog.OnCommand(PlayerDetailsDialog::kUndesirable));
    EXPECT_FALSE(dialog.OnCommand(PlayerDetailsDialog::kNeutral));
    EXPECT_EQ(dialog.Answer().mark, PlayerDetailsAnswer::Mark::kNeutral);
    EXPECT_TRUE(dialog.OnCommand(PlayerDetailsDialog::kOk));
    EXPECT_TRUE(dialog.Answer().accepted);
    EXPECT_TRUE(dialog.OnCommand(PlayerDetailsDialog::kReject));
    EXPECT_FALSE(dialog.Answer().accepted);
}

// Accept mode shows Accept and Reject only, the marks fixed; names stay plain text.
TEST(PlayerDetailsWidgetTest, AcceptModeWindow) {
    // In accept mode there is no OK button and no picture, and the marks are disabled.
    PlayerDetails details = Bridge();
    details.accept_mode = true;
    details.direction = East;
    PlayerDetailsWidget widget(nullptr, details);
    EXPECT_EQ(widget.title()->text(), "Accept player at East?");
    EXPECT_EQ(widget.title()->textFormat(), Qt::PlainText);
    EXPECT_EQ(widget.button(PlayerDetailsDialog::kOk), nullptr);
    ASSERT_NE(widget.button(PlayerDetailsDialog::kAccept), nullptr);
    EXPECT_FALSE(widget.mark(PlayerDetailsDialog::kFriend)->isEnabled());
    EXPECT_EQ(widget.picture(), nullptr);
    widget.button(PlayerDetailsDialog::kAccept)->click();
    EXPECT_TRUE(widget.Answer().accepted);
}

// Enter is OK: it ends the dialog, in accept mode accepting the player; Escape changes nothing.
TEST(PlayerDetailsWidgetTest, EnterEndsTheDialogAsItsOk) {
    // Escape leaves the window visible. Return hides it with result kOk, and the answer is
    // accepted in both modes.
    for (const bool accept_mode : {false, true}) {
        PlayerDetails details = Bridge();
        details.accept_mode = accept_mode;
        PlayerDetailsWidget widget(nullptr, details);
        widget.show();
        QTest::keyClick(&widget, Qt::Key_Escape);
        EXPECT_TRUE(widget.isVisible()) << accept_mode;
        QTest::keyClick(&widget, Qt::Key_Return);
        EXPECT_FALSE(widget.isVisible()) << accept_mode;
        EXPECT_EQ(widget.result(), PlayerDetailsDialog::kOk) << accept_mode;
        EXPECT_TRUE(widget.Answer().accepted) << accept_mode;
    }
}

TEST(PlayerDetailsWidgetTest, MarkChosenInTheWindow) {
    PlayerDetailsWidget widget(nullptr, Bridge());
    // A player who is neither friend nor undesirable opens on Neutral.
    EXPECT_TRUE(widget.mark(PlayerDetailsDialog::kNeutral)->isChecked());
    widget.mark(PlayerDetailsDialog::kFriend)->click();
    widget.button(PlayerDetailsDialog::kOk)->click();
    EXPECT_EQ(widget.Answer().mark, PlayerDetailsAnswer::Mark::kFriend);
}

// The title is heavy in a cell of 20 pixels, made from the dialog's font by the kit's font class.
TEST(PlayerDetailsWidgetTest, TheTitleIsHeavyInACellOf20Pixels) {
    PlayerDetailsWidget widget(nullptr, Bridge());
    const QFont title = widget.title()->font();
    // Checked the same way as the kibitzer title: the size comes from the kit's font class with a
    // cell of 20, weight 900 and the dialog's family.
    EXPECT_EQ(title.pixelSize(), QLfont(20, 900, widget.font().family()).GetFont().pixelSize());
    EXPECT_EQ(title.weight(), QFont::Black);
}

// Each template has its own size; Friend and Undesirable show their faces, and a frame holds
// the marks with their label.
TEST(PlayerDetailsWidgetTest, EachTemplatesSizeAndTheMarksInTheirFrame) {
    PlayerDetails spades = Bridge();
    spades.edition = engine::Edition(engine::Edition::Game::kSpades, 0);
    const struct {
        const char* name;
        PlayerDetails details;
        QSize size;
    } cases[] = {{"bridge", Bridge(), qtkit::DialogUnits::Size(204, 265)},
                 {"spades", spades, qtkit::DialogUnits::Size(202, 230)}};
    for (const auto& one : cases) {
        SCOPED_TRACE(one.name);
        PlayerDetailsWidget widget(nullptr, one.details);
        EXPECT_EQ(widget.client()->size(), one.size);
        EXPECT_FALSE(widget.mark(PlayerDetailsDialog::kFriend)->icon().isNull());
        EXPECT_FALSE(widget.mark(PlayerDetailsDialog::kUndesirable)->icon().isNull());
        // Neutral is the one mark radio without an icon.
        EXPECT_TRUE(widget.mark(PlayerDetailsDialog::kNeutral)->icon().isNull());
        const QList<QGroupBox*> frames = widget.findChildren<QGroupBox*>();
        // Exactly one group box, so the frame is the one holding the marks.
        ASSERT_EQ(frames.size(), 1);
        const QRect frame = frames.front()->geometry();
        for (const int id : {PlayerDetailsDialog::kFriend, PlayerDetailsDialog::kUndesirable,
                             PlayerDetailsDialog::kNeutral}) {
            EXPECT_TRUE(frame.contains(widget.mark(id)->geometry())) << id;
        }
        // The label is found by its object name.
        QLabel* label = widget.findChild<QLabel*>(QStringLiteral("369"));
        ASSERT_NE(label, nullptr);
        EXPECT_TRUE(frame.contains(label->geometry()));
    }
}

// screenshots/tabula1_player_details_long_name.png: a long full name shows whole in its field,
// written smaller, its last letter inside the field.
TEST(PlayerDetailsWidgetTest, ALongFullNameShowsWhole) {
    PlayerDetails details = Bridge();
    details.full_name = "Alexandra Maximiliane Wittels";
    PlayerDetailsWidget widget(nullptr, details);
    widget.show();
    QLineEdit* field = nullptr;
    // The field is found by its text, since the test has no other handle on it.
    for (QLineEdit* edit : widget.findChildren<QLineEdit*>()) {
        if (edit->text().toStdString() == details.full_name) {
            field = edit;
        }
    }
    ASSERT_NE(field, nullptr);
    // Saves the shown window as a screenshot and returns its image for the pixel checks below.
    const QImage shown = SaveDialogScreenshot(widget, "tabula1_player_details_long_name");
    const QRect place = field->geometry();
    // Dark pixels (lightness below 100) inside the field, inset by 2 pixels to skip its border,
    // give the drawn text's bounds.
    const QRect text = controls_test::InkBounds(shown, place.adjusted(2, 2, -2, -2), [&](QPoint p) {
        return shown.pixelColor(p).lightness() < 100;
    });
    ASSERT_FALSE(text.isEmpty());
    // The text ends before the field's right edge, with room to spare.
    EXPECT_LT(text.right(), place.right() - 3);
    // The font's measured width of the text must also fit the field.
    EXPECT_LE(QFontMetrics(field->font()).horizontalAdvance(field->text()), place.width());
}

}  // namespace

}  // namespace dialogs
