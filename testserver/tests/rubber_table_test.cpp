#include <gtest/gtest.h>

#include <algorithm>

#include "tabula1/engine/records/money_notices.h"
#include "tabula1/engine/records/rubber_winner_entries.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/direction.h"
#include "testserver/rubber_score.h"
#include "testserver/tests/table_fixture.h"

namespace testserver_test {
namespace {

using testserver::RubberScore;

struct RubberBoard {
    RubberScore::Points points;
    // The vulnerability the board is dealt with, and what the sheet shows after it.
    int32_t dealt_with = 0;
    int32_t ns_total = 0;
    int32_t ew_total = 0;
    bool ns_wins = false;
    bool ew_wins = false;
};

struct RubberCase {
    const char* name;
    std::vector<RubberBoard> boards;
};

class Rubbers : public ::testing::TestWithParam<RubberCase> {};

// Each board's 440 as the sheet reads it; the rubber ends with its last board.
TEST_P(Rubbers, ScoreGamesVulnerabilityAndTheEnd) {
    RubberScore rubber;
    const std::vector<RubberBoard>& boards = GetParam().boards;
    for (size_t index = 0; index < boards.size(); ++index) {
        const RubberBoard& expected = boards[index];
        SCOPED_TRACE(index);
        EXPECT_FALSE(rubber.Over());
        EXPECT_EQ(rubber.Vulnerability(), expected.dealt_with);
        const auto board = ReadBack<RubberBoardResultSt>(engine::records::Message(
            FuncTableC_RubberBoardResult, rubber.Add(expected.points, 40 + index)));
        EXPECT_EQ(board.board_number, static_cast<int32_t>(index) + 1);
        EXPECT_EQ(board.vulnerability, expected.dealt_with);
        EXPECT_EQ(board.ns_total, expected.ns_total);
        EXPECT_EQ(board.ew_total, expected.ew_total);
        EXPECT_EQ(board.rubber_end_ns, expected.ns_wins);
        EXPECT_EQ(board.rubber_end_ew, expected.ew_wins);
        EXPECT_EQ(board.kept, (std::array<int32_t, 2>{40 + static_cast<int32_t>(index),
                                                      40 + static_cast<int32_t>(index)}));
    }
    EXPECT_TRUE(rubber.Over());
    // The next deal is of a new rubber, nobody vulnerable, counted from board 1.
    EXPECT_EQ(rubber.Vulnerability(), engine::kVulnerableNone);
    const RubberBoardResultSt next = rubber.Add({0, 0, 60, 0}, 99);
    EXPECT_EQ(rubber.number(), 2);
    EXPECT_EQ(next.board_number, 1);
    EXPECT_EQ(next.ns_total, 60);
}

INSTANTIATE_TEST_SUITE_P(
    TwoGames, Rubbers,
    ::testing::Values(
        // Two games to none: 700 above the line of the winners with their last board.
        RubberCase{"TwoToNone", {{{0, 0, 120, 0}, 0, 120, 0}, {{30, 0, 100, 0}, 1, 950, 0, true}}},
        // A game each, then part scores: the other side's game wipes out a part score, and the
        // rubber goes to East-West with 500.
        RubberCase{"TwoToOne",
                   {{{0, 0, 60, 0}, 0, 60, 0},
                    {{0, 0, 0, 100}, 0, 60, 100},
                    {{0, 0, 40, 0}, 2, 100, 100},
                    {{0, 0, 60, 0}, 2, 160, 100},
                    {{0, 300, 0, 0}, 3, 160, 400},
                    {{0, 0, 0, 120}, 3, 160, 1020, false, true}}}),
    [](const ::testing::TestParamInfo<RubberCase>& info) { return std::string(info.param.name); });

// The table's last board ends an unfinished rubber: 300 for a game, 100 for a part score, and
// the side ahead wins; on equal totals both do.
TEST(RubberScore, TheLastBoardCutsAnUnfinishedRubberShort) {
    struct Case {
        RubberScore::Points first;
        RubberScore::Points last;
        int32_t ns_total;
        int32_t ew_total;
        bool ns_wins;
        bool ew_wins;
    };
    for (const Case& one : {Case{{0, 0, 120, 0}, {0, 0, 0, 40}, 420, 140, true, false},
                            Case{{0, 0, 0, 60}, {0, 0, 0, 20}, 0, 180, false, true},
                            Case{{0, 0, 0, 0}, {0, 0, 0, 0}, 0, 0, true, true}}) {
        RubberScore rubber;
        rubber.Add(one.first, 1);
        const RubberBoardResultSt board = rubber.Add(one.last, 2, true);
        EXPECT_TRUE(rubber.Over());
        EXPECT_EQ(board.ns_total, one.ns_total);
        EXPECT_EQ(board.ew_total, one.ew_total);
        EXPECT_EQ(board.rubber_end_ns, one.ns_wins);
        EXPECT_EQ(board.rubber_end_ew, one.ew_wins);
        EXPECT_EQ(rubber.Add({}, 3).board_number, 1);
    }
}

TEST(RubberScore, TheClientsReadersReadTheSheetSoFarAndTheWinners) {
    RubberScore rubber;
    rubber.Add({0, 0, 90, 0}, 3);
    rubber.Add({0, 50, 0, 0}, 4);
    const auto sheet = ReadBack<RubberGameResultToClientSt>(
        engine::records::Message(FuncTableC_RubberGameResult, rubber.SoFar()));
    ASSERT_EQ(sheet.rows.size(), 2u);
    const auto second = ReadBack<RubberBoardResultSt>(
        std::vector<uint8_t>(sheet.rows[1].begin(), sheet.rows[1].end()));
    EXPECT_EQ(second.board_number, 2);
    EXPECT_EQ(second.points, (std::array<int32_t, 4>{0, 50, 0, 0}));
    EXPECT_EQ(second.ew_total, 50);

    rubber.Add({0, 0, 0, 120}, 5);
    rubber.Add({0, 0, 0, 100}, 6);
    ASSERT_TRUE(rubber.Over());
    const auto kept = ReadBack<RubberGameWinnerSt>(
        engine::records::Message(FuncTableC_RubberGameWinner, rubber.Winner("Ann", "Robot1")));
    const auto winners = ReadBack<RubberWinnerEntries>(kept.message);
    EXPECT_EQ(winners.rubber_number, 1);
    EXPECT_EQ(winners.entry_count, 2);
    EXPECT_EQ((std::array<std::string, 2>{winners.names[0], winners.names[1]}),
              (std::array<std::string, 2>{"Robot1", "Ann"}));
    EXPECT_EQ((std::array<int32_t, 2>{winners.scores[0], winners.scores[1]}),
              (std::array<int32_t, 2>{970, 90}));
}

// Ann at South of a money rubber table calls and plays as the robots would, and takes every
// next board offered.
void PlayABoardAsTheRobots(TableFixture& fixture) {
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    while (fixture.table.board()->InAuction()) {
        const testserver::BoardPlay* board = fixture.table.board();
        const BidSeq call = board->RobotCall();
        fixture.Send("Ann", Call(South, call.GetBid(), call.GetLevel(), call.GetBoardID()));
    }
    // Ann takes over the cards of a robot partner who declares.
    if (fixture.table.board()->Declarer() == North) {
        fixture.Send("Ann", Takeover());
    }
    fixture.PlayOut();
    if (fixture.table.board()->AsksNextBoard(South)) {
        fixture.Send("Ann", Bare(FuncTableS_GameOver));
    }
    fixture.Send("Ann", engine::records::Message(FuncTableS_SendReplyNextBoard4Money,
                                                 NextBoardReplySt{0, 1, South}));
}

TEST(RubberTable, AMoneyRubberIsDealtByItsGamesScoredBoardByBoardAndWon) {
    testserver::TableConfig config;
    config.table_name = "T1";
    config.room = testserver::Room::kMoney;
    config.rubber = true;
    TableFixture fixture(config);
    fixture.Sit("Ann", South);
    // The robots are named clockwise from the user, as the rubber sheet lists them.
    EXPECT_EQ(fixture.table.SeatName(West), "Robot1");
    EXPECT_EQ(fixture.table.SeatName(North), "Robot2");
    EXPECT_EQ(fixture.table.SeatName(East), "Robot3");
    std::vector<RubberBoardResultSt> boards;
    std::vector<uint8_t> winner;
    while (winner.empty() && boards.size() < 60) {
        const int32_t dealt_with = fixture.table.board()->board().vulnerability;
        fixture.link.TakeTypes("Ann");
        PlayABoardAsTheRobots(fixture);
        std::vector<int32_t> types;
        for (const std::vector<uint8_t>& message : fixture.link.sent["Ann"]) {
            types.push_back(ReadMessageType(message));
            if (types.back() == FuncTableC_RubberBoardResult) {
                boards.push_back(ReadBack<RubberBoardResultSt>(message));
            } else if (types.back() == FuncTableC_RubberGameWinner) {
                winner = message;
            }
        }
        // The score comes before the next-board offer.
        const auto at = [&](int32_t type) {
            return std::ranges::find(types, type) - types.begin();
        };
        EXPECT_LT(at(FuncTableC_AcceptBoardResults), at(FuncTableC_RubberBoardResult));
        EXPECT_LT(at(FuncTableC_RubberBoardResult), at(FuncTableC_RequestNextBoard4Money));
        ASSERT_EQ(boards.back().board_number, static_cast<int32_t>(boards.size()));
        EXPECT_EQ(boards.back().vulnerability, dealt_with);

        // A watcher who comes in the middle of the rubber gets its sheet so far.
        if (boards.size() == 1 && winner.empty()) {
            fixture.Watch("Bob", engine::KibitzAll);
            const auto sheet = ReadBack<RubberGameResultToClientSt>(
                fixture.link.Last("Bob", FuncTableC_RubberGameResult));
            EXPECT_EQ(sheet.rows.size(), 1u);
        }
    }
    ASSERT_FALSE(winner.empty());
    EXPECT_TRUE(boards.back().rubber_end_ns || boards.back().rubber_end_ew);
    const auto entries =
        ReadBack<RubberWinnerEntries>(ReadBack<RubberGameWinnerSt>(winner).message);
    EXPECT_EQ(entries.scores[0], std::max(boards.back().ns_total, boards.back().ew_total));
    const std::string winners = boards.back().rubber_end_ns ? "Ann" : "Robot3";
    EXPECT_EQ(entries.names[0], winners);
    // The next board is of a new rubber, nobody vulnerable.
    EXPECT_EQ(fixture.table.board()->board().vulnerability, engine::kVulnerableNone);
    EXPECT_EQ(fixture.table.violations(), 0);
}

}  // namespace
}  // namespace testserver_test
