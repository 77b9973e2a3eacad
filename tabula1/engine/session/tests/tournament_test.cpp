/*
 * Tests TournamentTableC through the SessionTest fixture: each test opens a session, feeds it
 * server notices built byte by byte with Notice, TableInfo or SavedChat, and checks the requests
 * sent, the GUI calls made and the log lines written. Director requests are checked both after
 * Open and before it, when they must be refused without sending anything. The notice tests cover
 * the tournament's own routing, seating, held end notices, the returning-player check and the
 * saved chat file. That file is written under a scratch XDG_DATA_HOME, so the user's real data
 * folder is not touched.
 */
#include "tabula1/engine/session/tournament_table_c.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/qtkit/manual_hand_over.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "testing/file_text.h"
#include "testing/scoped_environment.h"
#include "testing/scratch_folder.h"
#include "wirelink/protocol/message_type.h"

namespace table_test {
namespace {

class TournamentTest : public SessionTest<TournamentTableC> {
  protected:
    // The user seated at North of a tournament table whose seats were assigned.
    void OpenSeated(const std::array<std::string, 4>& seats,
                    const std::vector<std::string>& kibitzers = {}) {
        // Open comes first; the mode and direction are set before the table information is
        // received, so that notice is handled with the user already seated at North.
        Open();
        table_->SetKibitzMode(engine::KibitzSeated);
        table_->SetMyDirection(North);
        ByteBuilder info = TableInfo(seats, kibitzers);
        // North's assigned name "sam" is the name the substitute tests below use for the returning
        // player of the user's own seat.
        info.Text(AssignedNameOf(North), "sam").Text(AssignedNameOf(East), "bob");
        Receive(info);
        // Clearing what the setup caused leaves each test seeing only the requests and GUI calls
        // made by its own notices.
        sent_.clear();
        gui_.calls.clear();
    }
    // A 443 with the lines given as sender, destination, text.
    static ByteBuilder SavedChat(const std::vector<std::array<std::string, 3>>& lines) {
        // Layout: the count at 41, then 150 bytes per line from 45. For two lines that is 345
        // bytes, with the second line's sender at 195, destination at 220 and text at 245.
        ByteBuilder bytes = Notice(443, 45 + 150 * lines.size());
        // The count is taken from the vector, but callers can overwrite it on the returned
        // builder, as the lying-count test does with .I32(41, 2).
        bytes.I32(41, static_cast<int32_t>(lines.size()));
        for (size_t index = 0; index < lines.size(); ++index) {
            const size_t at = 45 + 150 * index;
            bytes.Text(at, lines[index][0]).Text(at + 25, lines[index][1]);
            bytes.Text(at + 50, lines[index][2]);
        }
        return bytes;
    }
    // scratch_ is declared before data_home_, so the folder exists before XDG_DATA_HOME points at
    // it; members are destroyed in reverse, so the variable is restored before the folder goes.
    testing_support::ScratchFolder scratch_;
    testing_support::ScopedEnvironment data_home_{"XDG_DATA_HOME", scratch_.path().c_str()};
};

TEST_F(TournamentTest, DirectorRequestsAreBuiltByteByByte) {
    Open();
    // Each entry gives a label, the call that makes the request and the exact bytes expected,
    // compared against what the call put into sent_.
    ExpectRequests(
        *table_, sent_,
        {
            {"316 cut to its fields",
             [](TableC& t) {
                 // The 13-character name keeps 12 characters in the field from 41, and the
                 // 250-character reason keeps 199 between 58 and the flag at 258, for 259 bytes in
                 // all.
                 return static_cast<TournamentTableC&>(t).EjectPlayerFromContest(
                     "a-name-of-13+", std::string(250, 'r'), 3, 1);
             },
             Request(316, 259)
                 .Text(41, "a-name-of-13")
                 .I32(54, 3)
                 .Text(58, std::string(199, 'r'))
                 .U8(258, 1)},
            {"317", [](TableC& t) { return static_cast<TournamentTableC&>(t).CallTD(); },
             Request(317, 41)},
            {"318", [](TableC& t) { return static_cast<TournamentTableC&>(t).DismissTD(); },
             Request(318, 41)},
            {"327", [](TableC& t) { return static_cast<TournamentTableC&>(t).CancellTableCall(); },
             Request(327, 41)},
        });
}

TEST_F(TournamentTest, DirectorRequestsBeforeInitAreRefused) {
    const auto tournament = [](TableC& t) -> TournamentTableC& {
        return static_cast<TournamentTableC&>(t);
    };
    // Before Open there is no comm, so each call logs its own failure line instead of sending;
    // CancellTableCall's wording differs from the other three, as passed to DirectorRequest.
    ExpectRefused(
        *table_, capture_,
        {
            {"EjectPlayerFromContest - Pointer to session not initialized",
             [&](TableC& t) { return tournament(t).EjectPlayerFromContest("bob", "late", 1, 0); }},
            {"CallTD - Pointer to session not initialized",
             [&](TableC& t) { return tournament(t).CallTD(); }},
            {"DismissTD - Pointer to session not initialized",
             [&](TableC& t) { return tournament(t).DismissTD(); }},
            {"CancellTableCall - Session not initialized.",
             [&](TableC& t) { return tournament(t).CancellTableCall(); }},
        });
    EXPECT_TRUE(sent_.empty());
}

TEST_F(TournamentTest, StartsAsATournamentTable) {
    EXPECT_TRUE(table_->IsTournament());
    // Both bag counts start at -1, set in the constructor, before any Open.
    EXPECT_EQ(table_->GetSpadesBagsNS(), -1);
    EXPECT_EQ(table_->GetSpadesBagsEW(), -1);
    Open();
    // Refresh answers 0 whatever the base call does, and what goes out is a single 300 request
    // carrying the user name at 41.
    EXPECT_EQ(table_->Refresh(true), 0u);
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(300, 55).Text(41, "ann").bytes()}));
}

TEST_F(TournamentTest, TournamentNoticesComeFirst) {
    Open();
    // The GUI call below is (2,7,600,1), so in this 418 the value at 41 is passed as seconds, 45
    // as round, 49 as round count and 53 as kind.
    Receive(Notice(418, 57).I32(41, 600).I32(45, 2).I32(49, 7).I32(53, 1));
    Receive(Notice(420, 41));
    // A 418 one byte short of 57 fails to read, is logged as refused and makes no GUI call.
    Receive(Notice(418, 56));
    EXPECT_TRUE(
        capture_.Contains("OnReceive - Refused message 418 of 56 bytes: round time is short"));
    // 431 is not one of the tournament's own notices, so it is passed on and shows
    // KibitzingNotAllowed.
    Receive(Notice(431, 41));
    EXPECT_EQ(gui_.Shown(), (Lines{"UpdateTableRoundCounter(2,7,600,1)", "CancellCallForTD()",
                                   "KibitzingNotAllowed()"}));
}

// The tournament's own receive lines: each notice starts one; the tournament's own notices write
// none of the table session's; a notice of the table session is passed on with its line unless
// the session has ended; an exception in a tournament notice is the tournament's.
TEST_F(TournamentTest, ReceiveLinesOfTheTournament) {
    Open();
    // Returns the level of the first record with exactly this text, or -1 when no such line was
    // written.
    const auto LevelOf = [this](const std::string& text) {
        for (const LogRecord& record : capture_.Records()) {
            if (record.text == text) {
                return static_cast<int>(record.level);
            }
        }
        return -1;
    };
    const std::string passed = "OnReceive (Tournament) - default - pass to ClientTable";
    // 420 is one of the tournament's routes, so only the tournament's start line appears and none
    // of the pass-on or table session lines.
    Receive(Notice(420, 41));
    EXPECT_EQ(LevelOf("OnReceive (Tournament) - Start"), DebugNotice);
    EXPECT_EQ(LevelOf(passed), -1);
    EXPECT_EQ(LevelOf("OnReceive - Started"), -1);
    EXPECT_EQ(LevelOf("OnReceive - End. result = 0"), -1);
    Receive(Notice(431, 41));
    EXPECT_EQ(LevelOf(passed), DebugStep);
    // A null message logs the error and returns before any routing.
    table_->OnReceive("server", nullptr, 0);
    EXPECT_EQ(LevelOf("OnReceive (Tournament) - Null parms passed"), DebugError);

    // The throwing GUI callback makes Guarded catch the exception and log the tournament's
    // exception line instead of the table session's.
    gui_.on_cancel_calls = [] { throw std::runtime_error("window gone"); };
    Receive(Notice(420, 41));
    EXPECT_EQ(LevelOf("OnReceive (Tournament) - Exception!!!"), DebugError);
    EXPECT_FALSE(capture_.Contains("OnReceive - Exception!!!"));

    table_->Terminate();
    gui_.calls.clear();
    // Only lines written after Terminate are counted, so the earlier pass-on line does not spoil
    // the check.
    const size_t lines = capture_.Texts().size();
    const Bytes not_allowed = Notice(431, 41).bytes();
    table_->OnReceive("server", not_allowed.data(), not_allowed.size());
    EXPECT_TRUE(gui_.calls.empty());
    const std::vector<std::string> texts = capture_.Texts();
    EXPECT_EQ(std::count(texts.begin() + static_cast<std::ptrdiff_t>(lines), texts.end(), passed),
              0);
}

// 406 seats with no start timer; a failed one, or one for no seat, seats nobody, and a taken
// seat ends the session, which is handed to its owner after the notice like any other.
TEST_F(TournamentTest, SeatNotices) {
    Open();
    table_->SetMoneyPlay(true);
    Receive(SeatedNotice("bob", East, 45));
    EXPECT_EQ(table_->GetPlayerName(East), "bob");
    // A 406 whose header result is not success goes to TreatSitResult, and nobody is seated at
    // South.
    Receive(Notice(406, 562, 5).I32(553, South));
    EXPECT_EQ(table_->GetPlayer(South), nullptr);
    Receive(SeatedNotice("cat", 9));
    // The failed notice and the one for direction 9 together show only one error message.
    EXPECT_EQ(gui_.Shown(), (Lines{"AddPlayerToMyTable(bob,East)", "ErrorMsg(Error in sit)"}));

    qtkit::ManualHandOver window;
    int ended = 0;
    // The session is taken from the fixture: its ended handler posts the deletion to the window,
    // because OnReceive still writes "delete this" after the handler has run.
    TableC* session = table_.release();
    session->SetEndedHandler([&](TableC* done) {
        ++ended;
        window.Post([done] { delete done; });
    });
    const Bytes taken = Notice(406, 562, engine::kSeatTaken).bytes();
    session->OnReceive("server", taken.data(), taken.size());
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(capture_.Texts().back(), "OnReceive - delete this ");
    // RunAll runs the posted deletion, freeing the session only after OnReceive has returned.
    window.RunAll();
}

// While the user answers a question that holds the end of the table, the tournament's own
// notices wait as the table session's do: a taken seat and the round counter after it come once
// the answer is in, in the order they came.
TEST_F(TournamentTest, ItsOwnNoticesWaitBehindAHeldEnd) {
    Open();
    table_->HoldEndNotices();
    Receive(Notice(420, 41));
    Receive(Notice(406, 562, engine::kSeatTaken));
    Receive(Notice(418, 57).I32(41, 600).I32(45, 2).I32(49, 7).I32(53, 1));
    // The 420 reaches the GUI at once, while the taken seat and the round time wait for the
    // release.
    EXPECT_EQ(gui_.Shown(), Lines{"CancellCallForTD()"});
    table_->ReleaseEndNotices();
    // Each DeliverHeldNotice delivers one waiting notice in arrival order and returns false once
    // none is left; the round counter still arrives after the taken seat ended the session.
    EXPECT_TRUE(table_->DeliverHeldNotice());
    EXPECT_TRUE(table_->IsTerminated());
    EXPECT_TRUE(table_->DeliverHeldNotice());
    EXPECT_FALSE(table_->DeliverHeldNotice());
    EXPECT_EQ(gui_.Shown(),
              (Lines{"CancellCallForTD()", "SeatTaken()", "UpdateTableRoundCounter(2,7,600,1)"}));
}

TEST_F(TournamentTest, OwnSeatVacatedEndsTheSessionUnlessAskedToStay) {
    OpenSeated({"ann", "bob"});
    // LeaveTableReq(false) sets stay_after_leave_, so the 408 for the user's own seat does not end
    // the session.
    ASSERT_EQ(table_->LeaveTableReq(false), 0u);
    Receive(Notice(408, 49).I32(41, North));
    EXPECT_FALSE(table_->IsTerminated());

    // In a fresh session with no leave request, the same 408 for the seat the user holds ends it.
    Renew();
    OpenSeated({"ann", "bob"});
    Receive(Notice(408, 49).I32(41, North));
    EXPECT_TRUE(table_->IsTerminated());
}

TEST_F(TournamentTest, TableInformationTakesTheAssignedNames) {
    Open();
    // "ann" is the user's name, so finding it among the kibitzers with no player yet sends
    // GetMyFullPlayer after the 314.
    EXPECT_EQ(Receive(TableInfo({"", "bob"}, {"kim", "ann"})
                          .Text(AssignedNameOf(North), "sam")
                          .Text(AssignedNameOf(West), "wes")),
              0u);
    EXPECT_EQ(table_->GetAssignedName(North), "sam");
    EXPECT_EQ(table_->GetAssignedName(West), "wes");
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{314, FuncTableS_GetMyFullPlayer}));
}

// A kibitzer watching the user's seat under the name assigned to it is the returning player:
// at the next game the user is asked to give the seat back.
TEST_F(TournamentTest, SubstituteGivesTheSeatBack) {
    OpenSeated({"ann", "bob"});
    // "sam" watching North is the returning player of the user's seat, so the next 411 offers the
    // seat back.
    Receive(Notice(407, 61).Text(41, "sam").I32(55, engine::KibitzNorth));
    Receive(Notice(411, 41));
    EXPECT_EQ(gui_.Shown(), (Lines{"AddKibitzerToMyTable(sam,1,false,false)", "InformChangeMode()",
                                   "ChangeKibitzMode(1,false,-1)"}));
    gui_.calls.clear();
    // The offer is made once; a second game start shows nothing.
    Receive(Notice(411, 41));
    EXPECT_EQ(gui_.Shown(), Lines{});
}

TEST_F(TournamentTest, SubstituteCheckNeedsTheWatchedOwnSeatAndATableWindow) {
    struct Case {
        const char* what;
        std::string name;
        int32_t mode;
        bool desk;
    };
    for (const Case& c : {Case{"another name", "max", engine::KibitzNorth, false},
                          Case{"another seat", "sam", engine::KibitzEast, false},
                          Case{"desk view", "sam", engine::KibitzNorth, true}}) {
        SCOPED_TRACE(c.what);
        // Each case breaks one condition: a different name, another watched seat, or the desk
        // view. Renew gives each case a fresh session.
        Renew();
        gui_.desk = c.desk;
        OpenSeated({"ann", "bob"});
        Receive(Notice(407, 61).Text(41, c.name).I32(55, c.mode));
        gui_.calls.clear();
        Receive(Notice(411, 41));
        EXPECT_EQ(gui_.Shown(), Lines{});
    }
}

// The skipped hand gives the seat back only while the user plays: a returning player gone from
// the kibitzers only clears the flag, and while the user watches the flag waits for the next game.
TEST_F(TournamentTest, SkippedHandAndTheReturningPlayer) {
    OpenSeated({"ann", "bob"});
    Receive(Notice(407, 61).Text(41, "sam").I32(55, engine::KibitzNorth));
    // The 409 removes "sam" from the kibitzers, which only clears the flag, so the failed game
    // shows nothing.
    Receive(Notice(409, 58).Text(41, "sam"));
    Receive(Notice(411, 41, engine::kGameCreationFailed));
    Receive(Notice(407, 61).Text(41, "sam").I32(55, engine::KibitzEast));
    gui_.calls.clear();
    Receive(Notice(411, 41));
    EXPECT_EQ(gui_.Shown(), Lines{});

    Receive(Notice(407, 61).Text(41, "sam").I32(55, engine::KibitzNorth));
    // With the user watching North, a failed game shows only SkipHand, and the flag stays for the
    // next game once the user is seated again.
    table_->SetKibitzMode(engine::KibitzNorth);
    gui_.calls.clear();
    Receive(Notice(411, 41, engine::kGameCreationFailed));
    EXPECT_EQ(gui_.Shown(), Lines{"SkipHand()"});
    table_->SetKibitzMode(engine::KibitzSeated);
    gui_.calls.clear();
    Receive(Notice(411, 41));
    EXPECT_EQ(gui_.Shown(), (Lines{"InformChangeMode()", "ChangeKibitzMode(1,false,-1)"}));
}

TEST_F(TournamentTest, SavedChatFileHasThreeColumns) {
    Open();
    Receive(TableInfo({}));
    Receive(SavedChat({{"ann", "Table", "hello"},
                       {std::string(25, 's'), "TD", "help"},
                       {"bob", std::string(25, 'd'), "x"},
                       {"R\xe9mi", "T\xe9", "\xe9t\xe9"}}));
    // The file is <data folder>/quillory/Table<table name>chat.txt, here with the table name
    // "3-12" from TableInfo.
    const std::string path = table_->GetPreviousChat();
    EXPECT_EQ(path, (scratch_.path() / "quillory" / "Table3-12chat.txt").string());
    const std::string pad21(21, ' ');
    // The file holds the Windows-1252 text as received; its columns count those characters.
    EXPECT_EQ(testing_support::FileText(path),
              "FROM" + pad21 + "TO" + std::string(23, ' ') + "TEXT\r\n\r\n" + "ann" +
                  std::string(22, ' ') + "Table" + std::string(20, ' ') + "hello\r\n" +
                  std::string(25, 's') + "TD" + std::string(23, ' ') + "help\r\n" + "bob" +
                  std::string(22, ' ') + std::string(25, 'd') + "x\r\n" + "R\xe9mi" + pad21 +
                  "T\xe9" + std::string(23, ' ') + "\xe9t\xe9\r\n");

    // An empty 443 replaces the earlier lines, leaving only the header in the rewritten file.
    Receive(SavedChat({}));
    EXPECT_EQ(testing_support::FileText(table_->GetPreviousChat()),
              "FROM" + pad21 + "TO" + std::string(23, ' ') + "TEXT\r\n\r\n");
}

TEST_F(TournamentTest, SavedChatWithALyingCountKeepsTheLinesThatFit) {
    Open();
    Receive(TableInfo({}));
    Receive(SavedChat({{"ann", "Table", "hello"}}));
    // The count says 2, but only one line's bytes are there; that one line is kept and replaces
    // the earlier "hello".
    Receive(SavedChat({{"bob", "TD", "x"}}).I32(41, 2));
    const std::string text = testing_support::FileText(table_->GetPreviousChat());
    EXPECT_EQ(text.find("hello"), std::string::npos);
    EXPECT_NE(text.find("bob"), std::string::npos);
}

// A table name from the server cannot move the file out of the data folder.
TEST_F(TournamentTest, HostileTableNameStaysInTheDataFolder) {
    Open();
    Receive(TableInfo({}).Text(41, "../../x/\x01y."));
    Receive(SavedChat({{"ann", "Table", "hello"}}));
    const std::filesystem::path path = table_->GetPreviousChat();
    EXPECT_EQ(path.parent_path(), scratch_.path() / "quillory");
    // Each dot, slash and control byte becomes one underscore, so the 11 characters of the name
    // stay 11.
    EXPECT_EQ(path.filename(), "Table______x__y_chat.txt");
    EXPECT_TRUE(std::filesystem::exists(path));
}

TEST_F(TournamentTest, SavedChatFileThatCannotBeMadeGivesNoName) {
    Open();
    // A plain file where the data folder should be makes the folder creation fail, so the file
    // cannot be opened; the error number is logged and "" is returned.
    std::ofstream(scratch_.path() / "not-a-folder") << "x";
    testing_support::ScopedEnvironment data_home("XDG_DATA_HOME",
                                                 (scratch_.path() / "not-a-folder").c_str());
    EXPECT_EQ(table_->GetPreviousChat(), "");
    EXPECT_TRUE(capture_.Contains("GetPreviousChat - Exception in creating File:" +
                                  (scratch_.path() / "not-a-folder" / "quillory").string() +
                                  "/Table3-12chat.txt: error code:20"));
}

}  // namespace
}  // namespace table_test
