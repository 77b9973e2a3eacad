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

class TeacherControlTest : public DealFixture {
  protected:
    // The teacher watches every seat of a teaching table without control; board 1 is dealt.
    void TeacherWatches() {
        Watch(KibitzAll, table::kTeachingRoom);
        table_->core().Session()->GetMyPlayer()->SetTeacher(true);
        for (const Direction seat : {North, East, South, West}) {
            table_->core().Session()->GetPlayer(seat)->SetTeacher(false);
        }
        Receive(BoardMessage());
        table_->core().Session()->GetMyPlayer()->SetTakenControl(false);
    }
    bool UndoShown() { return view_.controls[table::kUndo].enabled; }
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
