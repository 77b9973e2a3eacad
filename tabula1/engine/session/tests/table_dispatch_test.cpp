/*
 * Drives a table session with crafted server notices and checks what each one causes: window
 * calls, journal lines, replies sent and the returned code. Each dispatch case is built with
 * ByteBuilder and fed through Receive to a freshly opened ProbeTable. The test then compares the
 * journal lines followed by the window lines, and the message types the session sent, against the
 * expected values. Further tests cover notices too short for their fields, refused records logged
 * with their reason, connection lamps taken from the header, session loss, and an exception thrown
 * from a window handler.
 */
#include <gtest/gtest.h>

#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/testing/table_session_fixtures.h"
#include "wirelink/protocol/message_type.h"

namespace table_test {
namespace {

// One row of the dispatch table. sit_requested and game set the session's state before the notice
// arrives. shown lists the journal lines first, then the window lines. sent lists the message
// types the session must send in reply. result is the code Receive must return.
struct DispatchCase {
    const char* what;
    ByteBuilder notice;
    bool sit_requested;
    bool game;
    Lines shown;
    std::vector<int32_t> sent;
    engine::ResultCode result = engine::kSuccess;
};

// Starts from a Notice of the given type, total size and result code, then writes name as text at
// offset at, where that notice's handler reads a user name. It returns the builder by value so a
// case can chain more field writes onto it.
ByteBuilder Named(int32_t type, size_t size, size_t at, const std::string& name,
                  int32_t result = 0) {
    ByteBuilder bytes = Notice(type, size, result);
    bytes.Text(at, name);
    return bytes;
}

// The level-1 lines logged after the first `before` lines.
Lines FailuresSince(const testing_support::LogCapture& capture, size_t before) {
    Lines failures;
    const std::vector<LogRecord> records = capture.Records();
    // Starting at before leaves out the records written while the session was opened and set up,
    // so only the step under test is counted.
    for (size_t line = before; line < records.size(); ++line) {
        if (records[line].level == DebugError) {
            failures.push_back(records[line].text);
        }
    }
    return failures;
}

// The add lambda defaults sent to empty and result to kSuccess, so most rows give only the notice,
// the two state flags and the expected lines.
std::vector<DispatchCase> Cases() {
    std::vector<DispatchCase> cases;
    auto add = [&cases](const char* what, ByteBuilder notice, bool sit, bool game, Lines shown,
                        std::vector<int32_t> sent = {},
                        engine::ResultCode result = engine::kSuccess) {
        cases.push_back(
            {what, std::move(notice), sit, game, std::move(shown), std::move(sent), result});
    };
    add("402 asks the user", Named(402, 200, 41, "bob").I32(54, 1), false, false,
        {"AskJoinTable(bob,East,142)"});
    // A notice carrying a nonzero result code goes to a Treat... handler with that code, here
    // kSeatTaken shown as -2147467264, instead of having its fields read.
    add("402 failed", Notice(402, 200, engine::kSeatTaken), false, false,
        {"TreatSitResult(-2147467264)"});
    // 404 and 405 answer a sit request, so these rows open one first; the later "while sitting"
    // rows show that 400 and 411 reach no handler while a request is open.
    add("404 while sitting", Named(404, 79, 41, "bob").I32(54, 2).I32(75, 3), true, false,
        {"JoinRejected(bob,2,3)"});
    add("405 seats the user", Named(405, 79, 58, "ann").I32(71, 3), true, false, {"Sit(ann,West)"});
    add("406 seated", Notice(406, 562).I32(553, 2).I32(558, 30), false, false,
        {"PlayerSeated(512,South,1,30)"});
    add("406 failed", Notice(406, 562, 7), false, false, {"TreatSitResult(7)"});
    // The byte at 59 appears as the first of the two trailing flag digits, "10" here against "00"
    // in the next row.
    add("407 kibitzing", Named(407, 61, 41, "kim").I32(55, 5).U8(59, 1), false, false,
        {"PlayerKibitzing(kim,5,10)"});
    // Kibitz mode 7 is outside 0-6, so the handler passes 6 instead, which the title names as
    // none.
    add("407 a kibitz mode outside 0-6 reads as none", Named(407, 61, 41, "kim").I32(55, 7), false,
        false, {"PlayerKibitzing(kim,6,00)"});
    add("407 failed", Notice(407, 61, engine::kPlayerExcluded), false, false,
        {"TreatKibitzResult(-2147467262)"});
    add("408 left", Notice(408, 49).I32(41, 1).I32(45, 1), false, false, {"PlayerLeft(East,1)"});
    add("408 failed", Notice(408, 49, engine::kPlayerDoesNotExist), false, false,
        {"TreatLeaveResult(-2147467263)"});
    add("409 kibitzer left", Named(409, 58, 41, "kim").U8(54, 1).U8(56, 1), false, false,
        {"KibitzerLeft(kim,1010)"});
    add("409 failed", Notice(409, 58, 3), false, false, {"TreatLeaveResult(3)"});
    add("410 closed", Notice(410, 41), false, false, {"TableClosed()"});
    add("411 starts a game", Notice(411, 41), false, false, {}, {FuncGame_GetBoard});
    // The same 411 that asks the game for its board in the previous row sends nothing and shows
    // nothing while a sit request is open.
    add("411 while sitting", Notice(411, 41), true, false, {});
    add("411 failed", Notice(411, 41, 8201), false, false, {"TreatGameCreatedResult(8201)"});
    add("400 information", Named(400, 2412, 41, "3-12"), false, false, {"AcceptFullInfo(3-12)"});
    add("400 while sitting", Named(400, 2412, 41, "3-12"), true, false, {});
    add("401 own record", Named(401, 512, 85, "ann"), false, false, {"AcceptPlayer(ann)"});
    add("401 failed", Named(401, 512, 85, "ann", 1), false, false, {});
    add("414 spades results", Notice(414, 60), false, false, {"AcceptBoardSpadesResults()"});
    add("419 spades result", Notice(419, 60), false, false, {"AcceptOneBoardSpadesResult()"});
    add("422 prohibit", Notice(422, 42).U8(41, 1), false, false, {"ProhibitFlagReceive(true)"});
    add("426 teacher block", Notice(426, 42), false, false, {"TeacherBlockFlagReceive(false)"});
    add("427 exposed hands", Notice(427, 125).I32(41, 2).I32(45, 3).Text(57, "sue").U8(121, 1),
        false, false, {"AcceptExposeHand(South,sue,true)"});
    add("428 expose all", Notice(428, 42).U8(41, 1), false, false, {"AcceptExposeAll(true)"});
    add("429 put expose all", Notice(429, 42), false, false, {"PutExposeAll(false)"});
    add("430 spades totals", Notice(430, 53).I32(41, 120).I32(45, 80).I16(49, 3).I16(51, -1), false,
        false, {"SetSpadesScoreIntoResultsX(120,80,3,-1)"});
    // With the first total at 41 left at zero, the handler clears the rubber instead of storing
    // totals; 437 does the same when all its fields are zero.
    add("430 with a zero total", Notice(430, 53).I32(45, 120), false, false, {"ClearRabber()"});
    add("430 failed", Notice(430, 53, 1).I32(41, 120).I32(45, 80), false, false, {});
    add("431 kibitzing refused", Notice(431, 41), false, false, {"KibitzingNotAllowed()"});
    add("431 failed", Notice(431, 41, 1), false, false, {});
    add("432 without a game", Notice(432, 41), false, false, {});
    add("433 team", Notice(433, 52).I32(41, 7).Text(45, "Lions"), false, false,
        {"ShowTeamInfo(7,Lions)"});
    add("434 next board", Notice(434, 54).I32(41, 2).I32(49, 0x40240000).U8(53, 1), false, false,
        {"ShowNextBoard4Money(2,10.000000,true)"});
    add("436 cash", Notice(436, 49).I32(45, 0x3ff00000), false, false,
        {"UpdateCashBalance4Money(1.000000)"});
    add("437 hearts totals", Notice(437, 57).I32(53, 5), false, false,
        {"SetHeartsScoreIntoResultsX(0,0,0,5)"});
    add("437 all zero", Notice(437, 57), false, false, {"ClearRabber()"});
    // The offsets are sums of block sizes within the 439 layout; card 30 with seat 1 passes the
    // card through as it was sent.
    add("439 passing cards", Notice(439, 273).I32(45 + 57 + 49, 30).I32(45 + 57 + 53, 1), false,
        false, {"AddHeartsPassingCards(30)"});
    add("440 rubber board", Notice(440, 83).I32(57, 500).I32(65, 2).I32(69, 3), false, false,
        {"UpdateRubberBoardResult(2,500)"});
    // The first field is passed on unchanged even though it is outside 0-3; the second shows 0.
    add("440 rubber board, vulnerability outside 0-3", Notice(440, 83).I32(65, 4).I32(69, 9), false,
        false, {"UpdateRubberBoardResult(4,0)"});
    // The size is 49 plus one 83-byte row, so a row count of 1 fits exactly; the row with count 2
    // at this same size reads only one row.
    add("441 rubber rows", Notice(441, 49 + 83).I32(45, 1), false, false,
        {"UpdateRubberGameResult(1)"});
    // A negative row count is treated as no rows, and the notice is still accepted.
    add("441 a negative row count is no rows", Notice(441, 49).I32(45, -1), false, false,
        {"UpdateRubberGameResult(0)"});
    add("442 rubber winner", Notice(442, 121), false, false, {"SetRubberGameWinner(121)"});
    // The picture length sits at 200. A 421 of 210 bytes leaves 210 - 204 = 6 bytes for the
    // picture, so a claimed length of 7 reads as 6 and -1 reads as 0.
    add("421 kibitzer details", Named(421, 210, 112, "kim").I32(200, 6), false, false,
        {"ShowKibitzerDetails(kim,6)"});
    // The window shows the details without a picture over 9999 bytes.
    add("421 with a picture over 9999 bytes", Named(421, 204 + 10000, 112, "kim").I32(200, 10000),
        false, false, {"ShowKibitzerDetails(kim,10000)"});
    // The 424 layout is 10 bytes longer than the 421 layout, so its length field sits at 210 and
    // its fixed part takes 214 bytes.
    add("424 with a picture over 9999 bytes", Named(424, 214 + 10000, 112, "kim").I32(210, 10000),
        false, false, {"ShowPlayerDetailsViewLobby(kim,10000)"});
    // Fields a notice stores or passes on are taken as sent, whatever their value; a count or a
    // length that does not fit reads what fits.
    add("430 totals and bags beyond a game's",
        Notice(430, 53).I32(41, INT32_MAX).I32(45, -5'000'000).I16(49, INT16_MAX).I16(51, -7),
        false, false, {"SetSpadesScoreIntoResultsX(2147483647,-5000000,32767,-7)"});
    // Stored fields pass through unchecked: INT32_MIN at 49 appears as the third value.
    add("437 a total beyond a game's", Notice(437, 57).I32(41, 5).I32(49, INT32_MIN), false, false,
        {"SetHeartsScoreIntoResultsX(5,0,-2147483648,0)"});
    add("421 with a picture of -1 bytes", Named(421, 210, 112, "kim").I32(200, -1), false, false,
        {"ShowKibitzerDetails(kim,0)"});
    add("424 with a picture of -1 bytes", Named(424, 220, 112, "kim").I32(210, -1), false, false,
        {"ShowPlayerDetailsViewLobby(kim,0)"});
    add("421 with a picture longer than the message", Named(421, 210, 112, "kim").I32(200, 7),
        false, false, {"ShowKibitzerDetails(kim,6)"});
    // A count that claims more entries than the notice holds does not refuse the notice; the
    // handler still reaches its window call.
    add("400 counting a kibitzer past its end", Named(400, 2412, 41, "3-12").I32(2407, 1), false,
        false, {"AcceptFullInfo(3-12)"});
    add("400 with a seat counting friends past its block",
        Named(400, 2412, 41, "3-12").Text(122 + 512 + 85, "bob").I32(122 + 512 + 496, 3), false,
        false, {"AcceptFullInfo(3-12)"});
    add("401 counting friends past its end", Named(401, 512, 85, "ann").I32(496, 9), false, false,
        {"AcceptPlayer(ann)"});
    add("423 counting a player past its end", Notice(423, 136).I32(124, 1), false, false,
        {"ReplayInfoViewLobby(136)"});
    add("441 counting two rows past its end", Notice(441, 49 + 83).I32(45, 2), false, false,
        {"UpdateRubberGameResult(1)"});
    // Seat 4 is outside 0-3, so the seat is shown as Illegal while the rest of the notice is still
    // handled.
    add("402 for seat 4", Named(402, 200, 41, "bob").I32(54, 4), false, false,
        {"AskJoinTable(bob,Illegal,142)"});
    add("405 for seat 4", Named(405, 79, 58, "ann").I32(71, 4), true, false, {"Sit(ann,Illegal)"});
    // Seat -1 is treated like any other seat outside 0-3.
    add("406 at seat -1", Notice(406, 562).I32(553, -1), false, false,
        {"PlayerSeated(512,Illegal,1,0)"});
    add("408 of seat 9", Notice(408, 49).I32(41, 9), false, false, {"PlayerLeft(Illegal,0)"});
    // 323 reports the video as started whatever seat the notice names.
    add("323 started video from seat 5", Notice(323, 49).I32(45, 5), false, false,
        {"VideoStarted()"});
    add("427 a seat outside 0-3", Notice(427, 125).I32(41, 4).Text(57, "sue").U8(121, 1), false,
        false, {"AcceptExposeHand(Illegal,sue,true)"});
    // Card 53 and seat 4 are both out of range, so the card passed on reads 0.
    add("439 a card and a seat outside their ranges",
        Notice(439, 273).I32(45 + 57 + 49, 53).I32(45 + 57 + 53, 4), false, false,
        {"AddHeartsPassingCards(0)"});
    add("400 with a player of kibitz mode 9",
        Named(400, 2412, 41, "3-12").Text(122 + 512 + 85, "bob").I32(122 + 512 + 44 + 448, 9),
        false, false, {"AcceptFullInfo(3-12)"});
    add("500 chat", Notice(500, 100), false, false, {"ChatRxd(100)"});
    add("324 video stopped", Notice(324, 49), false, false, {"VideoStopped()"});
    add("324 failed", Notice(324, 49, 1), false, false, {});
    // With a game started, 403 and 602 are passed to the game, which refuses them. Receive returns
    // that refusal and nothing is shown.
    add("403 goes to the game", Notice(403, 41), false, true, {}, {}, engine::kGameMessageRefused);
    add("602 goes to the game", Notice(602, 49), false, true, {}, {}, engine::kGameMessageRefused);
    // Without a game, 418 is dropped with kSuccess and nothing shown.
    add("418 without a game", Notice(418, 41), false, false, {});
    // With a sit request open, the game message 602 is neither shown nor refused.
    add("602 while sitting", Notice(602, 49), true, true, {});
    return cases;
}

// Each case gets a new ProbeTable whose channel factory hands out a FakeChannel writing into
// sent_, so replies to the notice can be read back.
TEST_F(TableSessionTest, EveryNoticeReachesItsHandler) {
    for (DispatchCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        table_ = std::make_unique<ProbeTable>(log_, journal_);
        table_->SetChannelFactory([this](Communicating*, const Logging&) {
            return std::make_unique<FakeChannel>(sent_);
        });
        // Every case runs on a spades table.
        table_->SetSpades(true);
        Open();
        if (c.game) {
            table_->GameStarted();
        }
        if (c.sit_requested) {
            table_->SetSitRequested();
        }
        // Cleared after Open and the state setters, so their own calls, journal lines and sends do
        // not count against the case.
        gui_.calls.clear();
        journal_.clear();
        sent_.clear();

        EXPECT_EQ(Receive(c.notice), c.result);
        // Journal lines go first and window lines after them, the order the expectations are
        // written in.
        Lines shown = journal_;
        for (const std::string& line : gui_.Shown()) {
            shown.push_back(line);
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(SentTypes(), c.sent);
    }
}

// While the window is exiting, a 405 is handled without seating anyone and the sit request stays
// open. Once the window is back, the same notice seats the user, seat 0 reading North, and closes
// the request.
TEST_F(TableSessionTest, SitRequestIsClearedByTheAnswers) {
    Open();
    table_->SetSitRequested();
    gui_.exiting = true;
    Receive(Named(405, 79, 58, "ann").I32(71, 0));
    EXPECT_TRUE(table_->IsSitRequested());
    EXPECT_TRUE(journal_.empty());

    gui_.exiting = false;
    Receive(Named(405, 79, 58, "ann").I32(71, 0));
    EXPECT_FALSE(table_->IsSitRequested());
    EXPECT_EQ(journal_, Lines{"Sit(ann,North)"});
}

TEST_F(TableSessionTest, GameMessageWithoutAGameIsDropped) {
    Open();
    // 601 is a game message. With no game started it returns 0 and leaves a log line instead of
    // reaching a handler.
    EXPECT_EQ(Receive(Notice(601, 138)), 0u);
    EXPECT_TRUE(capture_.Contains("OnReceive - Default - function 601 . No Game to pass to"));
}

// Notices too short for their fields reach no handler and change nothing; each is logged once.
TEST_F(TableSessionTest, ShortAndLyingNoticesAreDropped) {
    Open();
    table_->SetSitRequested();
    struct Dropped {
        const char* what;
        ByteBuilder notice;
    };
    // Each size is one byte, or a few bytes, below what that notice's layout needs; for example a
    // 402 of 57 bytes is refused.
    const Dropped rows[] = {
        {"a join request one byte short", Notice(402, 57)},
        {"a join refusal one byte short", Notice(404, 78)},
        {"a join acceptance one byte short", Notice(405, 78)},
        {"a seated player one byte short", Notice(406, 561)},
        {"a player leaving one byte short", Notice(408, 48)},
        {"a kibitzer leaving one byte short", Notice(409, 57)},
        {"the table's information one byte short", Notice(400, 2411)},
        {"a player's full information short", Notice(401, 507)},
        {"the spades totals one byte short", Notice(430, 52)},
        {"a next board offer short", Notice(434, 53)},
        {"a money category short", Notice(435, 72)},
        {"the robots' passing one byte short", Notice(439, 272)},
        {"a rubber board result short", Notice(440, 82)},
        {"a rubber winner short", Notice(442, 120)},
        {"a kibitzer's details short", Notice(421, 203)},
        {"the room's view short", Notice(423, 135)},
        {"the game's information short", Notice(415, 100)},
        {"a video request short", Notice(321, 48)},
        {"a video confirmation short", Notice(322, 68)},
        {"the team's information short", Notice(433, 44)},
    };
    for (const Dropped& row : rows) {
        SCOPED_TRACE(row.what);
        gui_.calls.clear();
        const size_t before = capture_.Records().size();
        // Each refusal returns kNullMessage and writes exactly one error line, so a refusal path
        // never logs twice.
        EXPECT_EQ(Receive(row.notice), engine::kNullMessage);
        EXPECT_EQ(FailuresSince(capture_, before).size(), 1u);
        EXPECT_TRUE(journal_.empty());
        EXPECT_TRUE(gui_.Shown().empty());
    }
    EXPECT_TRUE(sent_.empty());
    // A dropped answer to the sit request leaves the request open.
    EXPECT_TRUE(table_->IsSitRequested());
    // Three bytes cannot hold the header, so the message is refused before its type is read.
    const Bytes header_only = {1, 2, 3};
    EXPECT_EQ(Receive(header_only), engine::kNullMessage);
    EXPECT_TRUE(capture_.Contains("OnReceive - Refused message of 3 bytes: header is short"));
    // A null buffer is refused on its own path, with its own log line.
    table_->OnReceive("server", nullptr, 0);
    EXPECT_TRUE(capture_.Contains("OnReceive - Null parms passed"));
}

// Whatever path refuses a received record, it logs one line at level 1 that names the message
// and gives the reason its reader or its handler found.
TEST_F(TableSessionTest, ARefusedRecordIsLoggedOnceWithItsReason) {
    struct Case {
        const char* what;
        ByteBuilder message;
        std::string line;
    };
    // Each expected line names the method that refused the message: OnReceive for table notices,
    // BoardReceived and FullInfoReceived for the game messages 600 and 603. Those two only reach
    // the game because it is started below.
    const Case cases[] = {
        {"a short notice", Notice(430, 52),
         "OnReceive - Refused message 430 of 52 bytes: spades totals is short"},
        {"a short list", Notice(423, 135),
         "OnReceive - Refused message 423 of 135 bytes: message of 135 bytes is short"},
        {"a short game message", Notice(600, 100),
         "BoardReceived - Refused message 600 of 100 bytes: board record is short"},
        {"a game message with a seat out of range", Notice(603, 1970).I32(933, 9),
         "FullInfoReceived - Refused message 603 of 1970 bytes: dummy or lead suit out of "
         "range"},
    };
    Open();
    // Without a started game, 600 and 603 would be dropped as having no game to pass to, not
    // refused by the game's readers.
    table_->GameStarted();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const size_t before = capture_.Records().size();
        EXPECT_NE(Receive(c.message), engine::kSuccess);
        EXPECT_EQ(FailuresSince(capture_, before), Lines{c.line});
    }
}

// A loss (801) first sets every seat's lamp to 0, in the order North, East, South, West, and only
// then tells the window.
TEST_F(TableSessionTest, LossFirstClearsEveryLampThenReportsIt) {
    Open();
    Receive(Notice(801, 41));
    EXPECT_EQ(gui_.calls, (Lines{"SetConnectionSpeed(North,0)", "SetConnectionSpeed(East,0)",
                                 "SetConnectionSpeed(South,0)", "SetConnectionSpeed(West,0)",
                                 "SessionLost()"}));
}

// The 32-bit fields at 8, 12, 16 and 20 give the lamp speeds for North through West (1 to 4). The
// field at 4 is not a lamp. The flag at 41 is left zero, so the handler reports false.
TEST_F(TableSessionTest, EveryNoticeRefreshesTheLampsFromItsHeader) {
    Open();
    Receive(Notice(422, 42).I32(4, 9).I32(8, 1).I32(12, 2).I32(16, 3).I32(20, 4));
    EXPECT_EQ(gui_.calls, (Lines{"SetConnectionSpeed(North,1)", "SetConnectionSpeed(East,2)",
                                 "SetConnectionSpeed(South,3)", "SetConnectionSpeed(West,4)",
                                 "ProhibitFlagReceive(false)"}));
}

// After a leave request, a loss only writes a log line and makes no window call.
TEST_F(TableSessionTest, LossWhileLeavingIsNotReported) {
    Open();
    table_->MarkLeaveRequested();
    Receive(Notice(801, 41));
    EXPECT_TRUE(gui_.Shown().empty());
    EXPECT_TRUE(capture_.Contains("SessionLost - Waiting to leave so do nothing"));
}

// A throw from the window's loss handler is caught inside the session: Receive returns
// kTableException and logs the exception line.
TEST_F(TableSessionTest, ExceptionInAHandlerIsCaughtAndTheEndLineWritten) {
    Open();
    gui_.on_session_lost = [] { throw std::runtime_error("window gone"); };
    EXPECT_EQ(Receive(Notice(801, 41)), engine::kTableException);
    EXPECT_TRUE(capture_.Contains("OnReceive - Exception!!!"));
}

}  // namespace
}  // namespace table_test
