#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/table/deal_part.h"
#include "tabula1/table/leave_rules.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/undo_part.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

class PlayTest : public DealFixture {
  protected:
    void SelectCard(table::ScreenPosition position, int16_t slot) {
        HandAt(position).Raise(
            cardfan_events::kCardSelect,
            {com::Variant(int32_t{30}), com::Variant(int32_t{5}), com::Variant(slot)});
    }
    int PositionOf(Direction direction) { return table_->core().seat_map().PositionOf(direction); }
    // The message boxes the window showed.
    std::vector<std::string> Boxes() const {
        std::vector<std::string> boxes;
        for (const std::string& line : view_.lines) {
            if (line.starts_with("MessageBox(")) {
                boxes.push_back(line);
            }
        }
        return boxes;
    }
    bool CardShownAt(Direction direction) {
        return view_.Shown(table_->core().seats()[PositionOf(direction)].played_card);
    }
    // The card whose face lies at the seat of `direction`.
    int CardAt(Direction direction) {
        return view_.controls[table_->core().seats()[PositionOf(direction)].played_card].card;
    }
};

TEST(DummySuitOrderTest, ByTrumpAndScreenPosition) {
    struct Case {
        int strain;
        int position;
        const char* order;
    };
    const Case cases[] = {{engine::kStrainHearts, table::kTop, "HSDC"},
                          {engine::kStrainHearts, table::kBottom, "CDSH"},
                          {engine::kStrainClubs, table::kLeft, "DSHC"},
                          {engine::kStrainSpades, table::kRight, "SHDC"},
                          {engine::kStrainDiamonds, table::kTop, "DSHC"},
                          {engine::kStrainNoTrump, table::kTop, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(table::DummySuitOrder(c.strain, c.position), c.order)
            << c.strain << " at " << c.position;
    }
}

// The card automatic play takes: the first of the suit led, else the first held; in spades
// no spade is led while another suit is held; in hearts a card the rules allow. Slots left empty
// by played cards are skipped.
TEST(AutomaticCardTest, FollowsTheRules) {
    using engine_test::C;
    using engine_test::D;
    using engine_test::H;
    using engine_test::S;
    using Game = engine::Edition::Game;
    constexpr Game kBridge = Game::kBridge;
    constexpr Game kSpades = Game::kSpades;
    constexpr Game kHearts = Game::kHearts;
    struct Case {
        const char* name;
        std::vector<int> held;
        int lead_suit;
        Game game;
        bool broken;
        bool first_trick;
        int card;
    };
    const int none = engine::kNoSuit;
    const Case cases[] = {
        {"follows suit", {S(5), H(2), C(9)}, engine::kClubs, kBridge, false, false, C(9)},
        {"void in the suit led", {S(5), H(2)}, engine::kClubs, kBridge, false, false, S(5)},
        {"bridge lead", {S(5), H(2)}, none, kBridge, false, false, S(5)},
        {"spades lead no spade", {S(5), S(9), H(2)}, none, kSpades, false, false, H(2)},
        {"spades only spades", {S(5), S(9)}, none, kSpades, false, false, S(5)},
        {"empty slot skipped", {0, H(2)}, none, kBridge, false, false, H(2)},
        {"empty hand", {}, none, kBridge, false, false, 0},
        {"hearts two of clubs leads", {S(12), H(3), C(9), C(2)}, none, kHearts, false, true, C(2)},
        {"hearts follows clubs", {H(3), C(9)}, engine::kClubs, kHearts, false, true, C(9)},
        {"hearts first trick no points",
         {S(12), H(3), D(4)},
         engine::kClubs,
         kHearts,
         false,
         true,
         D(4)},
        {"hearts first trick only points",
         {S(12), H(3)},
         engine::kClubs,
         kHearts,
         false,
         true,
         S(12)},
        {"hearts no heart led unbroken", {H(3), D(4)}, none, kHearts, false, false, D(4)},
        {"hearts heart led once broken", {H(3), D(4)}, none, kHearts, true, false, H(3)},
        {"hearts only hearts lead", {H(3), H(9)}, none, kHearts, false, false, H(3)},
        {"hearts queen discarded later",
         {S(12), H(3)},
         engine::kClubs,
         kHearts,
         false,
         false,
         S(12)},
        {"hearts follows after the first",
         {H(3), D(9)},
         engine::kHearts,
         kHearts,
         true,
         false,
         H(3)},
    };
    for (const Case& c : cases) {
        std::array<int16_t, 13> held;
        held.fill(-1);
        for (size_t i = 0; i < c.held.size(); ++i) {
            held[i] = static_cast<int16_t>(c.held[i] - 1);
        }
        const table::TrickState trick{c.lead_suit, c.game, c.broken, c.first_trick};
        EXPECT_EQ(table::AutomaticCard(held, trick), c.card) << c.name;
    }
}

// The dummy's hand is sorted by the trump suit when it goes down, and faced.
TEST_F(PlayTest, TheDummyGoesDownSorted) {
    Sit(West);
    BidOneSpadeByNorth();
    Receive(game_test::CardMessage(East, engine_test::H(2)));
    const int south = PositionOf(South);
    EXPECT_EQ(table_->core().Session()->GetGame()->GetHand(South)->GetSuitOrder(),
              table::DummySuitOrder(engine::kStrainSpades, south));
    EXPECT_EQ(HandAt(static_cast<table::ScreenPosition>(south)).cards_shown, 1);
}

// An empty slot of a hand plays and sends nothing.
TEST_F(PlayTest, AnEmptySlotPlaysNothing) {
    Sit(East);
    BidOneSpadeByNorth();
    HandAt(table::kBottom).cards.fill(-1);
    sent_.clear();
    SelectCard(table::kBottom, 3);
    EXPECT_TRUE(sent_.empty());
}

// A card refused as illegal (here: not the user's turn) is told in a box and goes down again:
// the hand is laid out anew and can still be played from.
TEST_F(PlayTest, ARefusedCardGoesDownAgain) {
    Sit(East);
    BidOneSpadeByNorth();
    Receive(game_test::CardMessage(East, engine_test::H(2)));
    FakeHand& own = HandAt(table::kBottom);
    own.spacing = 0;
    own.enabled = 1;
    sent_.clear();
    SelectCard(table::kBottom, 5);
    EXPECT_TRUE(sent_.empty());
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(Quillory,Illegal card)"));
    EXPECT_GE(own.spacing, 0.26);
    EXPECT_EQ(own.enabled, 1);
}

// Each card played lies face up at its seat. The first card of a new trick hides the previous
// trick at once; otherwise a complete trick goes from the table 4 seconds later.
TEST_F(PlayTest, TheCardsOfATrickLeaveTheTable) {
    Sit(West);
    BidOneSpadeByNorth();
    ReceiveAll(TrickLedBy(East, 2));
    for (const Direction seat : {North, East, South, West}) {
        EXPECT_TRUE(CardShownAt(seat));
        EXPECT_EQ(CardAt(seat), game_test::CardOf(static_cast<Direction>(seat), 2)) << seat;
    }
    EXPECT_EQ(view_.timers[table::kTrickShownTimer], 4000);
    Receive(game_test::CardMessage(North, engine_test::S(3)));
    EXPECT_FALSE(Armed(table::kTrickShownTimer));
    EXPECT_TRUE(CardShownAt(North));
    EXPECT_EQ(CardAt(North), engine_test::S(3));
    EXPECT_FALSE(CardShownAt(East));
    ReceiveAll({game_test::CardMessage(East, engine_test::H(3)),
                game_test::CardMessage(South, engine_test::D(3)),
                game_test::CardMessage(West, engine_test::C(3))});
    Fire(table::kTrickShownTimer);
    for (const Direction seat : {North, East, South, West}) {
        EXPECT_FALSE(CardShownAt(seat));
    }
    EXPECT_FALSE(Armed(table::kTrickShownTimer));
}

// The 13th card of the user is played without a click; the main work timer then ends the deal
// on its next tick with the request of the next deal.
TEST_F(PlayTest, TheLastCardIsPlayedForThePlayerAndTheDealEnds) {
    Sit(West);
    BidOneSpadeByNorth();
    ReceiveAll(TrickLedBy(East, 2));
    for (int rank = 3; rank <= 13; ++rank) {
        ReceiveAll(TrickLedBy(North, rank));
    }
    ReceiveAll({game_test::CardMessage(North, engine_test::S(14)),
                game_test::CardMessage(East, engine_test::H(14)),
                game_test::CardMessage(South, engine_test::D(14))});
    sent_.clear();
    Fire(table::kMainWorkTimer);
    ASSERT_EQ(SentTypes(), (std::vector<int32_t>{602}));
    EXPECT_EQ(sent_[0][45], engine_test::C(14));
    EXPECT_TRUE(table_->core().parts().deal.deal_over());
    EXPECT_EQ(view_.timers[table::kMainWorkTimer], 1500);
    for (const FakeHand* hand : {&HandAt(table::kBottom), &HandAt(table::kLeft),
                                 &HandAt(table::kTop), &HandAt(table::kRight)}) {
        EXPECT_EQ(hand->cards_shown, 0);
    }
    Fire(table::kMainWorkTimer);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{602, 313}));
    EXPECT_FALSE(table_->core().parts().deal.deal_over());
}

// Automatic play: three diamonds as the dealer, pass otherwise, one call a tick.
TEST_F(PlayTest, AutomaticPlayCallsThreeDiamondsAsDealerAndPassesOtherwise) {
    Sit(North, static_cast<int16_t>(0x8000));
    Receive(game_test::BoardMessage());
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(bid_box_.lines, testing::Contains("OnBidSelected(2,3,0,0)"));
    EXPECT_FALSE(table_->core().parts().auction.MakeAutomaticCall());

    Sit(South, static_cast<int16_t>(0x8000));
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 0, 0),
                game_test::BidMessage(East, 0, 0)});
    bid_box_.lines.clear();
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(bid_box_.lines, ElementsAre("OnBidSelected(0,0,0,0)"));
    // The your-turn timer brings no box up in automatic play.
    Fire(table::kYourTurnTimer);
    EXPECT_FALSE(bid_box_.shown);

    // A teacher, whose table turns to the seat due, calls only for the own seat.
    Sit(South, static_cast<int16_t>(0x8000 | table::kTeachingRoom));
    Receive(game_test::BoardMessage());
    ASSERT_TRUE(table_->core().teacher_state().teacher_mode);
    EXPECT_FALSE(table_->core().parts().auction.MakeAutomaticCall());
}

// A watcher of South in an automatic-play room makes no call, plays no card and takes no robot
// declarer's place: what counts is the place the server granted, not a player record of the
// own name that says seated.
TEST_F(PlayTest, AWatcherInAutomaticPlayMakesNoMove) {
    OpenTable(static_cast<int16_t>(0x8000), Game::kBridge);
    table_->SetKibitzMode(engine::KibitzSouth);
    table_->core().Session()->SetMyDirection(South);
    SendOwnRecord(engine::KibitzSeated);
    ByteBuilder info = table_test::TableInfo(Names(engine::kNoSeat));
    info.U8(table_test::RobotFlagOf(static_cast<size_t>(North)), 1);
    Deliver(info);
    Deliver(table_test::Notice(411, 41));
    sent_.clear();
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, engine::kStrainSpades, 1),
                game_test::BidMessage(East, engine::kCallPass, 0)});
    EXPECT_FALSE(table_->core().parts().auction.MakeAutomaticCall());
    ReceiveAll({game_test::BidMessage(South, engine::kCallPass, 0),
                game_test::BidMessage(West, engine::kCallPass, 0),
                game_test::CardMessage(East, engine_test::H(2))});
    EXPECT_FALSE(table_->core().Session()->GetDummyInsteadDeclarerFlag());
    EXPECT_EQ(table_->core().parts().play.automatic_card(), -1);
    EXPECT_TRUE(sent_.empty()) << SentTypes().size();
}

// A robot declarer makes the human dummy the declarer.
TEST_F(PlayTest, ARobotDeclarerHandsThePlayToTheDummy) {
    Sit(South, 0, Game::kBridge, North);
    sent_.clear();
    BidOneSpadeByNorth();
    EXPECT_TRUE(table_->core().Session()->GetDummyInsteadDeclarerFlag());
    EXPECT_THAT(SentTypes(), testing::Contains(340));
    // The box comes once the message is done.
    EXPECT_TRUE(Boxes().empty());
    hand_over_.RunAll();
    EXPECT_THAT(Boxes(),
                ElementsAre("MessageBox(Quillory,You have now become the declarer. Please play the "
                            "hand.)"));
    EXPECT_TRUE(notice_.texts.empty());
}

// A dummy who agrees to play for a disconnected declarer plays the declarer's cards: at the
// declarer's turn his hand takes the dummy's click.
TEST_F(PlayTest, ADummyWhoAgreesPlaysForTheDisconnectedDeclarer) {
    Sit(South);
    BidOneSpadeByNorth();
    Deliver(table_test::Notice(FuncTableC_PlayerLeft, 49)
                .I32(41, North)
                .I32(45, engine::LeftDisconnected));
    view_.answers = {table::TableView::kYes};
    sent_.clear();
    Fire(table::kDeclarerGoneTimer);
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncTableS_SetDummyInsteadDeclarer});
    EXPECT_TRUE(table_->core().Session()->GetDummyInsteadDeclarerFlag());

    ReceiveAll({game_test::CardMessage(East, game_test::CardOf(East, 2)),
                game_test::CardMessage(South, game_test::CardOf(South, 2)),
                game_test::CardMessage(West, game_test::CardOf(West, 2))});
    FakeHand& declarer = HandAt(static_cast<table::ScreenPosition>(PositionOf(North)));
    EXPECT_EQ(declarer.enabled, 1);
    sent_.clear();
    SelectCard(static_cast<table::ScreenPosition>(PositionOf(North)), 0);
    EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncGame_PlayCard});
}

// The declarer leaves when his card is already due: once the dummy agrees, the turn is his
// again, so his hand takes the dummy's click, and in automatic play the card goes out by itself;
// the server's own take-over (432) does the same.
TEST_F(PlayTest, TheDeclarerWhoLeavesAtHisTurnHasItTakenByTheDummy) {
    struct Case {
        const char* name;
        bool automatic;
        bool by_notice;
    };
    for (const Case& c : {Case{"agreed", false, false}, Case{"automatic", true, false},
                          Case{"notice", false, true}, Case{"notice automatic", true, true}}) {
        SCOPED_TRACE(c.name);
        Sit(South, c.automatic ? static_cast<int16_t>(0x8000) : int16_t{0});
        BidOneSpadeByNorth();
        if (c.automatic) {
            // The dummy's own automatic pass had its tick.
            Fire(table::kMainWorkTimer);
        }
        ReceiveAll({game_test::CardMessage(East, game_test::CardOf(East, 2)),
                    game_test::CardMessage(South, game_test::CardOf(South, 2)),
                    game_test::CardMessage(West, game_test::CardOf(West, 2))});
        FakeHand& declarer = HandAt(static_cast<table::ScreenPosition>(PositionOf(North)));
        declarer.enabled = 0;
        Deliver(table_test::Notice(FuncTableC_PlayerLeft, 49)
                    .I32(41, North)
                    .I32(45, engine::LeftDisconnected));
        if (c.by_notice) {
            Deliver(table_test::Notice(FuncTableC_DummyInsteadDeclarer, 41));
        } else {
            view_.answers = {table::TableView::kYes};
            Fire(table::kDeclarerGoneTimer);
        }
        sent_.clear();
        if (c.automatic) {
            Fire(table::kMainWorkTimer);
            ASSERT_EQ(SentTypes(), std::vector<int32_t>{FuncGame_PlayCard});
            EXPECT_EQ(sent_[0][41], North);
        } else {
            EXPECT_EQ(declarer.enabled, 1);
            SelectCard(static_cast<table::ScreenPosition>(PositionOf(North)), 0);
            EXPECT_EQ(SentTypes(), std::vector<int32_t>{FuncGame_PlayCard});
        }
    }
}

// Spades and hearts have no dummy to play for a declarer: the server's take-over notice at North,
// whom a hearts game keeps as its dummy, or at the first bettor's partner in spades leaves Undo
// as it was, and the hand across stays closed when it is due.
TEST_F(PlayTest, TheTakeOverNoticeGivesNoHandInSpadesOrHearts) {
    struct Case {
        const char* name;
        Game game;
        Direction seat;
        std::vector<Direction> cards;
    };
    const Case cases[] = {
        {"hearts", Game::kHearts, North, {West, North, East}},
        {"spades", Game::kSpades, South, {East, South, West}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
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
        const bool undo = view_.Enabled(table::kUndo);
        Deliver(table_test::Notice(FuncTableC_DummyInsteadDeclarer, 41));
        EXPECT_EQ(view_.Enabled(table::kUndo), undo);
        for (const Direction seat : c.cards) {
            Receive(game_test::CardMessage(seat, game_test::CardOf(seat, 2)));
        }
        const Direction across = engine::PartnerOf(c.seat);
        ASSERT_EQ(table_->core().Session()->GetGame()->GetPlaying().GetNextPlayer(), across);
        EXPECT_EQ(HandAt(table::kTop).enabled, 0);
    }
}

// The declarer comes back to a deal the dummy plays for him: Undo goes off, even for a director,
// and his own hand stays closed at his turn.
TEST_F(PlayTest, TheDeclarerWhoseDummyPlaysForHimCannotPlayOrUndo) {
    Sit(North, static_cast<int16_t>(table::kDirectorRoom));
    table_->core().Session()->SetDummyInsteadDeclarerFlag(true);
    Receive(game_test::FullInfoMessage());
    EXPECT_TRUE(table_->core().Session()->GetDeclarerReplacedFlag());
    EXPECT_FALSE(table_->core().parts().undo.enabled());
    EXPECT_FALSE(view_.Enabled(table::kUndo));
    FakeHand& own = HandAt(static_cast<table::ScreenPosition>(PositionOf(North)));
    own.enabled = 0;
    table_->SetCurrentDirection(North);
    EXPECT_EQ(own.enabled, 0);

    // The next deal is his own again.
    Receive(game_test::BoardMessage());
    EXPECT_FALSE(table_->core().Session()->GetDeclarerReplacedFlag());
}

// The dummy who plays for the declarer, back at the deal rebuilt, has the Undo button the deal
// start takes from the others.
TEST_F(PlayTest, TheDummyWhoPlaysForTheDeclarerKeepsUndoAtTheDealRebuilt) {
    Sit(South);
    table_->core().Session()->SetDummyInsteadDeclarerFlag(true);
    Receive(game_test::FullInfoMessage());
    EXPECT_FALSE(table_->core().Session()->GetDeclarerReplacedFlag());
    EXPECT_TRUE(table_->core().parts().undo.enabled());
    EXPECT_TRUE(view_.Enabled(table::kUndo));
}

// A card the own hand does not hold is told in a box after the message, and the hand stays.
TEST_F(PlayTest, ACardThatCannotBeRemovedIsToldInABox) {
    Sit(South);
    Receive(game_test::BoardMessage());
    FakeHand& own = HandAt(table::kBottom);
    const Card first(own.cards[0] + 1);
    table_->RemoveCard(South, first);
    const auto held = own.cards;
    own.enabled = 1;
    table_->RemoveCard(South, first);
    EXPECT_TRUE(Boxes().empty());
    hand_over_.RunAll();
    EXPECT_EQ(own.cards, held);
    EXPECT_EQ(own.enabled, 1);
    EXPECT_THAT(Boxes(), ElementsAre("MessageBox(,Cannot remove card)"));
}

}  // namespace
}  // namespace table_control_test
