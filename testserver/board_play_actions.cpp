/*
 * Call, PassCards and Play each wrap their arguments in an Action and hand it to Record. Record
 * applies the action and keeps it in actions_ only when no reason comes back, which is what lets
 * Rebuild replay the board after an undo. Apply dispatches by kind to checks that run in a fixed
 * order and return at the first one that fails, before the change they guard. The bridge call that
 * closes the auction, or the last spades bet, starts the play from the declarer's left. Once the
 * last hearts pass is in, the hands are remade with the exchanged cards and the play starts. The
 * robot methods take the held cards of the seat due and choose with the rules of robot_rules.
 */
#include <algorithm>
#include <span>
#include <utility>

#include "cardnumbers/card_number.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "testserver/board_play.h"
#include "testserver/board_play_game.h"
#include "testserver/robot_rules.h"

// Calls, passes and cards: checked, applied and recorded, and the robots' choice of them.

namespace testserver {

namespace {

// The card array can be longer than the hand, so only the first GetCardCount entries are cards
// still held.
std::span<const Card> Held(const Hand& hand) {
    return std::span(hand.GetCards()).first(static_cast<size_t>(hand.GetCardCount()));
}

// The cards that score in hearts: every heart and the queen of spades.
bool IsPointCard(const Card& card) {
    return card.GetSuit() == engine::kHearts || card.GetValue() == Card::kQueenOfSpades;
}

}  // namespace

std::string BoardPlay::CheckBet(int32_t seat, const BidSeq& call) const {
    if (call.GetBid() != engine::kStrainSpades) {
        return "call code " + std::to_string(call.GetBid()) + " is not a bet";
    }
    // The allowed levels run from 0 up to kDoubleNil, inclusive.
    if (call.GetLevel() < 0 || call.GetLevel() > testserver::kDoubleNil) {
        return "bet " + std::to_string(call.GetLevel()) + " is out of range";
    }
    // A partner who has not bet yet returns -1 and is counted as 0; a double nil from the partner
    // already comes back from BetOf as kNil.
    const int32_t partner = std::max(BetOf(RotateDirection(seat, 2)), 0);
    // A double nil adds nothing toward the trick limit. Example: the partner bet 5, so a bet of 9
    // makes 14 and is refused, while 8 is accepted.
    const int32_t bet = call.GetLevel() == testserver::kDoubleNil ? 0 : call.GetLevel();
    if (partner + bet > Playing::kTricks) {
        return "bet " + std::to_string(bet) + " and the partner's " + std::to_string(partner) +
               " are more than 13 tricks";
    }
    return {};
}

std::string BoardPlay::Call(int32_t seat, const BidSeq& call) {
    Action action{Action::Kind::kCall, seat, call, {}};
    return Record(std::move(action));
}

std::string BoardPlay::PassCards(int32_t seat, const std::array<int32_t, 3>& cards) {
    return Record(Action{Action::Kind::kPass, seat, {}, cards});
}

std::string BoardPlay::Play(int32_t seat, int32_t card) {
    // A card travels in the first slot of cards, and the other two slots stay 0.
    return Record(Action{Action::Kind::kCard, seat, {}, {card, 0, 0}});
}

std::string BoardPlay::Record(Action action) {
    // The action is kept only after it applied, so replaying actions_ in order rebuilds the same
    // state.
    std::string problem = Apply(action);
    if (problem.empty()) {
        actions_.push_back(std::move(action));
    }
    return problem;
}

std::string BoardPlay::Apply(const Action& action) {
    switch (action.kind) {
        case Action::Kind::kCall:
            return ApplyCall(action.seat, action.call);
        case Action::Kind::kPass:
            return ApplyPass(action.seat, action.cards);
        case Action::Kind::kCard:
            return ApplyCard(action.seat, action.cards[0]);
    }
    // Reached only for a Kind value outside the three enumerators.
    return "no such action";
}

std::string BoardPlay::ApplyCall(int32_t seat, const BidSeq& call) {
    if (edition_ == engine::Edition::Game::kHearts) {
        return "a hearts table has no calls";
    }
    if (!InAuction()) {
        return "the auction is over";
    }
    // SeatDue is -1 once the board is over, so no seat matches it then.
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    // A call stamped with the id of another board is refused.
    if (call.GetBoardID() != dealt_.board_id) {
        return "call for board " + std::to_string(call.GetBoardID());
    }
    if (edition_ == engine::Edition::Game::kSpades) {
        // In spades the range and trick-limit checks come before the auction's own legality test.
        if (std::string problem = CheckBet(seat, call); !problem.empty()) {
            return problem;
        }
    }
    if (!game_->auction.IsLegalBid(call)) {
        return "illegal call " + call.ToString();
    }
    game_->auction.AddBid(call);
    if (game_->auction.IsComplete()) {
        // The bets of spades make the dealer declarer, with spades as trumps.
        Direction declarer = North;
        // Both lookups have to succeed. With no contract (a passed-out bridge auction), declarer
        // stays -1 and Finished reports the board over. Otherwise the play is led by the seat
        // after the declarer, and the strain minus one goes to Init as the trump.
        if (game_->auction.GetContract(game_->contract) &&
            game_->auction.GetDeclarer(dealer(), declarer)) {
            game_->declarer = declarer;
            game_->playing.Init(NextDirection(declarer), game_->contract.strain - 1);
        }
    }
    return {};
}

std::string BoardPlay::ApplyPass(int32_t seat, const std::array<int32_t, 3>& cards) {
    // Outside hearts, and once every seat has passed, Passing is false.
    if (!Passing()) {
        return "no cards are passed now";
    }
    if (HasPassed(seat)) {
        return std::string(DirectionName(seat)) + " has passed already";
    }
    // Only entries that are card values are counted, so any other entry makes the count fall short
    // of 3.
    const auto count = std::count_if(cards.begin(), cards.end(), engine::IsCardValue);
    if (count != 3) {
        return std::to_string(count) + " cards passed, not 3";
    }
    for (const int32_t card : cards) {
        if (std::count(cards.begin(), cards.end(), card) > 1) {
            return "card " + std::to_string(card) + " passed twice";
        }
        // Checked against game_->board, which at this point still holds the dealt hands, because
        // the board changes only in TakePassedCards.
        if (!Holds(game_->board.hands[static_cast<size_t>(seat)], card)) {
            return "card " + std::to_string(card) + " is not in the hand of " + DirectionName(seat);
        }
    }
    // Storing the cards marks the seat as passed, and the test right after it tells whether this
    // was the last seat to pass.
    game_->passed[static_cast<size_t>(seat)] = cards;
    if (!Passing()) {
        TakePassedCards();
    }
    return {};
}

void BoardPlay::TakePassedCards() {
    // Left is the next seat round the table, right the one before.
    const int32_t steps = pass_direction_ == 0 ? 1 : pass_direction_ == 1 ? 3 : 2;
    std::array<std::vector<int32_t>, 4> held;
    for (int32_t giver = North; giver <= West; ++giver) {
        const HandCardsSt& dealt = game_->board.hands[static_cast<size_t>(giver)];
        const std::array<int32_t, 3>& cards = game_->passed[static_cast<size_t>(giver)];
        // Every dealt card that is not among the seat's three passed cards stays with it.
        for (int32_t slot = 0; slot < dealt.count; ++slot) {
            const int32_t card = dealt.cards[static_cast<size_t>(slot)];
            if (std::find(cards.begin(), cards.end(), card) == cards.end()) {
                held[static_cast<size_t>(giver)].push_back(card);
            }
        }
        // The taker gets the three cards added to its own kept cards, whatever order the givers
        // run in.
        std::vector<int32_t>& taker = held[static_cast<size_t>(RotateDirection(giver, steps))];
        taker.insert(taker.end(), cards.begin(), cards.end());
    }
    for (size_t seat = 0; seat < held.size(); ++seat) {
        std::sort(held[seat].begin(), held[seat].end());
        HandCardsSt& hand = game_->board.hands[seat];
        std::copy(held[seat].begin(), held[seat].end(), hand.cards.begin());
        hand.count = static_cast<int32_t>(held[seat].size());
        // New Hand objects replace the ones built from the deal, and only now does the play start,
        // led by the holder of the two of clubs in the exchanged hands.
        game_->hands[seat] = std::make_unique<Hand>(game_->hand_log, hand, Hand::kDefaultSuitOrder);
    }
    game_->playing.Init(dealer(), engine::kNoSuit);
}

std::string BoardPlay::ApplyCard(int32_t seat, int32_t card) {
    // Finished covers a claim and the end of the last trick, after which no card is taken.
    if (InAuction() || Passing() || Finished()) {
        return "no card is due";
    }
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    Playing& playing = game_->playing;
    Hand& hand = *game_->hands[static_cast<size_t>(seat)];
    // An empty trick has no suit to follow.
    const int32_t lead_suit = playing.IsTrickEmpty() ? engine::kNoSuit : playing.GetLeadSuit();
    // The Hand checks the card and plays it only when it is legal; hearts also passes in whether
    // this is the first trick (trick number 0) and whether points are broken.
    const engine::ResultCode played =
        edition_ == engine::Edition::Game::kHearts
            ? hand.HeartsPlayCard(Card(card), lead_suit, game_->broken,
                                  playing.GetTrickNumber() == 0)
            : hand.PlayCard(Card(card), lead_suit, edition_ == engine::Edition::Game::kSpades,
                            game_->broken);
    if (played != engine::kSuccess) {
        return "card " + std::to_string(card) + " is not legal for " + DirectionName(seat);
    }
    const Card taken(card);
    // Once broken is true it stays true, and only a Rebuild sets it back to false.
    game_->broken =
        game_->broken ||
        (edition_ == engine::Edition::Game::kSpades && taken.GetSuit() == engine::kSpades) ||
        (edition_ == engine::Edition::Game::kHearts && IsPointCard(taken));
    int32_t state = 0;
    Direction next = North;
    int32_t ns = 0;
    int32_t ew = 0;
    // The outputs of AddCard are not used here; the next player and the trick counts are read from
    // playing later.
    playing.AddCard(taken, state, next, ns, ew);
    return {};
}

BidSeq BoardPlay::RobotCall() const {
    const int32_t seat = SeatDue();
    const std::span<const Card> hand = Held(*game_->hands[static_cast<size_t>(seat)]);
    if (edition_ == engine::Edition::Game::kSpades) {
        // The bet is chosen with the partner's bet in view, which is -1 when the partner has not
        // bet.
        return BidSeq(engine::kStrainSpades, testserver::Bet(hand, BetOf(RotateDirection(seat, 2))),
                      false, {}, dealt_.board_id);
    }
    return testserver::Call(hand, game_->auction, Seat(seat), dealer(), dealt_.board_id);
}

std::array<int32_t, 3> BoardPlay::RobotPass(int32_t seat) const {
    if (!engine::IsDirection(seat)) {
        return {};
    }
    return testserver::PassedCards(Held(*game_->hands[static_cast<size_t>(seat)]));
}

int32_t BoardPlay::RobotCard() const {
    const int32_t seat = SeatDue();
    // Returns 0 when nothing is due, which covers the passing and a finished board (SeatDue -1),
    // and during the auction.
    if (seat < 0 || InAuction()) {
        return 0;
    }
    const Playing& playing = game_->playing;
    testserver::PlayState state;
    state.edition = edition_;
    state.lead_suit = playing.IsTrickEmpty() ? engine::kNoSuit : playing.GetLeadSuit();
    state.first_trick = playing.GetTrickNumber() == 0;
    state.broken = game_->broken;
    return testserver::CardToPlay(Held(*game_->hands[static_cast<size_t>(seat)]), state);
}

}  // namespace testserver
