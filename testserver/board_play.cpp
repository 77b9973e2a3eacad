#include "testserver/board_play.h"

#include <algorithm>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/card_number.h"
#include "tabula1/engine/rules/result_code.h"
#include "testserver/deal.h"

namespace {

Direction Seat(int32_t value) {
    return static_cast<Direction>(value);
}

HandCardsSt HandRecord(const Hand& hand) {
    HandCardsSt record;
    record.count = hand.GetCardCount();
    for (int32_t slot = 0; slot < record.count; ++slot) {
        record.cards[static_cast<size_t>(slot)] =
            hand.GetCards()[static_cast<size_t>(slot)].GetValue();
    }
    return record;
}

constexpr int32_t kDoubleNil = 14;
constexpr int32_t kRobotBet = 3;

std::span<const Card> Held(const Hand& hand) {
    return std::span(hand.GetCards()).first(static_cast<size_t>(hand.GetCardCount()));
}

bool Holds(const HandCardsSt& hand, int32_t card) {
    return std::find(hand.cards.begin(), hand.cards.begin() + hand.count, card) !=
           hand.cards.begin() + hand.count;
}

void FillCommon(BoardResultsCommon& results, const BoardInfoSt& board,
                const std::string& table_name) {
    results.board_id = board.board_id;
    results.board_number = board.board_number;
    results.game_id = board.board_id;
    results.table_name = table_name;
}

bool IsPointCard(const Card& card) {
    return card.GetSuit() == engine::kHearts || card.GetValue() == Card::kQueenOfSpades;
}

}  // namespace

BoardPlay::BoardPlay(int32_t board_number, bool dummy_plays, Edition edition)
    : board_(DealBoard(board_number)),
      dummy_plays_(dummy_plays),
      edition_(edition),
      auction_(auction_log_),
      playing_(play_log_) {
    auction_.SetSpadesMode(edition == Edition::kSpades);
    auction_.SetHeartsMode(edition == Edition::kHearts);
    for (size_t seat = 0; seat < hands_.size(); ++seat) {
        hands_[seat] =
            std::make_unique<Hand>(hand_log_, board_.hands[seat], Hand::kDefaultSuitOrder);
    }
    if (edition == Edition::kHearts) {
        pass_direction_ = (board_number - 1) % 4;
        if (pass_direction_ == kNoPass) {
            playing_.Init(dealer(), engine::kNoSuit);
        }
    }
}

Direction BoardPlay::dealer() const {
    if (edition_ == Edition::kHearts) {
        for (Direction seat : {North, East, South, West}) {
            if (Holds(board_.hands[seat], Card::kTwoOfClubs)) {
                return seat;
            }
        }
    }
    return Seat((board_.board_number + 3) % 4);
}

bool BoardPlay::InAuction() const {
    return !auction_.IsComplete();
}

bool BoardPlay::Passing() const {
    return edition_ == Edition::kHearts && pass_direction_ != kNoPass &&
           !std::all_of(passed_.begin(), passed_.end(),
                        [](const std::array<int32_t, 3>& cards) { return cards[0] != 0; });
}

bool BoardPlay::Finished() const {
    if (InAuction() || Passing()) {
        return false;
    }
    return (edition_ == Edition::kBridge && declarer_ < 0) || playing_.IsFinished();
}

bool BoardPlay::UnderWay() const {
    return CallCount() > 0 || (!InAuction() && !Passing() && !playing_.IsBeforeFirstCard());
}

int32_t BoardPlay::SeatDue() const {
    if (Finished() || Passing()) {
        return -1;
    }
    return InAuction() ? auction_.GetNextBidder(dealer()) : playing_.GetNextPlayer();
}

int32_t BoardPlay::Dummy() const {
    return declarer_ < 0 ? -1 : RotateDirection(declarer_, 2);
}

int32_t BoardPlay::Declarer() const {
    return declarer_;
}

int32_t BoardPlay::ActingSeat(int32_t seat) const {
    if (edition_ != Edition::kBridge || InAuction() || declarer_ < 0) {
        return seat;
    }
    const int32_t silent = dummy_plays_ ? declarer_ : Dummy();
    return seat == silent ? RotateDirection(seat, 2) : seat;
}

bool BoardPlay::AsksNextBoard(int32_t seat) const {
    const int32_t dummy = declarer_ < 0 ? North : Dummy();
    return seat != (dummy_plays_ ? RotateDirection(dummy, 2) : dummy);
}

bool BoardPlay::HasPassed(int32_t seat) const {
    return engine::IsDirection(seat) && passed_[static_cast<size_t>(seat)][0] != 0;
}

HeartsGameAdditionalInfoSt BoardPlay::PassedCards() const {
    HeartsGameAdditionalInfoSt record;
    record.value = pass_direction_;
    for (int32_t seat = North; seat <= West; ++seat) {
        record.passed[static_cast<size_t>(seat)] = {passed_[static_cast<size_t>(seat)], seat};
    }
    return record;
}

int32_t BoardPlay::BetOf(int32_t seat) const {
    BidSeq bet;
    if (!auction_.GetBid((seat - dealer() + 4) % 4, bet)) {
        return -1;
    }
    return bet.GetLevel() == kDoubleNil ? 0 : bet.GetLevel();
}

std::string BoardPlay::CheckBet(int32_t seat, const BidSeq& call) const {
    if (call.GetBid() != engine::kStrainSpades) {
        return "call code " + std::to_string(call.GetBid()) + " is not a bet";
    }
    if (call.GetLevel() < 0 || call.GetLevel() > kDoubleNil) {
        return "bet " + std::to_string(call.GetLevel()) + " is out of range";
    }
    const int32_t partner = std::max(BetOf(RotateDirection(seat, 2)), 0);
    const int32_t bet = call.GetLevel() == kDoubleNil ? 0 : call.GetLevel();
    if (partner + bet > Playing::kTricks) {
        return "bet " + std::to_string(bet) + " and the partner's " + std::to_string(partner) +
               " are more than 13 tricks";
    }
    return {};
}

std::string BoardPlay::Call(int32_t seat, const BidSeq& call) {
    if (edition_ == Edition::kHearts) {
        return "a hearts table has no calls";
    }
    if (!InAuction()) {
        return "the auction is over";
    }
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    if (call.GetBoardID() != board_.board_id) {
        return "call for board " + std::to_string(call.GetBoardID());
    }
    if (edition_ == Edition::kSpades) {
        if (std::string problem = CheckBet(seat, call); !problem.empty()) {
            return problem;
        }
    }
    if (!auction_.IsLegalBid(call)) {
        return "illegal call " + call.ToString();
    }
    auction_.AddBid(call);
    if (auction_.IsComplete()) {
        // The bets of spades make the dealer declarer, with spades as trumps.
        Direction declarer = North;
        if (auction_.GetContract(contract_) && auction_.GetDeclarer(dealer(), declarer)) {
            declarer_ = declarer;
            playing_.Init(NextDirection(declarer_), contract_.strain - 1);
        }
    }
    return {};
}

std::string BoardPlay::PassCards(int32_t seat, const std::array<int32_t, 3>& cards) {
    if (!Passing()) {
        return "no cards are passed now";
    }
    if (HasPassed(seat)) {
        return std::string(DirectionName(seat)) + " has passed already";
    }
    const auto count = std::count_if(cards.begin(), cards.end(), engine::IsCardValue);
    if (count != 3) {
        return std::to_string(count) + " cards passed, not 3";
    }
    for (size_t index = 0; index < cards.size(); ++index) {
        if (std::count(cards.begin(), cards.end(), cards[index]) > 1) {
            return "card " + std::to_string(cards[index]) + " passed twice";
        }
        if (!Holds(board_.hands[static_cast<size_t>(seat)], cards[index])) {
            return "card " + std::to_string(cards[index]) + " is not in the hand of " +
                   DirectionName(seat);
        }
    }
    passed_[static_cast<size_t>(seat)] = cards;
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
        const HandCardsSt& dealt = board_.hands[static_cast<size_t>(giver)];
        const std::array<int32_t, 3>& cards = passed_[static_cast<size_t>(giver)];
        for (int32_t slot = 0; slot < dealt.count; ++slot) {
            const int32_t card = dealt.cards[static_cast<size_t>(slot)];
            if (std::find(cards.begin(), cards.end(), card) == cards.end()) {
                held[static_cast<size_t>(giver)].push_back(card);
            }
        }
        std::vector<int32_t>& taker = held[static_cast<size_t>(RotateDirection(giver, steps))];
        taker.insert(taker.end(), cards.begin(), cards.end());
    }
    for (size_t seat = 0; seat < held.size(); ++seat) {
        std::sort(held[seat].begin(), held[seat].end());
        HandCardsSt& hand = board_.hands[seat];
        std::copy(held[seat].begin(), held[seat].end(), hand.cards.begin());
        hand.count = static_cast<int32_t>(held[seat].size());
        hands_[seat] = std::make_unique<Hand>(hand_log_, hand, Hand::kDefaultSuitOrder);
    }
    playing_.Init(dealer(), engine::kNoSuit);
}

std::string BoardPlay::Play(int32_t seat, int32_t card) {
    if (InAuction() || Passing() || Finished()) {
        return "no card is due";
    }
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    Hand& hand = *hands_[static_cast<size_t>(seat)];
    const int32_t lead_suit = playing_.IsTrickEmpty() ? engine::kNoSuit : playing_.GetLeadSuit();
    const engine::ResultCode played =
        edition_ == Edition::kHearts
            ? hand.HeartsPlayCard(Card(card), lead_suit, broken_, playing_.GetTrickNumber() == 0)
            : hand.PlayCard(Card(card), lead_suit, edition_ == Edition::kSpades, broken_);
    if (played != engine::kSuccess) {
        return "card " + std::to_string(card) + " is not legal for " + DirectionName(seat);
    }
    const Card taken(card);
    broken_ = broken_ || (edition_ == Edition::kSpades && taken.GetSuit() == engine::kSpades) ||
              (edition_ == Edition::kHearts && IsPointCard(taken));
    int32_t state = 0;
    Direction next = North;
    int32_t ns = 0;
    int32_t ew = 0;
    playing_.AddCard(Card(card), state, next, ns, ew);
    return {};
}

BidSeq BoardPlay::RobotCall() const {
    if (edition_ == Edition::kSpades) {
        const int32_t partner = std::max(BetOf(RotateDirection(SeatDue(), 2)), 0);
        return BidSeq(engine::kStrainSpades, std::min(kRobotBet, Playing::kTricks - partner), false,
                      {}, board_.board_id);
    }
    return BidSeq(engine::kCallPass, 0, false, {}, board_.board_id);
}

std::array<int32_t, 3> BoardPlay::RobotPass(int32_t seat) const {
    if (!engine::IsDirection(seat)) {
        return {};
    }
    const std::span<const Card> held = Held(*hands_[static_cast<size_t>(seat)]);
    std::vector<Card> cards(held.begin(), held.end());
    std::sort(cards.begin(), cards.end(), [](const Card& one, const Card& other) {
        return std::pair(one.GetRank(), one.GetValue()) >
               std::pair(other.GetRank(), other.GetValue());
    });
    return {cards[0].GetValue(), cards[1].GetValue(), cards[2].GetValue()};
}

int32_t BoardPlay::RobotCard() const {
    const int32_t seat = SeatDue();
    if (seat < 0 || InAuction()) {
        return 0;
    }
    const std::span<const Card> held = Held(*hands_[static_cast<size_t>(seat)]);
    std::vector<Card> cards(held.begin(), held.end());
    const int32_t lead_suit = playing_.IsTrickEmpty() ? engine::kNoSuit : playing_.GetLeadSuit();
    const bool leads = lead_suit == engine::kNoSuit;
    // Each rule narrows the cards only where it leaves some, as the rules of play allow.
    const auto keep = [&cards](const auto& allowed) {
        std::vector<Card> kept;
        std::copy_if(cards.begin(), cards.end(), std::back_inserter(kept), allowed);
        if (!kept.empty()) {
            cards = kept;
        }
    };
    keep([&](const Card& card) { return leads || card.GetSuit() == lead_suit; });
    const bool first_trick = playing_.GetTrickNumber() == 0;
    if (edition_ == Edition::kHearts) {
        if (leads && first_trick) {
            keep([](const Card& card) { return card.GetValue() == Card::kTwoOfClubs; });
        }
        if (first_trick) {
            keep([](const Card& card) { return !IsPointCard(card); });
        }
        if (leads && !broken_) {
            keep([](const Card& card) { return card.GetSuit() != engine::kHearts; });
        }
    }
    if (edition_ == Edition::kSpades && leads && !broken_) {
        keep([](const Card& card) { return card.GetSuit() != engine::kSpades; });
    }
    return std::min_element(
               cards.begin(), cards.end(),
               [](const Card& one, const Card& other) { return one.GetRank() < other.GetRank(); })
        ->GetValue();
}

GameInfoMessageSt BoardPlay::State() const {
    GameInfoMessageSt state;
    state.board = board_;
    for (size_t seat = 0; seat < hands_.size(); ++seat) {
        state.hands[seat] = HandRecord(*hands_[seat]);
    }
    state.dummy = Dummy();
    state.lead_suit = playing_.IsTrickEmpty() ? engine::kNoSuit : playing_.GetLeadSuit();
    PlayRecord& play = state.play;
    play.trick_number = playing_.GetTrickNumber();
    play.next_player = InAuction() ? -1 : playing_.GetNextPlayer();
    play.ns_tricks = playing_.GetTricksNS();
    play.ew_tricks = playing_.GetTricksEW();
    play.trump = playing_.GetTrump();
    play.lead_suit = state.lead_suit;
    play.start_time = std::max(playing_.GetStartTime(), 0);
    for (int32_t index = 0; index < 13; ++index) {
        const Trick* trick = playing_.GetTrick(index);
        TrickRecord& record = play.tricks[static_cast<size_t>(index)];
        for (Direction seat : {North, East, South, West}) {
            record.cards[seat] = trick->GetCard(seat).GetValue();
            record.times[seat] = trick->GetCardTime(seat);
        }
        record.leader = trick->GetLeader();
        record.next = trick->GetNextDirection();
        Direction winner = North;
        record.winner = trick->GetWinner(winner) ? winner : -1;
    }
    for (Direction seat : {North, East, South, West}) {
        state.tricks_by_seat[seat] = static_cast<int16_t>(playing_.GetTricksOf(seat));
    }
    state.suit_broken = broken_;
    for (int32_t index = 0; index < auction_.GetCallCount(); ++index) {
        BidSeq call;
        auction_.GetBid(index, call);
        state.calls.push_back(call);
    }
    return state;
}

BoardResultsSt BoardPlay::Results(const std::string& table_name,
                                  const std::array<std::string, 4>& names) const {
    BoardResultsSt results;
    FillCommon(results, board_, table_name);
    results.vulnerability = static_cast<int16_t>(board_.vulnerability);
    BoardResultsSt::Row row;
    row.game_id = board_.board_id;
    for (size_t seat = 0; seat < names.size(); ++seat) {
        row.players[seat].user_name = names[seat];
    }
    if (declarer_ >= 0) {
        Contract played = contract_;
        played.tricks = IsNorthSouth(declarer_) ? playing_.GetTricksNS() : playing_.GetTricksEW();
        Logging score_log;
        CScore score(score_log, false);
        score.SetScore(Seat(declarer_), played, board_.vulnerability);
        row.result = played.GetResult();
        row.score = score.GetScore(Seat(declarer_));
        row.declarer = declarer_;
        row.level = played.level;
        row.strain = played.strain;
        row.doubling = played.doubling;
    }
    results.rows.push_back(row);
    return results;
}

SpadesBoardResultsSt BoardPlay::SpadesResults(const std::string& table_name,
                                              const std::array<std::string, 4>& names,
                                              int16_t& ns_bags, int16_t& ew_bags) const {
    SpadesBoardResultsSt results;
    FillCommon(results, board_, table_name);
    SpadesBoardResultsSt::Row row;
    row.game_id = board_.board_id;
    for (size_t seat = 0; seat < names.size(); ++seat) {
        row.players[seat].user_name = names[seat];
    }
    const auto bet = [this](int32_t seat) {
        BidSeq call;
        auction_.GetBid((seat - dealer() + 4) % 4, call);
        return call.GetLevel();
    };
    Logging score_log;
    CScore score(score_log, false);
    score.SetSpadesScore(bet(North), playing_.GetTricksOf(North), bet(South),
                         playing_.GetTricksOf(South), bet(East), playing_.GetTricksOf(East),
                         bet(West), playing_.GetTricksOf(West), ns_bags, ew_bags);
    row.ns_score = score.GetNSScore();
    row.ew_score = score.GetEWScore();
    results.rows.push_back(row);
    return results;
}

HeartsBoardResultsSt BoardPlay::HeartsResults(const std::string& table_name) const {
    HeartsBoardResultsSt results;
    FillCommon(results, board_, table_name);
    return results;
}

std::array<int32_t, 4> BoardPlay::HeartsPoints() const {
    std::array<int32_t, 4> points{};
    playing_.CalcHeartsPoints(points);
    return points;
}
