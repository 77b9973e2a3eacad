/*
 * Tests the hearts sheets at three levels: the text helpers that build the winner line, the
 * caption and the scores; the runner that shows a board or final sheet over the table's anchor and
 * returns its result; and pictures of the sheets. The runner tests drive an open sheet from a
 * zero-delay timer that fires inside the sheet's modal run, because a Run call does not return
 * until its sheet ends.
 */
#include <gtest/gtest.h>
#include <QAbstractButton>
#include <QLabel>
#include <QTest>
#include <QTimer>

#include <array>
#include <climits>
#include <string>

#include "controls/testing/control_test_support.h"
#include "controls/testing/picture_checks.h"
#include "platform/qtkit/dialog_units.h"
#include "tabula1/dialogs/models/hearts_sheet_texts.h"
#include "tabula1/dialogs/tests/dialog_pictures.h"
#include "tabula1/dialogs/widgets/hearts_sheet_widgets.h"

namespace dialogs {

namespace {

using Scores = std::array<int, 4>;

// Every seat tied at the lowest score is named, in the order North, East, South, West, joined by a
// doubled ampersand; for example, in {12, -5, 40, -5} the lowest score, -5, is held by East and
// West.
TEST(HeartsSheetsTest, TheWinnerIsEverySeatWithTheLowestScoreNorthFirst) {
    struct Case {
        Scores scores;
        std::string line;
    };
    const Case cases[] = {
        {{45, 102, 45, 60}, "The winner : North && South"},
        {{100, 100, 100, 100}, "The winner : North && East && South && West"},
        {{104, 26, 30, 0}, "The winner : West"},
        {{12, -5, 40, -5}, "The winner : East && West"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(dialogs::WinnerLine(c.scores), c.line);
    }
}

TEST(HeartsSheetsTest, CaptionReadsTheBoardNumberUnsignedAndScoresAreSigned) {
    EXPECT_EQ(dialogs::BoardCaption(7), "Results of Board number: 7");
    // BoardCaption prints the board number as unsigned 32-bit, so -1 reads 4294967295, while
    // ScoreTexts keeps the sign down to INT_MIN.
    EXPECT_EQ(dialogs::BoardCaption(-1), "Results of Board number: 4294967295");
    EXPECT_EQ(dialogs::ScoreTexts({26, 0, -26, INT_MIN}),
              (std::array<std::string, 4>{"26", "0", "-26", "-2147483648"}));
}

// The sheets sit over anchor 414 of the table window; the runner ends an open one with the
// result it is given and runs one of a kind at a time.
TEST(HeartsSheetRunnerTest, SheetsSitOnTheAnchorAndEndFromOutside) {
    QWidget table;
    table.resize(600, 500);
    auto* anchor = new QWidget(&table);
    anchor->setObjectName(QStringLiteral("414"));
    anchor->setGeometry(252, 246, 0, 0);
    table.show();
    HeartsSheetRunner sheets(&table);

    // Receives the result of a second RunBoardSheet tried while the first sheet is open; the -1
    // expected below shows it is refused at once.
    int second = 0;
    // Fires inside the modal run started by the RunBoardSheet call below, while the board 3 sheet
    // is open.
    QTimer::singleShot(0, [&] {
        HeartsScoringWidget* open = sheets.board_sheet();
        ASSERT_NE(open, nullptr);
        // Lets pending events run so the sheet's placement has taken effect before its position is
        // read.
        controls_test::ProcessEvents();
        EXPECT_EQ(open->pos(), anchor->mapToGlobal(QPoint(0, 0)));
        EXPECT_EQ(open->caption(), "Results of Board number: 3");
        // Seat 2 is South, which took 13 in {0, 13, 13, 0}.
        EXPECT_EQ(open->score(2)->text(), QStringLiteral("13"));
        second = sheets.RunBoardSheet(4, {});
        // Ends the open sheet from outside with 5, which becomes the outer RunBoardSheet's answer.
        sheets.EndBoardSheet(5);
    });
    EXPECT_EQ(sheets.RunBoardSheet(3, {0, 13, 13, 0}), 5);
    EXPECT_EQ(second, -1);
    // Once its sheet ends, the runner drops it, so board_sheet() is null between runs.
    EXPECT_EQ(sheets.board_sheet(), nullptr);

    // Enter presses OK.
    QTimer::singleShot(0, [&] { QTest::keyClick(sheets.final_sheet(), Qt::Key_Return); });
    EXPECT_EQ(sheets.RunFinalSheet({45, 102, 45, 60}), HeartsFinalWidget::kOk);
    // A final sheet ended from outside answers whatever result it is given, here 0.
    QTimer::singleShot(0, [&] { sheets.EndFinalSheet(0); });
    EXPECT_EQ(sheets.RunFinalSheet({45, 102, 45, 60}), 0);
    sheets.EndFinalSheet(1);
}

// White ink in the caption band, and light text inside the sheet.
void ExpectCaptionAndText(const QImage& shown, QRect text) {
    // Light means lightness above 200. The caption band is the top 18 rows of the first 120
    // columns, and each region must hold more than the given count of light pixels.
    const auto light = [&](QPoint p) { return shown.pixelColor(p).lightness() > 200; };
    EXPECT_GT(controls_test::CountInk(shown, QRect(0, 0, 120, 18), light), 10);
    EXPECT_GT(controls_test::CountInk(shown, text, light), 40);
}

// screenshots/tabula1_hearts_sheet.png: board 12 with a shot of the moon by South;
// tabula1_hearts_final.png: a game won by North and South together.
TEST(HeartsSheetPictures, BoardSheetAndFinalSheet) {
    // South took no points and every other seat 26.
    HeartsScoringWidget sheet(nullptr, 12, {26, 26, 0, 26});
    sheet.show();
    EXPECT_EQ(sheet.client()->size(), qtkit::DialogUnits::Size(147, 118));
    EXPECT_EQ(sheet.score(0)->text(), QStringLiteral("26"));
    EXPECT_EQ(sheet.score(2)->text(), QStringLiteral("0"));
    EXPECT_EQ(sheet.ok_button()->size(), QSize(42, 26));
    ExpectCaptionAndText(SaveDialogScreenshot(sheet, "tabula1_hearts_sheet"),
                         QRect(40, 40, 140, 100));

    HeartsFinalWidget final_sheet(nullptr, {45, 102, 45, 60});
    final_sheet.show();
    EXPECT_EQ(final_sheet.client()->size(), qtkit::DialogUnits::Size(177, 166));
    // The label shows a single ampersand where WinnerLine's line doubles it.
    EXPECT_EQ(final_sheet.winner()->text(), QStringLiteral("The winner : North & South"));
    EXPECT_EQ(final_sheet.total(1)->text(), QStringLiteral("102"));
    EXPECT_EQ(final_sheet.caption(), "GAME OVER");
    ExpectCaptionAndText(SaveDialogScreenshot(final_sheet, "tabula1_hearts_final"),
                         QRect(20, 40, 220, 40));

    // A four-way tie gives the longest winner line; this picture is only saved, not checked.
    HeartsFinalWidget four_winners(nullptr, {60, 60, 60, 60});
    four_winners.show();
    controls_test::SaveScreenshot(&four_winners, "tabula1_hearts_final_four");
}

}  // namespace

}  // namespace dialogs
