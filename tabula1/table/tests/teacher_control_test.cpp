#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using game_test::BidMessage;
using game_test::BoardMessage;

class TeacherControlTest : public DealFixture {};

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

}  // namespace
}  // namespace table_control_test
