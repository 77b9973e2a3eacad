/*
 * Builds each message the server writes with the testserver record functions and reads it back
 * with the client's own readers, checking its message type and the fields that matter. The single
 * test holds a table of cases, each with a description, the written bytes, the expected type and a
 * check run on those bytes. Shared inputs are built first: four seats, a bridge game three cards
 * into play, board results for bridge, spades and hearts, passed hearts cards and lobby entries.
 * Several checks capture these by reference, so what is read is compared against what was written.
 */
#include "testserver/server_records.h"

#include <gtest/gtest.h>

#include <functional>

#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/window_notices.h"
#include "tabula1/engine/rules/call_codes.h"
#include "testserver/board_play.h"
#include "testserver/deal.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

namespace {

using testserver::SeatedPlayer;

// A deal three cards into its play: board 3, South 3 diamonds, West led.
GameInfoMessageSt MidPlay() {
    // The board is played through the same BoardPlay the server uses, so the state below is what a
    // real table would send.
    testserver::BoardPlay board(testserver::DealBoard(3), false, engine::Edition::Game::kBridge);
    // South bids three diamonds with the explanation "weak", and the three passes that follow end
    // the auction, which makes South declarer and North dummy; every call carries board id 3.
    board.Call(South, BidSeq(engine::kStrainDiamonds, 3, false, "weak", 3));
    for (int32_t seat : {West, North, East}) {
        board.Call(seat, BidSeq(engine::kCallPass, 0, false, {}, 3));
    }
    // SeatDue names the seat whose turn it is and RobotCard the card chosen for it, so West leads
    // and North and East follow, leaving the first trick one card short with South to play.
    for (int cards = 0; cards < 3; ++cards) {
        board.Play(board.SeatDue(), board.RobotCard());
    }
    return board.State();
}

// A block that fails to read is reported with the reader's problem text, and the test goes on with
// the record as it stands.
FullPlayerSt BlockRecord(std::span<const uint8_t> block) {
    FullPlayerSt record;
    std::string problem;
    EXPECT_TRUE(FullPlayerReader(block).GetPlayerRecord(record, problem)) << problem;
    return record;
}

// Every record only the server writes, read back by the client's own reader.
TEST(ServerRecords, TheClientsReadersReadEveryRecordTheServerWrites) {
    // The seats are indexed by direction value, as the loop over North to West in the first case
    // shows, with the one human at index 2.
    const std::array<SeatedPlayer, 4> seats{
        SeatedPlayer{"Robot1", true}, {"Robot2", true}, {"Ann", false}, {"Robot3", true}};
    const GameInfoMessageSt mid_play = MidPlay();
    BoardResultsSt results;
    results.board_id = 3;
    results.board_number = 3;
    results.table_name = "T1";
    results.vulnerability = 2;
    results.rows.resize(1);
    results.rows[0].declarer = South;
    results.rows[0].level = 3;
    results.rows[0].score = 110;
    results.rows[0].players[South].user_name = "Ann";

    // Ann is listed as seated and Cid as watching everything; the lobby table then puts Ann at
    // South with one watcher, so the 423 case can find both in the written view.
    const LobbyPlayerSt ann = testserver::LobbyPlayer({"Ann", false}, engine::KibitzSeated);
    const std::vector<LobbyPlayerSt> lobby_players{
        ann, testserver::LobbyPlayer({"Cid", false}, engine::KibitzAll)};
    LobbyTableSt lobby_table = testserver::LobbyTable("1");
    lobby_table.seats[South] = ann;
    lobby_table.kibitzer_count = 1;

    SpadesBoardResultsSt spades;
    spades.board_number = 5;
    spades.table_name = "T1";
    spades.rows.resize(1);
    spades.rows[0].ns_score = 71;
    spades.rows[0].ew_score = -60;
    HeartsBoardResultsSt hearts;
    hearts.board_id = 6;
    hearts.game_id = 6;
    hearts.table_name = "T1";
    HeartsGameAdditionalInfoSt passed;
    // West's entry holds three card values and the direction they were passed by.
    passed.passed[West] = {{40, 41, 52}, West};

    struct Case {
        const char* what;
        std::vector<uint8_t> message;
        int32_t type;
        std::function<void(std::span<const uint8_t>)> check;
    };
    // Each case's name starts with the number its message type is known by.
    const std::vector<Case> cases = {
        {"400 with four seats and a watcher",
         testserver::TableInfo("T1", 'I', seats, {"Cid"}, true), FuncTableC_AcceptFullTableInfo,
         [&](std::span<const uint8_t> message) {
             TableInfoReader reader(message);
             EXPECT_EQ(reader.GetTableName(), "T1");
             EXPECT_EQ(reader.GetScoringType(), 'I');
             // The last argument to TableInfo comes back as this flag, which the free-seat case
             // below sets to false.
             EXPECT_TRUE(reader.GetDummyInsteadDeclarer());
             ASSERT_EQ(reader.GetKibitzerCount(), 1);
             EXPECT_EQ(reader.GetKibitzerName(0), "Cid");
             // Each seat's name and robot flag are read back through the player block nested in
             // the table message.
             for (int32_t seat = North; seat <= West; ++seat) {
                 const SeatedPlayer& player = seats[static_cast<size_t>(seat)];
                 EXPECT_EQ(reader.GetSeatedName(seat), player.name);
                 EXPECT_EQ(BlockRecord(reader.GetPlayerBlock(seat)).robot, player.robot);
             }
         }},
        {"400 with free seats", testserver::TableInfo("1-1", 'M', {}, {}, false),
         FuncTableC_AcceptFullTableInfo,
         [](std::span<const uint8_t> message) {
             TableInfoReader reader(message);
             EXPECT_EQ(reader.GetTableName(), "1-1");
             EXPECT_EQ(reader.GetScoringType(), 'M');
             // With no seats given, a seat reads back as an empty name.
             EXPECT_EQ(reader.GetSeatedName(South), "");
             EXPECT_FALSE(reader.GetDummyInsteadDeclarer());
         }},
        {"401", testserver::FullSeatcard({"Ann", false}), FuncTableC_AcceptFullSeatcard,
         [](std::span<const uint8_t> message) {
             FullPlayerReader reader(message);
             // The seatcard message is itself a player block, so BlockRecord reads the whole
             // message; no friends are written.
             EXPECT_EQ(BlockRecord(message).user_name, "Ann");
             EXPECT_EQ(reader.GetFriendCount(), 0);
         }},
        {"404", testserver::JoinRejected("Ann", East, 2), FuncTableC_JoinRejected,
         [](std::span<const uint8_t> message) {
             JoinRejectedSt read;
             std::string problem;
             ASSERT_TRUE(JoinRejectedSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.name, "Ann");
             EXPECT_EQ(read.direction, East);
             EXPECT_EQ(read.reason, 2);
         }},
        {"405", testserver::JoinAccepted("Ann", West), FuncTableC_JoinAccepted,
         [](std::span<const uint8_t> message) {
             JoinAcceptedSt read;
             std::string problem;
             ASSERT_TRUE(JoinAcceptedSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.name, "Ann");
             EXPECT_EQ(read.direction, West);
         }},
        {"406", testserver::PlayerSeated({"Robot2", true}, East), FuncTableC_PlayerSeated,
         [](std::span<const uint8_t> message) {
             PlayerSeatedSt read;
             std::string problem;
             ASSERT_TRUE(PlayerSeatedSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.direction, East);
             const FullPlayerSt record = BlockRecord(read.block);
             EXPECT_EQ(record.user_name, "Robot2");
             EXPECT_TRUE(record.robot);
         }},
        {"423", testserver::LobbyView(lobby_players, {lobby_table}), FuncTableC_AcceptFullInfoLobby,
         [](std::span<const uint8_t> message) {
             // Entries come back in the order they were given, so Cid is player entry 1.
             const LobbyInfoReader reader(message);
             ASSERT_EQ(reader.GetPlayerCount(), 2);
             ASSERT_EQ(reader.GetTableCount(), 1);
             LobbyPlayerSt watcher;
             LobbyTableSt table;
             std::string problem;
             ASSERT_TRUE(LobbyPlayerSt::Read(reader.GetPlayerEntry(1), watcher, problem))
                 << problem;
             EXPECT_EQ(watcher.user_name, "Cid");
             EXPECT_EQ(watcher.kibitz_mode, engine::KibitzAll);
             ASSERT_TRUE(LobbyTableSt::Read(reader.GetTableEntry(0), table, problem)) << problem;
             EXPECT_EQ(table.table_name, "1");
             EXPECT_EQ(table.seats[South].user_name, "Ann");
             EXPECT_EQ(table.kibitzer_count, 1);
         }},
        {"424", testserver::PlayerDetails("Ann"), FuncTableC_ShowPlayerDetailsViewLobby,
         [](std::span<const uint8_t> message) {
             SelectedPlayerViewLobbySt read;
             std::string problem;
             ASSERT_TRUE(SelectedPlayerViewLobbySt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.user_name, "Ann");
             EXPECT_TRUE(read.picture.empty());
         }},
        {"413", testserver::NoPicture("Ann", South), FuncTableC_AcceptPlayerPicture,
         [](std::span<const uint8_t> message) {
             PlayerPictureSt read;
             std::string problem;
             ASSERT_TRUE(PlayerPictureSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.name, "Ann");
             EXPECT_TRUE(read.picture.empty());
         }},
        {"414", testserver::BoardResults(results), FuncTableC_AcceptBoardResults,
         [&](std::span<const uint8_t> message) {
             // The 414 type is shared by bridge, spades and hearts results, and each is read with
             // its own results type.
             BoardResultsSt read;
             std::string problem;
             ASSERT_TRUE(BoardResultsSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.table_name, "T1");
             EXPECT_EQ(read.vulnerability, 2);
             ASSERT_EQ(read.rows.size(), 1u);
             EXPECT_EQ(read.rows[0].score, 110);
             EXPECT_EQ(read.rows[0].players[South].user_name, "Ann");
         }},
        {"414 at a spades table", testserver::BoardResults(spades), FuncTableC_AcceptBoardResults,
         [](std::span<const uint8_t> message) {
             SpadesBoardResultsSt read;
             std::string problem;
             ASSERT_TRUE(SpadesBoardResultsSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.board_number, 5);
             ASSERT_EQ(read.rows.size(), 1u);
             // A negative score such as -60 survives the round trip.
             EXPECT_EQ(read.rows[0].ns_score, 71);
             EXPECT_EQ(read.rows[0].ew_score, -60);
         }},
        {"414 at a hearts table", testserver::BoardResults(hearts), FuncTableC_AcceptBoardResults,
         [](std::span<const uint8_t> message) {
             HeartsBoardResultsSt read;
             std::string problem;
             ASSERT_TRUE(HeartsBoardResultsSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.board_id, 6);
             EXPECT_EQ(read.game_id, 6);
         }},
        {"439", testserver::PassedCards(passed), FuncTableC_HeartsPassingRobotInfo,
         [](std::span<const uint8_t> message) {
             HeartsGameAdditionalInfoSt read;
             std::string problem;
             ASSERT_TRUE(HeartsGameAdditionalInfoSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.passed[West].cards, (std::array<int32_t, 3>{40, 41, 52}));
             EXPECT_EQ(read.passed[West].direction, West);
         }},
        {"622", testserver::PassStatus({2, true, false}), FuncGame_GetHeartsPassStatus,
         [](std::span<const uint8_t> message) {
             HeartsPassStatusSt read;
             std::string problem;
             ASSERT_TRUE(HeartsPassStatusSt::Read(message, read, problem)) << problem;
             // The three values given to PassStatus come back as the pass direction, whether
             // passing is complete, and whether the player's own cards were passed.
             EXPECT_EQ(read.pass_direction, 2);
             EXPECT_TRUE(read.passing_complete);
             EXPECT_FALSE(read.own_cards_passed);
         }},
        {"600 answer", testserver::Board(mid_play.board), FuncGame_GetBoard,
         [&](std::span<const uint8_t> message) {
             BoardInfoSt read;
             std::string problem;
             // Unlike the other cases, this reader is handed the bytes after the BaseCommSt::kSize
             // header rather than the whole message.
             ASSERT_TRUE(BoardInfoSt::Read(message.subspan(BaseCommSt::kSize), read, problem))
                 << problem;
             EXPECT_EQ(read.board_number, 3);
             EXPECT_TRUE(read.HasVulnerability());
             for (size_t seat = 0; seat < 4; ++seat) {
                 // The board answer carries the deal as dealt, so every hand still counts 13 even
                 // though three cards have been played.
                 EXPECT_EQ(read.hands[seat].count, 13);
                 EXPECT_EQ(read.hands[seat].cards, mid_play.board.hands[seat].cards);
             }
         }},
        {"603 in the middle of play", testserver::GameState(mid_play), FuncGame_GetFullInfo,
         [&](std::span<const uint8_t> message) {
             GameInfoMessageSt read;
             std::string problem;
             ASSERT_TRUE(GameInfoMessageSt::Read(message, read, problem)) << problem;
             // North is dummy because South declared; four calls were made, the first trick is
             // still open so the trick number is 0, South is next to play, and diamonds are trump
             // from the three-diamond contract.
             EXPECT_EQ(read.dummy, North);
             ASSERT_EQ(read.calls.size(), 4u);
             EXPECT_EQ(read.calls[0].GetExplanation(), "weak");
             EXPECT_EQ(read.play.trick_number, 0);
             EXPECT_EQ(read.play.next_player, South);
             EXPECT_EQ(read.play.trump, engine::kDiamonds);
             // West has played one card, while South has not played yet.
             EXPECT_EQ(read.hands[West].count, 12);
             EXPECT_EQ(read.hands[South].count, 13);
             EXPECT_EQ(read.play.tricks[0].cards, mid_play.play.tricks[0].cards);
         }},
        {"415 for a replay", testserver::GameState(mid_play, FuncTableC_AcceptGameInfo),
         FuncTableC_AcceptGameInfo,
         [&](std::span<const uint8_t> message) {
             // The same game state written under the 415 type reads back with the same reader.
             GameInfoMessageSt read;
             std::string problem;
             ASSERT_TRUE(GameInfoMessageSt::Read(message, read, problem)) << problem;
             EXPECT_EQ(read.calls.size(), 4u);
         }},
    };
    // The type is checked before the case's own check, and SCOPED_TRACE names the case in any
    // failure.
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        EXPECT_EQ(ReadMessageType(each.message), each.type);
        each.check(each.message);
    }
}

}  // namespace
