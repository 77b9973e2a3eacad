/*
 * Tests the legend, the teacher's board question, and the director's eject and adjust-score
 * dialogs, first through their models and readers, then through the widgets and runners, and last
 * as pictures. The runner tests queue a zero-delay timer that fires inside the modal run a Run
 * call starts; the timer works the dialog there, and Run then returns its answer. One runner is
 * reused across runs. The picture checks count pixels of a chosen lightness or colour within
 * rectangles of the grabbed image.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QTimer>

#include <string>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/models/director_dialogs.h"
#include "tabula1/dialogs/models/director_tools.h"
#include "tabula1/dialogs/models/legend_and_teacher.h"
#include "tabula1/dialogs/tests/dialog_pictures.h"
#include "tabula1/dialogs/widgets/director_widgets.h"
#include "tabula1/dialogs/widgets/legend_teacher_widgets.h"
#include "tabula1/engine/rules/call_codes.h"

namespace dialogs {

namespace {

using qtkit::DialogUnits;

// The spades legend wins over the room; the tournament one only outside spades.
TEST(LegendDialogTest, ThePictureFollowsTheEditionAndTheRoom) {
    using Flags = engine::Edition::Flags;
    const struct {
        Flags flags;
        int picture;
    } cases[] = {{Flags{}, 621},
                 {Flags{.tournament = true}, 620},
                 {Flags{.spades = true}, 693},
                 {Flags{.spades = true, .tournament = true}, 693},
                 {Flags{.hearts = true, .money = true}, 621},
                 {Flags{.hearts = true, .tournament = true}, 620}};
    // For example, spades with tournament still gives 693, and hearts with money, having neither
    // the spades nor the tournament flag, gives the plain 621.
    for (const auto& c : cases) {
        EXPECT_EQ(LegendPicture(engine::Edition::Of(c.flags)), c.picture);
    }
}

// After spaces are trimmed, the whole text must be a number in int range with an optional sign;
// trailing letters, a bare sign, empty text or overflow past 2147483647 all read 0.
TEST(TeacherDialogTest, TheBoardIdentifierIsASignedNumberOrZero) {
    const struct {
        const char* typed;
        int read;
    } cases[] = {{"1234", 1234},
                 {" -17 ", -17},
                 {"+5", 5},
                 {"abc", 0},
                 {"12abc", 0},
                 {"", 0},
                 {"-", 0},
                 {"2147483647", 2147483647},
                 {"2147483648", 0},
                 {"-2147483648", -2147483647 - 1},
                 {"99999999999999", 0}};
    for (const auto& c : cases) {
        EXPECT_EQ(dialogs::ReadBoardId(c.typed), c.read) << c.typed;
    }
}

// A typed name enables the reason, the box and OK and checks the box, even after it was
// unchecked; an empty name disables them. OK cuts the name to 13 characters, the reason to 199.
TEST(EjectDialogTest, TheNameEnablesTheRestAndTheFieldsAreCut) {
    EjectDialogModel model;
    EXPECT_FALSE(model.enabled());
    // Any non-empty name enables the rest and sets can_rejoin to true.
    model.NameChanged("m");
    EXPECT_TRUE(model.enabled());
    EXPECT_TRUE(model.can_rejoin());
    model.SetCanRejoin(false);
    // An empty name disables the rest again.
    model.NameChanged("");
    EXPECT_FALSE(model.enabled());
    // The box is unchecked again before a new name, yet it comes back checked once the name is
    // typed.
    model.SetCanRejoin(false);
    model.NameChanged("ma");
    EXPECT_TRUE(model.can_rejoin());

    // A 20-character name is cut to 13; a 250-character reason (150 r then 100 s) is cut to 199,
    // leaving 49 s.
    const EjectEntry entry =
        model.Ok(std::string(20, 'n'), std::string(150, 'r') + std::string(100, 's'));
    EXPECT_EQ(entry.name, std::string(13, 'n'));
    EXPECT_EQ(entry.reason, std::string(150, 'r') + std::string(49, 's'));
    // Characters, not bytes: an accented name keeps its last whole letter.
    EXPECT_EQ(model.Ok(std::string(12, 'a') + "\xc3\xa9\xc3\xa9", "").name,
              std::string(12, 'a') + "\xc3\xa9");
}

TEST(AdjustScoreTest, TheChosenRowsBecomeTheAdjustment) {
    EXPECT_EQ(AdjustCaption(7), "Adjust score of board 7");
    // The arguments are list rows: level row 2 is level 3, strain row 4 is no trump, declarer 3
    // stays 3, doubling row 1 is doubled, and 9 tricks stay 9; the 300-character reason is cut to
    // 255.
    const ScoreAdjustment three_nt_doubled = ReadAdjustment(2, 4, 3, 1, 9, std::string(300, 'x'));
    EXPECT_EQ(three_nt_doubled.level, 3);
    EXPECT_EQ(three_nt_doubled.strain, engine::kStrainNoTrump);
    EXPECT_EQ(three_nt_doubled.declarer, 3);
    EXPECT_EQ(three_nt_doubled.doubling, engine::kDoubled);
    EXPECT_EQ(three_nt_doubled.tricks, 9);
    EXPECT_EQ(three_nt_doubled.reason.size(), 255u);
    // Rows outside their lists take the first row.
    const ScoreAdjustment fallback = ReadAdjustment(-1, 9, 4, 3, 14, "");
    EXPECT_EQ(fallback.level, 1);
    EXPECT_EQ(fallback.strain, engine::kStrainClubs);
    EXPECT_EQ(fallback.declarer, 0);
    EXPECT_EQ(fallback.doubling, engine::kUndoubled);
    EXPECT_EQ(fallback.tricks, 0);
}

// The teacher's question opens with the current board; OK reads what was typed (no number
// reads 0), Cancel answers nothing.
TEST(TeacherWidgetTest, OkReadsTheTypedBoardAndCancelKeepsNone) {
    QWidget table;
    // One runner serves every run below; teacher() and legend() are read only while a run is open.
    LegendTeacherRunner runner(&table);
    // Fires inside the modal loop of runner.Run, with the dialog up and the current board 4021 in
    // its edit.
    QTimer::singleShot(0, [&] {
        ASSERT_NE(runner.teacher(), nullptr);
        EXPECT_EQ(runner.teacher()->edit()->text(), QStringLiteral("4021"));
        runner.teacher()->edit()->setText(QStringLiteral("5000"));
        runner.teacher()->ok_button()->click();
    });
    EXPECT_EQ(runner.Run(4021), std::optional<int>(5000));
    // Enter in the number is OK.
    QTimer::singleShot(0, [&] {
        runner.teacher()->edit()->setText(QStringLiteral("5001"));
        QTest::keyClick(runner.teacher()->edit(), Qt::Key_Return);
        // If Return did not end the dialog, Cancel ends it, so the run answers nothing and the
        // test fails instead of waiting forever.
        if (runner.teacher()->isVisible()) {
            runner.teacher()->cancel_button()->click();
        }
    });
    EXPECT_EQ(runner.Run(4021), std::optional<int>(5001));
    // A number pasted with its line end.
    QTimer::singleShot(0, [&] {
        runner.teacher()->edit()->selectAll();
        // The pasted number ends with a carriage return and line feed, which must not spoil the
        // read: OK answers 5002.
        QApplication::clipboard()->setText("5002\r\n");
        QTest::keyClick(runner.teacher()->edit(), Qt::Key_V, Qt::ControlModifier);
        runner.teacher()->ok_button()->click();
    });
    EXPECT_EQ(runner.Run(4021), std::optional<int>(5002));
    QTimer::singleShot(0, [&] {
        // Text that is not a number reads 0, and OK still answers it, unlike Cancel.
        runner.teacher()->edit()->setText(QStringLiteral("next"));
        runner.teacher()->ok_button()->click();
    });
    EXPECT_EQ(runner.Run(4021), std::optional<int>(0));
    QTimer::singleShot(0, [&] {
        runner.teacher()->edit()->setText(QStringLiteral("5000"));
        runner.teacher()->cancel_button()->click();
    });
    // Cancel answers nullopt even with a valid number typed.
    EXPECT_EQ(runner.Run(4021), std::nullopt);

    QTimer::singleShot(0, [&] {
        ASSERT_NE(runner.legend(), nullptr);
        // The tournament edition maps to picture 620, as LegendPicture gives for it.
        EXPECT_EQ(runner.legend()->picture(), 620);
        runner.legend()->close_button()->click();
    });
    runner.Run(engine::Edition::Of({.tournament = true}));
    // After its legend closes, the runner no longer holds it.
    EXPECT_EQ(runner.legend(), nullptr);
}

// The name takes the first 13 characters of a paste, a character of three UTF-8 bytes as one,
// and of a name pasted with its line end the name.
TEST(DirectorWidgetTest, TheNameKeepsThirteenCharactersOfAPaste) {
    EjectWidget eject(nullptr);
    const QString wide = QString::fromUtf8("\xe2\x82\xac");
    // Fourteen three-byte characters go in; the name keeps 13 of them, counting characters, not
    // bytes.
    QApplication::clipboard()->setText(wide.repeated(14));
    QTest::keyClick(eject.name_edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(eject.name_edit()->text().toStdString(), wide.repeated(13).toStdString());
    // A pasted name enables OK just as a typed one does.
    EXPECT_TRUE(eject.ok_button()->isEnabled());
    eject.name_edit()->selectAll();
    // A name followed by a carriage return and line feed is pasted over the selected text; only
    // the name is kept.
    QApplication::clipboard()->setText("mallory\r\n");
    QTest::keyClick(eject.name_edit(), Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(eject.name_edit()->text(), "mallory");
}

// "Remove Player" is an ordinary dialog: its caption in its title bar, which moves it, no close
// box, the template's size, and "Player can rejoin the tournament" in the dialog's font.
TEST(DirectorWidgetTest, RemovePlayerIsAnOrdinaryDialog) {
    EjectWidget eject(nullptr);
    EXPECT_EQ(eject.windowTitle(), QStringLiteral("Remove Player"));
    // Without the frameless flag and with a title hint the window has the desktop's title bar;
    // without the close-button hint it has no close box.
    const Qt::WindowFlags flags = eject.windowFlags();
    EXPECT_FALSE(flags.testFlag(Qt::FramelessWindowHint));
    EXPECT_TRUE(flags.testFlag(Qt::WindowTitleHint));
    EXPECT_FALSE(flags.testFlag(Qt::WindowCloseButtonHint));
    // Here the whole window, not a client area, takes the template's 164 x 191 units.
    EXPECT_EQ(eject.size(), DialogUnits::Size(164, 191));
    EXPECT_EQ(eject.rejoin_box()->font().pixelSize(), eject.font().pixelSize());
}

// The eject dialog waits for a name; the adjust dialog answers its lists' choices.
TEST(DirectorWidgetTest, TheDialogsAnswerWhatWasEntered) {
    QWidget table;
    DirectorDialogRunner runner(&table);
    // Until a name is typed, OK, the reason and the rejoin box all stay disabled.
    QTimer::singleShot(0, [&] {
        EjectWidget& eject = *runner.eject();
        EXPECT_FALSE(eject.ok_button()->isEnabled());
        EXPECT_FALSE(eject.reason_edit()->isEnabled());
        EXPECT_FALSE(eject.rejoin_box()->isEnabled());
        QTest::keyClicks(eject.name_edit(), "mallory_the_slow_one");
        // Typing stops at 13 characters, so the rest of the 20 typed is dropped.
        EXPECT_EQ(eject.name_edit()->text(), QStringLiteral("mallory_the_s"));
        EXPECT_TRUE(eject.ok_button()->isEnabled());
        EXPECT_TRUE(eject.rejoin_box()->isChecked());
        // Unchecks the box that the name checked, so the entry below reports can_rejoin false.
        eject.rejoin_box()->click();
        QTest::keyClicks(eject.reason_edit(), "slow play");
        // Enter in the name presses OK.
        QTest::keyClick(eject.name_edit(), Qt::Key_Return);
    });
    const std::optional<EjectEntry> entry = runner.RunEject();
    ASSERT_TRUE(entry.has_value());
    EXPECT_EQ(entry->name, "mallory_the_s");
    EXPECT_EQ(entry->reason, "slow play");
    EXPECT_FALSE(entry->can_rejoin);

    QTimer::singleShot(0, [&] { runner.eject()->cancel_button()->click(); });
    EXPECT_EQ(runner.RunEject(), std::nullopt);

    // Rows map as follows: level row 3 is level 4, strain row 3 is spades, doubling row 2 is
    // redoubled, declarer row 1 is 1, and tricks row 10 is 10 tricks.
    QTimer::singleShot(0, [&] {
        AdjustScoreWidget& adjust = *runner.adjust();
        // The title carries the board number given to RunAdjustScore.
        EXPECT_EQ(adjust.windowTitle(), QStringLiteral("Adjust score of board 12"));
        adjust.level()->setCurrentIndex(3);
        adjust.strain()->setCurrentIndex(3);
        adjust.doubling()->setCurrentIndex(2);
        adjust.declarer()->setCurrentIndex(1);
        adjust.tricks()->setCurrentIndex(10);
        QTest::keyClicks(adjust.reason_edit(), "revoke");
        adjust.ok_button()->click();
    });
    const std::optional<ScoreAdjustment> adjustment = runner.RunAdjustScore(12);
    ASSERT_TRUE(adjustment.has_value());
    EXPECT_EQ(adjustment->level, 4);
    EXPECT_EQ(adjustment->strain, engine::kStrainSpades);
    EXPECT_EQ(adjustment->doubling, engine::kRedoubled);
    EXPECT_EQ(adjustment->declarer, 1);
    EXPECT_EQ(adjustment->tricks, 10);
    EXPECT_EQ(adjustment->reason, "revoke");
    QTimer::singleShot(0, [&] { runner.adjust()->cancel_button()->click(); });
    EXPECT_EQ(runner.RunAdjustScore(12), std::nullopt);
}

// Lightness above 200 counts as light ink.
bool Light(const QImage& shown, QPoint p) {
    return shown.pixelColor(p).lightness() > 200;
}

// The ink an ordinary dialog writes its labels in: the desktop's.
controls_test::InkTest DesktopInk(const QWidget& dialog, const QImage& shown) {
    // The returned test holds shown by reference and the ink colour by copy, so it may only be
    // used while that image lives.
    const QColor ink = dialog.palette().color(QPalette::WindowText);
    return [&shown, ink](QPoint p) {
        // A pixel within colour distance 150 of the palette's window-text colour counts as ink,
        // which lets anti-aliased edges in.
        return controls_test::ColourDistance(shown.pixelColor(p), ink) < 150;
    };
}

// screenshots/tabula1_legend.png, tabula1_legend_tournament.png, tabula1_legend_spades.png: the
// three legends with their Close button; tabula1_teacher_dialog.png: the teacher's board
// question; tabula1_eject_dialog.png and tabula1_adjust_score_dialog.png: the director's tools,
// ordinary dialogs in the desktop's look.
TEST(LegendTeacherDirectorPictures, LegendsTeacherAndDirectorDialogs) {
    const struct {
        bool spades;
        bool tournament;
        const char* name;
    } legends[] = {{false, false, "tabula1_legend"},
                   {false, true, "tabula1_legend_tournament"},
                   {true, true, "tabula1_legend_spades"}};
    for (const auto& c : legends) {
        LegendWidget legend(nullptr,
                            engine::Edition::Of({.spades = c.spades, .tournament = c.tournament}));
        legend.show();
        EXPECT_EQ(legend.client()->size(), DialogUnits::Size(454, 317));
        const QImage shown = SaveDialogScreenshot(legend, c.name);
        // The title in the band, light ink in both columns, and the Close button.
        EXPECT_GT(controls_test::CountInk(shown, QRect(200, 0, 280, 18),
                                          [&](QPoint p) { return Light(shown, p); }),
                  40);
        EXPECT_GT(controls_test::CountInk(shown, QRect(100, 60, 200, 300),
                                          [&](QPoint p) { return Light(shown, p); }),
                  400);
        EXPECT_GT(controls_test::CountInk(shown, QRect(440, 60, 200, 300),
                                          [&](QPoint p) { return Light(shown, p); }),
                  400);
        // The Close button's geometry is compared in client coordinates, converted from dialog
        // units.
        EXPECT_EQ(legend.close_button()->geometry(),
                  QRect(DialogUnits::Point(191, 288), DialogUnits::Size(64, 14)));
    }

    TeacherWidget teacher(nullptr, 4021);
    teacher.show();
    EXPECT_EQ(teacher.client()->size(), DialogUnits::Size(187, 84));
    const QImage asked = SaveDialogScreenshot(teacher, "tabula1_teacher_dialog");
    EXPECT_GT(controls_test::CountInk(asked, QRect(20, 30, 100, 40),
                                      [&](QPoint p) { return Light(asked, p); }),
              20);

    EjectWidget eject(nullptr);
    eject.show();
    // Text is typed before the picture so that the name and reason fields show content.
    QTest::keyClicks(eject.name_edit(), "mallory");
    QTest::keyClicks(eject.reason_edit(), "Left the table in the middle of the round.");
    const QImage ejecting = controls_test::SaveScreenshot(&eject, "tabula1_eject_dialog");
    // Counts pixels near the palette's text colour rather than light ones, since these dialogs
    // write their labels in the desktop's colours, not in the shared look's light ink.
    EXPECT_GT(controls_test::CountInk(ejecting, DialogUnits::Rect(10, 20, 80, 10),
                                      DesktopInk(eject, ejecting)),
              20);

    AdjustScoreWidget adjust(nullptr, 12);
    adjust.show();
    // Non-default rows make the picture show level 3, no trump and 8 tricks, by the row mapping
    // checked above.
    adjust.level()->setCurrentIndex(2);
    adjust.strain()->setCurrentIndex(4);
    adjust.tricks()->setCurrentIndex(8);
    const QImage adjusting = controls_test::SaveScreenshot(&adjust, "tabula1_adjust_score_dialog");
    EXPECT_GT(controls_test::CountInk(adjusting, DialogUnits::Rect(10, 12, 46, 10),
                                      DesktopInk(adjust, adjusting)),
              20);
}

}  // namespace

}  // namespace dialogs
