#include "testserver/board_play.h"

#include "tabula1/engine/rules/c_score.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card.h"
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

}  // namespace

BoardPlay::BoardPlay(int32_t board_number, bool dummy_plays)
    : board_(DealBoard(board_number)),
      dummy_plays_(dummy_plays),
      auction_(auction_log_),
      playing_(play_log_) {
    for (size_t seat = 0; seat < hands_.size(); ++seat) {
        hands_[seat] =
            std::make_unique<Hand>(hand_log_, board_.hands[seat], Hand::kDefaultSuitOrder);
    }
}

Direction BoardPlay::dealer() const {
    return Seat((board_.board_number + 3) % 4);
}

bool BoardPlay::InAuction() const {
    return !auction_.IsComplete();
}

bool BoardPlay::Finished() const {
    return auction_.IsComplete() && (declarer_ < 0 || playing_.IsFinished());
}

int32_t BoardPlay::SeatDue() const {
    if (Finished()) {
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
    if (InAuction() || declarer_ < 0) {
        return seat;
    }
    const int32_t silent = dummy_plays_ ? declarer_ : Dummy();
    return seat == silent ? RotateDirection(seat, 2) : seat;
}

bool BoardPlay::AsksNextBoard(int32_t seat) const {
    if (declarer_ < 0) {
        return true;
    }
    return seat != (dummy_plays_ ? declarer_ : Dummy());
}

std::string BoardPlay::Call(int32_t seat, const BidSeq& call) {
    if (!InAuction()) {
        return "the auction is over";
    }
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    if (call.GetBoardID() != board_.board_id) {
        return "call for board " + std::to_string(call.GetBoardID());
    }
    if (!auction_.IsLegalBid(call)) {
        return "illegal call " + call.ToString();
    }
    auction_.AddBid(call);
    if (auction_.IsComplete()) {
        Direction declarer = North;
        if (auction_.GetContract(contract_) && auction_.GetDeclarer(dealer(), declarer)) {
            declarer_ = declarer;
            playing_.Init(NextDirection(declarer_), contract_.strain - 1);
        }
    }
    return {};
}

std::string BoardPlay::Play(int32_t seat, int32_t card) {
    if (InAuction() || Finished()) {
        return "no card is due";
    }
    if (seat != SeatDue()) {
        return std::string("not the turn of ") + DirectionName(seat);
    }
    Hand& hand = *hands_[static_cast<size_t>(seat)];
    const int32_t lead_suit = playing_.IsTrickEmpty() ? kNoSuit : playing_.GetLeadSuit();
    if (hand.PlayCard(Card(card), lead_suit, false, false) != engine::kSuccess) {
        return "card " + std::to_string(card) + " is not legal for " + DirectionName(seat);
    }
    int32_t state = 0;
    Direction next = North;
    int32_t ns = 0;
    int32_t ew = 0;
    playing_.AddCard(Card(card), state, next, ns, ew);
    return {};
}

BidSeq BoardPlay::RobotCall() const {
    return BidSeq(engine::kCallPass, 0, false, {}, board_.board_id);
}

int32_t BoardPlay::RobotCard() const {
    const int32_t seat = SeatDue();
    if (seat < 0 || InAuction()) {
        return 0;
    }
    const Hand& hand = *hands_[static_cast<size_t>(seat)];
    const int32_t lead_suit = playing_.IsTrickEmpty() ? kNoSuit : playing_.GetLeadSuit();
    bool holds_lead = false;
    for (int32_t slot = 0; slot < hand.GetCardCount(); ++slot) {
        holds_lead =
            holds_lead || hand.GetCards()[static_cast<size_t>(slot)].GetSuit() == lead_suit;
    }
    Card lowest;
    for (int32_t slot = 0; slot < hand.GetCardCount(); ++slot) {
        const Card& card = hand.GetCards()[static_cast<size_t>(slot)];
        if ((holds_lead && card.GetSuit() != lead_suit) ||
            (lowest.IsCard() && card.GetRank() >= lowest.GetRank())) {
            continue;
        }
        lowest = card;
    }
    return lowest.GetValue();
}

GameInfoMessageSt BoardPlay::State() const {
    GameInfoMessageSt state;
    state.board = board_;
    for (size_t seat = 0; seat < hands_.size(); ++seat) {
        state.hands[seat] = HandRecord(*hands_[seat]);
    }
    state.dummy = Dummy();
    state.lead_suit = playing_.IsTrickEmpty() ? kNoSuit : playing_.GetLeadSuit();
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
    results.board_id = board_.board_id;
    results.board_number = board_.board_number;
    results.game_id = board_.board_id;
    results.table_name = table_name;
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
