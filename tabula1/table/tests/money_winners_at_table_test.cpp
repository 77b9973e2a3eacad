// The winners of a money table: blocks kept from the board results by board ID and written on
// the "Board winners" page for the selected board, and the rubber's winners at a rubber table.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/results_fixtures.h"
#include "tabula1/table/tests/table_fixture.h"
#include "testing/log_capture.h"

// The money panel sets the category in play; these tests set it directly.
namespace table_control_test {
namespace {

using results_test::BridgeResults;
using results_test::ResultRow;
using results_test::SpadesResults;
using testing::ElementsAre;
using testing::SizeIs;

// What the page shows for a selected board with no kept block: eight empty lines and a two-line
// notice.
const std::vector<std::string> kNotDetermined = {"",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "",
                                                 "  The winner for this board has not been  ",
                                                 "                 determined yet."};

// Opens a money table "3-12" with four fixed players and reads its board-winners page. Each test
// chooses which board results reach the table and which board is selected.
class MoneyWinnersAtTableTest : public TableFixture {
  protected:
    // ShowMoneyCategoryInfo sets the winner's amount to 18, which becomes the "$18.0" on each
    // first-ranked line.
    void Open(int16_t room_flags, int16_t spades = 0, int16_t rubber = 0) {
        table_->Init("Main Room", room_flags, "ann", "10.0.0.5", 0, "", "", spades, 0, 0, rubber);
        table_->NewTable("3-12", 0, 0);
        Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
        table_->ShowMoneyCategoryInfo(5, 18, 2, 0, 100);
    }
    // Shows the side page and returns the lines of the board-winners list as they stand.
    std::vector<std::string> Page() {
        table_->ShowSidePage(5);
        return view_.Items(table::kBoardWinners);
    }
    // Game 8 is our own table and game 9 another table. The NS results decide which row ranks
    // first.
    static std::vector<ResultRow> Rows(double own_result, double other_result) {
        return {{.game = 8, .players = {"ann", "bob", "cat", "dan"}, .ns_result = own_result},
                {.game = 9, .players = {"eve", "fay", "gus", "hal"}, .ns_result = other_result}};
    }
};

TEST_F(MoneyWinnersAtTableTest, TheSelectedBoardsBlockIsListed) {
    Open(table::kMoneyRoom);
    // The results are kept under board ID 900, but the page keeps the not-determined text until
    // board 7 with that ID is selected.
    BoardResultsSt results = BridgeResults("3-12", 900, 7, 8, Rows(90, 10));
    table_->core().gui()->ShowBoardResults(results);
    EXPECT_EQ(Page(), kNotDetermined);

    table_->OnSelectedBoard(7, 900);
    std::vector<std::string> page = Page();
    // A bridge block fills eighteen lines: the header, the vulnerability line, the ranked rows and
    // the prize footnote as the last line.
    ASSERT_THAT(page, SizeIs(18));
    EXPECT_EQ(page[0], "       Winners board number: 7");
    EXPECT_EQ(page[1], "              NS vul    EW non-vul");
    // Our row, with 90 against 10, ranks first and alone carries the prize. Our row shows ann's
    // name, while the other table shows dots.
    EXPECT_EQ(page[5], "1  :       ann-...          400      00:00  $18.0");
    EXPECT_EQ(page[6], "2  :        ... - ...          400      00:00 ");
    EXPECT_EQ(page[17], "    *Prize: each player wins");

    // A later record of the board replaces its block.
    results = BridgeResults("3-12", 900, 7, 8, Rows(10, 90));
    table_->core().gui()->ShowBoardResults(results);
    page = Page();
    ASSERT_THAT(page, SizeIs(18));
    EXPECT_EQ(page[5], "1  :        ... - ...          400      00:00  $18.0");

    // Not every compared table has played board 901 yet.
    results = BridgeResults("4-1", 901, 8, 9, {Rows(90, 10)[1]});
    // This record holds only one row, so board 8 with ID 901 gets no block and its page stays not
    // determined.
    table_->core().gui()->ShowBoardResults(results);
    table_->OnSelectedBoard(8, 901);
    EXPECT_EQ(Page(), kNotDetermined);
}

// The block of our own board's record counts our row, which the results list shows apart.
TEST_F(MoneyWinnersAtTableTest, OurBoardsRecordCountsOurRow) {
    // ShowOneBoardResult, the path for our own board's record, still keeps a block in which our
    // row ranks first with the prize.
    Open(table::kMoneyRoom);
    BoardResultsSt result = BridgeResults("3-12", 900, 7, 8, Rows(90, 10));
    table_->core().gui()->ShowOneBoardResult(result);
    table_->OnSelectedBoard(7, 900);
    const std::vector<std::string> page = Page();
    ASSERT_THAT(page, SizeIs(18));
    EXPECT_EQ(page[5], "1  :       ann-...          400      00:00  $18.0");
}

// A spades record carries both sides' results and scores. The page lists the scores, not the
// results, in seventeen lines.
TEST_F(MoneyWinnersAtTableTest, ASpadesTableListsItsBlocks) {
    Open(table::kMoneyRoom, 1);
    SpadesBoardResultsSt results = SpadesResults("3-12", 900, 7, 8,
                                                 {{.game = 8,
                                                   .players = {"ann", "bob", "cat", "dan"},
                                                   .ns_result = 90,
                                                   .ew_result = 10,
                                                   .ns_score = 120,
                                                   .ew_score = 40},
                                                  {.game = 9,
                                                   .players = {"eve", "fay", "gus", "hal"},
                                                   .ns_result = 10,
                                                   .ew_result = 90,
                                                   .ns_score = 50,
                                                   .ew_score = 110}});
    table_->core().gui()->ShowBoardSpadesResults(results);
    table_->OnSelectedBoard(7, 900);
    const std::vector<std::string> page = Page();
    ASSERT_THAT(page, SizeIs(17));
    EXPECT_EQ(page[0], "       Winners board number: 7");
    // The first ranking is led by our NS score of 120, ahead of the other table's 50.
    EXPECT_EQ(page[4], "1  :       ann-...          120      00:00  $18.0");
    // A second ranking is led by the other table's 110, ahead of our 40. Its first line also
    // carries the prize.
    EXPECT_EQ(page[10], "1  :        ... - ...          110      00:00  $18.0");
}

// Neither a room without the money flag nor a money room that is also a tournament room keeps
// blocks, so even the selected board reads as not determined.
TEST_F(MoneyWinnersAtTableTest, TablesOutsideMoneyPlayKeepNoBlocks) {
    for (const int16_t flags : {0, table::kMoneyRoom | table::kTournamentRoom}) {
        SCOPED_TRACE(flags);
        Open(flags);
        BoardResultsSt results = BridgeResults("3-12", 900, 7, 8, Rows(90, 10));
        table_->core().gui()->ShowBoardResults(results);
        table_->OnSelectedBoard(7, 900);
        EXPECT_EQ(Page(), kNotDetermined);
    }
}

// Builds a rubber-winner record and reads it back with the record's own reader, so a bad layout
// fails with the reader's message. `count` is the entry count, and `first` and `second` become the
// scores shown for ann and bob.
RubberGameWinnerSt Winner(int32_t count, int32_t first, int32_t second) {
    table_test::ByteBuilder bytes(RubberGameWinnerSt::kSize);
    bytes.I32(0, 442).I32(41, 3).I32(45, count).I32(53, first).I32(57, second);
    bytes.Text(69, "ann").Text(82, "bob");
    RubberGameWinnerSt winner;
    std::string problem;
    // EXPECT is used here because gtest's ASSERT macros can only be used in functions that return
    // void.
    EXPECT_TRUE(RubberGameWinnerSt::Read(bytes.bytes(), winner, problem)) << problem;
    return winner;
}

// The rubber's winners stand on the page of a board whose block is kept; without the rubber's
// record that page stays empty, and a board without a block is not determined yet.
TEST_F(MoneyWinnersAtTableTest, ARubberTableListsTheKeptWinnersOnABoardsPage) {
    // The winners page for a kept board: the rubber number, a side heading, the two winners with
    // their scores, empty padding, and the footnote. Only the first winner's line gets the $8.0
    // prize set below.
    const std::vector<std::string> kWinners = {"       Winners rubber number: 3",
                                               "                    North - South",
                                               "Rank     Name       Score    Time   Prize*",
                                               "__________________________________________",
                                               "1  :       ann-...          900      00:00  $8.0",
                                               "2  :       bob-...          300      00:00 ",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "",
                                               "    *Prize: each player wins"};
    Open(table::kMoneyRoom, 0, 1);
    // A new category sets the winner's amount to 8, and the first winner's line shows it as $8.0.
    table_->ShowMoneyCategoryInfo(2, 8, 1, 0, 100);
    table_->OnSelectedBoard(7, 900);
    // No results have arrived yet, so even the selected board is not determined.
    EXPECT_EQ(Page(), kNotDetermined);

    BoardResultsSt results = BridgeResults("3-12", 900, 7, 8, {Rows(90, 10)[0]});
    table_->core().gui()->ShowBoardResults(results);
    // The block is kept but no rubber-winner record has arrived, so the page is empty instead of
    // showing the not-determined text.
    EXPECT_THAT(Page(), testing::IsEmpty());

    RubberGameWinnerSt winner = Winner(2, 900, 300);
    table_->core().gui()->SetRubberGameWinner(&winner);
    // The table keeps its own copy.
    winner.message.assign(winner.message.size(), 0);
    // The page is read after the caller's bytes are zeroed, yet still lists ann and bob with 900
    // and 300.
    EXPECT_EQ(Page(), kWinners);
    // Board 8 with ID 901 has no block, so the rubber's winners do not appear on its page.
    table_->OnSelectedBoard(8, 901);
    EXPECT_EQ(Page(), kNotDetermined);
    table_->OnSelectedBoard(7, 900);

    // A record of three entries is refused, and the winners of the last rubber are gone.
    testing_support::LogCapture log;
    // Per the logged message, only entry counts of 2 or 4 are accepted.
    RubberGameWinnerSt three = Winner(3, 900, 300);
    table_->core().gui()->SetRubberGameWinner(&three);
    EXPECT_TRUE(log.Contains("Tabula - SetRubberGameWinner: entry count 3 is not 2 or 4, refused"));
    // The page is empty instead of not determined, because board 7's block is still kept.
    EXPECT_THAT(Page(), testing::IsEmpty());
}

}  // namespace
}  // namespace table_control_test
