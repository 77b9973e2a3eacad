#include "tabula1/dialogs/models/bid_box_dialog.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/engine/session/testing/seating_fixtures.h"

namespace dialogs {

namespace {

using game_test::BidMessage;
using game_test::BoardMessage;
using table_test::Bytes;
using testing::ElementsAre;

// The dialog over a session at board 1 (dealer North), recording what it asks of its window.
class BidBoxDialogTest : public table_test::SessionTest<TableC>, public BidBoxDialog::Window {
  protected:
    BidBoxDialogTest() {
        Open();
        table_test::ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Receive(own);
        table_->GetMyPlayer()->SetTeacher(false);
        Receive(table_test::Notice(411, 41));
        Receive(BoardMessage());
        dialog_.Init(table_.get());
        sent_.clear();
    }

    void ShowPlaced(bool teacher) override { lines_.push_back(teacher ? "Show(teacher)" : "Show"); }
    void HideWindow() override { lines_.push_back("Hide"); }
    void Message(const std::string& text) override { lines_.push_back("Message(" + text + ")"); }

    // The call of the last 601 sent: bid and level.
    std::pair<int, int> SentCall() const {
        const Bytes& call = sent_.back();
        return {call[45], call[49]};
    }

    std::vector<std::string> lines_;
    BidBoxDialog dialog_{*this};
};

// Each form the bidding box reports becomes the call the game takes and sends.
TEST_F(BidBoxDialogTest, TheBoxsCodesBecomeCalls) {
    struct Case {
        const char* what;
        std::vector<Bytes> before;
        int16_t bid, level, doubling;
        std::pair<int, int> call;
    };
    const Case cases[] = {
        {"3NT", {}, 5, 3, 8, {5, 3}},
        {"pass", {}, 0, 0, 8, {0, 0}},
        {"double after an opponent's bid", {BidMessage(North, 1, 1)}, 8, 0, 6, {6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Receive(BoardMessage(1, 700));
        for (const Bytes& message : c.before) {
            Receive(message);
        }
        sent_.clear();
        dialog_.OnBidSelected(c.bid, c.level, c.doubling, 0);
        ASSERT_EQ(SentTypes(), std::vector<int32_t>{601});
        EXPECT_EQ(SentCall(), c.call);
    }
    EXPECT_TRUE(lines_.empty());
}

// An illegal call shows "Illegal bid" and sends nothing; the explanation goes with a call.
TEST_F(BidBoxDialogTest, AnIllegalCallIsRefused) {
    dialog_.OnBidSelected(8, 0, 7, 0);
    EXPECT_THAT(lines_, ElementsAre("Message(Illegal bid)"));
    EXPECT_TRUE(sent_.empty());
    dialog_.OnBidExplanationSelected(1, 1, 8, 1, "short clubs");
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(dialog_.explanation(), "short clubs");
    EXPECT_EQ(table_->GetGame()->GetBidCollection().GetCallCount(), 1);
}

// A teacher watching every seat passes the echo of the call over, armed only for a call that
// is made; a player who is not a teacher never arms it.
TEST_F(BidBoxDialogTest, TheTeachersEchoIsSkippedOnlyForACallMade) {
    dialog_.OnBidSelected(0, 0, 8, 0);
    EXPECT_FALSE(dialog_.teacher_call());

    Receive(BoardMessage(1, 700));
    table_->GetMyPlayer()->SetTeacher(true);
    table_->GetMyPlayer()->GetKibitzMode() = engine::KibitzAll;
    dialog_.Init(table_.get());
    dialog_.OnBidSelected(8, 0, 7, 0);
    EXPECT_FALSE(dialog_.teacher_call());
    dialog_.OnBidSelected(1, 1, 8, 0);
    EXPECT_TRUE(dialog_.teacher_call());
    // The echo is passed over; the next call of the server is applied.
    Receive(BidMessage(North, 1, 1));
    Receive(BidMessage(East, 2, 1));
    EXPECT_EQ(table_->GetGame()->GetBidCollection().GetCallCount(), 2);
}

// UNDO and OK without a call only tell the user.
TEST_F(BidBoxDialogTest, TheOtherEventsOfTheBox) {
    dialog_.OnUndo();
    dialog_.OnOkButNoBid();
    dialog_.Show(true);
    EXPECT_THAT(lines_, ElementsAre("Message(Undo)",
                                    "Message(Please make a bid before pressing OK)", "Show"));
    EXPECT_TRUE(sent_.empty());
}

}  // namespace

}  // namespace dialogs
