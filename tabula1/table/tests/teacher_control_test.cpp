#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/undo_part.h"

namespace table_control_test {
namespace {

using game_test::BidMessage;
using game_test::BoardMessage;
using testing::Contains;
using testing::Not;
using testing::StartsWith;

constexpr int16_t kAutomaticTeaching =
    static_cast<int16_t>(table::kAutomaticPlay | table::kTeachingRoom);

class TeacherControlTest : public DealFixture {
  protected:
    // The teacher watches every seat of a teaching table without control; board 1 is dealt.
    void TeacherWatches() {
        Watch(engine::KibitzAll, table::kTeachingRoom);
        table_->core().Session()->GetMyPlayer()->SetTeacher(true);
        for (const Direction seat : {North, East, South, West}) {
            table_->core().Session()->GetPlayer(seat)->SetTeacher(false);
        }
        Receive(BoardMessage());
        table_->core().Session()->GetMyPlayer()->SetTakenControl(false);
    }
    bool UndoShown() { return view_.controls[table::kUndo].enabled; }
    // The user sits at `seat` of an automatic-play teaching table as a student.
    void SitAsStudent(Direction seat) {
        Sit(seat, kAutomaticTeaching);
        table_->core().Session()->GetMyPlayer()->SetTeacher(false);
        table_->core().teacher_state().teacher_mode = false;
        bid_box_.lines.clear();
    }
};

// A student whose turn to call comes while the teacher holds control gets no bidding box until
// the teacher lets go; then it comes up.
TEST_F(TeacherControlTest, ABlockedStudentGetsTheBiddingBoxBackOnTheUnblock) {
    Sit(East);
    Receive(BoardMessage());
    table_->TeacherBlockFlagReceive(true);
    Receive(BidMessage(North, engine::kCallPass, 0));
    Fire(table::kYourTurnTimer);
    EXPECT_FALSE(bid_box_.shown);

    table_->TeacherBlockFlagReceive(false);
    EXPECT_TRUE(bid_box_.shown);
}

// A student at an automatic-play teaching table: while the teacher holds control the automatic
// call and card wait, and once he lets go they are made if the turn is still the student's.
TEST_F(TeacherControlTest, AutomaticPlayWaitsWhileTheTeacherHoldsControl) {
    SitAsStudent(West);
    Receive(BoardMessage());
    table_->TeacherBlockFlagReceive(true);
    ReceiveAll({BidMessage(North, engine::kStrainSpades, 1), BidMessage(East, engine::kCallPass, 0),
                BidMessage(South, engine::kCallPass, 0)});
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(bid_box_.lines, Not(Contains(StartsWith("OnBidSelected"))));
    table_->TeacherBlockFlagReceive(false);
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(bid_box_.lines, Contains("OnBidSelected(0,0,0,0)"));

    ReceiveAll({BidMessage(West, engine::kCallPass, 0),
                game_test::CardMessage(East, game_test::CardOf(East, 2)),
                game_test::CardMessage(South, game_test::CardOf(South, 2))});
    table_->TeacherBlockFlagReceive(true);
    sent_.clear();
    Fire(table::kMainWorkTimer);
    EXPECT_TRUE(sent_.empty());
    table_->TeacherBlockFlagReceive(false);
    Fire(table::kMainWorkTimer);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{FuncGame_PlayCard});
    EXPECT_EQ(Field(sent_[0], 41), West);
}

// The teacher's call or card for the student's seat that comes before the student's automatic
// tick takes its place: the tick neither calls nor plays for the seat due by then, whether the
// teacher holds control or watches every seat without it.
TEST_F(TeacherControlTest, TheTeachersMoveBeforeTheStudentsTickTakesItsPlace) {
    for (const bool blocked : {true, false}) {
        SCOPED_TRACE(blocked ? "blocked" : "free");
        // The student deals: the three diamonds of the first call are not made for East.
        SitAsStudent(North);
        Receive(BoardMessage());
        table_->TeacherBlockFlagReceive(blocked);
        Receive(BidMessage(North, engine::kStrainSpades, 1));
        table_->TeacherBlockFlagReceive(false);
        Fire(table::kMainWorkTimer);
        EXPECT_THAT(bid_box_.lines, Not(Contains(StartsWith("OnBidSelected"))));

        // Another deals: neither the pass nor the card goes out for the next seat.
        SitAsStudent(West);
        Receive(BoardMessage());
        table_->TeacherBlockFlagReceive(blocked);
        ReceiveAll({BidMessage(North, engine::kStrainSpades, 1),
                    BidMessage(East, engine::kCallPass, 0), BidMessage(South, engine::kCallPass, 0),
                    BidMessage(West, engine::kCallPass, 0)});
        bid_box_.lines.clear();
        Fire(table::kMainWorkTimer);
        EXPECT_THAT(bid_box_.lines, Not(Contains(StartsWith("OnBidSelected"))));
        ReceiveAll({game_test::CardMessage(East, game_test::CardOf(East, 2)),
                    game_test::CardMessage(South, game_test::CardOf(South, 2)),
                    game_test::CardMessage(West, game_test::CardOf(West, 2))});
        table_->TeacherBlockFlagReceive(false);
        sent_.clear();
        view_.lines.clear();
        Fire(table::kMainWorkTimer);
        EXPECT_TRUE(sent_.empty());
        EXPECT_THAT(view_.lines, Not(Contains(StartsWith("MessageBox("))));
    }
}

// The dummy is a bridge seat: a student unblocked, or a seated teacher giving control back, gets
// the own hand on the own turn and the partner's only as a bridge declarer whose dummy is due,
// and the teacher gets Undo back. Hearts gives North nothing of a dummy; the spades bets make
// North the first bettor, whose partner is no dummy.
TEST_F(TeacherControlTest, TheHandsComeBackByTheEditionsDummy) {
    struct Case {
        const char* label;
        Game game;
        bool teacher;
        std::vector<Direction> cards;
        bool own;
        bool across;
    };
    const Case cases[] = {
        {"hearts student at North, his turn", Game::kHearts, false, {West}, true, false},
        {"hearts teacher at North, his turn", Game::kHearts, true, {West}, true, false},
        {"spades student at North, partner due", Game::kSpades, false, {East}, false, false},
        {"spades teacher at North, partner due", Game::kSpades, true, {East}, false, false},
        {"bridge declarer student, dummy due", Game::kBridge, false, {East}, false, true},
        {"bridge declarer teacher, dummy due", Game::kBridge, true, {East}, false, true},
    };
    for (const Case& c : cases) {
        Sit(North, table::kTeachingRoom, c.game);
        for (const Direction seat : {North, East, South, West}) {
            table_->core().Session()->GetPlayer(seat)->SetTeacher(false);
        }
        table_->core().Session()->GetMyPlayer()->SetTeacher(c.teacher);
        if (c.game == Game::kHearts) {
            Receive(game_test::PassStatusMessage(table::kPassAcross, true, true));
            Receive(BoardMessage());
        } else if (c.game == Game::kSpades) {
            Receive(BoardMessage());
            for (const Direction bettor : {North, East, South, West}) {
                Receive(BidMessage(bettor, engine::kStrainSpades, 3));
            }
        } else {
            BidOneSpadeByNorth();
        }
        // The own record is privileged: only the teacher keeps the teacher's mode.
        table_->core().teacher_state().teacher_mode = c.teacher;
        table_->core().Session()->GetMyPlayer()->SetTakenControl(false);
        // A card played while the teacher has no control puts the teacher's Undo in use.
        for (const Direction seat : c.cards) {
            Receive(game_test::CardMessage(seat, game_test::CardOf(seat, 2)));
        }
        if (c.teacher) {
            table_->OnCommand(table::kTeacher, 0);
            Fire(table::kTeacherTimer);
            table_->OnCommand(table::kTeacher, 0);
            Fire(table::kTeacherTimer);
            EXPECT_TRUE(UndoShown()) << c.label;
        } else {
            table_->TeacherBlockFlagReceive(true);
            table_->TeacherBlockFlagReceive(false);
        }
        EXPECT_EQ(HandAt(table::kBottom).enabled, c.own ? 1 : 0) << c.label;
        EXPECT_EQ(HandAt(table::kTop).enabled, c.across ? 1 : 0) << c.label;
    }
}

// A teacher watching every seat finds Undo on at the deal start while there is something to
// undo: a call made, or a card of the current trick; off when the first call or a lead is due.
TEST_F(TeacherControlTest, TheTeachersUndoAtTheDealStart) {
    TeacherWatches();
    Receive(BidMessage(North, engine::kCallPass, 0));
    ASSERT_TRUE(UndoShown());
    Receive(BoardMessage(2, 701));
    EXPECT_FALSE(UndoShown());
    EXPECT_FALSE(table_->core().parts().undo.enabled());

    struct Case {
        const char* label;
        int calls;  // of 1S by North, then passes
        int cards;  // East leads
        bool enabled;
    };
    const Case cases[] = {
        {"the first call due", 0, 0, false},
        {"a call made", 1, 0, true},
        {"the lead due", 4, 0, false},
        {"a card down", 4, 1, true},
    };
    for (const Case& c : cases) {
        TeacherWatches();
        const std::vector<Bytes> calls = {
            BidMessage(North, engine::kStrainSpades, 1), BidMessage(East, engine::kCallPass, 0),
            BidMessage(South, engine::kCallPass, 0), BidMessage(West, engine::kCallPass, 0)};
        ReceiveAll({calls.begin(), calls.begin() + c.calls});
        if (c.cards > 0) {
            Receive(game_test::CardMessage(East, game_test::CardOf(East, 2)));
        }
        // The deal rebuilt from the session, the button the other way round before.
        table_->core().parts().undo.SetUndoEnabled(!c.enabled);
        table_->StartGame();
        EXPECT_EQ(UndoShown(), c.enabled) << c.label;
        EXPECT_EQ(table_->core().parts().undo.enabled(), c.enabled) << c.label;
    }
}

}  // namespace
}  // namespace table_control_test
