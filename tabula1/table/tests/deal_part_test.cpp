#include "tabula1/table/deal_part.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tabula1/dialogs/models/claim_dialogs.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/deal_start.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"
#include "testing/log_capture.h"

namespace {

// Counts the claim questions asked of the user.
class CountedClaimQuestions : public dialogs::ClaimDialogs {
  public:
    int asked = 0;

    dialogs::ClaimEntry RunClaim(int, bool) override { return {}; }
    void EndClaim() override {}
    int RunAcceptClaim(const std::string&, int, const std::string&) override {
        ++asked;
        return -1;
    }
    void EndAcceptClaim() override {}
};

// The user sits South at a table of `edition` whose first board has been dealt.
class DealPartTest : public testing::Test {
  protected:
    void DealFirstBoard(engine::Edition edition = {}) {
        table_.edition = edition;
        table_.dialogs.claims = &claims_;
        table_.SeatAtGame(South).SetKibitzMode(engine::KibitzSeated);
        Receive(game_test::BoardMessage());
    }
    void Receive(const game_test::Bytes& message) {
        table_.Session()->OnReceive("server", message.data(), message.size());
    }
    int ChatLinesWith(const std::string& text) {
        int count = 0;
        for (const std::string& line : table_.view.Items(table::kChatList)) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    // The turn arrows on the table, by their anchors.
    int TurnArrows() {
        int count = 0;
        for (const OnPaintItemData& item : table_.painted.Items()) {
            for (const int anchor : {281, 385, 279, 386, 280, 384, 282, 387}) {
                count += item.anchor == anchor ? 1 : 0;
            }
        }
        return count;
    }

    CountedClaimQuestions claims_;
    table::FakeTableContext table_;
    table::DealPart& deal_ = table_.parts().deal;
};

// A join answered twice with a robot's call between the answers rebuilds the same deal: the
// notice comes once for it, and again for the next board.
TEST_F(DealPartTest, TheNewDealNoticeComesOncePerBoard) {
    DealFirstBoard();
    table::StartGame(table_, table_.parts());
    table_.parts().auction.SetBidDirection(West);
    table::StartGame(table_, table_.parts());
    EXPECT_EQ(ChatLinesWith("New deal has started."), 1);

    Receive(game_test::BoardMessage(2, 702));
    table_.parts().auction.SetBidDirection(East);
    table::StartGame(table_, table_.parts());
    EXPECT_EQ(ChatLinesWith("New deal has started."), 2);
}

TEST_F(DealPartTest, TheDealStartIsLoggedAtTheNoticeLevel) {
    struct Case {
        engine::Edition edition;
        std::vector<std::string> lines;
    };
    const engine::Edition spades(engine::Edition::Game::kSpades, 0);
    for (const Case& c :
         {Case{{}, {"Tabula - StartGame: ", "Tabula - Trick score NS: 0 EW: 0", "Tabula - end"}},
          Case{spades,
               {"Tabula - StartGame: ", "Tabula - StartGame, before ShowCardsDlg: ",
                "Tabula - StartGame, after ShowCardsDlg: ",
                "Tabula - Spades Trick score N: 0 S:0 E: 0 W: 0",
                "Tabula - size of BidCollection: 0", "Tabula - end"}}}) {
        DealFirstBoard(c.edition);
        testing_support::LogCapture log;
        table::StartGame(table_, table_.parts());
        for (const std::string& line : c.lines) {
            EXPECT_THAT(log.Records(), testing::Contains(testing::AllOf(
                                           testing::Field(&LogRecord::level, DebugNotice),
                                           testing::Field(&LogRecord::text, line))))
                << line;
        }
    }
}

// A claim question waits for the hand-over; a new deal or a cleared table before it is shown
// ends it.
TEST_F(DealPartTest, AClaimQuestionNotYetShownIsNotAskedAfterANewDealOrAClearedTable) {
    DealFirstBoard();
    table_.parts().claims.AcceptRejectClaim(North, 13, "");
    table_.hand_over.RunAll();
    EXPECT_EQ(claims_.asked, 1);

    table_.parts().claims.AcceptRejectClaim(North, 13, "");
    table::StartGame(table_, table_.parts());
    table_.parts().claims.AcceptRejectClaim(West, 12, "");
    deal_.ClearTable(false, false);
    table_.hand_over.RunAll();
    EXPECT_EQ(claims_.asked, 1);
}

// After the user's own call the leave question warns about the rating; a skipped hand starts
// it afresh, as a new deal does.
TEST_F(DealPartTest, ASkippedHandAsksTheLeaveQuestionWithoutTheRating) {
    DealFirstBoard();
    table::StartGame(table_, table_.parts());
    table::AuctionPart& auction = table_.parts().auction;
    auction.AddBid(South, BidSeq(0, 0, false, "", 700));
    ASSERT_EQ(auction.leave_text(), table::AuctionPart::kLeaveTextAfterCall);
    deal_.SkipHand();
    EXPECT_EQ(auction.leave_text(), table::AuctionPart::kLeaveTextBeforeCall);
}

TEST_F(DealPartTest, ClearingTheTableHidesTheTurnArrow) {
    DealFirstBoard();
    table::StartGame(table_, table_.parts());
    table_.parts().auction.SetBidDirection(West);
    ASSERT_GT(TurnArrows(), 0);
    deal_.ClearTable(false, false);
    EXPECT_EQ(TurnArrows(), 0);
    EXPECT_EQ(table_.parts().hands.turn_shown(), engine::kNoSeat);
}

// The arrow moved to the seat it already points at stays, nothing repainted; taken away without
// the turn forgotten (as at the hearts pass), it is put back.
TEST_F(DealPartTest, TheTurnArrowMovedToItsOwnSeatIsPutBackOnlyWhenGone) {
    DealFirstBoard();
    table::StartGame(table_, table_.parts());
    table_.parts().hands.MoveTurnIndicator(West);
    ASSERT_EQ(TurnArrows(), 2);
    const int invalidated = table_.view.invalidated;
    table_.parts().hands.MoveTurnIndicator(West);
    EXPECT_EQ(TurnArrows(), 2);
    EXPECT_EQ(table_.view.invalidated, invalidated);

    for (int position = 0; position < 4; ++position) {
        table_.turns.Hide(position, table_.painted);
    }
    ASSERT_EQ(TurnArrows(), 0);
    table_.parts().hands.MoveTurnIndicator(West);
    EXPECT_EQ(TurnArrows(), 2);
    EXPECT_TRUE(table_.turns.Shown(table_.seat_map().PositionOf(West), table_.painted));

    table_.parts().hands.MoveTurnIndicator(North);
    EXPECT_EQ(TurnArrows(), 2);
    EXPECT_FALSE(table_.turns.Shown(table_.seat_map().PositionOf(West), table_.painted));
    EXPECT_TRUE(table_.turns.Shown(table_.seat_map().PositionOf(North), table_.painted));
}

}  // namespace
