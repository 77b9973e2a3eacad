#include "tabula1/table/main_work_timer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/com/com_object.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/tests/fake_controls.h"
#include "tabula1/table/tests/south_holding_diamonds.h"
#include "testing/log_capture.h"

namespace {

using table_control_test::FakeBidBox;
using table_control_test::FakeHand;
using testing::Contains;

// The user sits South, at the bottom, in an automatic-play room, holding the diamonds of a
// bridge board whose auction has not started.
class MainWorkTimerTest : public testing::Test {
  protected:
    MainWorkTimerTest() {
        table_.room_flags = table::kAutomaticPlay;
        table_.dialogs.bid_box = &bid_box_;
        table_control_test::DealSouthTheDiamonds(table_, hand_);
    }

    testing_support::LogCapture log_;
    FakeBidBox bid_box_;
    table_control_test::FakeExplanationDialog explanation_;
    com::ComPtr<FakeHand> hand_ = com::MakeObject<FakeHand>();
    table::FakeTableContext table_;
    table::TableParts& parts_ = table_.parts();
};

// One step a tick, the first that is due: the automatic call, then the end of the deal, then
// the explanations asked of the user. (No automatic card is due with the end: the score drops
// it.)
TEST_F(MainWorkTimerTest, DoesOneStepATickInItsOrder) {
    TableC& session = *table_.Session();
    for (const game_test::Bytes& call : {game_test::BidMessage(North, engine::kStrainSpades, 1),
                                         game_test::BidMessage(East, engine::kCallPass, 0)}) {
        session.OnReceive("server", call.data(), call.size());
    }
    table_.dialogs.explanation = &explanation_;
    parts_.auction.ExplainBid(West, 1);
    parts_.deal.ShowScore(Contract(), North, 0, CScore(table_.log, false));
    parts_.auction.SetBidDirection(South);

    table::OnMainWorkTimer(parts_);
    EXPECT_THAT(bid_box_.lines, Contains("OnBidSelected(0,0,0,0)"));
    EXPECT_TRUE(parts_.deal.deal_over());

    table::OnMainWorkTimer(parts_);
    EXPECT_FALSE(parts_.deal.deal_over());
    EXPECT_TRUE(log_.Contains("Tabula - OnTimer: Calling GameOver"));
    EXPECT_TRUE(explanation_.asked.empty());

    table::OnMainWorkTimer(parts_);
    EXPECT_EQ(explanation_.asked.size(), 1U);
}

}  // namespace
