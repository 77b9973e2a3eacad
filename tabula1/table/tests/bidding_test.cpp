#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/dialogs/models/bid_box_dialog.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

const char* const kClick = "Click to get explanation";

class BiddingTest : public DealFixture {
  protected:
    void Click(int number) {
        history_->Raise(auctrail_events::kOnExplanationRequested,
                        {com::Variant(static_cast<int16_t>(number))});
    }
    int Sent(int32_t type) {
        const std::vector<int32_t> types = SentTypes();
        return static_cast<int>(std::count(types.begin(), types.end(), type));
    }
};

// A replayed auction (dealer East, the user South) marks exactly the opponents' calls.
TEST_F(BiddingTest, AReplayedAuctionOffersExplanationsOfTheOpponentsCallsOnly) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(2, 702), game_test::BidMessage(East, 1, 1, false, "", 702),
                game_test::BidMessage(South, 0, 0, false, "", 702),
                game_test::BidMessage(West, 0, 0, false, "", 702),
                game_test::BidMessage(North, 2, 1, false, "", 702)});
    history_->hover.clear();
    table_->StartGame();
    EXPECT_EQ(history_->dealer, East);
    EXPECT_THAT(history_->calls, ElementsAre("1C", "P", "P", "1D"));
    EXPECT_EQ(history_->hover[1], kClick);
    EXPECT_EQ(history_->hover[2], "");
    EXPECT_EQ(history_->hover[3], kClick);
    EXPECT_EQ(history_->hover[4], "");
}

// The partner's alert is shown and sounded without the alert; an opponent's plays "qlAlert".
TEST_F(BiddingTest, AlertsAreMaskedForThePartner) {
    Sit(South);
    Receive(game_test::BoardMessage());
    const size_t sounds = sounds_.played.size();
    Receive(game_test::BidMessage(North, 1, 1, true));
    EXPECT_EQ(sounds_.played.size(), sounds);
    Receive(game_test::BidMessage(East, 2, 1, true));
    EXPECT_EQ(sounds_.played.size(), sounds + 1);
    EXPECT_THAT(history_->calls, ElementsAre("1C", "1D!"));

    // A kibitzer sees every alert.
    Watch(engine::KibitzAll);
    Receive(game_test::BoardMessage());
    Receive(game_test::BidMessage(North, 1, 1, true));
    EXPECT_THAT(history_->calls, ElementsAre("1C!"));
}

// The user's first call switches the leave question to text 119 for the rest of the deal.
TEST_F(BiddingTest, TheFirstOwnCallChangesTheLeaveText) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 0, 0),
                game_test::BidMessage(East, 0, 0)});
    EXPECT_EQ(table_->core().parts().auction.leave_text(), 118);
    ASSERT_EQ(table_->core().Session()->GetGame()->AddBid(BidSeq(1, 1, false, "", 700)), 0);
    EXPECT_EQ(table_->core().parts().auction.leave_text(), 119);
    Receive(game_test::BidMessage(West, 0, 0));
    EXPECT_EQ(table_->core().parts().auction.leave_text(), 119);
}

// The user's turn to call: the legal calls go to the bidding box and the your-turn timer brings
// it up; another's turn hides it.
TEST_F(BiddingTest, TheUsersTurnArmsTheBiddingBox) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 1, 1),
                game_test::BidMessage(East, 2, 1)});
    EXPECT_THAT(bid_box_.lines, ElementsAre("Init", "SetLegalBids(3,1,6)"));
    Fire(table::kYourTurnTimer);
    EXPECT_THAT(bid_box_.lines, ElementsAre("Init", "SetLegalBids(3,1,6)", "ClearTextExplanation"));
    EXPECT_TRUE(bid_box_.shown);
    ASSERT_EQ(table_->core().Session()->GetGame()->AddBid(BidSeq(0, 0, false, "", 700)), 0);
    EXPECT_FALSE(bid_box_.shown);
}

// The bid sound follows the box a moment later, from a timer of its own: the window thread never
// waits for it.
TEST_F(BiddingTest, TheBidSoundComesFromItsOwnTimerAfterTheBox) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 1, 1),
                game_test::BidMessage(East, 2, 1)});
    const size_t sounds = sounds_.played.size();
    Fire(table::kYourTurnTimer);
    EXPECT_TRUE(bid_box_.shown);
    EXPECT_EQ(sounds_.played.size(), sounds);
    EXPECT_EQ(view_.timers[table::kBidSoundTimer], 100);
    Fire(table::kBidSoundTimer);
    EXPECT_EQ(sounds_.played.size(), sounds + 1);
    EXPECT_FALSE(Armed(table::kBidSoundTimer));
}

// The bidding box takes the focus when it comes up; a user who was typing in the chat edit or
// the target box gets it back, anyone else leaves it with the box.
TEST_F(BiddingTest, TheYourTurnTimerGivesTheChatItsFocusBack) {
    constexpr int kBox = 236;
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 1, 1),
                game_test::BidMessage(East, 2, 1)});
    bid_box_.on_show = [this] { view_.focused = kBox; };
    for (const int typing_in : {table::kChatEdit, table::kChatTargets, 0}) {
        view_.focused = typing_in;
        view_.SetTimer(table::kYourTurnTimer, 500);
        Fire(table::kYourTurnTimer);
        EXPECT_TRUE(bid_box_.shown);
        EXPECT_EQ(view_.focused, typing_in != 0 ? typing_in : kBox) << typing_in;
    }
}

// Clicking an opponent's call asks once; the second click finds the waiting text. A kibitzer's
// click and a click on the partner's call ask nothing; in spades no call offers explanations.
TEST_F(BiddingTest, ExplanationsAreAskedOnceAndOnlyOfOpponents) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 1, 1),
                game_test::BidMessage(East, 2, 1)});
    sent_.clear();
    Click(2);
    Click(2);
    Click(1);
    EXPECT_EQ(Sent(604), 1);
    EXPECT_EQ(history_->hover[2], "Waiting for explanation...");

    Watch(engine::KibitzAll);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 1, 1)});
    sent_.clear();
    history_->hover[1] = kClick;
    Click(1);
    EXPECT_EQ(Sent(604), 0);

    Sit(South, 0, Game::kSpades);
    history_->hover.clear();
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 4, 3),
                game_test::BidMessage(East, 4, 2)});
    EXPECT_TRUE(history_->hover.empty());
}

// Two players asking about the same call are answered from one dialog; a question arriving
// while the dialog is open waits for the next tick of the main work timer.
TEST_F(BiddingTest, OneDialogAnswersEveryQuestionAboutTheSameCall) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 0, 0),
                game_test::BidMessage(East, 1, 1)});
    ASSERT_EQ(table_->core().Session()->GetGame()->AddBid(BidSeq(1, 2, false, "", 700)), 0);
    ReceiveAll({game_test::ExplainAskMessage(South, 3, West),
                game_test::ExplainAskMessage(South, 3, East)});
    explanation_.during = [this] { Receive(game_test::ExplainAskMessage(South, 1, West)); };
    sent_.clear();
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(explanation_.asked, ElementsAre("eve:2 C"));
    EXPECT_EQ(Sent(605), 2);

    Fire(table::kMainWorkTimer);
    EXPECT_THAT(explanation_.asked, ElementsAre("eve:2 C", "eve:Pass"));
    EXPECT_EQ(Sent(605), 3);
    Fire(table::kMainWorkTimer);
    EXPECT_EQ(explanation_.asked.size(), 2u);
}

// An explanation is shown for the user's own question, and to kibitzers, never for another
// player's question at a seated player's table.
TEST_F(BiddingTest, ExplanationsReachTheAskerAndKibitzers) {
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 0, 0),
                game_test::BidMessage(East, 1, 1)});
    Receive(game_test::ExplanationMessage(North, "<b>short</b>", 2));
    EXPECT_TRUE(history_->popups.empty());
    Receive(game_test::ExplanationMessage(South, "<b>short</b>", 2));
    EXPECT_EQ(history_->hover[2], "<b>short</b>");
    EXPECT_THAT(history_->popups, ElementsAre("2,10"));

    Watch(engine::KibitzAll);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 1, 1)});
    Receive(game_test::ExplanationMessage(East, "clubs", 1));
    EXPECT_THAT(history_->popups, ElementsAre("2,10", "1,10"));
}

// Choosing a kibitzer in the list asks for the kibitzer's details; nothing without a choice.
TEST_F(BiddingTest, AChosenKibitzerIsAskedFor) {
    Sit(South);
    sent_.clear();
    table_->OnCommand(table::kKibitzerList, 1);
    EXPECT_TRUE(sent_.empty());
    view_.AddItem(table::kKibitzerList, "zoe");
    view_.SelectItem(table::kKibitzerList, "zoe");
    table_->OnCommand(table::kKibitzerList, 1);
    EXPECT_THAT(SentTypes(), ElementsAre(330));
    EXPECT_EQ(view_.lines.back(), "Focus(209)");
}

// A turn to call whose table ends before the box comes up brings no box up: the boxes still
// hold the ended table's session.
TEST_F(BiddingTest, TheTurnOfATableThatEndedBringsNoBoxUp) {
    FakeBidBoxWindow window;
    dialogs::BidBoxDialog bid_box(window);
    dialogs::TableDialogs dialogs = Dialogs();
    dialogs.bid_box = &bid_box;
    table_->OnInitTable(view_, dialogs);
    struct Case {
        const char* edition;
        int16_t flags;
        Game game;
        const FakeSpadesBoxWindow& box;
    };
    // The spades box is the tournament's, whose cards are shown from the start.
    const Case cases[] = {{"bridge", 0, Game::kBridge, bet_box_window_},
                          {"spades", table::kTournamentRoom, Game::kSpades, bet_box_window_}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.edition);
        Sit(South, c.flags, c.game);
        const int32_t call = c.game == Game::kSpades ? engine::kStrainSpades : engine::kCallPass;
        ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, call, 3),
                    game_test::BidMessage(East, call, 3)});
        ASSERT_TRUE(Armed(table::kYourTurnTimer));
        table_->PlayerLeftTable("3-12", South, engine::LeftTable);
        hand_over_.RunAll();
        Fire(table::kYourTurnTimer);
        EXPECT_FALSE(window.shown);
        EXPECT_FALSE(c.box.shown);
    }
}

}  // namespace
}  // namespace table_control_test
