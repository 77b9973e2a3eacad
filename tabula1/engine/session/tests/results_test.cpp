/*
 * Tests how a session seated at North answers the server's result notices: the answer to a game's
 * creation, bridge, spades and hearts board results, player pictures, convention cards, tournament
 * results and running totals. The ResultsTest fixture fills the table with a 400 table
 * information, then clears what was sent and shown so each check sees only the notice under test.
 * A later notice 801, a lost connection, shows nothing once a leave is under way, and
 * LeaveRequested reads that silence as the session having asked to leave.
 */
#include "tabula1/engine/records/board_results_st.h"

#include <gtest/gtest.h>

#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "wirelink/protocol/message_type.h"

namespace table_test {
namespace {

// A session whose user sits at North of a table filled by 400.
class ResultsTest : public SessionTest<TableC> {
  protected:
    // The mode and direction are set before the table information arrives, so the 400 finds the
    // user already seated at North. With four names the table is full and a game exists, which
    // GameCreatedAnswers asserts before each case.
    void OpenAt(ByteBuilder info) {
        Open();
        table_->SetKibitzMode(engine::KibitzSeated);
        table_->SetMyDirection(North);
        Receive(info);
        sent_.clear();
        gui_.calls.clear();
    }
    // Clears the window calls first, so only the reaction to this 801 is judged. If SessionLost or
    // anything else is shown, the session was not leaving.
    bool LeaveRequested() {
        gui_.calls.clear();
        Receive(Notice(801, 41));
        return gui_.Shown().empty();
    }
};

// One answer to a created game. code is the result carried by the 411. teams and spades pick the
// table kind. robots flags each seat as a robot. shown lists the window calls expected, and leaves
// says whether the session should then be leaving.
struct GameCreatedCase {
    const char* what;
    int32_t code;
    bool teams;
    bool spades;
    std::array<bool, 4> robots;
    Lines shown;
    bool leaves;
};

TEST_F(ResultsTest, GameCreatedAnswers) {
    const std::string all_boards = "Your table has finished playing all the boards in this match.";
    // Codes 8200 to 8203 each make one window call and start a leave. The 8208 wording depends on
    // the table: teams, spades teams, both opponents robots (East and West), or only one robot
    // opponent.
    const std::vector<GameCreatedCase> cases = {
        {"8200", 8200, false, false, {}, {"NoMoreBoardsAllowed()"}, true},
        {"8201", 8201, false, false, {}, {"FinishedRound()"}, true},
        {"8202", 8202, false, false, {}, {"FinishedTournament()"}, true},
        {"8203", 8203, false, false, {}, {"MoveToNextRound()"}, true},
        {"8208 teams",
         8208,
         true,
         false,
         {},
         {"ClearTable()", "ShowError(" + all_boards + ")"},
         false},
        {"8208 spades teams",
         8208,
         true,
         true,
         {},
         {"ClearTable()", "ShowSpadesTeamOtherTableScore()", "ShowError(" + all_boards + ")"},
         false},
        {"8208 robot opponents",
         8208,
         false,
         false,
         {false, true, false, true},
         {"ClearTable()",
          "ShowError(Sorry but there are no more boards left that have not been "
          "played by you and your partner.)"},
         false},
        {"8208 one human opponent",
         8208,
         false,
         false,
         {false, true, true, false},
         {"ClearTable()",
          "ShowError(There are no more boards left that have not been played by ANY players at "
          "this table. \nIf you and your partner have boards which you have not yet played \nyou "
          "can play them against a robot pair.)"},
         false},
        {"8214",
         8214,
         false,
         true,
         {},
         {"ClearTable()", "ShowSpadesTeamOtherTableScore()",
          "ShowError(This table has finished to play. Please check the result with the other "
          "table to determine the winner.)"},
         false},
        {"8215",
         8215,
         false,
         true,
         {},
         {"ClearTable()", "ShowSpadesTeamOtherTableScore()",
          "ShowError(Play ended at your team other table, the players are waiting in the "
          "lobby.)"},
         false},
        {"8216", 8216, false, false, {}, {"ShowLeave4Money()"}, false},
        {"skip hand", engine::kGameCreationFailed, false, false, {}, {"SkipHand()"}, false},
        {"8204", 8204, false, false, {}, {"ErrorMsg(Error in create game)"}, false},
    };
    for (const GameCreatedCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs a fresh table, because some codes drop the game or start a leave, and
        // that would carry over into the next case.
        Renew();
        table_->SetSpades(c.spades);
        ByteBuilder info = TableInfo({"ann", "bob", "cat", "dan"});
        info.I32(kTableKind, c.teams ? TableOptions::kTeamsKind : 0);
        for (size_t seat = 0; seat < 4; ++seat) {
            info.U8(RobotFlagOf(seat), c.robots[seat] ? 1 : 0);
        }
        OpenAt(info);
        ASSERT_NE(table_->GetGame(), nullptr);
        // The handler returns 0 for every code here. Failure codes are reported through the
        // window, not through the return value.
        EXPECT_EQ(Receive(Notice(411, 41, c.code)), 0u);
        EXPECT_EQ(gui_.Shown(), c.shown);
        // Only 8216 and a failed creation drop the game. For example, 8208 clears the table but
        // keeps its game.
        const bool game_ended = c.code == 8216 || c.code == engine::kGameCreationFailed;
        EXPECT_EQ(table_->GetGame() == nullptr, game_ended);
        EXPECT_EQ(LeaveRequested(), c.leaves);
        // No code makes the session write to the server.
        EXPECT_TRUE(sent_.empty());
    }
}

// Bridge results put a header before the rows: the board id at 41, the board number at 45, the
// game at 49, the table name at 53, the row count at 66 and the vulnerability, as 16 bits, at 70.
// Rows start at 74 and are 109 bytes each. The message holds two rows, but only the second is
// filled.
TEST_F(ResultsTest, BridgeResultsReadEveryField) {
    ByteBuilder bytes = Notice(414, 74 + 2 * 109);
    bytes.I32(41, 7).I32(45, 3).I32(49, 900).Text(53, "3-12").I32(66, 2).I16(70, 2);
    const size_t row = 74 + 109;
    // The declarer sits at row+13, so byte row+12 is not read as part of the result, score or
    // declarer.
    bytes.I32(row, 901).I32(row + 4, -1).I32(row + 8, -100).I32(row + 13, West);
    bytes.I32(row + 17, 4).I32(row + 21, 3).I32(row + 25, 6);
    // Player blocks start at row+29 and are 15 bytes each, so West (3) starts at row+74: a 13-byte
    // name, then its top-player flag.
    bytes.Text(row + 29 + 15 * 3, "dan").U8(row + 29 + 15 * 3 + 13, 1);
    bytes.I32(row + 89, 0).I32(row + 93, 0x40490000);  // 50.0
    bytes.I32(row + 105, 420);
    BoardResultsSt results;
    std::string problem;
    ASSERT_TRUE(BoardResultsSt::Read(bytes.bytes(), results, problem)) << problem;
    EXPECT_EQ(results.board_id, 7);
    EXPECT_EQ(results.board_number, 3);
    EXPECT_EQ(results.game_id, 900);
    EXPECT_EQ(results.table_name, "3-12");
    EXPECT_EQ(results.vulnerability, 2);
    ASSERT_EQ(results.rows.size(), 2u);
    const BoardResultsSt::Row& second = results.rows[1];
    EXPECT_EQ(second.game_id, 901);
    EXPECT_EQ(second.result, -1);
    EXPECT_EQ(second.score, -100);
    EXPECT_EQ(second.declarer, West);
    EXPECT_EQ(second.level, 4);
    EXPECT_EQ(second.strain, 3);
    EXPECT_EQ(second.doubling, 6);
    EXPECT_EQ(second.players[West].user_name, "dan");
    EXPECT_TRUE(second.players[West].top_player);
    EXPECT_EQ(second.ns_result, 50.0);
    EXPECT_EQ(second.playing_seconds, 420);
}

// Spades rows start at 70 and are 108 bytes each. Within a row, the game is at +0, the scores at
// +20 and +24, players from +28 at 15 bytes each (so East is at 98+15), and the playing time at
// +104.
TEST_F(ResultsTest, SpadesResultsReadTheirRows) {
    ByteBuilder bytes = Notice(414, 70 + 108);
    bytes.I32(41, 8).I32(66, 1).I32(70, 55).I32(90, 210).I32(94, -40).Text(98 + 15, "bob");
    bytes.I32(70 + 104, 33);
    SpadesBoardResultsSt results;
    std::string problem;
    ASSERT_TRUE(SpadesBoardResultsSt::Read(bytes.bytes(), results, problem)) << problem;
    ASSERT_EQ(results.rows.size(), 1u);
    EXPECT_EQ(results.rows[0].game_id, 55);
    EXPECT_EQ(results.rows[0].ns_score, 210);
    EXPECT_EQ(results.rows[0].ew_score, -40);
    EXPECT_EQ(results.rows[0].players[East].user_name, "bob");
    EXPECT_EQ(results.rows[0].playing_seconds, 33);
}

// Each kind of table reads its own results, as many rows as the message holds.
TEST_F(ResultsTest, ResultsReachTheWindowOfTheirKindOfTable) {
    // The second number in each shown call is the row count read. Hearts shows the value at 49
    // instead.
    struct Case {
        const char* what;
        bool spades;
        bool hearts;
        ByteBuilder notice;
        Lines shown;
        engine::ResultCode result;
    };
    // Row counts are capped by the room the message has: a count of 2 with room for one gives one
    // row, a negative count gives none, and 107 bytes is too short for a 108-byte spades row. A
    // hearts message of 60 bytes is rejected with nothing shown.
    const std::vector<Case> cases = {
        {"bridge",
         false,
         false,
         Notice(414, 74 + 109).I32(41, 7).I32(66, 1),
         {"ShowBoardResults(7,1)"},
         0},
        {"bridge one board",
         false,
         false,
         Notice(419, 74).I32(41, 7),
         {"ShowOneBoardResult(7,0)"},
         0},
        {"spades",
         true,
         false,
         Notice(414, 70 + 2 * 108).I32(41, 8).I32(66, 2),
         {"ShowBoardSpadesResults(8,2)"},
         0},
        {"spades one board",
         true,
         false,
         Notice(419, 70).I32(41, 8),
         {"ShowOneBoardSpadesResult(8,0)"},
         0},
        {"hearts",
         false,
         true,
         Notice(414, 70).I32(41, 9).I32(49, 90),
         {"ShowBoardHeartsResults(9,90)"},
         0},
        {"hearts one board goes the bridge way",
         false,
         true,
         Notice(419, 74).I32(41, 9),
         {"ShowOneBoardResult(9,0)"},
         0},
        {"lying bridge count",
         false,
         false,
         Notice(414, 74 + 109).I32(41, 7).I32(66, 2),
         {"ShowBoardResults(7,1)"},
         0},
        {"negative count is empty",
         false,
         false,
         Notice(414, 74).I32(66, -5),
         {"ShowBoardResults(0,0)"},
         0},
        {"lying spades count",
         true,
         false,
         Notice(414, 70 + 107).I32(41, 8).I32(66, 1),
         {"ShowBoardSpadesResults(8,0)"},
         0},
        {"short hearts", false, true, Notice(414, 60), {}, engine::kNullMessage},
    };
    // One session serves every case; only the spades and hearts flags and the window calls change
    // between them.
    Open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        table_->SetSpades(c.spades);
        table_->SetHearts(c.hearts);
        gui_.calls.clear();
        EXPECT_EQ(Receive(c.notice), c.result);
        EXPECT_EQ(gui_.Shown(), c.shown);
    }
}

// Picture notice 413 holds the name at 41, the direction at 54, the size at 58 and the picture
// bytes from 62.
TEST_F(ResultsTest, PictureGoesToTheSeatedPlayer) {
    OpenAt(TableInfo({"ann", "bob"}));
    const auto picture = [](const std::string& name, int32_t direction, int32_t size,
                            size_t carried) {
        return Notice(413, 62 + carried).Text(41, name).I32(54, direction).I32(58, size);
    };
    // The byte written at 66 is the fifth picture byte, index 4.
    EXPECT_EQ(Receive(picture("bob", East, 5, 5).U8(66, 0x7f)), 0u);
    EXPECT_EQ(gui_.Shown(), Lines{"ShowPlayerPicture(East)"});
    ASSERT_EQ(table_->GetPlayer(East)->GetPictureSize(), 5);
    EXPECT_EQ(table_->GetPlayer(East)->GetPicture()[4], 0x7f);

    gui_.calls.clear();
    // An unknown name fails whatever direction it gives: -1, an empty South or an out-of-range 4.
    // East's stored picture is left as it was.
    EXPECT_EQ(Receive(picture("zed", -1, 0, 0)), engine::kPlayerDoesNotExist);
    EXPECT_TRUE(capture_.Contains(
        "Function: AcceptPlayerPicture - ERROR! Player:zednot found in table. Couldn't bring the "
        "picture"));
    EXPECT_EQ(Receive(picture("zed", South, 0, 0)), engine::kPlayerDoesNotExist);
    EXPECT_EQ(Receive(picture("zed", 4, 0, 0)), engine::kPlayerDoesNotExist);
    EXPECT_TRUE(gui_.Shown().empty());
    EXPECT_EQ(table_->GetPlayer(East)->GetPictureSize(), 5);

    // A length past the message takes the bytes it holds; one of 0 or less, none.
    EXPECT_EQ(Receive(picture("bob", East, 9, 4)), 0u);
    EXPECT_EQ(table_->GetPlayer(East)->GetPictureSize(), 4);
    EXPECT_EQ(Receive(picture("bob", East, -1, 5)), 0u);
    EXPECT_EQ(table_->GetPlayer(East)->GetPictureSize(), 0);
    EXPECT_EQ(gui_.Shown(), (Lines{"ShowPlayerPicture(East)", "ShowPlayerPicture(East)"}));
}

// A card of North or South is the North-South card; it is the user's side's when it comes from
// the user's seat or the partner's.
TEST_F(ResultsTest, ConventionCards) {
    // own is the user's seat and sender the card's seat. Sender 7 is neither North nor South, so
    // it fills the East-West card. A teacher's card fills both cards.
    struct Case {
        int32_t own;
        int32_t sender;
        bool teacher;
        Lines shown;
        const char* ns;
        const char* ew;
    };
    const std::vector<Case> cases = {
        {East, West, false, {"SetConvention(2/1 \u00e9,true)"}, "", "2/1 \u00e9"},
        {East, North, false, {"SetConvention(2/1 \u00e9,false)"}, "2/1 \u00e9", ""},
        {North, South, false, {"SetConvention(2/1 \u00e9,true)"}, "2/1 \u00e9", ""},
        {South, 7, false, {"SetConvention(2/1 \u00e9,false)"}, "", "2/1 \u00e9"},
        {East, West, true, {"SetConventionTeacher(2/1 \u00e9)"}, "2/1 \u00e9", "2/1 \u00e9"},
    };
    for (const Case& c : cases) {
        // A fresh session per case, so a card stored by an earlier case cannot show up in ns or
        // ew.
        Renew();
        Open();
        gui_.calls.clear();
        table_->SetMyDirection(static_cast<Direction>(c.own));
        // Convention notice 416 holds the name at 41, the teacher flag at 54, the sender at 55, a
        // length at 59 and the card text from 63.
        EXPECT_EQ(Receive(Notice(416, 69)
                              .Text(41, "bob")
                              .U8(54, c.teacher ? 1 : 0)
                              .I32(55, c.sender)
                              .I32(59, 69)
                              .Text(63, "2/1 \xe9")),
                  0u);
        EXPECT_EQ(gui_.Shown(), c.shown);
        EXPECT_EQ(table_->GetConventionCardNS(), c.ns);
        EXPECT_EQ(table_->GetConventionCardEW(), c.ew);
    }
    // A text without its terminator is read up to the message's end; a card without room for
    // its fields is dropped.
    gui_.calls.clear();
    // 66 bytes leave exactly "abc" without room for its terminator. 62 bytes cannot reach the
    // text, so the notice is refused and the card stays "abc".
    EXPECT_EQ(Receive(Notice(416, 66).I32(55, North).Text(63, "abc")), 0u);
    EXPECT_EQ(table_->GetConventionCardNS(), "abc");
    EXPECT_EQ(Receive(Notice(416, 62).I32(55, North)), engine::kNullMessage);
    EXPECT_EQ(gui_.Shown(), Lines{"SetConvention(abc,false)"});
}

TEST_F(ResultsTest, TournamentResultsShowTheRowsThatFit) {
    Open();
    // Tournament rows are 34 bytes each from offset 53. One row fits in both notices, while 52
    // bytes is too short for the header.
    EXPECT_EQ(Receive(Notice(425, 53 + 34).I32(41, 1).I32(45, 'I').Text(53, "ann")), 0u);
    EXPECT_EQ(Receive(Notice(425, 53 + 34).I32(41, 2)), 0u);
    EXPECT_EQ(Receive(Notice(425, 52)), engine::kNullMessage);
    EXPECT_EQ(gui_.Shown(), (Lines{"AcceptTourResults(1)", "AcceptTourResults(1)"}));
}

// Totals keep a hand record each; a zero total only clears the running score.
TEST_F(ResultsTest, SpadesAndHeartsTotalsKeepTheirHands) {
    Open();
    // The first total records a hand with 120 for North-South and 80 for East-West. The second,
    // with a North-South total of 0, adds no hand and leaves the East-West total at 80.
    Receive(Notice(430, 53).I32(41, 120).I32(45, 80).I16(49, 3).I16(51, 1));
    Receive(Notice(430, 53).I32(45, 120));
    ASSERT_EQ(table_->GetSpadesHands().size(), 1u);
    EXPECT_EQ(table_->GetSpadesHands()[0].ns_score, 120);
    EXPECT_EQ(table_->GetSpadesTotalEW(), 80);
    // The hearts total at 53 is West's. A second notice without a total adds no second hand.
    Receive(Notice(437, 57).I32(53, 5));
    Receive(Notice(437, 57));
    ASSERT_EQ(table_->GetHeartsHands().size(), 1u);
    EXPECT_EQ(table_->GetHeartsTotal(West), 5);
}

}  // namespace
}  // namespace table_test
