// Claims, undo and the dummy's takeover of a robot declarer, as the table answers them.
#include <gtest/gtest.h>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/rules/call_codes.h"
#include "testing/log_capture.h"
#include "testserver/tests/table_fixture.h"

namespace testserver_test {
namespace {

// With seed 0: South opens board 3 with three diamonds and the robots pass; on board 6 North (a
// robot) declares one spade with South as dummy; on board 1 North and East pass first.
constexpr int32_t kSouthDeals = 3;
constexpr int32_t kNorthDeclares = 6;

testserver::TableConfig Config(int32_t first_board, int robots = 3) {
    testserver::TableConfig config;
    config.table_name = "T1";
    config.robots = robots;
    config.first_board = first_board;
    return config;
}

// Ann declares three diamonds at South; West has led and North, Ann's dummy, is due.
void OpenThreeDiamonds(TableFixture& fixture) {
    fixture.Sit("Ann", South);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    fixture.Send("Ann", Call(South, engine::kStrainDiamonds, 3, kSouthDeals));
    ASSERT_EQ(fixture.table.board()->SeatDue(), North);
}

TEST(TableClaims, TheRobotsAnswerByPlayingOnOrAsTold) {
    struct Case {
        const char* what;
        testserver::ClaimAnswer answer;
        // The total claimed, from what the robots' play-out reaches.
        int32_t beyond_play;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {"what playing on reaches", testserver::ClaimAnswer::kByPlay, 0, true},
        {"a trick more than that", testserver::ClaimAnswer::kByPlay, 1, false},
        {"forced to accept", testserver::ClaimAnswer::kAccept, 1, true},
        {"forced to reject", testserver::ClaimAnswer::kReject, 0, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testserver::TableConfig config = Config(kSouthDeals);
        config.claims = each.answer;
        TableFixture fixture(config);
        OpenThreeDiamonds(fixture);
        const int32_t reached = fixture.table.board()->PlayedOnByRobots(South);
        ASSERT_LT(reached, 13);
        const int32_t total = reached + each.beyond_play;
        fixture.link.TakeTypes("Ann");
        fixture.Send("Ann", Claim(South, total));
        const int32_t type = each.accepted ? FuncGame_ClaimAccepted : FuncGame_ClaimRejected;
        const auto answer = ReadBack<ClaimAnswerSt>(fixture.link.Last("Ann", type));
        EXPECT_EQ(answer.claimant, South);
        EXPECT_EQ(answer.tricks, total);
        EXPECT_EQ(answer.accepted, each.accepted);
        if (each.accepted) {
            // The board is scored from the claim.
            const auto results =
                ReadBack<BoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptBoardResults));
            ASSERT_EQ(results.rows.size(), 1u);
            EXPECT_EQ(results.rows[0].result, total - 9);
        } else {
            EXPECT_EQ(fixture.table.boards_scored(), 0);
            EXPECT_EQ(fixture.table.board()->SeatDue(), North);
        }
        EXPECT_EQ(fixture.table.violations(), 0);
    }
}

TEST(TableClaims, AUserOpponentAnswersForItself) {
    testserver::TableConfig config = Config(kSouthDeals, 2);
    config.claims = testserver::ClaimAnswer::kAccept;
    TableFixture fixture(config);
    fixture.Sit("Ann", South);
    fixture.Sit("Eve", East);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    fixture.Send("Eve", Bare(FuncGame_GetBoard));
    fixture.Send("Ann", Call(South, engine::kStrainDiamonds, 3, kSouthDeals));
    fixture.Send("Eve", Call(East, engine::kCallPass, 0, kSouthDeals));
    fixture.link.sent.clear();
    fixture.Send("Ann", Claim(South, 9));
    // West, a robot, accepted; East is asked.
    const auto question =
        ReadBack<ClaimMessageSt>(fixture.link.Last("Eve", FuncGame_AcceptRejectClaim));
    EXPECT_EQ(question.claimant, South);
    EXPECT_EQ(question.tricks, 9);
    EXPECT_TRUE(fixture.link.Last("Ann", FuncGame_ClaimAccepted).empty());

    testing_support::LogCapture log;
    fixture.Send("Eve", engine::records::Message(FuncGame_AcceptClaim,
                                                 ClaimAnswerSt{South, East, true, 10}));
    EXPECT_TRUE(LoggedViolation(log, "it answers a claim of 10"));
    fixture.Send("Eve", engine::records::Message(FuncGame_AcceptClaim,
                                                 ClaimAnswerSt{South, East, false, 9}));
    EXPECT_EQ(ReadBack<ClaimAnswerSt>(fixture.link.Last("Ann", FuncGame_ClaimRejected)).answering,
              East);
    EXPECT_EQ(fixture.table.boards_scored(), 0);
}

TEST(TableClaims, AClaimOutsideTheRulesIsAViolation) {
    struct Case {
        const char* what;
        std::vector<uint8_t> message;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"for a side", Claim(South, 9, 0), "a claim of kind 0"},
        {"for another seat", Claim(North, 9), "the claimant North"},
        {"more tricks than there are", Claim(South, 14), "a total of 14"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TableFixture fixture(Config(kSouthDeals));
        OpenThreeDiamonds(fixture);
        fixture.link.sent.clear();
        testing_support::LogCapture log;
        fixture.Send("Ann", each.message);
        EXPECT_TRUE(fixture.link.sent.empty());
        EXPECT_TRUE(LoggedViolation(log, each.reason));
    }
}

// What the server takes back is what the client's undo takes back: the call or card and every
// one after it.
TEST(TableUndo, AnUndoTakesBackTheCallOrCardAndWhatFollowed) {
    // A card: Ann undoes the dummy's card, after which East played.
    TableFixture cards(Config(kSouthDeals));
    OpenThreeDiamonds(cards);
    const testserver::BoardPlay& board = *cards.table.board();
    cards.Send("Ann", Card(North, board.RobotCard()));
    ASSERT_EQ(board.SeatDue(), South);
    cards.link.TakeTypes("Ann");
    cards.Send("Ann", Undo(North, false, 0));
    const auto accepted = ReadBack<UndoAnswerSt>(cards.link.Last("Ann", FuncGame_UndoAccepted));
    EXPECT_EQ(accepted.asker, North);
    EXPECT_EQ(accepted.answering, East);
    EXPECT_FALSE(accepted.call_undo);
    EXPECT_EQ(board.SeatDue(), North);
    const TrickRecord trick = board.State().play.tricks[0];
    EXPECT_NE(trick.cards[West], 0);
    EXPECT_EQ(trick.cards[North], 0);
    EXPECT_EQ(trick.cards[East], 0);

    // A call, at a pace: Ann undoes her opening before West calls.
    testserver::TableConfig config = Config(1);
    config.pace = std::chrono::milliseconds(1);
    TableFixture calls(config);
    calls.table.SetWakeHook([](std::chrono::milliseconds) {});
    calls.Sit("Ann", South);
    calls.Send("Ann", Bare(FuncGame_GetBoard));
    calls.table.OnWake();
    calls.table.OnWake();
    ASSERT_EQ(calls.table.board()->SeatDue(), South);
    calls.Send("Ann", Call(South, engine::kStrainClubs, 1, 1));
    calls.Send("Ann", Undo(South, true, 0));
    EXPECT_TRUE(ReadBack<UndoAnswerSt>(calls.link.Last("Ann", FuncGame_UndoAccepted)).call_undo);
    EXPECT_EQ(calls.table.board()->CallCount(), 2);
    EXPECT_EQ(calls.table.board()->SeatDue(), South);
    EXPECT_EQ(calls.table.violations(), 0);
}

TEST(TableUndo, RefusedUndoTakesNothingBack) {
    struct Case {
        const char* what;
        bool robots_accept;
        std::vector<uint8_t> message;
        const char* violation;
    };
    const std::vector<Case> cases = {
        {"the robots refuse", false, Undo(North, false, 0), nullptr},
        {"a card of another trick", true, Undo(North, false, 3), "trick 3 is not the trick"},
        {"a call once cards are played", true, Undo(South, true, 0), "no call can be taken"},
        {"a seat not the asker's", true, Undo(East, false, 0), "not theirs to ask"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testserver::TableConfig config = Config(kSouthDeals);
        config.undo_accepted = each.robots_accept;
        TableFixture fixture(config);
        OpenThreeDiamonds(fixture);
        fixture.Send("Ann", Card(North, fixture.table.board()->RobotCard()));
        fixture.link.TakeTypes("Ann");
        testing_support::LogCapture log;
        fixture.Send("Ann", each.message);
        EXPECT_EQ(fixture.table.board()->SeatDue(), South);
        if (each.violation == nullptr) {
            // A robot's refusal names the asker.
            const auto refused =
                ReadBack<UndoAnswerSt>(fixture.link.Last("Ann", FuncGame_UndoRejected));
            EXPECT_EQ(refused.answering, refused.asker);
            EXPECT_EQ(fixture.table.violations(), 0);
        } else {
            EXPECT_TRUE(LoggedViolation(log, each.violation));
        }
    }
}

// A robot declarer with Ann as dummy: the table waits for her takeover (340), then she plays both
// hands, and the table tells so to who comes back. Having taken over, she asks for the next board
// as the declarer would, and the board waits for her.
TEST(TableTakeover, TheDummyPlaysBothHandsOfARobotDeclarerAndAsksForTheNextBoard) {
    testserver::TableConfig config = Config(kNorthDeclares);
    config.board_count = 2;
    TableFixture fixture(config);
    fixture.Sit("Ann", South);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    while (fixture.table.board()->InAuction()) {
        fixture.Send("Ann", Call(South, engine::kCallPass, 0, kNorthDeclares));
    }
    const testserver::BoardPlay& board = *fixture.table.board();
    ASSERT_EQ(board.Declarer(), North);
    // East led; the robot declarer does not play the dummy's card.
    ASSERT_EQ(board.SeatDue(), South);
    testing_support::LogCapture log;
    fixture.Send("Ann", Card(South, board.RobotCard()));
    EXPECT_TRUE(LoggedViolation(log, "not theirs to play for South"));
    fixture.Send("Ann", Takeover());
    EXPECT_TRUE(board.TakenOver());
    // Coming back to the table, she is told that the dummy plays.
    fixture.Send("Ann",
                 engine::records::Message(FuncTableS_Refresh, RefreshRequestSt{"Ann", false}));
    EXPECT_TRUE(TableInfoReader(fixture.link.Last("Ann", FuncTableC_AcceptFullTableInfo))
                    .GetDummyInsteadDeclarer());
    int played = 0;
    while (fixture.table.boards_scored() == 0) {
        ASSERT_EQ(fixture.Actor(), "Ann");
        fixture.Send("Ann", Card(board.SeatDue(), board.RobotCard()));
        ++played;
    }
    EXPECT_EQ(played, 26);
    EXPECT_EQ(fixture.table.boards_started(), 1);
    const int violations = fixture.table.violations();
    testing_support::LogCapture asked;
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    EXPECT_EQ(fixture.table.violations(), violations);
    EXPECT_EQ(fixture.table.boards_started(), 2);
    fixture.Send("Ann", Takeover());
    EXPECT_TRUE(LoggedViolation(asked, "not the dummy"));
}

}  // namespace
}  // namespace testserver_test
