/*
 * Drives one table through TableFixture in each room, with robots filling the empty seats. Users'
 * messages go in through Send, and what the table sent each user is read back through the
 * fixture's link. TakeTypes returns the message types a user received since the last take, so a
 * test takes once before an action to see only what that action produced. Last gives the latest
 * message of a type, and ReadBack decodes it. Refused messages are counted by the table's
 * violations() and found in the log by LoggedViolation.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "platform/bytes/byte_reader.h"
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/money_notices.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/table_requests.h"
#include "tabula1/engine/records/tour_results_reader.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/result_code.h"
#include "testing/log_capture.h"
#include "testserver/tests/table_fixture.h"

namespace testserver_test {
namespace {

// With seed 0, South deals board 3. When Ann passes, West declares one heart and goes a trick
// down (100 to North-South); when she opens three diamonds, the robots pass and she goes five
// down (-250) with the robots' cards.
constexpr int32_t kSouthDeals = 3;

// Tournament tables are named "1-1", and the round time read later comes from that name. Every
// other room uses "T1".
testserver::TableConfig RoomConfig(testserver::Room room) {
    testserver::TableConfig config;
    config.table_name = room == testserver::Room::kTournament ? "1-1" : "T1";
    config.first_board = kSouthDeals;
    config.room = room;
    return config;
}

// Ann, seated at South, passes and the board is played out with the robots' cards.
void PlayABoard(TableFixture& fixture) {
    // Ann asks for the board first. Each pass is answered before InAuction is checked again, so
    // the loop sends as many passes as the auction needs and stops when it closes.
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    while (fixture.table.board()->InAuction()) {
        fixture.Send("Ann", Call(South, engine::kCallPass, 0, kSouthDeals));
    }
    fixture.PlayOut();
}

// A refresh request from the user, flagged true, which the table answers with its full table
// information.
std::vector<uint8_t> Refresh(const std::string& user) {
    return engine::records::Message(FuncTableS_Refresh, RefreshRequestSt{user, true});
}

// Ann's answer to the money room's next-board offer. The direction defaults to her seat, South.
std::vector<uint8_t> NextBoardReply(uint8_t leave, uint8_t next, int32_t direction = South) {
    return engine::records::Message(FuncTableS_SendReplyNextBoard4Money,
                                    NextBoardReplySt{leave, next, direction});
}

TEST(MoneyRoom, TheUserWaitsForTheRobotsPaysEachBoardAndAnswersTheOffer) {
    TableFixture fixture(RoomConfig(testserver::Room::kMoney));
    fixture.Sit("Ann", South);
    // at() finds an index in types and uses it to read sent, so the two must list the same
    // messages in the same order. The copy is made before TakeTypes is called.
    const std::vector<std::vector<uint8_t>> sent = fixture.link.sent["Ann"];
    const std::vector<int32_t> types = fixture.link.TakeTypes("Ann");
    // The leave countdown comes before the robots and the deal.
    const auto at = [&](int32_t type) {
        return static_cast<size_t>(std::find(types.begin(), types.end(), type) - types.begin());
    };
    EXPECT_LT(at(FuncTableC_GameCreated), at(FuncTableC_UpdateCashBalance4Money));
    // Two game-created messages reach Ann. The first is the leave countdown, whose result is
    // kLeaveForMoney.
    EXPECT_EQ(std::count(types.begin(), types.end(), FuncTableC_GameCreated), 2);
    // One player-seated message comes for each of the four seats.
    EXPECT_EQ(std::count(types.begin(), types.end(), FuncTableC_PlayerSeated), 4);
    bytes::ByteReader waiting(sent[at(FuncTableC_GameCreated)]);
    EXPECT_EQ(BaseCommSt::Read(waiting).result, static_cast<int32_t>(engine::kLeaveForMoney));
    // The category and the cash follow the table information.
    fixture.Send("Ann",
                 engine::records::Message(FuncTableS_Refresh, RefreshRequestSt{"Ann", true}));
    const auto category =
        ReadBack<MoneyCategoryInfoSt>(fixture.link.Last("Ann", FuncTableC_ShowMoneyCategoryInfo));
    EXPECT_EQ(category.first, 5);
    EXPECT_EQ(category.second, 18);
    EXPECT_EQ(category.third, 1);
    EXPECT_EQ(category.fourth, 3);
    EXPECT_EQ(category.fifth, 95);
    // After the refresh, exactly these three messages arrive, in this order.
    EXPECT_EQ(
        fixture.link.TakeTypes("Ann"),
        (std::vector<int32_t>{FuncTableC_AcceptFullTableInfo, FuncTableC_ShowMoneyCategoryInfo,
                              FuncTableC_UpdateCashBalance4Money}));

    PlayABoard(fixture);
    const auto results =
        ReadBack<BoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptBoardResults));
    ASSERT_EQ(results.rows.size(), 1u);
    // Per-cent results of both sides add up to 100.
    EXPECT_EQ(results.rows[0].ns_result + results.rows[0].ew_result, 100);
    // North-South won the board: its prize is paid before the next board is offered.
    EXPECT_EQ(results.rows[0].ns_result, 100);
    EXPECT_EQ(ReadBack<CashBalanceSt>(fixture.link.Last("Ann", FuncTableC_UpdateCashBalance4Money))
                  .balance,
              113);
    const auto offer =
        ReadBack<NextBoard4MoneySt>(fixture.link.Last("Ann", FuncTableC_RequestNextBoard4Money));
    // The offer is flagged and carries the same amount as the cash balance just sent.
    EXPECT_TRUE(offer.flag);
    EXPECT_EQ(offer.amount, 113);

    // The next board waits for the answer as well as for the 313.
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    // GameOver alone does not start the next board.
    EXPECT_EQ(fixture.table.boards_started(), 1);
    testing_support::LogCapture log;
    // An answer of (1, 1) is refused and logged as a violation.
    fixture.Send("Ann", NextBoardReply(1, 1));
    // An answer for North, a seat Ann does not hold, is also refused.
    fixture.Send("Ann", NextBoardReply(0, 1, North));
    EXPECT_TRUE(LoggedViolation(log, "answer (1, 1)"));
    EXPECT_TRUE(LoggedViolation(log, "for 0"));
    // Only a well-formed answer from South starts board 2 and sends a new cash balance.
    fixture.Send("Ann", NextBoardReply(0, 1));
    EXPECT_EQ(fixture.table.boards_started(), 2);
    const auto cash =
        ReadBack<CashBalanceSt>(fixture.link.Last("Ann", FuncTableC_UpdateCashBalance4Money));
    EXPECT_EQ(cash.balance, 108);
    // Once the board has started, a second answer finds no offer standing. This is the third
    // violation.
    fixture.Send("Ann", NextBoardReply(0, 1));
    EXPECT_TRUE(LoggedViolation(log, "no next board was offered"));
    EXPECT_EQ(fixture.table.violations(), 3);
}

// The winners page ranks North-South alone at a table of robots: a side below 75 per cent wins
// nothing and the fee goes back.
TEST(MoneyRoom, ABoardNobodyWinsGivesTheFeeBack) {
    TableFixture fixture(RoomConfig(testserver::Room::kMoney));
    fixture.Sit("Ann", South);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    // Ann opens three diamonds, which, by the file's opening comment, goes five down.
    fixture.Send("Ann", Call(South, engine::kStrainDiamonds, 3, kSouthDeals));
    fixture.PlayOut();
    const auto results =
        ReadBack<BoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptBoardResults));
    ASSERT_EQ(results.rows.size(), 1u);
    // North-South's score is negative and its per-cent result is 0, so the offer carries 100.
    EXPECT_LT(results.rows[0].score, 0);
    EXPECT_EQ(results.rows[0].ns_result, 0);
    EXPECT_EQ(
        ReadBack<NextBoard4MoneySt>(fixture.link.Last("Ann", FuncTableC_RequestNextBoard4Money))
            .amount,
        100);
}

// Money and tournament tables compare a board in per cent, the others in IMPs; the table
// information says which, and the results are written in it.
TEST(Rooms, ResultsComeInTheUnitOfTheTablesScoringType) {
    // A scoring type of 'I' means IMPs and 'M' means per cent, as the result sums below show.
    struct Case {
        testserver::Room room;
        int32_t scoring_type;
        double ns_result;
    };
    // One heart a trick down: 100 to North-South, worth 3 IMPs.
    for (const Case& each :
         {Case{testserver::Room::kFree, 'I', 3}, Case{testserver::Room::kTeacher, 'I', 3},
          Case{testserver::Room::kTournament, 'M', 100},
          Case{testserver::Room::kMoney, 'M', 100}}) {
        SCOPED_TRACE(static_cast<int>(each.room));
        TableFixture fixture(RoomConfig(each.room));
        fixture.Sit("Ann", South);
        fixture.Send("Ann", Refresh("Ann"));
        const TableInfoReader info(fixture.link.Last("Ann", FuncTableC_AcceptFullTableInfo));
        EXPECT_EQ(info.GetScoringType(), each.scoring_type);
        PlayABoard(fixture);
        const auto results =
            ReadBack<BoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptBoardResults));
        ASSERT_EQ(results.rows.size(), 1u);
        EXPECT_EQ(results.rows[0].score, -100);
        // The IMP rooms give 3 and the per-cent rooms 100 for the same board.
        EXPECT_EQ(results.rows[0].ns_result, each.ns_result);
        // Per-cent results share 100 between the sides, and IMP results cancel to 0.
        EXPECT_EQ(results.rows[0].ns_result + results.rows[0].ew_result,
                  each.scoring_type == 'M' ? 100 : 0);
    }
}

// The round time reaches a player once the table is shown (the table information that answers
// a seated player), with the round of the table's name, and again at each deal.
TEST(TournamentRoom, TheRoundTimeFollowsTheTableShownAndEachDeal) {
    testserver::TableConfig config = RoomConfig(testserver::Room::kTournament);
    // Round 2 of 3 is expected from this name.
    config.table_name = "2-4";
    TableFixture fixture(config);
    // No Sit is used here. Opening the channel and refreshing seats Ann where the tournament puts
    // her.
    fixture.Send("Ann", OpenChannel());
    fixture.Send("Ann", Refresh("Ann"));
    ASSERT_EQ(fixture.table.SeatName(South), "Ann");
    // The first refresh's messages are cleared, so the second refresh shows its reply alone: the
    // table information, then the round time.
    fixture.link.TakeTypes("Ann");
    fixture.Send("Ann", Refresh("Ann"));
    const auto round = ReadBack<RoundTimeSt>(fixture.link.Last("Ann", FuncTableC_AcceptRoundTime));
    EXPECT_EQ(fixture.link.TakeTypes("Ann"),
              (std::vector<int32_t>{FuncTableC_AcceptFullTableInfo, FuncTableC_AcceptRoundTime}));
    EXPECT_EQ(round.round, 2);
    EXPECT_EQ(round.rounds, 3);

    PlayABoard(fixture);
    fixture.link.TakeTypes("Ann");
    // At the next deal the round time comes before game-created, and both are the only messages.
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    const std::vector<int32_t> next = fixture.link.TakeTypes("Ann");
    ASSERT_EQ(next.size(), 2u);
    EXPECT_EQ(next[0], FuncTableC_AcceptRoundTime);
    EXPECT_EQ(next[1], FuncTableC_GameCreated);
    EXPECT_EQ(fixture.table.violations(), 0);
}

TEST(TournamentRoom, TheDirectorAdjustsEachBoardBeforeTheRanking) {
    testserver::TableConfig config = RoomConfig(testserver::Room::kTournament);
    config.director = "Dee";
    TableFixture fixture(config);
    // Opening the table seats a player where the tournament puts it, never the director.
    fixture.Watch("Dee", engine::KibitzAll);
    fixture.Send("Ann", OpenChannel());
    // Both users ask for the table and their own seat card, so each has a full-seatcard message to
    // read.
    for (const std::string user : {"Dee", "Ann"}) {
        fixture.Send(user,
                     engine::records::Message(FuncTableS_Refresh, RefreshRequestSt{user, true}));
        fixture.Send(user,
                     engine::records::Message(FuncTableS_GetMyFullPlayer, NameRequestSt{user}));
    }
    EXPECT_EQ(fixture.table.SeatName(South), "Ann");
    const auto Director = [&](const std::string& user) {
        return ReadBack<FullPlayerBlockSt>(fixture.link.Last(user, FuncTableC_AcceptFullSeatcard))
            .player.tournament_director;
    };
    EXPECT_TRUE(Director("Dee"));
    EXPECT_FALSE(Director("Ann"));
    const auto round = ReadBack<RoundTimeSt>(fixture.link.Last("Ann", FuncTableC_AcceptRoundTime));
    // "1-1" gives round 1.
    EXPECT_EQ(round.round, 1);
    EXPECT_EQ(round.rounds, 3);

    PlayABoard(fixture);
    const auto played =
        ReadBack<BoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptBoardResults));
    const auto adjusted =
        ReadBack<BoardResultsSt>(fixture.link.Last("Ann", FuncTableC_AcceptOneBoardResult));
    ASSERT_EQ(adjusted.rows.size(), 1u);
    // The director's adjustment lowers the board's result by one and North-South's score with it.
    EXPECT_EQ(adjusted.rows[0].result, played.rows[0].result - 1);
    EXPECT_LT(adjusted.rows[0].score, played.rows[0].score);

    const std::vector<uint8_t> ranked = fixture.link.Last("Ann", FuncChat_TourResults);
    const std::vector<int32_t> types = fixture.link.TakeTypes("Ann");
    // The last three messages are the played results, the adjusted one and the ranking, in that
    // order.
    const std::vector<int32_t> last(types.end() - 3, types.end());
    EXPECT_EQ(last, (std::vector<int32_t>{FuncTableC_AcceptBoardResults,
                                          FuncTableC_AcceptOneBoardResult, FuncChat_TourResults}));
    const TourResultsReader ranking(ranked);
    ASSERT_TRUE(ranking.ok());
    ASSERT_EQ(ranking.GetRowCount(), 2);
    // Two pairs are ranked, and their results add up to 100.
    EXPECT_EQ(ranking.GetRow(0).result + ranking.GetRow(1).result, 100);
    // The row whose partner is Ann is North-South's, and it names the North player.
    const bool ns_first = ranking.GetRow(0).partner == "Ann";
    EXPECT_EQ(ranking.GetRow(ns_first ? 0 : 1).player, fixture.table.SeatName(North));
    // One board ranked: the pairs stand at its adjusted result, as the results list shows it.
    EXPECT_EQ(ranking.GetRow(ns_first ? 0 : 1).result, adjusted.rows[0].ns_result);
    EXPECT_EQ(fixture.table.violations(), 0);
}

TEST(TeacherRoom, TheTeacherFreezesThePupilsAndExposesTheHands) {
    testserver::TableConfig config = RoomConfig(testserver::Room::kTeacher);
    // Two robots fill East and West, so both Ann and Bea are seated users.
    config.robots = 2;
    TableFixture fixture(config);
    fixture.Sit("Ann", South);
    fixture.Sit("Bea", North);
    fixture.Send("Ann", engine::records::Message(FuncTableS_GetMyFullPlayer, NameRequestSt{"Ann"}));
    fixture.Send("Bea", engine::records::Message(FuncTableS_GetMyFullPlayer, NameRequestSt{"Bea"}));
    const auto Role = [&](const std::string& user) {
        const auto block =
            ReadBack<FullPlayerBlockSt>(fixture.link.Last(user, FuncTableC_AcceptFullSeatcard));
        return block.player.teacher;
    };
    // Ann holds the teacher role and Bea does not.
    EXPECT_TRUE(Role("Ann"));
    EXPECT_FALSE(Role("Bea"));
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    fixture.Send("Bea", Bare(FuncGame_GetBoard));
    // Both takes clear the board's messages, so only the flags' messages are read next.
    fixture.link.TakeTypes("Bea");
    fixture.link.TakeTypes("Ann");

    const auto Flag = [](bool on, int32_t type) {
        return engine::records::Message(type, ByteRequestSt{static_cast<uint8_t>(on ? 1 : 0)});
    };
    testing_support::LogCapture log;
    // Bea's block is refused because she is not the teacher.
    fixture.Send("Bea", Flag(true, FuncTableS_BlockFromTeacher));
    fixture.Send("Ann", Flag(true, FuncTableS_BlockFromTeacher));
    // Ann's first block is accepted. The same block sent again is refused as "control 1 from Ann".
    fixture.Send("Ann", Flag(true, FuncTableS_BlockFromTeacher));
    fixture.Send("Ann", Flag(true, FuncTableS_SetExposeHand));
    // Ann's expose is accepted. Bea's unexposing is refused.
    fixture.Send("Bea", Flag(false, FuncTableS_SetExposeHand));
    EXPECT_TRUE(LoggedViolation(log, "control 1 from Bea"));
    EXPECT_TRUE(LoggedViolation(log, "control 1 from Ann"));
    EXPECT_TRUE(LoggedViolation(log, "exposing 0 from Bea"));
    EXPECT_EQ(fixture.table.violations(), 3);
    EXPECT_TRUE(ReadBack<TableFlagSt>(fixture.link.Last("Bea", FuncTableC_AcceptExposeAll)).flag);
    // Only the pupil hears of the accepted block and the exposed hands. The teacher gets nothing
    // back.
    EXPECT_EQ(
        fixture.link.TakeTypes("Bea"),
        (std::vector<int32_t>{FuncTableC_AcceptBlockFromTeacher, FuncTableC_AcceptExposeAll}));
    EXPECT_TRUE(fixture.link.TakeTypes("Ann").empty());

    // Only the teacher skips, and only as the teacher: the next board comes unscored.
    const auto Skip = [](int32_t value) {
        return engine::records::Message(FuncTableS_SkipHandReq, ValueRequestSt{value});
    };
    // Bea may not skip at all. Ann's value 1 is refused as well, and only her 2 skips.
    fixture.Send("Bea", Skip(2));
    fixture.Send("Ann", Skip(1));
    EXPECT_TRUE(LoggedViolation(log, "skip 2 from Bea"));
    EXPECT_TRUE(LoggedViolation(log, "skip 1 from Ann"));
    fixture.Send("Ann", Skip(2));
    // The skip starts board 2 without scoring board 1.
    EXPECT_EQ(fixture.table.boards_started(), 2);
    EXPECT_EQ(fixture.table.boards_scored(), 0);
    EXPECT_EQ(fixture.link.TakeTypes("Bea"), (std::vector<int32_t>{FuncTableC_GameCreated}));
}

TEST(TournamentRoom, PlayersCallTheDirectorWhoCancelsTheCallsAndSkipsTheDeal) {
    testserver::TableConfig config = RoomConfig(testserver::Room::kTournament);
    config.director = "Dee";
    TableFixture fixture(config);
    fixture.Watch("Dee", engine::KibitzAll);
    fixture.Sit("Ann", South);
    fixture.Watch("Bob", engine::KibitzAll);
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    fixture.link.TakeTypes("Ann");
    testing_support::LogCapture log;
    // Ann's call and Dee's own call are not refused.
    fixture.Send("Ann", Bare(FuncTableS_CallTD));
    fixture.Send("Dee", Bare(FuncTableS_CallTD));
    // Bob only watches, so his call is the first violation.
    fixture.Send("Bob", Bare(FuncTableS_CallTD));
    // Only the director cancels calls, so Ann's cancel is the second violation and sends her
    // nothing.
    fixture.Send("Ann", Bare(FuncTableS_CancellTableCall));
    EXPECT_TRUE(LoggedViolation(log, "no call of the director from Bob"));
    EXPECT_TRUE(LoggedViolation(log, "no call of the director from Ann"));
    EXPECT_TRUE(fixture.link.TakeTypes("Ann").empty());
    // Dee's cancel reaches Ann as one cancel-all message.
    fixture.Send("Dee", Bare(FuncTableS_CancellTableCall));
    EXPECT_EQ(fixture.link.TakeTypes("Ann"), (std::vector<int32_t>{FuncTableC_CancellAllCalls}));

    // A skip from the director starts board 2, and no third violation is added.
    fixture.Send("Dee", engine::records::Message(FuncTableS_SkipHandReq, ValueRequestSt{1}));
    EXPECT_EQ(fixture.table.boards_started(), 2);
    EXPECT_EQ(fixture.table.violations(), 2);
}

}  // namespace
}  // namespace testserver_test
