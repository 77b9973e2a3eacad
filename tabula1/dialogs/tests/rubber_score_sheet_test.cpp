// The rubber score sheet without its window: rows above and below the line, the six boards it
// shows, the names, the room's headings and what a click, Replay and Clear do.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/dialogs/models/rubber_score_sheet_model.h"

namespace dialogs {

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Board `number` with `points` above the line for the first side and `points` + 1 below it for
// the second; board identifier 100 + number, game 900 + number.
void AddBoard(RubberScoreSheetModel& sheet, int number, int points = 30) {
    sheet.AddBoardResult(number - 1, points, 0, 0, points + 1, false, false, 100 + number,
                         900 + number);
}

// The board numbers a list shows, from its rows' texts.
std::vector<int> BoardsOf(const RubberScoreSheetModel& sheet, List list = kAboveFirst) {
    std::vector<int> boards;
    for (const std::string& row : sheet.rows(list)) {
        boards.push_back(BoardOfRow(row));
    }
    return boards;
}

class Refreshes : public RubberScoreSheetModel::Window {
  public:
    void Refresh() override { ++count; }
    int count = 0;
};

TEST(RubberSheetRows, ReadBoardDotFiveBlanksPointsPaddedTo18) {
    struct Case {
        int board, points;
        const char* text;
    };
    const Case cases[] = {
        {3, 120, "3.     120        "},
        {1, 0, "1.     0          "},
        {12, -50, "12.     -50       "},
        // Longer than 18 characters stays whole.
        {123456, 1234567890, "123456.     1234567890"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RowText(c.board, c.points), c.text);
        EXPECT_EQ(BoardOfRow(c.text), c.board);
    }
    EXPECT_EQ(BoardOfRow(""), -1);
    EXPECT_EQ(BoardOfRow(" 3."), -1);
    EXPECT_EQ(BoardOfRow("99999999999999999999"), 2147483647);
}

TEST(RubberSheet, WritesEachSidesPointsAboveAndBelowTheLineWithTotalsAndVulnerability) {
    Refreshes window;
    RubberScoreSheetModel sheet(&window);
    sheet.Init(nullptr, false);
    sheet.Reset();
    EXPECT_FALSE(sheet.first_vulnerable());
    EXPECT_FALSE(sheet.second_vulnerable());

    sheet.AddBoardResult(0, 30, 0, 0, 0, false, false, 11, 91);
    sheet.AddBoardResult(1, 0, 500, 120, 0, false, false, 12, 92);
    sheet.SetVulnerability(true, false);
    sheet.SetTotals(150, -500);
    EXPECT_THAT(sheet.rows(kAboveFirst), ElementsAre(RowText(1, 30), RowText(2, 0)));
    EXPECT_THAT(sheet.rows(kAboveSecond), ElementsAre(RowText(1, 0), RowText(2, 500)));
    EXPECT_THAT(sheet.rows(kBelowFirst), ElementsAre(RowText(1, 0), RowText(2, 120)));
    EXPECT_THAT(sheet.rows(kBelowSecond), ElementsAre(RowText(1, 0), RowText(2, 0)));
    EXPECT_TRUE(sheet.first_vulnerable());
    EXPECT_FALSE(sheet.second_vulnerable());
    EXPECT_EQ(sheet.first_total(), 150);
    EXPECT_EQ(sheet.second_total(), -500);
    EXPECT_TRUE(sheet.clear_enabled());
    EXPECT_GT(window.count, 0);

    sheet.Reset();
    for (List list : {kAboveFirst, kAboveSecond, kBelowFirst, kBelowSecond}) {
        EXPECT_THAT(sheet.rows(list), IsEmpty());
    }
    EXPECT_FALSE(sheet.first_vulnerable());
    EXPECT_EQ(sheet.first_total(), 0);
    EXPECT_EQ(sheet.second_total(), 0);
}

TEST(RubberSheet, TheSeventhBoardPushesTheFirstRowOutOfEveryList) {
    RubberScoreSheetModel sheet;
    sheet.Init(nullptr, false);
    for (int board = 1; board <= 6; ++board) {
        AddBoard(sheet, board);
    }
    EXPECT_THAT(BoardsOf(sheet), ElementsAre(1, 2, 3, 4, 5, 6));
    AddBoard(sheet, 7);
    for (List list : {kAboveFirst, kAboveSecond, kBelowFirst, kBelowSecond}) {
        EXPECT_THAT(BoardsOf(sheet, list), ElementsAre(2, 3, 4, 5, 6, 7));
    }
    EXPECT_EQ(sheet.rows(kBelowSecond).back(), RowText(7, 31));
}

// A board without a number within the rubber has no place on the sheet.
TEST(RubberSheet, ABoardIndexBelowZeroAddsNothing) {
    RubberScoreSheetModel sheet;
    sheet.Init(nullptr, false);
    AddBoard(sheet, 1);
    sheet.AddBoardResult(-1, 30, 0, 0, 0, false, false, 1, 1);
    EXPECT_THAT(BoardsOf(sheet), ElementsAre(1));
}

TEST(RubberSheet, CutsEachNameToSixLettersAndJoinsThePartners) {
    RubberScoreSheetModel sheet;
    sheet.SetPlayerNames({"Alexandra", "Bo", "Margaret", "Christopher"});
    EXPECT_EQ(sheet.first_names(), "Alexan-Margar");
    EXPECT_EQ(sheet.second_names(), "Bo-Christ");
    // Letters, not bytes: an accented letter is kept whole or left out whole.
    sheet.SetPlayerNames({"Ren\u00e9e123", "J\u00e9r\u00f4me_x", "abcde\u00e9f", "\u00c5sa"});
    EXPECT_EQ(sheet.first_names(), "Ren\u00e9e1-abcde\u00e9");
    EXPECT_EQ(sheet.second_names(), "J\u00e9r\u00f4me-\u00c5sa");
}

TEST(RubberSheet, AFreeRoomNamesTheSidesAndLetsABoardBeReplayed) {
    RubberScoreSheetModel sheet;
    sheet.Init(nullptr, false);
    EXPECT_EQ(sheet.first_heading(), "North-South");
    EXPECT_EQ(sheet.second_heading(), "East-West");
    EXPECT_FALSE(sheet.clear_enabled());
    EXPECT_FALSE(sheet.replay_enabled());
    AddBoard(sheet, 1);
    AddBoard(sheet, 2);

    sheet.OnRowChosen("");
    EXPECT_FALSE(sheet.replay_enabled());
    sheet.OnRowChosen(sheet.rows(kBelowSecond)[1]);
    EXPECT_EQ(sheet.selected_board(), 2);
    EXPECT_TRUE(sheet.replay_enabled());
    sheet.OnReplay();
    EXPECT_EQ(sheet.selected_board(), -1);
    EXPECT_FALSE(sheet.replay_enabled());
}

TEST(RubberSheet, AMoneyRoomKeepsWeAndTheyAndIgnoresClicks) {
    RubberScoreSheetModel sheet;
    sheet.Init(nullptr, true);
    EXPECT_EQ(sheet.first_heading(), "       We");
    EXPECT_EQ(sheet.second_heading(), "    They");
    AddBoard(sheet, 1);
    sheet.OnRowChosen(sheet.rows(kAboveFirst)[0]);
    EXPECT_EQ(sheet.selected_board(), -1);
    EXPECT_FALSE(sheet.replay_enabled());
    EXPECT_FALSE(sheet.clear_enabled());
    sheet.OnClear();
    EXPECT_THAT(BoardsOf(sheet), ElementsAre(1));
}

TEST(RubberSheet, ClearEmptiesTheListsAndTheNextRubberLosesNoRow) {
    RubberScoreSheetModel sheet;
    sheet.Init(nullptr, false);
    for (int board = 1; board <= 3; ++board) {
        AddBoard(sheet, board, board * 10);
    }
    sheet.SetTotals(60, 0);
    sheet.OnClear();
    EXPECT_THAT(BoardsOf(sheet), IsEmpty());
    EXPECT_FALSE(sheet.clear_enabled());
    EXPECT_EQ(sheet.first_total(), 60);
    // The rubber goes on below the cleared boards.
    AddBoard(sheet, 4);
    EXPECT_THAT(BoardsOf(sheet), ElementsAre(4));
    EXPECT_TRUE(sheet.clear_enabled());

    // A new rubber starts its boards from 1 again: none of them pushes out the one before.
    sheet.Reset();
    for (int board = 1; board <= 4; ++board) {
        AddBoard(sheet, board);
    }
    for (List list : {kAboveFirst, kAboveSecond, kBelowFirst, kBelowSecond}) {
        EXPECT_THAT(BoardsOf(sheet, list), ElementsAre(1, 2, 3, 4));
    }
}

}  // namespace

}  // namespace dialogs
