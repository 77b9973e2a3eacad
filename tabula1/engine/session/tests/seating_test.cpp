#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>

#include "platform/qtkit/manual_hand_over.h"
#include "tabula1/engine/game/chat_c.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"
#include "wirelink/protocol/message_type.h"

namespace table_test {
namespace {

// A table session as the table control drives it: seated or watching, over the fake channel.
class SeatingTest : public SessionTest<TableC> {
  protected:
    // The table control opens a table with the user seated at North; 400 then says where.
    void OpenSeated() {
        Open();
        table_->SetKibitzMode(engine::KibitzSeated);
        table_->SetMyDirection(North);
    }
    // Runs the notices, then forgets what was sent and shown.
    void Given(std::initializer_list<ByteBuilder> notices) {
        for (const ByteBuilder& notice : notices) {
            Receive(notice);
        }
        sent_.clear();
        gui_.calls.clear();
    }
    std::string PartnerOf(int direction) {
        Player* player = table_->GetPlayer(direction);
        return player != nullptr ? player->GetPartnerName() : "<none>";
    }
    // The session hands itself to this owner when a notice ended it.
    void OwnTheSession() {
        session_ = table_.release();
        session_->SetEndedHandler([this](TableC* done) {
            ++ended_;
            window_.Post([done] { delete done; });
        });
    }
    void Deliver(const ByteBuilder& notice) {
        const Bytes& bytes = notice.bytes();
        session_->OnReceive("server", bytes.data(), bytes.size());
    }

    qtkit::ManualHandOver window_;
    TableC* session_ = nullptr;
    int ended_ = 0;
};

TEST_F(SeatingTest, RequestsAreBuiltByteByByte) {
    Open("a-name-of-13+");
    table_->SetMyDirection(West);
    ExpectRequests(
        *table_, sent_,
        {
            {"303", [](TableC& t) { return t.JoinAsPlayerReq(South, "bob"); },
             Request(303, 193).Text(41, "bob").I32(54, South)},
            {"306",
             [](TableC& t) { return t.JoinAsKibitzerReq(engine::KibitzAll, true, false, true); },
             Request(306, 61).U8(54, 1).I32(55, engine::KibitzAll).U8(60, 1)},
            {"312 with a name filling its field",
             [](TableC& t) { return t.Sit("a-name-of-13+", East); },
             Request(312, 62).Text(41, "a-name-of-13+").I32(54, East)},
            {"304", [](TableC& t) { return t.LeaveTableReq(false); },
             Request(304, 62).Text(41, "a-name-of-13+").I32(54, South).U8(59, 1)},
            {"305 leaving for good",
             [](TableC& t) { return t.LeaveKibitzingReq(false, East, true); },
             Request(305, 62).Text(41, "a-name-of-13+").I32(54, -1).U8(59, 1)},
            {"305 to take a seat", [](TableC& t) { return t.LeaveKibitzingReq(true, East, false); },
             Request(305, 62).Text(41, "a-name-of-13+").I32(54, East).U8(58, 1)},
            {"309", [](TableC& t) { return t.SkipHandReq(2); }, Request(309, 45).I32(41, 2)},
            {"310", [](TableC& t) { return t.EjectPlayerReq(South); }, Request(310, 45).I32(41, 2)},
            {"311", [](TableC& t) { return t.ChangeKibitzModeReq(engine::KibitzEast, true); },
             Request(311, 46).I32(41, engine::KibitzEast).U8(45, 1)},
            {"314", [](TableC& t) { return t.GetPlayerPicture("bob", North); },
             Request(314, 63).Text(41, "bob").I32(54, North)},
        });
    EXPECT_EQ(table_->GetMyDirection(), South);
}

TEST_F(SeatingTest, RequestsBeforeInitAreRefused) {
    ExpectRefused(
        *table_, capture_,
        {
            {"JoinAsPlayerReq - Session not initialized.",
             [](TableC& t) { return t.JoinAsPlayerReq(East, "ann"); }},
            {"JoinAsKibitzerReq - Session not initialized.",
             [](TableC& t) { return t.JoinAsKibitzerReq(engine::KibitzAll, false, false, false); }},
            {"LeaveTableReq - Session not initialized.",
             [](TableC& t) { return t.LeaveTableReq(true); }},
            {"LeaveKibitzingReq - Session not initialized.",
             [](TableC& t) { return t.LeaveKibitzingReq(false, -1, true); }},
            {"EjectPlayerReq - Session not initialized.",
             [](TableC& t) { return t.EjectPlayerReq(1); }},
            {"SkipHandReq - Session not initialized.", [](TableC& t) { return t.SkipHandReq(0); }},
            {"ChangeKibitzModeReq - Session not initialized.",
             [](TableC& t) { return t.ChangeKibitzModeReq(engine::KibitzSouth, false); }},
            {"AskJoinTable - Session not initialized.",
             [](TableC& t) { return t.AnswerJoinRequest("bob", East, true); }},
        });
    EXPECT_EQ(table_->Sit("ann", East), 0u);
    EXPECT_TRUE(sent_.empty());
    // The seat asked for is kept without a channel.
    EXPECT_EQ(table_->GetMyDirection(), East);
}

// The user sits at North; the table information seats a partner, two more players sit down and
// the full table asks for its deal. A fourth player joining a deal in play starts nothing.
TEST_F(SeatingTest, SeatsFillUntilTheDealIsAsked) {
    OpenSeated();
    Receive(TableInfo({"ann", "bob"}));
    EXPECT_EQ(SentTypes(),
              (std::vector<int32_t>{FuncTableS_GetPlayerPicture, FuncTableS_GetMyFullPlayer,
                                    FuncTableS_GetPlayerPicture, FuncGame_GetBoard}));
    sent_.clear();
    gui_.calls.clear();

    EXPECT_EQ(Receive(SeatedNotice("cat", South)), 0u);
    EXPECT_EQ(PartnerOf(North), "cat");
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(314, 63).Text(41, "cat").I32(54, South).bytes()}));
    EXPECT_EQ(Receive(SeatedNotice("dan", West)), 0u);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_GetPlayerPicture,
                                                 FuncTableS_GetPlayerPicture, FuncGame_GetBoard}));
    EXPECT_EQ(gui_.Shown(),
              (Lines{"AddPlayerToMyTable(cat,South)", "AddPlayerToMyTable(dan,West)"}));
    EXPECT_TRUE(table_->IsTableFull());

    Receive(game_test::BoardMessage());
    Receive(Notice(408, 49).I32(41, West));
    sent_.clear();
    EXPECT_EQ(Receive(SeatedNotice("eve", West)), 0u);
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_GetPlayerPicture});
}

// A player record copies its kibitz mode, whatever the server put there: a player whose mode is
// none of the seven still sits, and the full table asks for its deal.
TEST_F(SeatingTest, APlayerOfAnUnknownKibitzModeSits) {
    OpenSeated();
    Given({TableInfo({"ann", "bob", "cat"})});
    EXPECT_EQ(Receive(SeatedNotice("dan", West).I32(41 + 44 + 448, 9)), 0u);
    ASSERT_NE(table_->GetPlayer(West), nullptr);
    EXPECT_EQ(table_->GetPlayerName(West), "dan");
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_GetPlayerPicture, FuncGame_GetBoard}));
}

TEST_F(SeatingTest, SeatNoticesForTakenOrMissingSeatsChangeNothing) {
    OpenSeated();
    Given({TableInfo({"ann", "bob"})});
    EXPECT_EQ(Receive(SeatedNotice("zed", East)), engine::kSeatTaken);
    EXPECT_TRUE(capture_.Contains(
        "PlayerSeated - Seat already taken, direction: East, Player: zed not seated"));
    EXPECT_EQ(table_->GetPlayerName(East), "bob");
    EXPECT_EQ(Receive(Notice(408, 49).I32(41, South)), engine::kSeatTaken);
    EXPECT_TRUE(capture_.Contains("PlayerLeft - Seat in direction: South, is not taken"));
    EXPECT_TRUE(gui_.Shown().empty());
    EXPECT_TRUE(sent_.empty());
    // A direction outside the seats seats nobody and finds nobody to leave.
    EXPECT_EQ(Receive(SeatedNotice("zed", 4)), engine::kInvalidDirection);
    EXPECT_EQ(Receive(SeatedNotice("ann", 4)), engine::kInvalidDirection);
    EXPECT_EQ(table_->GetMyDirection(), North);
    EXPECT_EQ(Receive(Notice(408, 49).I32(41, -1)), engine::kSeatTaken);
    EXPECT_TRUE(capture_.Contains("PlayerLeft - Seat in direction: Illegal, is not taken"));
    EXPECT_TRUE(gui_.Shown().empty());
    EXPECT_TRUE(sent_.empty());
}

// The user's own 406 takes the seat and asks for the table again; a money table refreshes its
// leave dialog and start timer.
TEST_F(SeatingTest, OwnSeatIsTakenByRefreshing) {
    Open();
    table_->SetMoneyPlay(true);
    table_->JoinAsPlayerReq(East, "ann");
    sent_.clear();
    EXPECT_EQ(Receive(SeatedNotice("ann", West, 45)), 0u);
    EXPECT_EQ(table_->GetKibitzMode(), engine::KibitzSeated);
    EXPECT_EQ(table_->GetMyDirection(), West);
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(300, 55).Text(41, "ann").U8(54, 1).bytes()}));
    EXPECT_EQ(gui_.Shown(), (Lines{"RefreshLeaveDlg4Money()", "SetNewStartGameTimer(45)"}));
}

// A count in a player's block that runs past it reads the names that fit: the table
// information, a seated player and the own record are each taken.
TEST_F(SeatingTest, BlocksCountingNamesPastTheirEndKeepWhatFits) {
    OpenSeated();
    EXPECT_EQ(Receive(TableInfo({"ann", "bob"}).I32(122 + 512 + 496, 2)), 0u);
    EXPECT_EQ(table_->GetPlayerName(East), "bob");
    table_->SetMoneyPlay(true);
    gui_.calls.clear();
    EXPECT_EQ(Receive(SeatedNotice("cat", South, 45).I32(41 + 496, 1)), 0u);
    EXPECT_EQ(table_->GetPlayerName(South), "cat");
    EXPECT_EQ(gui_.Shown(), (Lines{"AddPlayerToMyTable(cat,South)", "RefreshLeaveDlg4Money()",
                                   "SetNewStartGameTimer(45)"}));
    ByteBuilder own_record = Notice(401, 508 + 14);
    WriteFullPlayer(own_record, 0, "ann", 5);
    own_record.Text(508, "pal");
    EXPECT_EQ(Receive(own_record), 0u);
    ASSERT_NE(table_->GetMyPlayer(), nullptr);
    EXPECT_EQ(table_->GetMyPlayer()->GetFriends(), Lines{"pal"});
}

// A seat outside 0 to 3 seats nobody, and a money table still takes the notice's start timer.
TEST_F(SeatingTest, SeatedNoticeForNoSeatStillSetsTheMoneyTimer) {
    Open();
    table_->SetMoneyPlay(true);
    EXPECT_EQ(Receive(SeatedNotice("zed", 7, 45)), engine::kInvalidDirection);
    EXPECT_EQ(gui_.Shown(), (Lines{"RefreshLeaveDlg4Money()", "SetNewStartGameTimer(45)"}));
    EXPECT_TRUE(sent_.empty());
}

// After LeaveTableReq(false) the user's own departure only empties the seat; the next one ends
// the session, which is handed to its owner after the notice.
TEST_F(SeatingTest, OwnLeaveWithoutTerminateKeepsTheSessionOnce) {
    OpenSeated();
    Given({TableInfo({"bob", "", "ann"})});
    ASSERT_EQ(table_->LeaveTableReq(false), 0u);
    OwnTheSession();
    Deliver(Notice(408, 49).I32(41, South));
    EXPECT_FALSE(session_->IsTerminated());
    EXPECT_EQ(session_->GetPlayer(South), nullptr);
    EXPECT_EQ(gui_.Shown(), (Lines{"PlayerLeftTable(3-12,South,0)"}));

    Deliver(TableInfo({"bob", "", "ann"}));
    Deliver(Notice(408, 49).I32(41, South));
    EXPECT_EQ(ended_, 1);
    window_.RunAll();
}

TEST_F(SeatingTest, OwnLeaveEndsTheSessionWhenAskedOrDisconnected) {
    struct Case {
        const char* what;
        bool leave_request;
        int32_t reason;
    };
    for (const Case& c : {Case{"terminate on leave", true, engine::LeftTable},
                          Case{"disconnected", false, engine::LeftDisconnected}}) {
        SCOPED_TRACE(c.what);
        Renew();
        ended_ = 0;
        OpenSeated();
        Given({TableInfo({"ann", "bob"})});
        if (c.leave_request) {
            table_->LeaveTableReq(true);
        }
        OwnTheSession();
        Deliver(Notice(408, 49).I32(41, North).I32(45, c.reason));
        EXPECT_EQ(ended_, 1);
        EXPECT_EQ(capture_.Texts().back(), "OnReceive - delete this ");
        window_.RunAll();
    }
}

// Moving between a seat and watching leaves the old place only on the way to the new one: while
// the move is under way a loss of the connection is not reported, once the server gave the user
// the new place it is again.
TEST_F(SeatingTest, LossAfterMovingBetweenSeatAndWatchingIsReported) {
    struct Case {
        const char* what;
        std::vector<ByteBuilder> place;
        std::function<void(TableC&)> leave;
        ByteBuilder new_place;
    };
    const std::vector<Case> cases = {
        {"player becomes kibitzer",
         {TableInfo({"ann", "bob"})},
         [](TableC& t) { t.LeaveTableReq(false); },
         Notice(407, 61).Text(41, "ann").I32(55, engine::KibitzSouth)},
        {"kibitzer takes a seat",
         {TableInfo({"", "bob"}, {"ann"}),
          Notice(407, 61).Text(41, "ann").I32(55, engine::KibitzAll)},
         [](TableC& t) { t.LeaveKibitzingReq(true, West, false); },
         SeatedNotice("ann", West)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        Open();
        for (const ByteBuilder& notice : c.place) {
            Given({notice});
        }
        c.leave(*table_);
        gui_.calls.clear();
        Receive(Notice(801, 41));
        EXPECT_TRUE(gui_.Shown().empty());
        Given({c.new_place});
        Receive(Notice(801, 41));
        EXPECT_EQ(gui_.Shown(), Lines{"SessionLost()"});
    }
}

TEST_F(SeatingTest, PartnerLeavingAndReseating) {
    OpenSeated();
    Given({TableInfo({"ann", "bob", "cat", "dan"})});
    EXPECT_EQ(PartnerOf(North), "cat");
    Receive(Notice(408, 49).I32(41, South).I32(45, engine::LeftEjected));
    EXPECT_EQ(PartnerOf(North), "");
    EXPECT_EQ(table_->GetPlayer(South), nullptr);
    Receive(SeatedNotice("eve", South));
    EXPECT_EQ(PartnerOf(North), "eve");
    EXPECT_EQ(gui_.Shown(),
              (Lines{"PlayerLeftTable(3-12,South,2)", "AddPlayerToMyTable(eve,South)"}));
}

// 400 with the user at East: the user takes East, every seated player's picture is asked for,
// the user's own record after the own picture, then the deal.
TEST_F(SeatingTest, TableInformationSeatsTheUser) {
    OpenSeated();
    EXPECT_EQ(Receive(TableInfo({"bob", "ann", "cat", "dan"}, {"kim", "lou"})), 0u);
    EXPECT_EQ(table_->GetMyDirection(), East);
    ASSERT_NE(table_->GetMyPlayer(), nullptr);
    EXPECT_EQ(table_->GetMyPlayer(), table_->GetPlayer(East));
    EXPECT_EQ(PartnerOf(East), "dan");
    EXPECT_EQ(table_->GetKibitzers(), (Lines{"kim", "lou"}));
    EXPECT_EQ(table_->GetScoringType(), 'M');
    EXPECT_EQ(table_->GetSectionName(), "A");
    ASSERT_EQ(sent_.size(), 6u);
    EXPECT_EQ(sent_[0], Request(314, 63).Text(41, "bob").I32(54, North).bytes());
    EXPECT_EQ(sent_[1], Request(314, 63).Text(41, "ann").I32(54, East).bytes());
    EXPECT_EQ(sent_[2], Request(301, 54).Text(41, "ann").bytes());
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{314, 314, FuncTableS_GetMyFullPlayer, 314, 314,
                                                 FuncGame_GetBoard}));
    EXPECT_EQ(gui_.Shown(), (Lines{"SetDurationLeaveDlg4Money(300)", "ShowTable()"}));
    EXPECT_EQ(table_->GetMyPlayer()->GetPlaying(), 0);
}

// A deal started before the table information came asks for its board once: a second answer
// would take back a card played in between.
TEST_F(SeatingTest, TableInformationWaitsForTheBoardAlreadyAsked) {
    OpenSeated();
    Receive(Notice(411, 41));
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncGame_GetBoard}));
    sent_.clear();
    const GameC* game = table_->GetGame();

    EXPECT_EQ(Receive(TableInfo({"bob", "ann", "cat", "dan"})), 0u);
    EXPECT_THAT(SentTypes(), testing::Not(testing::Contains(FuncGame_GetBoard)));
    EXPECT_EQ(table_->GetGame(), game);
    EXPECT_EQ(table_->GetMyPlayer()->GetPlaying(), 0);
}

TEST_F(SeatingTest, TableInformationWithoutTheUserOnlyAsksForPictures) {
    Open();
    EXPECT_EQ(Receive(TableInfo({"bob", "", "cat"}, {"kim"})), 0u);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{314, 314}));
    EXPECT_EQ(table_->GetMyPlayer(), nullptr);
    EXPECT_EQ(table_->GetGame(), nullptr);
    EXPECT_EQ(gui_.Shown(), (Lines{"SetDurationLeaveDlg4Money(300)", "InitResults()"}));
}

// A seat that refuses its player ends the seat loop: no kibitzers, no game, no table shown.
TEST_F(SeatingTest, RefusedSeatEndsTheTableInformation) {
    OpenSeated();
    Given({TableInfo({"ann", "bob"})});
    EXPECT_EQ(Receive(TableInfo({"ann", "zed", "cat"}, {"kim"})), engine::kSeatTaken);
    EXPECT_EQ(table_->GetPlayerName(East), "bob");
    EXPECT_EQ(table_->GetPlayer(South), nullptr);
    EXPECT_TRUE(table_->GetKibitzers().empty());
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{314, FuncTableS_GetMyFullPlayer}));
    EXPECT_EQ(gui_.Shown(), Lines{"SetDurationLeaveDlg4Money(300)"});
}

TEST_F(SeatingTest, EveryTableInformationSetsTheDummyFlag) {
    Open();
    Receive(Notice(432, 41));
    EXPECT_TRUE(table_->GetDummyInsteadDeclarerFlag());
    Receive(TableInfo({}));
    EXPECT_FALSE(table_->GetDummyInsteadDeclarerFlag());
    Receive(TableInfo({}).U8(kDummyPlays, 1));
    EXPECT_TRUE(table_->GetDummyInsteadDeclarerFlag());
}

// 401 for a kibitzer makes the own record and refreshes, each time; for a seated user it only
// replaces the friend and undesirable lists.
TEST_F(SeatingTest, OwnFullRecord) {
    Open();
    // The whole message is the block: its header lies in the block's header space.
    const auto own_record = [](int32_t friends) {
        ByteBuilder bytes = Notice(401, 508 + 14 * static_cast<size_t>(friends));
        WriteFullPlayer(bytes, 0, "ann", friends);
        for (int32_t index = 0; index < friends; ++index) {
            bytes.Text(508 + 14 * static_cast<size_t>(index), "pal" + std::to_string(index));
        }
        return bytes;
    };
    Receive(own_record(0));
    Player* first = table_->GetMyPlayer();
    ASSERT_NE(first, nullptr);
    Receive(own_record(1));
    EXPECT_NE(table_->GetMyPlayer(), nullptr);
    EXPECT_TRUE(table_->GetMyPlayer()->IsFriend("pal0"));
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_Refresh, FuncTableS_Refresh}));
    EXPECT_EQ(gui_.Shown(), (Lines{"ShowIconPlayerOnTable()", "ShowIconPlayerOnTable()"}));

    table_->SetKibitzMode(engine::KibitzSeated);
    Player* kept = table_->GetMyPlayer();
    sent_.clear();
    Receive(own_record(2));
    Receive(own_record(2));
    EXPECT_EQ(table_->GetMyPlayer(), kept);
    EXPECT_TRUE(kept->IsFriend("PAL1"));
    EXPECT_EQ(kept->GetFriends(), (std::vector<std::string>{"pal0", "pal1"}));
    EXPECT_TRUE(sent_.empty());
}

// A player asking to sit: the window may accept at once or answer later; only one answer to an
// open question is sent.
TEST_F(SeatingTest, JoinQuestionIsAnsweredOnce) {
    OpenSeated();
    Given({TableInfo({"ann"})});
    const ByteBuilder ask =
        Notice(402, 58 + 134 + 3).Text(41, "bob").I32(54, East).U8(58 + 129, 1).I32(58 + 130, 3);
    EXPECT_EQ(Receive(ask), 0u);
    EXPECT_EQ(gui_.Shown(), Lines{"AcceptNewPlayer(bob,East)"});
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(308, 79)
                                             .Text(41, "ann")
                                             .I32(54, North)
                                             .Text(58, "bob")
                                             .I32(71, East)
                                             .bytes()}));
    EXPECT_EQ(table_->AnswerJoinRequest("bob", East, false), 0u);
    EXPECT_EQ(sent_.size(), 1u);

    gui_.accept_new_player = false;
    sent_.clear();
    Receive(ask);
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(table_->AnswerJoinRequest("cat", East, false), 0u);
    EXPECT_TRUE(sent_.empty());
    EXPECT_EQ(table_->AnswerJoinRequest("bob", East, false), 0u);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(TypeOf(sent_[0]), FuncTableS_AskJoinTableRejected);
    EXPECT_EQ(table_->AnswerJoinRequest("bob", East, true), 0u);
    EXPECT_EQ(sent_.size(), 1u);

    // An answer given inside the question is the only one sent.
    gui_.accept_new_player = true;
    gui_.on_accept_new_player = [this] { table_->AnswerJoinRequest("bob", East, false); };
    sent_.clear();
    Receive(ask);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(TypeOf(sent_[0]), FuncTableS_AskJoinTableRejected);
}

// A join request is answered whatever its details hold: details cut short or with a picture
// length that does not fit ask the user with what they hold, and a seat outside 0 to 3, which
// nobody can be given, is refused at once.
TEST_F(SeatingTest, JoinRequestIsAnsweredWhateverItsDetails) {
    OpenSeated();
    Given({TableInfo({"ann"})});
    const ByteBuilder asks[] = {
        Notice(402, 58 + 134 + 3).Text(41, "bob").I32(54, East).I32(58 + 130, 4),
        Notice(402, 58 + 134 + 3).Text(41, "bob").I32(54, East).I32(58 + 130, -1),
        Notice(402, 58 + 100).Text(41, "bob").I32(54, East),
    };
    for (const ByteBuilder& ask : asks) {
        EXPECT_EQ(Receive(ask), 0u);
        EXPECT_EQ(gui_.Shown(), Lines{"AcceptNewPlayer(bob,East)"});
        EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_AskJoinTableAccepted});
        sent_.clear();
        gui_.calls.clear();
    }
    EXPECT_EQ(Receive(Notice(402, 200).Text(41, "bob").I32(54, 4)), 0u);
    EXPECT_TRUE(gui_.Shown().empty());
    EXPECT_EQ(
        sent_,
        (std::vector<Bytes>{
            Request(307, 79).Text(41, "ann").I32(54, North).Text(58, "bob").I32(71, 4).bytes()}));
}

TEST_F(SeatingTest, KibitzersComeAndGo) {
    OpenSeated();
    Given({TableInfo({"ann"}, {"kim", "lou"})});
    Receive(Notice(407, 61).Text(41, "max").I32(55, engine::KibitzAll).U8(59, 1));
    EXPECT_EQ(table_->GetKibitzers(), (Lines{"kim", "lou", "max"}));
    Receive(Notice(409, 58).Text(41, "lou").U8(55, 1));
    EXPECT_EQ(table_->GetKibitzers(), (Lines{"kim", "max"}));
    EXPECT_EQ(gui_.Shown(), (Lines{"AddKibitzerToMyTable(max,5,true,false)",
                                   "KibitzerLeftTable(lou,false,true,false,false)"}));
    EXPECT_TRUE(sent_.empty());

    Receive(Notice(407, 61).Text(41, "ann").I32(55, engine::KibitzSouth));
    EXPECT_EQ(table_->GetKibitzMode(), engine::KibitzSouth);
    EXPECT_EQ(sent_, (std::vector<Bytes>{Request(301, 54).Text(41, "ann").bytes()}));
    // The own record keeps the kibitz mode the server gave it.
    ByteBuilder own_record = Notice(401, 508);
    WriteFullPlayer(own_record, 0, "ann", 0);
    Receive(own_record.I32(44 + 448, engine::KibitzAll));
    ASSERT_NE(table_->GetMyPlayer(), nullptr);
    EXPECT_EQ(table_->GetMyPlayer()->GetKibitzMode(), engine::KibitzAll);
    EXPECT_EQ(table_->GetKibitzMode(), engine::KibitzSouth);
}

// Notices that end the table: each tells the window, then the session hands itself over.
TEST_F(SeatingTest, NoticesThatEndTheTable) {
    struct Case {
        const char* what;
        ByteBuilder notice;
        Lines shown;
    };
    const std::vector<Case> cases = {
        {"404",
         Notice(404, 79).Text(41, "bob").I32(54, East).I32(75, engine::RejectedByPlayer),
         {"JoinRejected(bob,East,1)"}},
        {"410", Notice(410, 41), {"JoinRejected(,North,3)"}},
        {"409 own end of stay",
         Notice(409, 58).Text(41, "ann").U8(54, 1),
         {"KibitzerLeftTable(ann,true,false,false,false)"}},
        {"406 seat taken", Notice(406, 562, engine::kSeatTaken), {"SeatTaken()"}},
        {"402 seat taken", Notice(402, 200, engine::kSeatTaken), {"SeatTaken()"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        ended_ = 0;
        gui_.calls.clear();
        Open();
        OwnTheSession();
        Deliver(c.notice);
        EXPECT_EQ(gui_.Shown(), c.shown);
        EXPECT_EQ(ended_, 1);
        window_.RunAll();
    }
}

// The window's reaction inside a game session's handler ends the table or starts a new deal:
// the game session that handles the notice lives until that notice is done.
TEST_F(SeatingTest, GameSessionOutlivesItsHandlerWhenTheWindowReplacesIt) {
    struct Case {
        const char* what;
        ByteBuilder nested;
        bool terminated;
    };
    const std::vector<Case> cases = {
        {"410 in a nested loop", Notice(410, 41), true},
        {"411 in a nested loop", Notice(411, 41), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Renew();
        OpenSeated();
        Given({TableInfo({"ann", "bob", "cat", "dan"})});
        GameC* first = table_->GetGame();
        ASSERT_NE(first, nullptr);
        gui_.on_start_game = [this, &c] {
            gui_.on_start_game = nullptr;
            Receive(c.nested);
        };
        Receive(game_test::BoardMessage());
        EXPECT_TRUE(capture_.Contains("Started the game (dealer: North"));
        EXPECT_EQ(table_->IsTerminated(), c.terminated);
        EXPECT_EQ(table_->GetGame() == nullptr, c.terminated);
        EXPECT_NE(table_->GetGame(), first);
    }
}

TEST_F(SeatingTest, FailedNoticesAreWorded) {
    Open();
    struct Case {
        ByteBuilder notice;
        const char* shown;
    };
    const std::vector<Case> cases = {
        {Notice(406, 562, 5), "ErrorMsg(Error in sit)"},
        {Notice(407, 61, engine::kPlayerExcluded), "PlayerExcludedFromTable()"},
        {Notice(407, 61, 5), "ErrorMsg(Error in kibitz)"},
        {Notice(408, 49, engine::kPlayerDoesNotExist), "PlayerNotExist()"},
        {Notice(409, 58, 5), "ErrorMsg(Error in leave table)"},
    };
    for (const Case& c : cases) {
        gui_.calls.clear();
        Receive(c.notice);
        EXPECT_EQ(gui_.Shown(), Lines{c.shown});
    }
    EXPECT_FALSE(table_->IsTerminated());
}

// The table control gives the chat session the table's own channel and the own record, which
// the chat keeps when the session replaces its own (a watcher's second 401).
TEST_F(SeatingTest, ChatSendsOnTheTablesChannel) {
    Open();
    ByteBuilder own_record = Notice(401, 508);
    WriteFullPlayer(own_record, 0, "ann", 0);
    Given({own_record});
    ChatC chat("ann", &gui_, log_, table_->GetComm());
    chat.SetPlayer(table_->SharedMyPlayer());
    Given({own_record});
    EXPECT_EQ(chat.SendChatMessage("hi", "Table3-12", ""), 0u);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(TypeOf(sent_[0]), FuncChat_Message);
    EXPECT_EQ(sent_[0].size(), 98u);
}

}  // namespace
}  // namespace table_test
