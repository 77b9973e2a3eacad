#include "testserver/table_server.h"

#include <gtest/gtest.h>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/rules/call_codes.h"
#include "testing/log_capture.h"
#include "testserver/tests/table_fixture.h"

namespace testserver_test {
namespace {

// South deals board 3.
constexpr int32_t kSouthDeals = 3;
constexpr int32_t kBidDiamonds = engine::kStrainDiamonds;

TableConfig Config(int robots, bool dummy_plays = false, int board_count = 0) {
    TableConfig config;
    config.table_name = "T1";
    config.robots = robots;
    config.first_board = kSouthDeals;
    config.dummy_plays = dummy_plays;
    config.board_count = board_count;
    return config;
}

// Every user asks for the board, as the client does once the table is full.
void FetchBoards(TableFixture& fixture, const std::vector<std::string>& users) {
    for (const std::string& user : users) {
        fixture.Send(user, Bare(FuncGame_GetBoard));
    }
}

// Plays the lowest legal card for whoever is due until the board ends.
void PlayOut(TableFixture& fixture) {
    while (fixture.table.board()->SeatDue() >= 0 && !fixture.table.board()->InAuction()) {
        const BoardPlay* board = fixture.table.board();
        fixture.Send(fixture.Actor(), Card(board->SeatDue(), board->RobotCard()));
    }
}

TEST(TableServerSeating, AUserSitsAndRobotsFillTheTable) {
    TableFixture fixture(Config(3));
    fixture.Sit("Ann", South);
    std::vector<uint8_t> seated;
    int robots = 0;
    for (const std::vector<uint8_t>& message : fixture.link.sent["Ann"]) {
        PlayerSeatedSt notice;
        std::string problem;
        if (ReadMessageType(message) != FuncTableC_PlayerSeated) {
            continue;
        }
        ASSERT_TRUE(PlayerSeatedSt::Read(message, notice, problem)) << problem;
        FullPlayerSt record;
        ASSERT_TRUE(FullPlayerReader(notice.block).GetPlayerRecord(record, problem)) << problem;
        if (notice.direction == South) {
            EXPECT_EQ(record.user_name, "Ann");
            EXPECT_FALSE(record.robot);
        } else {
            EXPECT_EQ(record.user_name.rfind("Robot", 0), 0u) << record.user_name;
            EXPECT_TRUE(record.robot);
            ++robots;
        }
    }
    EXPECT_EQ(robots, 3);
    EXPECT_EQ(ReadMessageType(fixture.link.sent["Ann"].back()), FuncTableC_GameCreated);
    fixture.link.TakeTypes("Ann");

    fixture.Send("Ann", Bare(FuncTableS_Refresh));
    const std::vector<uint8_t> info = fixture.link.Last("Ann", FuncTableC_AcceptFullTableInfo);
    TableInfoReader reader(info);
    EXPECT_EQ(reader.GetTableName(), "T1");
    EXPECT_EQ(reader.GetSeatedName(South), "Ann");
    for (int32_t seat : {North, East, West}) {
        EXPECT_EQ(reader.GetSeatedName(seat), fixture.table.SeatName(seat));
    }
    bytes::ByteReader header(info);
    EXPECT_EQ(BaseCommSt::Read(header).channel_name, "TableT1");
}

TEST(TableServerSeating, TheBoardWaitsForTheLastUser) {
    TableFixture fixture(Config(2));
    fixture.Sit("Ann", South);
    EXPECT_EQ(fixture.table.board(), nullptr);
    fixture.Sit("Bob", North);
    ASSERT_NE(fixture.table.board(), nullptr);
    EXPECT_EQ(fixture.table.board()->board().board_number, kSouthDeals);
    EXPECT_TRUE(fixture.table.IsUser(North));
    EXPECT_FALSE(fixture.table.IsUser(East));
}

// Each refused message is logged with its reason and sends nothing.
TEST(TableServerChecks, RefusedMessagesChangeNothing) {
    struct Case {
        const char* what;
        std::string player;
        std::vector<uint8_t> message;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"short sit", "Ann", Bare(FuncTableS_Sit), "short"},
        {"sit in another's name", "Cid", SeatRequest(FuncTableS_Sit, "Bob", East), "names Bob"},
        {"seat out of range", "Cid", SeatRequest(FuncTableS_Sit, "Cid", 4), "seat 4"},
        {"sit twice", "Ann", SeatRequest(FuncTableS_Sit, "Ann", East), "already seated"},
        {"call out of turn", "Ann", Call(West, engine::kCallPass, 0, kSouthDeals), "not theirs"},
        {"call for another board", "Ann", Call(South, engine::kCallPass, 0, 9), "call for board 9"},
        {"double of nothing", "Ann", Call(South, engine::kCallDouble, 0, kSouthDeals),
         "illegal call"},
        {"short call", "Ann", Bare(FuncGame_AddBid), "short"},
        {"card in the auction", "Ann", Card(South, 1), "no card is due"},
        {"next board before the end", "Ann", Bare(FuncTableS_GameOver), "not over"},
        {"board for a watcher", "Cid", Bare(FuncGame_GetBoard), "not seated"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TableFixture fixture(Config(3));
        fixture.Sit("Ann", South);
        fixture.Send("Cid", Bare(FuncC_OpenChannel));
        FetchBoards(fixture, {"Ann"});
        fixture.link.sent.clear();
        testing_support::LogCapture log;
        fixture.Send(each.player, each.message);
        EXPECT_TRUE(fixture.link.sent.empty());
        EXPECT_EQ(fixture.table.board()->CallCount(), 0);
        bool logged = false;
        for (const std::string& text : log.Texts()) {
            logged = logged || (text.find("Refused") != std::string::npos &&
                                text.find(each.reason) != std::string::npos);
        }
        EXPECT_TRUE(logged) << each.reason;
    }
}

TEST(TableServerChecks, ATableMessageNeedsTheOpenChannel) {
    TableFixture fixture(Config(3));
    fixture.Send("Ann", SeatRequest(FuncTableS_Sit, "Ann", South));
    EXPECT_TRUE(fixture.link.sent.empty());
    EXPECT_TRUE(fixture.table.SeatName(South).empty());
}

TEST(TableServerChecks, TableNamesFitTheChannelName) {
    EXPECT_EQ(TableServer::CheckTableName("1234567"), "");
    EXPECT_NE(TableServer::CheckTableName("12345678").find("longer than 7"), std::string::npos);
    EXPECT_NE(TableServer::CheckTableName(""), "");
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
    PlayOut(fixture);
    const std::vector<uint8_t> scored = fixture.link.Last("Ann", FuncTableC_AcceptBoardResults);
    const std::vector<int32_t> types = fixture.link.TakeTypes("Ann");
    EXPECT_EQ(std::count(types.begin(), types.end(), FuncGame_PlayCard), 51);
    EXPECT_EQ(types.back(), FuncTableC_AcceptBoardResults);
    EXPECT_EQ(fixture.table.boards_scored(), 1);

    BoardResultsSt results;
    std::string problem;
    ASSERT_TRUE(BoardResultsSt::Read(scored, results, problem)) << problem;
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_EQ(results.rows[0].declarer, South);
    EXPECT_EQ(results.rows[0].level, 3);
    EXPECT_EQ(results.rows[0].players[South].user_name, "Ann");

    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    EXPECT_EQ(fixture.link.TakeTypes("Ann"), std::vector<int32_t>{FuncTableC_GameCreated});
    EXPECT_EQ(fixture.table.board()->board().board_number, kSouthDeals + 1);
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    EXPECT_TRUE(fixture.link.TakeTypes("Ann").empty());
    EXPECT_EQ(fixture.table.boards_started(), 2);
}

TEST(TableServerBoard, ACardOutOfTurnOrNotFollowingSuitIsRefused) {
    TableFixture fixture(Config(3));
    fixture.Sit("Ann", South);
    FetchBoards(fixture, {"Ann"});
    fixture.Send("Ann", Call(South, kBidDiamonds, 3, kSouthDeals));
    fixture.link.TakeTypes("Ann");
    // West (a robot) led; North, the dummy Ann plays for, is due.
    const BoardPlay& board = *fixture.table.board();
    ASSERT_EQ(board.SeatDue(), North);
    const GameInfoMessageSt state = board.State();
    const int32_t lead_suit = (state.play.tricks[0].cards[West] - 1) / 13;
    const HandCardsSt& north = state.hands[North];
    const auto suit = [](int32_t card) { return (card - 1) / 13; };
    const bool follows = std::any_of(north.cards.begin(), north.cards.begin() + north.count,
                                     [&](int32_t card) { return suit(card) == lead_suit; });
    const auto other = std::find_if(north.cards.begin(), north.cards.begin() + north.count,
                                    [&](int32_t card) { return suit(card) != lead_suit; });
    fixture.Send("Ann", Card(South, state.hands[South].cards[0]));
    fixture.Send("Ann", Card(North, 0));
    if (follows && other != north.cards.begin() + north.count) {
        fixture.Send("Ann", Card(North, *other));
    }
    EXPECT_TRUE(fixture.link.TakeTypes("Ann").empty());
    EXPECT_EQ(board.SeatDue(), North);
    fixture.Send("Ann", Card(North, board.RobotCard()));
    EXPECT_EQ(fixture.link.TakeTypes("Ann").front(), FuncGame_PlayCard);
}

TEST(TableServerBoard, AUserComingBackMidBoardGetsTheWholeState) {
    TableFixture fixture(Config(3));
    fixture.Sit("Ann", South);
    FetchBoards(fixture, {"Ann"});
    fixture.Send("Ann", Call(South, kBidDiamonds, 3, kSouthDeals));
    fixture.Send("Ann", Card(North, fixture.table.board()->RobotCard()));
    fixture.link.TakeTypes("Ann");
    fixture.Send("Ann", Bare(FuncGame_GetBoard));
    GameInfoMessageSt state;
    std::string problem;
    ASSERT_TRUE(
        GameInfoMessageSt::Read(fixture.link.Last("Ann", FuncGame_GetFullInfo), state, problem))
        << problem;
    EXPECT_EQ(state.calls.size(), 4u);
    EXPECT_EQ(state.dummy, North);
    EXPECT_EQ(state.hands[North].count, 12);
    EXPECT_EQ(state.board.board_number, kSouthDeals);
}

// Who asks for the next board (313): not the dummy, not the declarer when the dummy plays for
// him. A board passed out leaves the client's dummy at North, as the board set it. Users sit
// North and South; South deals.
TEST(TableServerBoard, TheNextBoardWaitsForEverySeatThatAsks) {
    struct Case {
        const char* what;
        bool dummy_plays;
        bool south_opens;
        std::vector<std::string> askers;
        std::string silent;
    };
    const std::vector<Case> cases = {
        {"the dummy does not ask", false, true, {"Sue"}, "Nat"},
        {"the declarer does not ask when the dummy plays", true, true, {"Nat"}, "Sue"},
        {"passed out, North does not ask", false, false, {"Sue"}, "Nat"},
        {"passed out, South does not ask when the dummy plays", true, false, {"Nat"}, "Sue"},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        TableFixture fixture(Config(2, each.dummy_plays));
        fixture.Sit("Nat", North);
        fixture.Sit("Sue", South);
        FetchBoards(fixture, {"Nat", "Sue"});
        fixture.Send("Sue", Call(South, each.south_opens ? kBidDiamonds : engine::kCallPass,
                                 each.south_opens ? 3 : 0, kSouthDeals));
        fixture.Send("Nat", Call(North, engine::kCallPass, 0, kSouthDeals));
        PlayOut(fixture);
        ASSERT_EQ(fixture.table.boards_scored(), 1);
        if (!each.silent.empty()) {
            fixture.Send(each.silent, Bare(FuncTableS_GameOver));
        }
        for (const std::string& asker : each.askers) {
            EXPECT_EQ(fixture.table.boards_started(), 1) << asker;
            fixture.Send(asker, Bare(FuncTableS_GameOver));
        }
        EXPECT_EQ(fixture.table.boards_started(), 2);
    }
}

TEST(TableServerBoard, TheBoardCountFinishesTheTable) {
    TableFixture fixture(Config(3, false, 1));
    fixture.Sit("Ann", South);
    FetchBoards(fixture, {"Ann"});
    fixture.Send("Ann", Call(South, engine::kCallPass, 0, kSouthDeals));
    EXPECT_TRUE(fixture.table.finished());
    fixture.Send("Ann", Bare(FuncTableS_GameOver));
    EXPECT_EQ(fixture.table.boards_started(), 1);
}

TEST(TableServerBoard, RobotsWaitUntilEveryUserHasTheBoard) {
    TableConfig config = Config(3);
    config.first_board = 1;
    TableFixture north_deals(config);
    north_deals.Sit("Ann", South);
    EXPECT_EQ(north_deals.table.board()->CallCount(), 0);
    FetchBoards(north_deals, {"Ann"});
    // North, East (robots) pass; South is due.
    EXPECT_EQ(north_deals.table.board()->CallCount(), 2);
    EXPECT_EQ(north_deals.table.board()->SeatDue(), South);
}

TEST(TableServerBoard, ExplanationsAndUndoAreAnsweredPlainly) {
    TableConfig config = Config(3);
    config.first_board = 1;
    TableFixture table(config);
    table.Sit("Ann", South);
    FetchBoards(table, {"Ann"});
    table.link.TakeTypes("Ann");
    table.Send("Ann", engine::records::Message(FuncGame_AskForBidExplanation,
                                               ExplainBidSt{North, 1, South}));
    table.Send("Ann",
               engine::records::Message(FuncGame_UndoReq, UndoMessageSt{South, true, false, 0}));
    EXPECT_EQ(table.link.TakeTypes("Ann"),
              (std::vector<int32_t>{FuncGame_AcceptBidExplanation, FuncGame_UndoRejected}));
    table.Send("Ann", engine::records::Message(FuncGame_AskForBidExplanation,
                                               ExplainBidSt{North, 5, South}));
    EXPECT_TRUE(table.link.TakeTypes("Ann").empty());
}

}  // namespace
}  // namespace testserver_test
