// Leaving the table and joining it: what each way out closes, hides and sends, and when a
// watcher is offered a seat.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "controls/testing/event_log.h"
#include "tabula1/dialogs/models/leave_countdown_dialog.h"
#include "tabula1/dialogs/models/player_details_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

constexpr size_t kRatedFlag = 54 + 48;

// The countdown runs `during` inside its loop and counts how often it was ended from outside.
class FakeCountdown : public dialogs::LeaveCountdownDialog {
  public:
    std::function<void()> during;
    int ended = 0;

    bool Run(int, std::function<bool()>) override {
        open_ = true;
        if (during) {
            auto run = std::move(during);
            run();
        }
        open_ = false;
        return false;
    }
    void End() override {
        if (open_) {
            ++ended;
        }
    }
    void SetWaitText(const std::string&) override {}

  private:
    bool open_ = false;
};

class FakeDetails : public dialogs::PlayerDetailsDialogs {
  public:
    dialogs::PlayerDetailsAnswer Run(const dialogs::PlayerDetails&) override { return {}; }
    void Close() override { ++closed; }
    int closed = 0;
};

struct LeavingFakes {
    FakeCountdown countdown_;
    FakeDetails details_;
};

class LeavingAndJoiningTest : protected LeavingFakes, public DealFixture {
  protected:
    LeavingAndJoiningTest() {
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.leave_countdown = &countdown_;
        dialogs.player_details = &details_;
        dialogs.replay = &replays_;
        table_->OnInitTable(view_, dialogs);
    }

    bool SitShownAt(Direction direction) {
        return view_.Shown(table::kSit[table_->core().seat_map().PositionOf(direction)]);
    }

    std::vector<std::string> Events() { return events_.Take(); }

    controls_test::EventLog events_{
        static_cast<ITabula2*>(table_.get()),
        DIID__ITabula2Events,
        {tabula1_events::kOnLeaveTable, tabula1_events::kOnRequestToExit}};
};

// The user's own seat taken away closes the show-cards choice of a spades table.
TEST_F(LeavingAndJoiningTest, TheOwnSeatGoneHidesTheShowCardsChoice) {
    Sit(South, 0, Game::kSpades);
    show_cards_.Show(true);
    ASSERT_TRUE(show_cards_window_.shown);
    table_->PlayerLeftTable("3-12", South, engine::LeftEjected);
    EXPECT_FALSE(show_cards_window_.shown);
    EXPECT_THAT(Events(), ElementsAre("1()"));
}

// The connection may be lost inside the ejected box and the session freed: the rest of the
// reaction reads nothing of it.
TEST_F(LeavingAndJoiningTest, TheTableEndingInsideTheEjectedBoxIsNotReadAfterIt) {
    Sit(South);
    view_.during_box = [this] { table_->core().gui()->SessionLost(); };
    table_->PlayerLeftTable("3-12", South, engine::LeftEjected);
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_THAT(Events(), ElementsAre("1()"));
}

// A watcher who joined in the middle of a hand is offered a seat from the next deal on: the
// server refuses a seat in the hand being played.
TEST_F(LeavingAndJoiningTest, AWatcherWhoJoinedMidHandIsOfferedASeatFromTheNextDeal) {
    InitTable();
    int32_t result = -1;
    table_->JoinTable("3-12", 0, engine::KibitzSouth, &result);
    ASSERT_EQ(result, 0);
    table_->SetKibitzMode(engine::KibitzSouth);
    SendOwnRecord(engine::KibitzSouth);
    Deliver(table_test::TableInfo(Names(engine::kNoSeat)));
    Deliver(table_test::Notice(411, 41));
    table_->PlayerLeftTable("3-12", South, engine::LeftTable);
    EXPECT_FALSE(SitShownAt(South));

    Receive(game_test::BoardMessage());
    table_->PlayerLeftTable("3-12", South, engine::LeftTable);
    EXPECT_TRUE(SitShownAt(South));
}

// The teacher who leaves while in control releases the students before the leave request.
TEST_F(LeavingAndJoiningTest, ATeacherInControlReleasesTheStudentsBeforeLeaving) {
    Watch(engine::KibitzAll, table::kTeachingRoom);
    table_->core().Session()->GetMyPlayer()->SetTeacher(true);
    for (const Direction seat : {North, East, South, West}) {
        table_->core().Session()->GetPlayer(seat)->SetTeacher(false);
    }
    Receive(game_test::BoardMessage());
    ASSERT_TRUE(table_->core().teacher_state().teacher_mode);
    table_->OnCommand(table::kTeacher, 0);
    Fire(table::kTeacherTimer);
    ASSERT_TRUE(table_->core().parts().teaching.TeacherInControl());
    sent_.clear();

    view_.answers = {table::TableView::kYes};
    table_->OnCommand(table::kLeave, 0);
    ASSERT_EQ(SentTypes(),
              (std::vector<int32_t>{FuncTableS_BlockFromTeacher, FuncTableS_LeaveKibitzingReq}));
    EXPECT_EQ(sent_[0][41], 0);
    EXPECT_FALSE(table_->core().parts().teaching.TeacherInControl());
}

// Leaving and exiting ends the money table's leave countdown and hides the card dialog and
// closes the details.
TEST_F(LeavingAndJoiningTest, LeaveAndExitClosesTheCountdownAndTheCardDialog) {
    Sit(South, table::kMoneyRoom);
    card_dialogs_.Create()->Show();
    table_->ShowLeave4Money();
    countdown_.during = [this] { table_->OnCommand(table::kLeave, 0); };
    hand_over_.RunAll();
    EXPECT_EQ(countdown_.ended, 1);
    EXPECT_FALSE(card_dialogs_.dialog.visible);
    EXPECT_EQ(details_.closed, 1);
    EXPECT_THAT(Events(), ElementsAre("1()", "3()"));
}

// A player whose seat is given up loses the card dialog with it.
TEST_F(LeavingAndJoiningTest, TheOwnSeatGoneHidesTheCardDialog) {
    Sit(South);
    card_dialogs_.Create()->Show();
    table_->PlayerLeftTable("3-12", South, engine::LeftEjected);
    EXPECT_FALSE(card_dialogs_.dialog.visible);
}

// The leave request forgets the call of the director.
TEST_F(LeavingAndJoiningTest, LeavingForgetsTheDirectorsCall) {
    Sit(South, table::kTournamentRoom);
    table_->OnCommand(table::kTd, 0);
    ASSERT_TRUE(table_->core().parts().teaching.director_called());
    view_.answers = {table::TableView::kYes};
    table_->OnCommand(table::kLeave, 0);
    EXPECT_THAT(SentTypes(), testing::Contains(FuncTableS_LeaveTableReq));
    EXPECT_FALSE(table_->core().parts().teaching.director_called());
}

// After the user's own call at a rated table the Leave button asks with the rating's text; the
// table shown again asks with the plain one.
TEST_F(LeavingAndJoiningTest, TheTableShownAgainAsksThePlainQuestion) {
    Sit(South);
    Deliver(table_test::TableInfo(Names(South)).U8(kRatedFlag, 1));
    BidOneSpadeByNorth();
    view_.answers = {table::TableView::kNo, table::TableView::kNo};
    table_->OnCommand(table::kLeave, 0);
    table_->ShowTable();
    table_->OnCommand(table::kLeave, 0);
    EXPECT_THAT(Boxes(),
                ElementsAre("MessageBox(Quillory,If you leave the table after you have bid it will "
                            "effect your DAR rating - are you sure you want to leave?)",
                            "MessageBox(Quillory,Are you sure you want to leave this table?)"));
}

// A player leaving a money table takes the money badge of the seat with him.
TEST_F(LeavingAndJoiningTest, ALeavingPlayersMoneyBadgeGoes) {
    Sit(South, table::kMoneyRoom);
    for (const int position : {table::kLeft, table::kTop, table::kRight}) {
        view_.Show(table::MoneyPart::kSeatBadges[position], true);
    }
    table_->PlayerLeftTable("3-12", West, engine::LeftTable);
    EXPECT_FALSE(view_.Shown(table::MoneyPart::kSeatBadges[table::kLeft]));
    EXPECT_TRUE(view_.Shown(table::MoneyPart::kSeatBadges[table::kTop]));
}

}  // namespace
}  // namespace table_control_test
