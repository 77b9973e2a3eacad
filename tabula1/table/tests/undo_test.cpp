#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <utility>

#include "controls/testing/event_log.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/undo_part.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// 1S by North (South the dummy); East leads, North ruffs and leads its spades.
class UndoTest : public DealFixture {
  protected:
    void PlayCards(int count) {
        for (int card = 0; card < count; ++card) {
            const int trick = card / 4;
            const Direction leader = trick == 0 ? East : North;
            const Direction seat = RotateDirection(leader, card % 4);
            Receive(game_test::CardMessage(seat, game_test::CardOf(seat, 2 + trick)));
        }
    }
    std::vector<std::string> Chat() { return view_.Items(table::kChatList); }
    // The user clicks call `number` of the bidding history.
    void Click(int number) {
        history_->Raise(auctrail_events::kOnExplanationRequested,
                        {com::Variant(static_cast<int16_t>(number))});
    }
};

// The seat whose call or card the Undo button asks to take back, by deal state; the user's own
// request waits for approval with the button off, the director's and a teacher's (watching all
// hands) act at once and leave the button on while something is left to undo.
TEST_F(UndoTest, TheButtonAsksForTheRightSeat) {
    enum class Actor { kPlayer, kDirector, kTeacher };
    struct Case {
        const char* label;
        Actor actor;
        Direction seat;
        int calls;  // of 1S, pass, pass, pass
        int cards;
        Direction undone;
        int button;  // -1: left as it was
    };
    const Case cases[] = {
        {"own call", Actor::kPlayer, North, 1, 0, North, 0},
        {"declarer after the dummy's card", Actor::kPlayer, North, 4, 2, South, 0},
        {"declarer after the own ruff completed the trick", Actor::kPlayer, North, 4, 4, North, 0},
        {"declarer after the own lead", Actor::kPlayer, North, 4, 5, North, 0},
        {"defender's card", Actor::kPlayer, East, 4, 1, East, 0},
        {"director: the dealer's only call", Actor::kDirector, West, 1, 0, North, 0},
        {"director: the last bidder", Actor::kDirector, West, 2, 0, East, -1},
        {"director: the last call before the lead", Actor::kDirector, West, 4, 0, West, 1},
        {"director: the last card", Actor::kDirector, West, 4, 3, West, 1},
        {"director: the lead of the second trick", Actor::kDirector, West, 4, 5, North, 0},
        {"director: the last card of the trick", Actor::kDirector, West, 4, 4, North, 1},
        {"teacher: the last call", Actor::kTeacher, North, 3, 0, South, -1},
        {"teacher: the last card", Actor::kTeacher, North, 4, 2, South, 1},
    };
    for (const Case& c : cases) {
        if (c.actor == Actor::kTeacher) {
            Watch(engine::KibitzAll, table::kTeachingRoom);
            table_->core().Session()->GetMyPlayer()->SetTeacher(true);
        } else {
            Sit(c.seat, c.actor == Actor::kDirector ? table::kDirectorRoom : 0);
        }
        Receive(game_test::BoardMessage());
        if (c.actor == Actor::kTeacher) {
            table_->core().Session()->GetMyPlayer()->SetTakenControl(false);
        }
        const std::vector<Bytes> calls = {game_test::BidMessage(North, engine::kStrainSpades, 1),
                                          game_test::BidMessage(East, engine::kCallPass, 0),
                                          game_test::BidMessage(South, engine::kCallPass, 0),
                                          game_test::BidMessage(West, engine::kCallPass, 0)};
        ReceiveAll({calls.begin(), calls.begin() + c.calls});
        PlayCards(c.cards);
        sent_.clear();
        wait_.lines.clear();
        const bool before = table_->core().parts().undo.enabled();
        table_->OnCommand(table::kUndo, 0);
        const std::vector<Bytes> requests = SentOf(612);
        ASSERT_EQ(requests.size(), 1u) << c.label;
        EXPECT_EQ(Field(requests[0], 41), c.undone) << c.label;
        const bool acting = c.actor != Actor::kPlayer;
        EXPECT_EQ(requests[0][46], acting ? 1 : 0) << c.label;
        EXPECT_EQ(wait_.lines.empty(), acting) << c.label;
        EXPECT_EQ(table_->core().parts().undo.enabled(), c.button == -1 ? before : c.button == 1)
            << c.label;
        if (c.button != -1) {
            EXPECT_EQ(view_.controls[table::kUndo].enabled, c.button == 1) << c.label;
        }
        for (const table::ScreenPosition position :
             {table::kBottom, table::kLeft, table::kTop, table::kRight}) {
            EXPECT_EQ(HandAt(position).enabled, 0) << c.label;
        }
    }
}

// The Undo button after calls and cards: the own call or card turns it on, a lead of another
// seat off; the declarer may take back the dummy's card; a director may undo any card.
TEST_F(UndoTest, TheButtonFollowsCallsAndCards) {
    struct Case {
        const char* label;
        Direction seat;
        int16_t flags;
        int calls;
        int cards;
        bool enabled;
    };
    const Case cases[] = {
        {"own call", North, 0, 1, 0, true},
        {"opponent's call only", East, 0, 1, 0, false},
        {"own lead", East, 0, 4, 1, true},
        {"opponent's lead", West, 0, 4, 1, false},
        {"own card after the lead", West, 0, 4, 3, true},
        {"dummy's card, declarer", North, 0, 4, 2, true},
        {"dummy's card, the dummy", South, 0, 4, 2, false},
        {"next trick led by an opponent", West, 0, 4, 5, false},
        {"director, opponents' lead", West, table::kDirectorRoom, 4, 5, true},
    };
    for (const Case& c : cases) {
        Sit(c.seat, c.flags);
        Receive(game_test::BoardMessage());
        const std::vector<Bytes> calls = {game_test::BidMessage(North, engine::kStrainSpades, 1),
                                          game_test::BidMessage(East, engine::kCallPass, 0),
                                          game_test::BidMessage(South, engine::kCallPass, 0),
                                          game_test::BidMessage(West, engine::kCallPass, 0)};
        ReceiveAll({calls.begin(), calls.begin() + c.calls});
        PlayCards(c.cards);
        EXPECT_EQ(table_->core().parts().undo.enabled(), c.enabled) << c.label;
        EXPECT_EQ(view_.controls[table::kUndo].enabled, c.enabled) << c.label;
    }
}

// Spades and hearts have no dummy: only the own card turns the button on, whichever seat the user
// holds, and the request names the own seat. The spades bets make North the first bettor; East
// leads, and North's spade wins the first trick.
TEST_F(UndoTest, WithoutADummyOnlyTheOwnCardCounts) {
    struct Case {
        const char* label;
        Game game;
        Direction seat;
        std::vector<Direction> cards;
        bool enabled;
    };
    const Case cases[] = {
        {"hearts, another's card", Game::kHearts, South, {West, North}, false},
        {"hearts, own card at North", Game::kHearts, North, {West, North}, true},
        {"spades, partner's card", Game::kSpades, North, {East, South}, false},
        {"spades, own lead",
         Game::kSpades,
         North,
         {East, South, West, North, North, East, South},
         true},
    };
    for (const Case& c : cases) {
        Sit(c.seat, 0, c.game);
        if (c.game == Game::kHearts) {
            Receive(game_test::PassStatusMessage(table::kPassAcross, true, true));
            Receive(game_test::BoardMessage());
        } else {
            Receive(game_test::BoardMessage());
            for (const Direction bettor : {North, East, South, West}) {
                Receive(game_test::BidMessage(bettor, engine::kStrainSpades, 3));
            }
        }
        int trick = 2;
        for (size_t card = 0; card < c.cards.size(); ++card) {
            trick += card == 4 ? 1 : 0;
            Receive(game_test::CardMessage(c.cards[card], game_test::CardOf(c.cards[card], trick)));
        }
        EXPECT_EQ(table_->core().parts().undo.enabled(), c.enabled) << c.label;
        EXPECT_EQ(view_.controls[table::kUndo].enabled, c.enabled) << c.label;
        sent_.clear();
        table_->OnCommand(table::kUndo, 0);
        const std::vector<Bytes> requests = SentOf(612);
        ASSERT_EQ(requests.size(), 1u) << c.label;
        EXPECT_EQ(Field(requests[0], 41), c.seat) << c.label;
    }
}

// At a money table against robots the own call or card leaves the button off; a money table of
// another category, or of a tournament, turns it on.
TEST_F(UndoTest, AMoneyTableOfRobotsKeepsTheButtonOff) {
    struct Case {
        const char* label;
        Direction seat;
        int16_t flags;
        int kind;
        int calls;
        int cards;
        bool enabled;
    };
    const int16_t money = table::kMoneyRoom;
    const int16_t tournament = table::kMoneyRoom | table::kTournamentRoom;
    const Case cases[] = {
        {"own call", North, money, 3, 1, 0, false},
        {"own lead", East, money, 3, 4, 1, false},
        {"dummy's card, declarer", North, money, 3, 4, 2, false},
        {"own call, players' category", North, money, 0, 1, 0, true},
        {"own lead, players' category", East, money, 0, 4, 1, true},
        {"own call, tournament", North, tournament, 3, 1, 0, true},
    };
    for (const Case& c : cases) {
        Sit(c.seat, c.flags);
        table_->ShowMoneyCategoryInfo(5, 18, 2, c.kind, 100);
        Receive(game_test::BoardMessage());
        const std::vector<Bytes> calls = {game_test::BidMessage(North, engine::kStrainSpades, 1),
                                          game_test::BidMessage(East, engine::kCallPass, 0),
                                          game_test::BidMessage(South, engine::kCallPass, 0),
                                          game_test::BidMessage(West, engine::kCallPass, 0)};
        ReceiveAll({calls.begin(), calls.begin() + c.calls});
        PlayCards(c.cards);
        EXPECT_EQ(view_.controls[table::kUndo].enabled, c.enabled) << c.label;
    }
}

// An opponent's question: a card of another trick, or a call once a card is down, is rejected
// without a dialog; the dialog names the asker (a money-room name in a money room); a second
// question while it is open is rejected without a second dialog.
TEST_F(UndoTest, TheQuestionAndItsAutomaticRejections) {
    struct Case {
        const char* label;
        bool call;
        int trick;
        int cards;
        Lines dialogs;
        int accepted;
    };
    const Case cases[] = {
        {"card of this trick", false, 0, 2, {"Run(North,card)"}, 1},
        {"card of another trick", false, 1, 2, {}, 0},
        {"call after the lead", true, 0, 1, {}, 0},
        {"call after the first trick", true, 0, 4, {}, 0},
        {"call before the lead", true, 0, 0, {"Run(North,bid)"}, 1},
    };
    for (const Case& c : cases) {
        Sit(East);
        BidOneSpadeByNorth();
        PlayCards(c.cards);
        sent_.clear();
        undo_question_.lines.clear();
        Receive(game_test::UndoAskMessage(North, c.call, c.trick));
        hand_over_.RunAll();
        EXPECT_EQ(undo_question_.lines, c.dialogs) << c.label;
        const std::vector<Bytes> answers = SentOf(614);
        ASSERT_EQ(answers.size(), 1u) << c.label;
        EXPECT_EQ(Field(answers[0], 41), North) << c.label;
        EXPECT_EQ(answers[0][49], c.accepted) << c.label;
    }

    Sit(East, 0x0020);
    BidOneSpadeByNorth();
    sent_.clear();
    undo_question_.lines.clear();
    undo_question_.answer = 2;
    undo_question_.during = [this] {
        Receive(game_test::UndoAskMessage(South, true, 0));
        hand_over_.RunAll();
    };
    Receive(game_test::UndoAskMessage(North, true, 0));
    hand_over_.RunAll();
    EXPECT_THAT(undo_question_.lines, ElementsAre("Run(RHO,bid)"));
    const std::vector<Bytes> answers = SentOf(614);
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(Field(answers[0], 41), South);
    EXPECT_EQ(Field(answers[1], 41), North);
    EXPECT_EQ(answers[1][49], 0);
}

// The partner's request: a notice in the chat and the own hand disabled, no answer.
TEST_F(UndoTest, ThePartnersRequestIsNoticed) {
    Sit(West);
    BidOneSpadeByNorth();
    HandAt(table::kBottom).enabled = 1;
    sent_.clear();
    Receive(game_test::UndoAskMessage(East, false, 0));
    hand_over_.RunAll();
    EXPECT_THAT(Chat(), testing::Contains(
                            "\t***   Your partner has requested an undo. Please wait ...    ***"));
    EXPECT_EQ(HandAt(table::kBottom).enabled, 0);
    EXPECT_THAT(SentOf(614), IsEmpty());
    EXPECT_THAT(undo_question_.lines, IsEmpty());
}

// Hearts is played each for himself: the player across asks as any opponent does and is
// answered, and a rejection by another player asked ends the open question.
TEST_F(UndoTest, AtHeartsThePlayerAcrossIsAnOpponent) {
    const auto deal = [this] {
        Sit(South, 0, Game::kHearts);
        ReceiveAll({game_test::PassStatusMessage(table::kPassAcross, true, true),
                    game_test::BoardMessage(),
                    game_test::CardMessage(West, game_test::CardOf(West, 2)),
                    game_test::CardMessage(North, game_test::CardOf(North, 2))});
        sent_.clear();
        undo_question_.lines.clear();
    };
    deal();
    Receive(game_test::UndoAskMessage(North, false, 0));
    hand_over_.RunAll();
    EXPECT_THAT(undo_question_.lines, ElementsAre("Run(North,card)"));
    EXPECT_EQ(SentOf(614).size(), 1u);
    EXPECT_THAT(Chat(), testing::Not(testing::Contains(testing::HasSubstr("partner"))));

    deal();
    undo_question_.during = [this] {
        Receive(game_test::UndoAnswerMessage(615, North, East, false));
    };
    Receive(game_test::UndoAskMessage(North, false, 0));
    hand_over_.RunAll();
    EXPECT_THAT(undo_question_.lines, ElementsAre("Run(North,card)", "End"));
    EXPECT_THAT(SentOf(614), IsEmpty());
}

// The rejection names the rejecter by direction, in a money room by its money-room name; a
// rejection by the partner ends the open question, which then answers nothing.
TEST_F(UndoTest, RejectionsNameTheRejecter) {
    Sit(North);
    BidOneSpadeByNorth();
    Receive(game_test::UndoAnswerMessage(615, North, East, false));
    EXPECT_THAT(Chat(), testing::Contains("\t***   Undo was rejected by East   ***"));
    EXPECT_THAT(wait_.lines, testing::Contains("Hide"));

    Sit(North, 0x0020);
    BidOneSpadeByNorth();
    Receive(game_test::UndoAnswerMessage(615, North, West, false));
    EXPECT_THAT(Chat(), testing::Contains("\t***   Undo was rejected by RHO   ***"));

    Sit(East);
    BidOneSpadeByNorth();
    sent_.clear();
    undo_question_.lines.clear();
    undo_question_.during = [this] {
        Receive(game_test::UndoAnswerMessage(615, North, West, true));
    };
    Receive(game_test::UndoAskMessage(North, true, 0));
    hand_over_.RunAll();
    EXPECT_THAT(undo_question_.lines, ElementsAre("Run(North,bid)", "End"));
    EXPECT_THAT(SentOf(614), IsEmpty());
}

// A second undo, refused by the server with no answering seat, gives the asker the button and
// the hand whose turn it is back, and the wait window goes.
TEST_F(UndoTest, AnUndoRefusedWhileAnotherIsInProgress) {
    Sit(North);
    BidOneSpadeByNorth();
    // North's ruff completes the first trick: North leads next.
    PlayCards(4);
    wait_.lines.clear();
    table_->OnCommand(table::kUndo, 0);
    ASSERT_THAT(wait_.lines, ElementsAre("Show(Wait for undo approval.)"));
    ASSERT_FALSE(view_.controls[table::kUndo].enabled);
    ASSERT_EQ(HandAt(table::kBottom).enabled, 0);

    Receive(game_test::UndoAnswerMessage(615, North, static_cast<Direction>(-1), false));
    const std::string refused =
        "\t***   Undo rejected because another Undo is in progress.     ***";
    EXPECT_THAT(Chat(), testing::Contains(refused));
    EXPECT_TRUE(view_.controls[table::kUndo].enabled);
    EXPECT_TRUE(table_->core().parts().undo.enabled());
    EXPECT_EQ(HandAt(table::kBottom).enabled, 1);
    EXPECT_THAT(wait_.lines, ElementsAre("Show(Wait for undo approval.)", "Hide"));

    // The declarer asking for the dummy's card: the answer names the dummy as the asker.
    Sit(North);
    BidOneSpadeByNorth();
    PlayCards(2);
    table_->OnCommand(table::kUndo, 0);
    ASSERT_EQ(Field(SentOf(612).back(), 41), South);
    Receive(game_test::UndoAnswerMessage(615, South, static_cast<Direction>(-1), false));
    EXPECT_THAT(Chat(), testing::Contains(refused));
    EXPECT_TRUE(view_.controls[table::kUndo].enabled);
}

// An accepted undo of the own call takes back the calls up to it, brings the bidding box up
// with "qlBid" and asks the client program to show the window.
TEST_F(UndoTest, AnAcceptedCallUndoRollsTheAuctionBack) {
    Sit(North);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, engine::kStrainSpades, 1),
                game_test::BidMessage(East, engine::kCallPass, 0),
                game_test::BidMessage(South, engine::kCallPass, 0)});
    controls_test::EventLog events(static_cast<ITabula2*>(table_.get()), DIID__ITabula2Events,
                                   {tabula1_events::kOnRequestToMaximize});
    const size_t sounds = sounds_.played.size();
    bid_box_.lines.clear();
    Receive(game_test::UndoAnswerMessage(616, North, East, true));
    EXPECT_EQ(table_->core().Session()->GetGame()->GetBidCollection().GetCallCount(), 0);
    EXPECT_THAT(history_->calls, IsEmpty());
    EXPECT_THAT(events.Take(), ElementsAre("8()"));
    EXPECT_EQ(sounds_.played.size(), sounds + 1);
    EXPECT_TRUE(bid_box_.shown);
    EXPECT_THAT(bid_box_.lines, ElementsAre("SetLegalBids(1,1,8)"));
}

// A call undo takes back only the calls undone: an explanation received for an earlier call
// stays, and a call still waiting for one is not asked about again.
TEST_F(UndoTest, ACallUndoKeepsTheExplanationsOfTheCallsLeft) {
    using game_test::BidMessage;
    Sit(North);
    ReceiveAll({game_test::BoardMessage(), BidMessage(North, engine::kStrainSpades, 1),
                BidMessage(East, engine::kStrainClubs, 2), BidMessage(South, engine::kCallPass, 0),
                BidMessage(West, engine::kCallPass, 0)});
    Click(2);
    Click(4);
    Receive(game_test::ExplanationMessage(North, "clubs", 2));
    ReceiveAll({BidMessage(North, engine::kStrainSpades, 2), BidMessage(East, engine::kCallPass, 0),
                BidMessage(South, engine::kCallPass, 0)});

    Receive(game_test::UndoAnswerMessage(616, North, East, true));
    EXPECT_THAT(history_->calls, ElementsAre("1S", "2C", "P", "P"));
    EXPECT_EQ(history_->hover[2], "clubs");
    EXPECT_EQ(history_->hover[4], "Waiting for explanation...");
    sent_.clear();
    Click(4);
    EXPECT_THAT(SentOf(604), IsEmpty());
}

// An accepted undo of the card that completed a trick reopens it: the four cards show again
// but the one taken back, which returns to its hand, and the trick count goes back.
TEST_F(UndoTest, AnAcceptedCardUndoReopensTheTrick) {
    Sit(West);
    BidOneSpadeByNorth();
    PlayCards(4);
    const int north = table_->core().seat_map().PositionOf(North);
    std::map<Direction, int> pictures;
    for (const Direction seat : {East, South, West}) {
        const int position = table_->core().seat_map().PositionOf(seat);
        view_.controls[table_->core().seats()[position].played_card].card = 0;
        pictures[seat] = view_.controls[table_->core().seats()[position].played_card].picture;
    }
    Receive(game_test::UndoAnswerMessage(616, North, East, false));
    GameC* game = table_->core().Session()->GetGame();
    EXPECT_EQ(game->GetPlaying().GetTrickNumber(), 0);
    EXPECT_EQ(game->GetPlaying().GetNextPlayer(), North);
    EXPECT_EQ(game->GetHand(North)->GetCardCount(), 13);
    for (const Direction seat : {East, South, West}) {
        const int position = table_->core().seat_map().PositionOf(seat);
        EXPECT_TRUE(view_.Shown(table_->core().seats()[position].played_card)) << seat;
        EXPECT_EQ(view_.controls[table_->core().seats()[position].played_card].card,
                  game_test::CardOf(seat, 2))
            << seat;
        EXPECT_EQ(view_.controls[table_->core().seats()[position].played_card].picture,
                  pictures[seat])
            << seat;
    }
    EXPECT_FALSE(view_.Shown(table_->core().seats()[north].played_card));
    EXPECT_EQ(view_.controls[table_->core().seats()[north].trick_count_position].text, "0");
    EXPECT_EQ(HandAt(static_cast<table::ScreenPosition>(north)).Held().size(), 13u);
}

// An accepted card undo at each point of a trick puts each card taken back into its hand and
// off the felt; the trick on the felt is the game's, a reopened one no longer waits to be hidden,
// and the undoer is due. The teacher's exposed hands stay face up, also when they were laid out
// again after the card was played. West watches, East leads; North's ruff ends the first trick.
TEST_F(UndoTest, ACardUndoAtEachPointOfATrick) {
    struct Case {
        const char* label;
        int cards;
        Direction undoer;
        bool exposed_after;
    };
    const Case cases[] = {
        {"the lead", 1, East, false},
        {"the own card in the middle", 3, West, false},
        {"the card that ends the trick", 4, North, false},
        {"several cards in a trick", 3, East, false},
        {"several cards ending a trick", 4, South, false},
        {"hands laid out again after the cards", 2, East, true},
    };
    const auto position = [this](Direction seat) {
        return static_cast<table::ScreenPosition>(table_->core().seat_map().PositionOf(seat));
    };
    for (const Case& c : cases) {
        Sit(West);
        BidOneSpadeByNorth();
        if (!c.exposed_after) {
            table_->AcceptExposeAll(true, false);
        }
        PlayCards(c.cards);
        if (c.exposed_after) {
            table_->AcceptExposeAll(true, false);
        }
        GameC* game = table_->core().Session()->GetGame();
        // Cards held and cards the control took back itself, by seat.
        std::map<Direction, std::pair<int, int>> before;
        for (const Direction seat : {North, East, South, West}) {
            before[seat] = {game->GetHand(seat)->GetCardCount(), HandAt(position(seat)).undone};
        }
        Receive(game_test::UndoAnswerMessage(616, c.undoer, North, false));

        const Playing& play = game->GetPlaying();
        EXPECT_EQ(play.GetNextPlayer(), c.undoer) << c.label;
        const Trick* trick = play.GetTrick(play.GetTrickNumber());
        ASSERT_NE(trick, nullptr) << c.label;
        for (const Direction seat : {North, East, South, West}) {
            const Hand* hand = game->GetHand(seat);
            std::vector<int> held;
            for (int slot = 0; slot < hand->GetCardCount(); ++slot) {
                held.push_back(hand->GetCards()[static_cast<size_t>(slot)].GetValue());
            }
            FakeHand& control = HandAt(position(seat));
            EXPECT_EQ(control.Held(), held) << c.label << " " << DirectionName(seat);
            // The hand control takes its own card back unless it was laid out again since.
            if (!c.exposed_after) {
                EXPECT_EQ(control.undone - before[seat].second,
                          hand->GetCardCount() - before[seat].first)
                    << c.label << " " << DirectionName(seat);
            }
            EXPECT_EQ(control.cards_shown, 1) << c.label << " " << DirectionName(seat);
            const int picture = table_->core().seats()[position(seat)].played_card;
            const int card = trick->GetCard(seat).GetValue();
            EXPECT_EQ(view_.Shown(picture), card > 0) << c.label << " " << DirectionName(seat);
            if (card > 0) {
                EXPECT_EQ(view_.controls[picture].card, card) << c.label;
            }
        }
        EXPECT_FALSE(Armed(table::kTrickShownTimer)) << c.label;
    }
}

// An undo of the last trick's lead leaves the last trick: the declarer's hand takes his click
// again and no card is played for him.
TEST_F(UndoTest, AnUndoOfTheLastLeadLeavesTheLastTrick) {
    Sit(North);
    BidOneSpadeByNorth();
    PlayCards(49);
    ASSERT_TRUE(table_->core().deal_state().last_trick);
    Receive(game_test::UndoAnswerMessage(616, North, East, false));
    EXPECT_FALSE(table_->core().deal_state().last_trick);
    EXPECT_EQ(table_->core().parts().play.automatic_card(), -1);
    EXPECT_EQ(HandAt(table::kBottom).enabled, 1);
}

// A student's own call taken back while the teacher holds control: the box stays down and
// comes up when the teacher lets go.
TEST_F(UndoTest, AStudentsCallTakenBackComesUpOnTheUnblock) {
    Sit(North);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, engine::kStrainSpades, 1),
                game_test::BidMessage(East, engine::kCallPass, 0),
                game_test::BidMessage(South, engine::kCallPass, 0)});
    table_->TeacherBlockFlagReceive(true);
    bid_box_.shown = false;
    Receive(game_test::UndoAnswerMessage(616, North, East, true));
    EXPECT_FALSE(bid_box_.shown);
    table_->TeacherBlockFlagReceive(false);
    EXPECT_TRUE(bid_box_.shown);
}

// The director's undo of a card the seat asked about did not play stops at once: nothing is
// taken back past what was played.
TEST_F(UndoTest, AnUndoNeverRunsPastThePlay) {
    Sit(West);
    BidOneSpadeByNorth();
    PlayCards(1);
    // West is due; an undo named for West would take back three cards of a trick of one.
    Receive(game_test::UndoAnswerMessage(616, West, North, false));
    GameC* game = table_->core().Session()->GetGame();
    EXPECT_EQ(game->GetPlaying().GetTrick(0)->GetCardCount(), 1);
    EXPECT_EQ(game->GetHand(East)->GetCardCount(), 12);
}

// A new deal of the same game and a cleared table end the open question: nothing is answered,
// so the answer never applies to the next deal.
TEST_F(UndoTest, ANewDealOrAClearedTableEndsTheQuestion) {
    const std::vector<std::pair<const char*, std::function<void()>>> endings = {
        {"new deal", [this] { Receive(game_test::BoardMessage(2, 701)); }},
        {"table cleared", [this] { table_->ClearTable(false, false); }},
    };
    for (const auto& [label, ending] : endings) {
        Sit(East);
        BidOneSpadeByNorth();
        sent_.clear();
        undo_question_.lines.clear();
        undo_question_.during = ending;
        Receive(game_test::UndoAskMessage(North, true, 0));
        hand_over_.RunAll();
        EXPECT_THAT(undo_question_.lines, ElementsAre("Run(North,bid)", "End")) << label;
        EXPECT_THAT(SentOf(614), IsEmpty()) << label;
    }
}

// A notice that ends the table while the undo question is open: nothing is answered and
// nothing touches the freed game after the dialog.
TEST_F(UndoTest, TheTableEndedDuringTheQuestion) {
    Sit(East);
    BidOneSpadeByNorth();
    sent_.clear();
    undo_question_.during = [this] {
        // The session and its game are freed inside the dialog's loop.
        Deliver(table_test::Notice(410, 41));
        hand_over_.RunAll();
    };
    Receive(game_test::UndoAskMessage(North, true, 0));
    hand_over_.RunAll();
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_THAT(SentOf(614), IsEmpty());
}

}  // namespace
}  // namespace table_control_test
