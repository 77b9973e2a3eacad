#include "tabula1/table/play_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "platform/com/com_object.h"
#include "tabula1/engine/rules/tests/card_values.h"
#include "tabula1/engine/session/testing/table_session_fixtures.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "tabula1/table/tests/fake_controls.h"
#include "tabula1/table/tests/south_holding_diamonds.h"
#include "testing/log_capture.h"
#include "wirelink/protocol/message_type.h"

namespace {

using table_control_test::FakeHand;
using testing::Contains;
using testing::Not;

// The user sits South, at the bottom, holding the diamonds of a board whose auction has not
// started, so every card is refused.
class PlayPartTest : public testing::Test {
  protected:
    PlayPartTest() {
        table_control_test::DealSouthTheDiamonds(table_, hand_);
        table_.sent.clear();
    }

    testing_support::LogCapture log_;
    com::ComPtr<FakeHand> hand_ = com::MakeObject<FakeHand>();
    table::FakeTableContext table_;
    table::PlayPart& play_ = table_.parts().play;
};

// The hand keeps a card raised through a new layout: a refused card is taken out and put back,
// which lowers it, and the hand is laid out anew and stays enabled. Nothing is sent.
TEST_F(PlayPartTest, ARefusedCardIsTakenOutAndPutBackSoItGoesDown) {
    const auto held = hand_->cards;
    play_.OnCardSelect(table::kBottom, "OnCardSelectBottom", 4);
    EXPECT_TRUE(table_.sent.empty());
    EXPECT_THAT(table_.session_gui.calls, Contains("ShowError(Illegal card)"));
    EXPECT_TRUE(
        log_.Contains("Tabula - OnCardSelectBottom Card:" + std::to_string(engine_test::D(6))));
    EXPECT_EQ(hand_->undone, 1);
    EXPECT_THAT(hand_->cards, testing::UnorderedElementsAreArray(held));
    EXPECT_EQ(hand_->enabled, 1);

    // An empty slot plays nothing and touches nothing.
    hand_->cards[12] = -1;
    play_.OnCardSelect(table::kBottom, "OnCardSelectBottom", 12);
    EXPECT_EQ(hand_->undone, 1);
}

// A game created before the timer (the teacher skipped the hand) takes no card of the last one.
TEST_F(PlayPartTest, AnAutomaticCardOfAnEndedGameIsNotPlayed) {
    play_.ChooseAutomaticCard(table::kBottom);
    ASSERT_GT(play_.automatic_card(), 0);
    table_.Deliver(table_test::Notice(411, 41).bytes());
    table_.sent.clear();

    play_.PlayAutomaticCard();
    EXPECT_EQ(play_.automatic_card(), -1);
    EXPECT_TRUE(log_.Contains("Tabula OnTimer - automatic card of an ended game dropped"));
    EXPECT_TRUE(table_.sent.empty());
    EXPECT_THAT(table_.session_gui.calls, Not(Contains("ShowError(Illegal card)")));
}

// Once the skip of the deal is asked for, no automatic card goes out until the next game.
TEST_F(PlayPartTest, NoAutomaticCardAfterTheSkipOfTheDealIsAsked) {
    play_.ChooseAutomaticCard(table::kBottom);
    play_.AskToSkipHand(2);
    EXPECT_EQ(table_.SentCount(FuncTableS_SkipHandReq), 1u);
    EXPECT_EQ(play_.automatic_card(), -1);
    play_.ChooseAutomaticCard(table::kBottom);
    EXPECT_EQ(play_.automatic_card(), -1);

    table_.Deliver(table_test::Notice(411, 41).bytes());
    play_.ChooseAutomaticCard(table::kBottom);
    EXPECT_GT(play_.automatic_card(), 0);
}

}  // namespace
