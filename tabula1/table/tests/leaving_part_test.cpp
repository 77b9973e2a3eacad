#include "tabula1/table/leaving_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/seated_fake_fixture.h"

namespace {

using testing::ElementsAre;

const std::string kLeaveEvent = "Fire(" + std::to_string(tabula1_events::kOnLeaveTable) + ")";

class LeavingPartTest : public table_test::SeatedFakeFixture {
  protected:
    table::LeavingPart& leaving_ = table_.parts().leaving;
};

// The chat goes before the box; a second refusal inside the box's loop finds the table ending:
// one box, one leave, one OnLeaveTable, the call box hidden and the session forgotten.
TEST_F(LeavingPartTest, ARefusalEndsTheTableOnceInOrder) {
    Sit(South);
    table_.view.during_box = [this] {
        EXPECT_EQ(table_.ChatSession(), nullptr);
        leaving_.SeatTaken();
    };
    table_.parts().auction.ShowCallBox(true);
    leaving_.KibitzingNotAllowed();
    EXPECT_THAT(table_.view.lines, ElementsAre("MessageBox(,Kibitzing this table is not allowed)"));
    EXPECT_THAT(table_.lines, ElementsAre(kLeaveEvent));
    EXPECT_FALSE(table_.parts().auction.bid_box_shown());
    EXPECT_EQ(table_.Session(), nullptr);
    EXPECT_EQ(table_.sent.size(), 1u);
    EXPECT_TRUE(leaving_.ending().leave_requested());
}

// Without its own record the user is not asked: the table ends at once and no fall-back runs.
TEST_F(LeavingPartTest, WithoutItsOwnRecordTheLeaveButtonEndsAtOnce) {
    table_.OpenSession();
    table_.OpenChat();
    table_.parts().auction.ShowCallBox(true);
    table_.view.Show(table::kBoard, true);
    leaving_.OnLeaveButton();
    EXPECT_THAT(table_.view.lines,
                testing::Not(testing::Contains(testing::StartsWith("MessageBox"))));
    EXPECT_THAT(table_.lines, ElementsAre(kLeaveEvent));
    EXPECT_EQ(table_.ChatSession(), nullptr);
    EXPECT_EQ(table_.Session(), nullptr);
    EXPECT_FALSE(table_.parts().auction.bid_box_shown());
    // The table is cleared.
    EXPECT_FALSE(table_.view.controls[table::kBoard].shown);
    EXPECT_EQ(table_.view.timers.count(table::kLeaveFallbackTimer), 0u);
    EXPECT_TRUE(table_.sent.empty());
}

}  // namespace
