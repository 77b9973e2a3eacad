/*
 * Drives a TableServer through a TableFixture: users sit or watch by name, send messages, and the
 * fixture's link keeps what each user is sent, which tests read back with Last, drain with
 * TakeTypes and decode with ReadBack. Robots fill the seats no user takes and answer at once, or
 * one call per wake when a pace is set, but only once every user has fetched the board. Every rule
 * the table enforces is checked the same way: the breach is logged with its reason, counted in
 * violations() and sends nothing. A user's table messages count only once its channel is open.
 */
#include "testserver/table_server.h"

#include <gtest/gtest.h>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/lobby_table_st.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/call_codes.h"
#include "testing/log_capture.h"
#include "testserver/tests/table_fixture.h"

namespace testserver_test {
namespace {

// With seed 0, South deals board 3 and opens it; the robots pass.
constexpr int32_t kSouthDeals = 3;
constexpr int32_t kBidDiamonds = engine::kStrainDiamonds;

// Every table is named "T1" and starts on board 3 unless a test overrides first_board; robots is
// how many seats robots fill, so the other seats wait for users.
testserver::TableConfig Config(int robots, bool dummy_plays = false, int board_count = 0) {
    testserver::TableConfig config;
    config.table_name = "T1";
    config.robots = robots;
    config.first_board = kSouthDeals;
    config.dummy_plays = dummy_plays;
    config.board_count = board_count;
    return config;
}

// Every user asks for the board, as the client does once the table is full.
void FetchBoards(TableFixture& fixture, const std::vector<std::string>& users) {
    // Robots hold their calls until every user has asked for the board, so tests call this before
    // expecting any robot call.
    for (const std::string& user : users) {
        fixture.Send(user, Bare(FuncGame_GetBoard));
    }
}

// Ann at South opens board 3 with three diamonds; the robots pass and West leads.
void OpenThreeDiamonds(TableFixture& fixture) {
    fixture.Sit("Ann", South);
    FetchBoards(fixture, {"Ann"});
    // With no pace, the three robot passes and West's lead all happen inside this Send, leaving
    // North, the dummy, due.
    fixture.Send("Ann", Call(South, kBidDiamonds, 3, kSouthDeals));
}

TEST(TableServerSeating, AUserSitsAndRobotsFillTheTable) {
    TableFixture fixture(Config(3));
    fixture.Sit("Ann", South);
    int robots = 0;
    // Only PlayerSeated notices are counted; every non-South seat must hold a robot.
    for (const std::vector<uint8_t>& message : fixture.link.sent["Ann"]) {
        if (ReadMessageType(message) != FuncTableC_PlayerSeated) {
            continue;
        }
        const auto notice = ReadBack<PlayerSeatedSt>(message);
        FullPlayerSt record;
        std::string problem;
        // The notice carries the player as an encoded block that must decode into a full player
        // record.
        ASSERT_TRUE(FullPlayerReader(notice.block).GetPlayerRecord(record, problem)) << problem;
        if (notice.direction == South) {
            EXPECT_EQ(record.user_name, "Ann");
            EXPECT_FALSE(record.robot);
        } else {
            // rfind from position 0 returning 0 means the name starts with "Robot".
            EXPECT_EQ(record.user_name.rfind("Robot", 0), 0u) << record.user_name;
            EXPECT_TRUE(record.robot);
            ++robots;
        }
    }
    EXPECT_EQ(robots, 3);
    // Filling the fourth seat creates the game, so GameCreated is the last message Ann got from
    // sitting.
    EXPECT_EQ(ReadMessageType(fixture.link.sent["Ann"].back()), FuncTableC_GameCreated);
    // TakeTypes empties Ann's queue, so the Last below can only find the refresh answer.
    fixture.link.TakeTypes("Ann");

    fixture.Send("Ann",
                 engine::records::Message(FuncTableS_Refresh, RefreshRequestSt{"Ann", true}));
    const std::vector<uint8_t> info = fixture.link.Last("Ann", FuncTableC_AcceptFullTableInfo);
    TableInfoReader reader(info);
    EXPECT_EQ(reader.GetTableName(), "T1");
    EXPECT_EQ(reader.GetSeatedName(South), "Ann");
    for (int32_t seat : {North, East, West}) {
        EXPECT_EQ(reader.GetSeatedName(seat), fixture.table.SeatName(seat));
    }
    // The header's channel name is "Table" plus the table name, which is why table names are held
    // to seven characters.
    bytes::ByteReader header(info);
    EXPECT_EQ(BaseCommSt::Read(header).channel_name, "TableT1");
}

TEST(TableServerSeating, TheBoardWaitsForTheLastUser) {
    // With two robots the board is dealt only when the second user sits, and only the users' seats
    // count as IsUser.
    TableFixture fixture(Config(2));
    fixture.Sit("Ann", South);
    EXPECT_EQ(fixture.table.board(), nullptr);
    fixture.Sit("Bob", North);
    ASSERT_NE(fixture.table.board(), nullptr);
    EXPECT_EQ(fixture.table.board()->board().board_number, kSouthDeals);
    EXPECT_TRUE(fixture.table.IsUser(North));
    EXPECT_FALSE(fixture.table.IsUser(East));
}

// A watcher is told to the table and gets its own mode, the table and the deal; whatever it
// sends of a player's is a violation; leaving ends its stay.
TEST(TableServerSeating, AWatcherSeesTheDealAndPlaysNoPart) {
    TableFixture fixture(Config(3));
    OpenThreeDiamonds(fixture);
    fixture.Watch("Cid", engine::KibitzSouth);
    // The watcher's arrival is announced both to the seated player and to the watcher itself.
    for (const char* member : {"Ann", "Cid"}) {
        const auto notice =
            ReadBack<KibitzRequestSt>(fixture.link.Last(member, FuncTableC_PlayerKibitzing));
        EXPECT_EQ(notice.name, "Cid");
        EXPECT_EQ(notice.mode, engine::KibitzSouth);
    }
    fixture.Send("Cid", engine::records::Message(FuncTableS_GetMyFullPlayer, NameRequestSt{"Cid"}));
    const auto own =
        ReadBack<FullPlayerBlockSt>(fixture.link.Last("Cid", FuncTableC_AcceptFullSeatcard));
    EXPECT_EQ(own.player.kibitz_mode, engine::KibitzSouth);
    fixture.Send("Cid",
                 engine::records::Message(FuncTableS_Refresh, RefreshRequestSt{"Cid", false}));
    TableInfoReader info(fixture.link.Last("Cid", FuncTableC_AcceptFullTableInfo));
    ASSERT_EQ(info.GetKibitzerCount(), 1);
    EXPECT_EQ(info.GetKibitzerName(0), "Cid");
    fixture.Send("Cid", Bare(FuncGame_GetBoard));
    // Four calls: Ann's three diamonds and the three robot passes.
    EXPECT_EQ(
        ReadBack<GameInfoMessageSt>(fixture.link.Last("Cid", FuncGame_GetFullInfo)).calls.size(),
        4u);

    const testserver::BoardPlay& board = *fixture.table.board();
    ASSERT_EQ(board.SeatDue(), North);
    struct Case {
        const char* what;
        std::vector<uint8_t> message;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"a call", Call(South, engine::kCallPass, 0, kSouthDeals), "a watcher calls for South"},
        {"a card", Card(North, board.RobotCard()), "a watcher plays for North"},
        {"a takeover", Takeover(), "a watcher takes over"},
        {"the next board", Bare(FuncTableS_GameOver), "a watcher asks for the next board"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testing_support::LogCapture log;
        // Clearing every user's queue first lets the empty check prove nothing went to anyone.
        fixture.link.sent.clear();
        fixture.Send("Cid", each.message);
        EXPECT_TRUE(fixture.link.sent.empty());
        EXPECT_TRUE(LoggedViolation(log, each.reason));
    }
    // None of the refused actions moved the play on.
    EXPECT_EQ(board.SeatDue(), North);

    fixture.Send("Cid", SeatRequest(FuncTableS_LeaveKibitzingReq, "Cid", -1, 1));
    const auto left = ReadBack<KibitzerLeftSt>(fixture.link.Last("Ann", FuncTableC_KibitzerLeft));
    EXPECT_EQ(left.name, "Cid");
    // The leave is final, so the next request from Cid finds it a stranger.
    EXPECT_TRUE(left.end_of_stay);
    testing_support::LogCapture log;
    fixture.Send("Cid", Bare(FuncGame_GetBoard));
    EXPECT_TRUE(LoggedViolation(log, "neither seated nor watching"));
}

// A table of robots alone is dealt once someone watches.
TEST(TableServerSeating, FourRobotsPlayOnceWatched) {
    // Four robots and one board: with no user to fetch the board or ask for the next, the single
    // watch lets the robots play it through, score it and finish the table within that one call.
    TableFixture fixture(Config(4, false, 1));
    EXPECT_EQ(fixture.table.board(), nullptr);
    fixture.Watch("Cid", engine::KibitzAll);
    EXPECT_EQ(fixture.table.boards_scored(), 1);
    EXPECT_TRUE(fixture.table.finished());
    EXPECT_EQ(fixture.table.violations(), 0);
}

// Each violation is logged with its reason, counted and sends nothing.
TEST(TableServerChecks, ViolationsChangeNothing) {
    struct Case {
        const char* what;
        std::string player;
        std::vector<uint8_t> message;
        const char* reason;
    };
    // One byte too many; the reason shows a call message must be exactly 138 bytes.
    std::vector<uint8_t> long_call = Call(South, engine::kCallPass, 0, kSouthDeals);
    long_call.push_back(0);
    const std::vector<Case> cases = {
        {"short sit", "Ann", Bare(FuncTableS_Sit), "41 bytes, not 62"},
        {"call of the wrong size", "Ann", long_call, "139 bytes, not 138"},
        {"sit in another's name", "Cid", SeatRequest(FuncTableS_Sit, "Bob", East), "names Bob"},
        {"seat out of range", "Cid", SeatRequest(FuncTableS_Sit, "Cid", 4), "seat 4"},
        {"sit twice", "Ann", SeatRequest(FuncTableS_Sit, "Ann", East), "already seated"},
        {"call out of turn", "Ann", Call(West, engine::kCallPass, 0, kSouthDeals), "not theirs"},
        {"call for another board", "Ann", Call(South, engine::kCallPass, 0, 9), "call for board 9"},
        {"double of nothing", "Ann", Call(South, engine::kCallDouble, 0, kSouthDeals),
         "illegal call"},
        {"card in the auction", "Ann", Card(South, 1), "no card is due"},
        {"next board before the end", "Ann", Bare(FuncTableS_GameOver), "is under way"},
        {"board for a stranger", "Cid", Bare(FuncGame_GetBoard), "neither seated nor watching"},
        {"takeover in the auction", "Ann", Takeover(), "not the dummy"},
        {"claim in the auction", "Ann", Claim(South, 9), "no play is under way"},
        {"leave for another seat", "Ann", SeatRequest(FuncTableS_LeaveTableReq, "Ann", North, 1),
         "with leave 1"},
        {"suit broken at bridge", "Ann",
         engine::records::Message(FuncTableS_SuitBroken, ByteRequestSt{1}), "spades or hearts"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // A fresh table per case: Ann seated at South, Cid with an open channel but no seat, and
        // board 3 fetched with South due first, so any case reaching the board would raise
        // CallCount above 0; a count of exactly one violation shows the setup itself raised none.
        TableFixture fixture(Config(3));
        fixture.Sit("Ann", South);
        // Cid's channel is opened so its messages get past the channel check and reach the rule
        // each case aims at.
        fixture.Send("Cid", OpenChannel());
        FetchBoards(fixture, {"Ann"});
        fixture.link.sent.clear();
        testing_support::LogCapture log;
        fixture.Send(each.player, each.message);
        EXPECT_TRUE(fixture.link.sent.empty());
        EXPECT_EQ(fixture.table.board()->CallCount(), 0);
        EXPECT_EQ(fixture.table.violations(), 1);
        EXPECT_TRUE(LoggedViolation(log, each.reason));
    }
}

TEST(TableServerChecks, ATableMessageNeedsTheOpenChannel) {
    TableFixture fixture(Config(3));
    // Ann never opened her channel, so the sit is dropped: nothing is sent and South stays empty.
    fixture.Send("Ann", SeatRequest(FuncTableS_Sit, "Ann", South));
    EXPECT_TRUE(fixture.link.sent.empty());
    EXPECT_TRUE(fixture.table.SeatName(South).empty());
}

TEST(TableServerChecks, TableNamesFitTheChannelName) {
    // An empty string means the name is accepted; otherwise the string explains the refusal.
    EXPECT_EQ(testserver::TableServer::CheckTableName("1234567"), "");
    EXPECT_NE(testserver::TableServer::CheckTableName("12345678").find("longer than 7"),
              std::string::npos);
    EXPECT_NE(testserver::TableServer::CheckTableName(""), "");
    // Counted in characters, as the channel's field holds them in Windows-1252.
    EXPECT_EQ(testserver::TableServer::CheckTableName("\xc3\x89t\xc3\xa9\xc3\x89t\xc3\xa9\xc3\x89"),
              "");
    // The same name with one more "t" goes past the limit.
    EXPECT_NE(
        testserver::TableServer::CheckTableName("\xc3\x89t\xc3\xa9\xc3\x89t\xc3\xa9\xc3\x89t"), "");
    // A letter the code page does not hold would reach the client as another name.
    EXPECT_NE(testserver::TableServer::CheckTableName("\xc5\x81"
                                                      "1")
                  .find("Windows-1252"),
              std::string::npos);
}

TEST(TableServerBoard, AWholeBoardIsRelayedScoredAndTheNextStartsOnce) {
    TableFixture fixture(Config(3));
    fixture.Sit("Ann", South);
    FetchBoards(fixture, {"Ann"});
    fixture.link.TakeTypes("Ann");
    fixture.Send("Ann", Call(South, kBidDiamonds, 3, kSouthDeals));
    // The call comes back with the robots' three passes and West's lead; Ann plays the dummy.
    EXPECT_EQ(fixture.link.TakeTypes("Ann"),
              (std::vector<int32_t>{FuncGame_AddBid, FuncGame_AddBid, FuncGame_AddBid,
                                    FuncGame_AddBid, FuncGame_PlayCard}));
    EXPECT_EQ(fixture.table.board()->Declarer(), South);
    EXPECT_EQ(fixture.table.board()->SeatDue(), North);
    EXPECT_EQ(fixture.Actor(), "Ann");
    fixture.PlayOut();
    // Last is read before TakeTypes, which drains the queue.
    const std::vector<uint8_t> scored = fixture.link.Last("Ann", FuncTableC_AcceptBoardResults);
    const std::vector<int32_t> types = fixture.link.TakeTypes("Ann");
    // West's lead came with the calls; Ann's own cards, South's and North's, are not sent back.
    EXPECT_EQ(std::count(types.begin(), types.end(), FuncGame_PlayCard), 51 - 26);
    EXPECT_EQ(types.back(), FuncTableC_AcceptBoardResults);
    EXPECT_EQ(fixture.table.boards_scored(), 1);

    const auto results = ReadBack<BoardResultsSt>(scored);
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_EQ(results.rows[0].declarer, South);
    EXPECT_EQ(results.rows[0].level, 3);
    EXPECT_EQ(results.rows[0].players[South].user_name, "Ann");

    // Ann, as declarer, asks for the next board; she is sent only GameCreated, and board 4 starts.
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    EXPECT_EQ(fixture.link.TakeTypes("Ann"), std::vector<int32_t>{FuncTableC_GameCreated});
    EXPECT_EQ(fixture.table.board()->board().board_number, kSouthDeals + 1);
    testing_support::LogCapture log;
    // A second ask while board 4 is in play is refused and starts nothing.
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    EXPECT_TRUE(LoggedViolation(log, "board 4 is under way"));
    EXPECT_EQ(fixture.table.boards_started(), 2);
    EXPECT_EQ(fixture.table.violations(), 1);
}

TEST(TableServerBoard, ACardOutOfTurnOrNotFollowingSuitIsAViolation) {
    TableFixture fixture(Config(3));
    OpenThreeDiamonds(fixture);
    fixture.link.TakeTypes("Ann");
    // West (a robot) led; North, the dummy Ann plays for, is due.
    const testserver::BoardPlay& board = *fixture.table.board();
    ASSERT_EQ(board.SeatDue(), North);
    const GameInfoMessageSt state = board.State();
    // Cards run 1 to 52, thirteen to a suit, so (card - 1) / 13 gives the suit: card 13 gives 0,
    // card 14 gives 1.
    const int32_t lead_suit = (state.play.tricks[0].cards[West] - 1) / 13;
    const HandCardsSt& north = state.hands[North];
    const auto suit = [](int32_t card) { return (card - 1) / 13; };
    const bool follows = std::any_of(north.cards.begin(), north.cards.begin() + north.count,
                                     [&](int32_t card) { return suit(card) == lead_suit; });
    const auto other = std::find_if(north.cards.begin(), north.cards.begin() + north.count,
                                    [&](int32_t card) { return suit(card) != lead_suit; });
    // South is not due, so this card is out of turn.
    fixture.Send("Ann", Card(South, state.hands[South].cards[0]));
    // 0 is no card.
    fixture.Send("Ann", Card(North, 0));
    // Playing another suit is only a revoke when North can follow and holds a card of another
    // suit; otherwise this case is skipped.
    if (follows && other != north.cards.begin() + north.count) {
        fixture.Send("Ann", Card(North, *other));
    }
    // Every bad card was refused silently, and North is still due.
    EXPECT_TRUE(fixture.link.TakeTypes("Ann").empty());
    EXPECT_EQ(board.SeatDue(), North);
    // After this legal card East answers, and only East's card reaches Ann.
    fixture.Send("Ann", Card(North, board.RobotCard()));
    // East's card follows; Ann's own is not sent back.
    EXPECT_EQ(fixture.link.TakeTypes("Ann"), std::vector<int32_t>{FuncGame_PlayCard});
}

TEST(TableServerBoard, AUserComingBackMidBoardGetsTheWholeState) {
    TableFixture fixture(Config(3));
    OpenThreeDiamonds(fixture);
    // After North's card East plays, so the state asked for below is mid-trick with South due.
    fixture.Send("Ann", Card(North, fixture.table.board()->RobotCard()));
    fixture.link.TakeTypes("Ann");
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    const auto state = ReadBack<GameInfoMessageSt>(fixture.link.Last("Ann", FuncGame_GetFullInfo));
    EXPECT_EQ(state.calls.size(), 4u);
    EXPECT_EQ(state.dummy, North);
    // North has played one of its thirteen cards.
    EXPECT_EQ(state.hands[North].count, 12);
    EXPECT_EQ(state.board.board_number, kSouthDeals);
}

// A leave is confirmed at once; the seat waits empty and the deal goes on when its player is
// back.
TEST(TableServerBoard, APlayerLeavesAndComesBackToTheDeal) {
    TableFixture fixture(Config(3));
    OpenThreeDiamonds(fixture);
    fixture.link.TakeTypes("Ann");
    // The request names Ann's own seat South; naming another seat is refused, as the violation
    // cases show.
    fixture.Send("Ann", SeatRequest(FuncTableS_LeaveTableReq, "Ann", South, 1));
    EXPECT_EQ(fixture.link.TakeTypes("Ann"), std::vector<int32_t>{FuncTableC_PlayerLeft});
    EXPECT_TRUE(fixture.table.SeatName(South).empty());
    // Leaving does not touch the board: North stays due and the deal waits for the seat.
    EXPECT_EQ(fixture.table.board()->SeatDue(), North);

    fixture.Send("Ann", SeatRequest(FuncTableS_Sit, "Ann", South));
    EXPECT_EQ(fixture.link.TakeTypes("Ann"), std::vector<int32_t>{FuncTableC_PlayerSeated});
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    // The returning user is told play resumes at North, where it stopped.
    EXPECT_EQ(ReadBack<GameInfoMessageSt>(fixture.link.Last("Ann", FuncGame_GetFullInfo))
                  .play.next_player,
              North);
    fixture.PlayOut();
    EXPECT_EQ(fixture.table.boards_scored(), 1);
    EXPECT_EQ(fixture.table.violations(), 0);
}

// Who asks for the next board (313): not the dummy, not the declarer when the dummy plays for
// him. A board passed out leaves the client's dummy at North, as the board set it. Users sit
// North and South: South opens board 3, which the others pass; every seat passes board 1.
TEST(TableServerBoard, TheNextBoardWaitsForEverySeatThatAsks) {
    struct Case {
        const char* what;
        bool dummy_plays;
        int32_t board;
        std::vector<std::string> askers;
        std::string silent;
    };
    const std::vector<Case> cases = {
        {"the dummy does not ask", false, kSouthDeals, {"Sue"}, "Nat"},
        {"the declarer does not ask when the dummy plays", true, kSouthDeals, {"Nat"}, "Sue"},
        {"passed out, North does not ask", false, 1, {"Sue"}, "Nat"},
        {"passed out, South does not ask when the dummy plays", true, 1, {"Nat"}, "Sue"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        testserver::TableConfig config = Config(2, each.dummy_plays);
        config.first_board = each.board;
        TableFixture fixture(config);
        fixture.Sit("Nat", North);
        fixture.Sit("Sue", South);
        FetchBoards(fixture, {"Nat", "Sue"});
        // Each call goes to whoever sits the due seat; robot seats answer by themselves inside the
        // users' Sends.
        while (fixture.table.board()->InAuction()) {
            const int32_t due = fixture.table.board()->SeatDue();
            // Only board 3's first call, South's, is three diamonds, making South declarer with
            // North as dummy; every other call, and every call on board 1, is a pass.
            const bool opens = due == South && each.board == kSouthDeals &&
                               fixture.table.board()->CallCount() == 0;
            fixture.Send(
                fixture.table.SeatName(due),
                Call(due, opens ? kBidDiamonds : engine::kCallPass, opens ? 3 : 0, each.board));
        }
        fixture.PlayOut();
        ASSERT_EQ(fixture.table.boards_scored(), 1);
        testing_support::LogCapture log;
        // The seat that does not ask is refused and no board starts.
        fixture.Send(each.silent, Bare(FuncTableS_GameOver));
        EXPECT_TRUE(LoggedViolation(log, "does not ask for the next board"));
        for (const std::string& asker : each.askers) {
            // The board does not start before every asker has asked; here each case has one.
            EXPECT_EQ(fixture.table.boards_started(), 1) << asker;
            fixture.Send(asker, Bare(FuncTableS_GameOver));
        }
        EXPECT_EQ(fixture.table.boards_started(), 2);
    }
}

// Board 8 is passed out; the table is finished once South, who asks, has asked.
TEST(TableServerBoard, TheBoardCountFinishesTheTable) {
    testserver::TableConfig config = Config(3, false, 1);
    config.first_board = 8;
    TableFixture fixture(config);
    fixture.Sit("Ann", South);
    FetchBoards(fixture, {"Ann"});
    // Ann's pass and the robots' passes end board 8 passed out, scored at once.
    fixture.Send("Ann", Call(South, engine::kCallPass, 0, 8));
    EXPECT_EQ(fixture.table.boards_scored(), 1);
    EXPECT_FALSE(fixture.table.finished());
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    // The table finishes only on South's ask, and no further board is started.
    EXPECT_TRUE(fixture.table.finished());
    EXPECT_EQ(fixture.table.boards_started(), 1);
}

TEST(TableServerBoard, RobotsWaitUntilEveryUserHasTheBoardThenKeepThePace) {
    testserver::TableConfig config = Config(3);
    config.first_board = 1;
    TableFixture north_deals(config);
    north_deals.Sit("Ann", South);
    EXPECT_EQ(north_deals.table.board()->CallCount(), 0);
    FetchBoards(north_deals, {"Ann"});
    // North, East (robots) pass; South is due.
    EXPECT_EQ(north_deals.table.board()->CallCount(), 2);
    EXPECT_EQ(north_deals.table.board()->SeatDue(), South);

    // At a pace, one call a wake.
    config.pace = std::chrono::milliseconds(800);
    TableFixture paced(config);
    std::vector<std::chrono::milliseconds> wakes;
    // The hook records each requested delay instead of waking the table, so the test wakes it by
    // hand with OnWake.
    paced.table.SetWakeHook([&](std::chrono::milliseconds delay) { wakes.push_back(delay); });
    paced.Sit("Ann", South);
    FetchBoards(paced, {"Ann"});
    EXPECT_EQ(paced.table.board()->CallCount(), 0);
    // Fetching the board asks for one wake at the pace's delay and makes no call yet.
    ASSERT_EQ(wakes.size(), 1u);
    EXPECT_EQ(wakes[0], std::chrono::milliseconds(800));
    paced.table.OnWake();
    EXPECT_EQ(paced.table.board()->CallCount(), 1);
    paced.table.OnWake();
    EXPECT_EQ(paced.table.board()->CallCount(), 2);
    // The first wake asked for another; the second made East's pass and asked for none, as South,
    // a user, is due.
    EXPECT_EQ(wakes.size(), 2u);
    paced.table.OnWake();
    // A wake while a user is due makes no call.
    EXPECT_EQ(paced.table.board()->CallCount(), 2);
}

TEST(TableServerBoard, ExplanationsAndReplaysAreAnswered) {
    testserver::TableConfig config = Config(3, false);
    TableFixture table(config);
    OpenThreeDiamonds(table);
    table.link.TakeTypes("Ann");
    table.Send("Ann", engine::records::Message(FuncGame_AskForBidExplanation,
                                               ExplainBidSt{West, 2, South}));
    EXPECT_EQ(table.link.TakeTypes("Ann"), std::vector<int32_t>{FuncGame_AcceptBidExplanation});
    testing_support::LogCapture log;
    table.Send("Ann", engine::records::Message(FuncGame_AskForBidExplanation,
                                               ExplainBidSt{North, 5, South}));
    // The auction has only four calls, so no call matches this request.
    EXPECT_TRUE(LoggedViolation(log, "no such call"));

    table.PlayOut();
    table.Send("Ann", engine::records::Message(FuncTableS_GetGameInfo,
                                               GameInfoRequestSt{kSouthDeals, kSouthDeals}));
    const auto replay =
        ReadBack<GameInfoMessageSt>(table.link.Last("Ann", FuncTableC_AcceptGameInfo));
    // The replay of the finished board holds its four calls and all thirteen tricks.
    EXPECT_EQ(replay.calls.size(), 4u);
    EXPECT_EQ(replay.play.trick_number, 13);
    // The replay names the seats and gives both sides' scores, as the results did.
    EXPECT_EQ(replay.seat_names, (std::array<std::string, 4>{"Robot1", "Robot2", "Ann", "Robot3"}));
    const auto results =
        ReadBack<BoardResultsSt>(table.link.Last("Ann", FuncTableC_AcceptBoardResults));
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_NE(results.rows[0].score, 0);
    EXPECT_EQ(replay.ns_score, results.rows[0].score);
    // East-West's score is North-South's negated.
    EXPECT_EQ(replay.ew_score, -results.rows[0].score);
    EXPECT_EQ(replay.ns_result, results.rows[0].ns_result);
    EXPECT_EQ(replay.ew_result, results.rows[0].ew_result);
    EXPECT_EQ(replay.board.scoring_mode, 'I');
    table.Send("Ann", engine::records::Message(FuncTableS_GetGameInfo, GameInfoRequestSt{9, 9}));
    // The same capture is reused; the table has no board 9 to replay.
    EXPECT_TRUE(LoggedViolation(log, "no board 9"));
}

// The table's lobby button: the room's players, seated and watching, and this table; choosing a
// player there brings the player's details.
TEST(TableServerLobby, TheLobbyViewListsTheRoomsPlayersAndTheirDetails) {
    TableFixture table(Config(3));
    table.Sit("Ann", South);
    table.Watch("Cid", engine::KibitzAll);
    table.Send("Ann", engine::records::Message(FuncTableS_GetFullInfoLobby, NameRequestSt{"Ann"}));
    const LobbyInfoReader lobby(table.link.Last("Ann", FuncTableC_AcceptFullInfoLobby));
    std::vector<std::string> names;
    for (int index = 0; index < lobby.GetPlayerCount(); ++index) {
        LobbyPlayerSt player;
        std::string problem;
        ASSERT_TRUE(LobbyPlayerSt::Read(lobby.GetPlayerEntry(index), player, problem)) << problem;
        names.push_back(player.user_name);
        // Seated players are listed with KibitzSeated, the watcher with its own mode.
        EXPECT_EQ(player.kibitz_mode,
                  player.user_name == "Cid" ? engine::KibitzAll : engine::KibitzSeated);
    }
    // Seated players come in seat order, then watchers.
    EXPECT_EQ(names, (std::vector<std::string>{"Robot1", "Robot2", "Ann", "Robot3", "Cid"}));
    ASSERT_EQ(lobby.GetTableCount(), 1);
    LobbyTableSt listed;
    std::string problem;
    ASSERT_TRUE(LobbyTableSt::Read(lobby.GetTableEntry(0), listed, problem)) << problem;
    EXPECT_EQ(listed.table_name, "T1");
    EXPECT_EQ(listed.seats[South].user_name, "Ann");
    EXPECT_EQ(listed.kibitzer_count, 1);

    table.Send("Ann", engine::records::Message(FuncTableS_GetPlayerDetails, NameRequestSt{"Cid"}));
    EXPECT_EQ(ReadBack<SelectedPlayerViewLobbySt>(
                  table.link.Last("Ann", FuncTableC_ShowPlayerDetailsViewLobby))
                  .user_name,
              "Cid");
    testing_support::LogCapture log;
    // The request names Bob, not its sender, and Zed is neither seated nor watching, so each is
    // one violation.
    table.Send("Ann", engine::records::Message(FuncTableS_GetFullInfoLobby, NameRequestSt{"Bob"}));
    table.Send("Ann", engine::records::Message(FuncTableS_GetPlayerDetails, NameRequestSt{"Zed"}));
    EXPECT_TRUE(LoggedViolation(log, "it names Bob"));
    EXPECT_TRUE(LoggedViolation(log, "Zed is not in the room"));
    EXPECT_EQ(table.table.violations(), 2);
}

}  // namespace
}  // namespace testserver_test
