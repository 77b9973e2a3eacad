#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "controls/testing/event_log.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/models/replay_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Answers every run with `answer`; `during` runs inside the dialog's loop.
class FakeDetailsDialogs : public dialogs::PlayerDetailsDialogs {
  public:
    std::vector<dialogs::PlayerDetails> runs;
    dialogs::PlayerDetailsAnswer answer;
    std::function<void()> during;
    int closed = 0;

    dialogs::PlayerDetailsAnswer Run(const dialogs::PlayerDetails& details) override {
        runs.push_back(details);
        if (during) {
            auto run = std::move(during);
            run();
        }
        return answer;
    }
    void Close() override { ++closed; }
};

struct DetailsHolder {
    FakeDetailsDialogs details_;
};

// A table with the fake details dialog among its dialogs and a log of its events.
class PlayersTest : protected DetailsHolder, public DealFixture {
  protected:
    PlayersTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.player_details = &details_;
        dialogs.replay = &replays_;
        table_->OnInitTable(view_, dialogs);
    }

    std::vector<std::string> Events() { return events_.Take(); }
    bool ChatHas(const std::string& text) {
        return testing::Value(view_.Items(table::kChatList),
                              testing::Contains("\t***   " + text + "   ***"));
    }
    void Ask(const std::string& name, Direction direction) {
        Deliver(table_test::Notice(402, 58 + 134)
                    .Text(41, name)
                    .I32(54, direction)
                    .Text(58 + 79, "Bob Smith"));
    }

    controls_test::EventLog events_{
        static_cast<ITabula2*>(table_.get()),
        DIID__ITabula2Events,
        {tabula1_events::kOnLeaveTable, tabula1_events::kOnRequestToExit,
         tabula1_events::kOnRequestToJoinTable}};
};

// Two refusals give one box and one OnLeaveTable; the second one, arriving inside the first
// box's loop, finds the table ending, and nothing reaches the chat meanwhile.
TEST_F(PlayersTest, RefusalsEndTheTableOnce) {
    Sit(South);
    view_.during_box = [this] {
        EXPECT_EQ(table_->core().ChatSession(), nullptr);
        Deliver(table_test::Notice(FuncTableC_KibitzingNotAllowed, 41));
        table_->SeatTaken();
    };
    Deliver(table_test::Notice(FuncTableC_KibitzingNotAllowed, 41));
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(,Kibitzing this table is not allowed)"));
    EXPECT_THAT(Events(), ElementsAre("1()"));
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_THAT(SentTypes(), testing::Contains(FuncTableS_LeaveTableReq));
    hand_over_.RunAll();

    table_->JoinRejected("bob", North, engine::RejectedByPlayer);
    EXPECT_EQ(Boxes().size(), 1u);
}

TEST_F(PlayersTest, JoinRejectedShowsItsTextWithAnEmptyCaption) {
    Sit(South);
    table_->JoinRejected("bob", static_cast<Direction>(77), engine::RejectedByPlayer);
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(,bob  is sorry but can not play with you)"));
    EXPECT_THAT(Events(), ElementsAre("1()"));
}

// Leave pressed inside the seat-taken box does nothing: one box, one leave request.
TEST_F(PlayersTest, LeaveDuringASeatTakenBoxRunsOnce) {
    Sit(South);
    sent_.clear();
    view_.during_box = [this] { table_->OnCommand(table::kLeave, 0); };
    table_->SeatTaken();
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(Quillory,Seat taken)"));
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_LeaveTableReq});
    EXPECT_THAT(Events(), ElementsAre("1()"));
}

TEST_F(PlayersTest, LeaveAndExitRaisesOnLeaveTableBeforeOnRequestToExit) {
    Sit(South, table::kMoneyRoom);
    table_->OnCommand(table::kLeave, 0);
    EXPECT_THAT(Events(), ElementsAre("1()", "3()"));
    EXPECT_TRUE(table_->IsExiting());
    EXPECT_TRUE(Armed(table::kLeaveFallbackTimer));
    Fire(table::kLeaveFallbackTimer);
    EXPECT_TRUE(Events().empty());
    // A seat taken afterwards at a money table runs the path no more.
    table_->SeatTaken();
    EXPECT_TRUE(Boxes().empty());
}

// No leaves everything as it was; Yes sends the leave and waits for the server, which never
// answers: timer 40 ends the table, the session kept until the next table.
TEST_F(PlayersTest, LeaveButtonAsksThenFallsBackWhenTheServerNeverConfirms) {
    Sit(South);
    sent_.clear();
    view_.answers = {table::TableView::kNo, table::TableView::kYes};
    table_->OnCommand(table::kLeave, 0);
    EXPECT_FALSE(table_->IsExiting());
    EXPECT_TRUE(sent_.empty());
    EXPECT_NE(table_->core().Session(), nullptr);

    table_->OnCommand(table::kLeave, 0);
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(Quillory,Are you sure you want to leave this "
                                     "table?)",
                                     "MessageBox(Quillory,Are you sure you want to leave this "
                                     "table?)"));
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_LeaveTableReq});
    EXPECT_EQ(view_.timers[table::kLeaveFallbackTimer], 10000);
    EXPECT_TRUE(Events().empty());
    Fire(table::kLeaveFallbackTimer);
    EXPECT_THAT(Events(), ElementsAre("1()"));
    EXPECT_NE(table_->core().Session(), nullptr);
    table_->OnCommand(table::kLeave, 0);
    EXPECT_EQ(Boxes().size(), 2u);
}

TEST_F(PlayersTest, SessionLostIsReportedOnce) {
    Sit(South);
    Deliver(table_test::Notice(801, 41));
    table_->core().gui()->SessionLost();
    ASSERT_EQ(Boxes().size(), 1u);
    EXPECT_NE(Boxes()[0].find("internet connection.\n Please check"), std::string::npos);
    EXPECT_THAT(Events(), ElementsAre("1()"));
    EXPECT_EQ(table_->core().Session(), nullptr);
    hand_over_.RunAll();
}

// The own seat taken away ends the table; a notice inside the ejected box finds it ending.
TEST_F(PlayersTest, OwnSeatGoneEndsTheTableAndAForgottenSessionIsFreed) {
    Sit(South);
    view_.during_box = [this] { table_->KibitzingNotAllowed(); };
    table_->core().Session()->LeaveTableReq(false);
    Deliver(table_test::Notice(408, 49).I32(41, South).I32(45, engine::LeftEjected));
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(Quillory,You were ejected from the table !)"));
    EXPECT_THAT(Events(), ElementsAre("1()"));
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_FALSE(view_.controls[table::kChatEdit].enabled);
    hand_over_.RunAll();
}

TEST_F(PlayersTest, OthersLeavingPostTheirNoticeAndMayBlockTheChat) {
    Sit(South, 0, Game::kBridge, East);
    table_->PlayerLeftTable("3-12", West, engine::LeftTable);
    EXPECT_TRUE(ChatHas("Player eve has left the table"));
    EXPECT_TRUE(ChatHas("Chat to the table is now blocked because you have no opponents."));
    EXPECT_TRUE(Events().empty());
    // Another table's notice is not ours to announce.
    table_->PlayerLeftTable("other", North, engine::LeftTable);
    EXPECT_FALSE(ChatHas("Player bob has left the table"));
}

// The dummy's declarer leaving: timer 80 after 500 ms, 45 s at a money table, none at a money
// table in a tournament room.
TEST_F(PlayersTest, DeclarerGoneStartsTheDummysTimer) {
    struct Case {
        int16_t flags;
        int delay;
    };
    const Case cases[] = {
        {0, 500}, {table::kMoneyRoom, 45000}, {table::kMoneyRoom | table::kTournamentRoom, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        Sit(South, c.flags);
        BidOneSpadeByNorth();
        table_->PlayerLeftTable("3-12", North, engine::LeftDisconnected);
        if (c.delay > 0) {
            EXPECT_EQ(view_.timers[table::kDeclarerGoneTimer], c.delay);
        } else {
            EXPECT_FALSE(Armed(table::kDeclarerGoneTimer));
        }
        view_.KillTimer(table::kDeclarerGoneTimer);
        hand_over_.RunAll();
    }
}

// A kibitzer watching the dummy sees the Sit button where the declarer sat, and keeps an offered
// one when he moves on to watch the declarer. Spades has no dummy: there only the seat watched
// counts, though the first bettor North has his partner as the game's dummy.
TEST_F(PlayersTest, TheDummysWatcherIsOfferedTheDeclarersSeat) {
    for (const Game game : {Game::kBridge, Game::kSpades}) {
        SCOPED_TRACE(game == Game::kBridge ? "bridge" : "spades");
        const bool bridge = game == Game::kBridge;
        const auto deal = [&] {
            Watch(engine::KibitzSouth, 0, game);
            if (bridge) {
                BidOneSpadeByNorth();
                return;
            }
            Receive(game_test::BoardMessage());
            for (const Direction bettor : {North, East, South, West}) {
                Receive(game_test::BidMessage(bettor, engine::kStrainSpades, 3));
            }
        };
        const auto sit_shown = [this](Direction seat) {
            return view_.controls[table::kSit[table_->core().seat_map().PositionOf(seat)]].shown;
        };
        deal();
        table_->PlayerLeftTable("3-12", North, engine::LeftTable);
        EXPECT_EQ(sit_shown(North), bridge);

        deal();
        table_->PlayerLeftTable("3-12", South, engine::LeftTable);
        ASSERT_TRUE(sit_shown(South));
        table_->ChangeKibitzMode(engine::KibitzNorth, false, engine::kNoSeat, true);
        EXPECT_EQ(sit_shown(South), bridge);
    }
}

// A watcher who has asked to sit goes by his own record, which plays: the player he watched
// leaving offers him no seat.
TEST_F(PlayersTest, AWatcherWhoAskedToSitIsOfferedNoSeat) {
    Watch(engine::KibitzNorth);
    table_->ChangeKibitzMode(engine::KibitzSeated, false, East, true);
    table_->PlayerLeftTable("3-12", North, engine::LeftTable);
    EXPECT_FALSE(view_.controls[table::kSit[table_->core().seat_map().PositionOf(North)]].shown);
}

// The tournament director who came to watch is known from table to table until he leaves: his
// going from the next table is announced as his, and a money room lists him alone among the
// kibitzers. Coming to watch as anyone else ends it.
TEST_F(PlayersTest, TheDirectorIsKnownFromTableToTableUntilHeLeaves) {
    const auto next_table = [this](std::vector<std::string> kibitzers) {
        OpenTable(table::kMoneyRoom, Game::kBridge);
        table_->core().Session()->SetMyDirection(South);
        SendOwnRecord(engine::KibitzSeated);
        Deliver(table_test::TableInfo(Names(South), kibitzers));
        Deliver(table_test::Notice(411, 41));
    };
    Sit(South, table::kMoneyRoom);
    table_->AddKibitzerToMyTable("td", engine::KibitzAll, true, false);
    next_table({"zoe", "td"});
    EXPECT_THAT(view_.Items(table::kKibitzerList), ElementsAre("td"));
    table_->KibitzerLeftTable("td", true, false, false, false);
    EXPECT_TRUE(ChatHas("Tournament Director td left table"));

    Sit(South);
    table_->AddKibitzerToMyTable("td", engine::KibitzAll, true, false);
    table_->AddKibitzerToMyTable("td", engine::KibitzAll, false, false);
    next_table({"zoe", "td"});
    EXPECT_THAT(view_.Items(table::kKibitzerList), IsEmpty());
}

// A substitute giving the seat back to its returning player is thanked.
TEST_F(PlayersTest, TheSubstituteIsThanked) {
    Sit(South, table::kTournamentRoom);
    table_->core().gui()->InformChangeMode();
    EXPECT_THAT(notice_.texts,
                ElementsAre("Thank you for substituting - the disconnected player has returned "
                            "and has been reseated with his partner."));
}

TEST_F(PlayersTest, ModeSwitchesSendTheirRequestsInOrder) {
    Sit(South);
    sent_.clear();
    table_->ChangeKibitzMode(engine::KibitzNorth, false, engine::kNoSeat, true);
    EXPECT_EQ(SentTypes(),
              (std::vector<int32_t>{FuncTableS_LeaveTableReq, FuncTableS_JoinAsKibitzerReq}));
    EXPECT_TRUE(table_->core().parts().leaving.ending().mode_switch_pending());
    // Losing the seat now is the switch, not leaving the table.
    table_->PlayerLeftTable("3-12", South, engine::LeftTable);
    EXPECT_TRUE(Events().empty());
    EXPECT_NE(table_->core().Session(), nullptr);
    EXPECT_FALSE(table_->core().parts().leaving.ending().mode_switch_pending());

    for (const bool approval : {true, false}) {
        SCOPED_TRACE(approval);
        Watch(engine::KibitzNorth);
        sent_.clear();
        table_->ChangeKibitzMode(engine::KibitzSeated, false, East, approval);
        EXPECT_EQ(SentTypes(),
                  approval ? (std::vector<int32_t>{FuncTableS_LeaveKibitzingReq,
                                                   FuncTableS_JoinAsPlayerReq})
                           : (std::vector<int32_t>{FuncTableS_LeaveKibitzingReq, FuncTableS_Sit}));
        EXPECT_EQ(ChatHas("Waiting for seating approval"), approval);
        EXPECT_EQ(Events(), approval ? std::vector<std::string>{"6(3-12,1,0,0,0)"}
                                     : std::vector<std::string>{});
        EXPECT_EQ(table_->core().Session()->GetMyPlayer()->GetKibitzMode(), engine::KibitzSeated);
        hand_over_.RunAll();
    }
}

// The question runs after the notice; its answer goes out through the session, and an answer
// after the table ended sends nothing.
TEST_F(PlayersTest, AcceptQuestionIsAnsweredThroughTheSession) {
    for (const bool accept : {true, false}) {
        SCOPED_TRACE(accept);
        Sit(North);
        sent_.clear();
        details_.runs.clear();
        details_.answer.accepted = accept;
        Ask("bob", East);
        EXPECT_TRUE(details_.runs.empty());
        EXPECT_TRUE(sent_.empty());
        hand_over_.RunAll();
        ASSERT_EQ(details_.runs.size(), 1u);
        EXPECT_TRUE(details_.runs[0].accept_mode);
        EXPECT_EQ(details_.runs[0].direction, East);
        EXPECT_EQ(details_.runs[0].full_name, "Bob Smith");
        EXPECT_EQ(SentTypes(), std::vector<int32_t>{accept ? FuncTableS_AskJoinTableAccepted
                                                           : FuncTableS_AskJoinTableRejected});
    }

    Sit(North);
    details_.runs.clear();
    Ask("bob", East);
    table_->SeatTaken();
    sent_.clear();
    hand_over_.RunAll();
    EXPECT_TRUE(details_.runs.empty());
    EXPECT_TRUE(sent_.empty());

    // Ended inside the dialog: nothing is sent either.
    Sit(North);
    details_.answer.accepted = true;
    details_.during = [this] { table_->SeatTaken(); };
    Ask("bob", East);
    sent_.clear();
    hand_over_.RunAll();
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_LeaveTableReq});
}

TEST_F(PlayersTest, AMoneyTableOrAnAutoAcceptIsAcceptedWithoutTheDialog) {
    Sit(North, table::kMoneyRoom);
    sent_.clear();
    Ask("bob", East);
    hand_over_.RunAll();
    EXPECT_TRUE(details_.runs.empty());
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_AskJoinTableAccepted});
}

// The mark is sent only when it changed; one's own picture is view-only.
TEST_F(PlayersTest, PictureClicksShowDetailsAndSendAChangedMarkOnly) {
    Sit(South);
    sent_.clear();
    details_.answer.mark = dialogs::PlayerDetailsAnswer::Mark::kFriend;
    table_->OnClickPictureLeft(0, 0);
    ASSERT_EQ(details_.runs.size(), 1u);
    EXPECT_EQ(details_.runs[0].user_name, "eve");
    EXPECT_FALSE(details_.runs[0].is_friend);
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_AddFriend});

    table_->OnClickPictureLeft(0, 0);
    EXPECT_TRUE(details_.runs[1].is_friend);
    EXPECT_EQ(sent_.size(), 1u);

    details_.answer.mark = dialogs::PlayerDetailsAnswer::Mark::kNeutral;
    table_->OnClickPictureBottom(0, 0);
    EXPECT_TRUE(details_.runs[2].is_me);
    EXPECT_EQ(sent_.size(), 1u);

    // A notice ending the table while the dialog is open: nothing more is sent.
    details_.during = [this] { Deliver(table_test::Notice(FuncTableC_KibitzingNotAllowed, 41)); };
    table_->OnClickPictureLeft(0, 0);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_AddFriend, FuncTableS_LeaveTableReq}));
    hand_over_.RunAll();
    // Nothing shows once the table ended.
    table_->OnClickPictureLeft(0, 0);
    EXPECT_EQ(details_.runs.size(), 4u);
}

// A friend kept lower-cased is found under a capitalised name, also after a repeated 401: the
// dialog starts on the mark and keeping it sends nothing.
TEST_F(PlayersTest, AFriendWithCapitalsIsFoundAfterARepeated401) {
    OpenTable(0, Game::kBridge);
    table_->core().Session()->SetMyDirection(South);
    const auto own_record = [] {
        ByteBuilder own = table_test::Notice(401, 508 + 14);
        table_test::WriteFullPlayer(own, 0, "ann", 1);
        own.Text(508, "Eve");
        return own;
    };
    Deliver(own_record());
    table_->core().Session()->GetMyPlayer()->GetKibitzMode() = engine::KibitzSeated;
    Deliver(table_test::TableInfo({"bob", "cat", "ann", "Eve"}));
    Deliver(own_record());
    EXPECT_EQ(table_->core().Session()->GetMyPlayer()->GetFriends(),
              std::vector<std::string>{"eve"});
    sent_.clear();
    details_.answer.mark = dialogs::PlayerDetailsAnswer::Mark::kFriend;
    table_->OnClickPictureLeft(0, 0);
    ASSERT_EQ(details_.runs.size(), 1u);
    EXPECT_EQ(details_.runs[0].user_name, "Eve");
    EXPECT_TRUE(details_.runs[0].is_friend);
    EXPECT_TRUE(sent_.empty());
    details_.answer.mark = dialogs::PlayerDetailsAnswer::Mark::kNeutral;
    table_->OnClickPictureLeft(0, 0);
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_AddFriend});
}

// Leave at the start of board 2 with the bidding box up: no timer that ends the table runs
// then, and the question is asked; No keeps the table, the box and the turn.
TEST_F(PlayersTest, LeaveWithTheBiddingBoxUpOnTheNextBoardAsks) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BoardMessage(2, 702),
                game_test::BidMessage(East, 0, 0, false, "", 702)});
    Fire(table::kYourTurnTimer);
    ASSERT_TRUE(bid_box_.shown);
    for (const int timer :
         {table::kLeaveFallbackTimer, table::kMoneyCloseTimer, table::kMoneyAnswerTimer,
          table::kMoneyExitTimer, table::kDeclarerGoneTimer}) {
        EXPECT_FALSE(Armed(timer)) << timer;
    }
    sent_.clear();
    view_.answers = {table::TableView::kNo};
    table_->OnCommand(table::kLeave, 0);
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(Quillory,Are you sure you want to leave this "
                                     "table?)"));
    EXPECT_TRUE(bid_box_.shown);
    EXPECT_TRUE(sent_.empty());
    EXPECT_NE(table_->core().Session(), nullptr);
    EXPECT_FALSE(table_->IsExiting());
}

// The role icons show with the table, and again when the own record arrives anew.
TEST_F(PlayersTest, RoleIconsShowWithTheTableAndWithTheOwnRecord) {
    Sit(South);
    const int icon = table_->core().seats()[table_->core().seat_map().PositionOf(West)].role_icon;
    EXPECT_TRUE(view_.Shown(icon));
    EXPECT_NE(view_.controls[icon].picture, 0);
    view_.Show(icon, false);
    SendOwnRecord(engine::KibitzSeated);
    EXPECT_TRUE(view_.Shown(icon));
}

TEST_F(PlayersTest, AMoneyRobotIsShownAsRobotWithoutAFullName) {
    Sit(South, table::kMoneyRoom, Game::kBridge, West);
    table_->OnClickPictureLeft(0, 0);
    ASSERT_EQ(details_.runs.size(), 1u);
    EXPECT_EQ(details_.runs[0].user_name, "Robot");
    EXPECT_EQ(details_.runs[0].full_name, "");
    EXPECT_TRUE(details_.runs[0].robot);
}

// A rating is the server's float: the whole rating of the details is its nearest int, 0 for no
// number, never a cast out of range.
TEST_F(PlayersTest, RatingsOutOfRangeGiveTheNearestWholeRating) {
    OpenTable(0, Game::kSpades);
    table_->core().Session()->SetMyDirection(South);
    SendOwnRecord(engine::KibitzSeated);
    ByteBuilder seats = table_test::TableInfo({"bob", "cat", "ann", "eve"});
    const auto rating_of = [](size_t seat) { return 122 + 512 * seat + 44 + 128; };
    seats.I32(rating_of(North), static_cast<int32_t>(0xcf32d05eu));  // -3e9f
    seats.I32(rating_of(East), 0x7fc00000);                          // NaN
    seats.I32(rating_of(West), 0x4f32d05e);                          // 3e9f
    Deliver(seats);
    Deliver(table_test::Notice(411, 41));
    table_->OnClickPictureTop(0, 0);
    table_->OnClickPictureRight(0, 0);
    table_->OnClickPictureLeft(0, 0);
    ASSERT_EQ(details_.runs.size(), 3u);
    EXPECT_EQ(details_.runs[0].elo_rating, INT32_MIN);
    EXPECT_EQ(details_.runs[1].elo_rating, 0);
    EXPECT_EQ(details_.runs[2].elo_rating, INT32_MAX);
    EXPECT_EQ(details_.runs[2].mp_rating, 3e9);
}

// 421 opens that kibitzer's details; the kibitzers page asks for them on a changed selection.
TEST_F(PlayersTest, KibitzerDetailsAreAskedAndShown) {
    Sit(South);
    sent_.clear();
    view_.AddItem(table::kKibitzerList, "kim");
    view_.SelectItem(table::kKibitzerList, "kim");
    table_->OnCommand(table::kKibitzerList, 1);
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_GetKibitzerDetails});

    SelectedKibitzerSt kibitzer;
    kibitzer.user_name = "kim";
    kibitzer.full_name = "Kim <b>Lee</b>";
    kibitzer.picture = {1, 2, 3};
    table_->core().gui()->ShowKibitzerDetails(&kibitzer);
    ASSERT_EQ(details_.runs.size(), 1u);
    EXPECT_EQ(details_.runs[0].user_name, "kim");
    EXPECT_EQ(details_.runs[0].full_name, "Kim <b>Lee</b>");
    EXPECT_EQ(details_.runs[0].direction, -1);
    EXPECT_EQ(details_.runs[0].picture.size(), 3u);

    // A picture over 9999 bytes is left out; the details are shown.
    kibitzer.picture.assign(10000, 7);
    table_->core().gui()->ShowKibitzerDetails(&kibitzer);
    ASSERT_EQ(details_.runs.size(), 2u);
    EXPECT_EQ(details_.runs[1].user_name, "kim");
    EXPECT_TRUE(details_.runs[1].picture.empty());
}

TEST_F(PlayersTest, KibitzersComingAndGoing) {
    Sit(South);
    table_->AddKibitzerToMyTable("kim", engine::KibitzNorth, false, false);
    table_->AddKibitzerToMyTable("ann", engine::KibitzNorth, false, false);
    EXPECT_TRUE(ChatHas("Kibitzer kim entered table"));
    EXPECT_TRUE(view_.HasItem(table::kKibitzerList, "kim"));
    EXPECT_FALSE(view_.HasItem(table::kKibitzerList, "ann"));
    table_->KibitzerLeftTable("kim", true, false, false, true);
    EXPECT_TRUE(ChatHas("Kibitzer kim was ejected from the table"));
    EXPECT_FALSE(view_.HasItem(table::kKibitzerList, "kim"));

    // The own exit: only OnRequestToExit.
    table_->KibitzerLeftTable("ann", true, true, false, false);
    EXPECT_THAT(Events(), ElementsAre("3()"));
    EXPECT_TRUE(Boxes().empty());
    EXPECT_EQ(table_->core().Session(), nullptr);
}

}  // namespace
}  // namespace table_control_test
