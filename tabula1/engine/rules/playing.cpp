/*
 * Runs the card play of a deal. AddCard puts each card into the current Trick, and on the fourth
 * card CalcNextPlayer finds the winner, who leads the next trick and is credited to a side and a
 * seat. UndoCard walks the same path back, taking back one card and, for a complete trick, its
 * winner's counts. trick_number_ reaching 13 marks the end, and IsTrickEmpty treats that as empty
 * so index 13 is never read. SetFromRecord and the claim setters overwrite the state directly.
 */
#include "tabula1/engine/rules/playing.h"

#include <algorithm>
#include <ctime>

#include "tabula1/engine/rules/record_fields.h"
#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/rules/result_code.h"

namespace {

constexpr int32_t kHeartsInDeal = 13;
constexpr int32_t kQueenOfSpadesPoints = 13;
// 26 points in all, so a seat reaching this total has taken every point card.
constexpr int32_t kAllPoints = kHeartsInDeal + kQueenOfSpadesPoints;

int32_t Now() {
    return static_cast<int32_t>(std::time(nullptr));
}

// Seconds from `start` to `now`, 0 when the clock stands before the start.
int32_t Elapsed(int32_t now, int32_t start) {
    // Subtracting in 64 bits keeps the difference from wrapping; now 100 and start 160 give -60,
    // which is clamped to 0.
    const int64_t seconds = static_cast<int64_t>(now) - start;
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, 0, INT32_MAX));
}

}  // namespace

Playing::Playing(Logging& log) : log_(log) {
    log_.SetClassName("Playing");
    // Each trick starts with North as a placeholder leader and is reset with its real leader when
    // it is reached.
    tricks_.assign(kTricks, Trick(log_, North));
}

bool Playing::Init(Direction first, int32_t trump) {
    log_ << DebugStep << "Init - First direction is " << static_cast<int32_t>(first)
         << " Trump suit is " << trump << Print();
    if (!engine::IsDirection(first)) {
        log_ << DebugError << "Init - Refused: the first direction is not a seat" << Print();
        return false;
    }
    // Only trick 0 is reset here; each later trick is reset when the one before it completes.
    trick_number_ = 0;
    next_player_ = first;
    tricks_[0].Reset(first);
    trump_ = trump;
    lead_suit_ = engine::kNoSuit;
    return true;
}

engine::ResultCode Playing::AddCard(const Card& card, int32_t& state, Direction& seat, int32_t& ns,
                                    int32_t& ew) {
    ns = 0;
    ew = 0;
    log_ << DebugDetail << "AddCard - card number " << card.GetValue() << " suit  "
         << card.GetSuitName() << " rank " << card.GetRank() << Print();
    if (IsFinished()) {
        state = kPlayComplete;
        log_ << DebugError << "AddCard - Play is full, card suit " << card.GetSuitName() << " rank "
             << card.GetRank() << " not added" << Print();
        return engine::kPlayIsFull;
    }
    // state is set before the card is checked, so a refused card still reports the state it would
    // have had.
    state = IsBeforeFirstCard() ? kFirstCardOfDeal
            : IsTrickEmpty()    ? kFirstCardOfTrick
                                : kCardInTrick;
    if (!card.IsCard()) {
        return Refuse("not a card");
    }
    const bool first_card = state == kFirstCardOfDeal;
    const int32_t now = Now();
    Trick& trick = tricks_[static_cast<size_t>(trick_number_)];
    if (!engine::IsDirection(next_player_) ||
        !trick.AddCard(card, first_card ? 0 : Elapsed(now, start_time_))) {
        return Refuse("no seat is due");
    }
    // The start time is stored only once the first card is accepted, so a refused first card
    // leaves it unchanged.
    if (first_card) {
        start_time_ = now;
    }
    if (lead_suit_ == engine::kNoSuit) {
        lead_suit_ = card.GetSuit();
        log_ << DebugDetail << "AddCard - Leading suit is " << card.GetSuitName() << Print();
    }
    // On the fourth card the winner becomes next_player_. Unless this was the thirteenth trick,
    // the next trick is reset with the winner leading. Either way, the winner's side and seat each
    // gain one trick.
    if (trick.IsFull()) {
        ++trick_number_;
        log_ << DebugDetail << "AddCard - Full trick. next trick number " << trick_number_
             << Print();
        CalcNextPlayer(trick);
        if (IsFinished()) {
            state = kPlayComplete;
        } else {
            state = kTrickComplete;
            tricks_[static_cast<size_t>(trick_number_)].Reset(next_player_);
        }
        seat = next_player_;
        ++(IsNorthSouth(seat) ? ns_tricks_ : ew_tricks_);
        ++tricks_by_seat_[seat];
        lead_suit_ = engine::kNoSuit;
        ns = ns_tricks_;
        ew = ew_tricks_;
    } else {
        next_player_ = trick.GetNextDirection();
        seat = next_player_;
    }
    log_ << DebugDetail << "AddCard - next player direction " << DirectionName(seat) << Print();
    return engine::kSuccess;
}

engine::ResultCode Playing::Refuse(const char* reason) {
    log_ << DebugError << "AddCard - Refused: " << reason << Print();
    return engine::kIllegalPlay;
}

void Playing::CalcNextPlayer(Trick& trick) {
    const int32_t lead_suit = trick.GetLeadSuit();
    Direction best = North;
    // North starts as the holder of the top card. Each other seat takes over when it trumps a
    // non-trump, beats a trump with a higher trump, beats a lead-suit card with a higher one, or
    // follows when the top card neither follows nor trumps. Example, spades trump and hearts led:
    // N H5, E H9, S S2, W HA; E beats N, S trumps E, and W cannot beat the trump, so South wins.
    for (Direction seat : {East, South, West}) {
        const Card card = trick.GetCard(seat);
        const Card top = trick.GetCard(best);
        const bool trump = card.GetSuit() == trump_;
        const bool top_trump = top.GetSuit() == trump_;
        const bool follows = card.GetSuit() == lead_suit;
        const bool top_follows = top.GetSuit() == lead_suit;
        const bool higher = card.GetValue() > top.GetValue();
        if ((trump && top_trump && higher) || (trump && !top_trump) ||
            (follows && top_follows && higher) || (follows && !top_follows && !top_trump)) {
            best = seat;
        }
    }
    const Card top = trick.GetCard(best);
    log_ << DebugDetail << "CalcNextPlayer - Big card is " << top.GetValue() << " suit "
         << top.GetSuitName() << " rank " << top.GetRank() << Print();
    trick.SetWinner(best);
    next_player_ = best;
    log_ << DebugDetail << "CalcNextPlayer - next direction is " << DirectionName(best) << Print();
}

bool Playing::UndoCard() {
    // After the last trick trick_number_ is 13, so it steps back to trick 12 and takes back that
    // trick's fourth card and its winner's counts.
    if (IsFinished()) {
        trick_number_ = kTricks - 1;
        TakeBackCompleteTrick(tricks_[static_cast<size_t>(trick_number_)]);
    } else if (IsTrickEmpty() && trick_number_ > 0) {
        --trick_number_;
        TakeBackCompleteTrick(tricks_[static_cast<size_t>(trick_number_)]);
    } else if (!IsTrickEmpty()) {
        if (tricks_[static_cast<size_t>(trick_number_)].UndoLastCard()) {
            lead_suit_ = engine::kNoSuit;
        }
    } else {
        log_ << DebugError << "UndoCard - No card to take back" << Print();
        return false;
    }
    next_player_ = tricks_[static_cast<size_t>(trick_number_)].GetNextDirection();
    return true;
}

bool Playing::GetLastCard(Direction& seat, Card& card) const {
    int32_t index = trick_number_;
    // An empty current trick, including the finished state at index 13, means the latest card is
    // in the trick before.
    if (IsTrickEmpty()) {
        if (index == 0) {
            return false;
        }
        --index;
    }
    const Trick& trick = tricks_[static_cast<size_t>(index)];
    seat = RotateDirection(trick.GetNextDirection(), 3);
    card = trick.GetCard(seat);
    return card.IsCard();
}

void Playing::TakeBackCompleteTrick(Trick& trick) {
    if (trick.IsEmpty()) {
        return;
    }
    Direction winner;
    if (trick.GetWinner(winner)) {
        int32_t& side = IsNorthSouth(winner) ? ns_tricks_ : ew_tricks_;
        // Both counts are floored at 0, so they never go negative.
        side = std::max(side - 1, 0);
        tricks_by_seat_[winner] = std::max(tricks_by_seat_[winner] - 1, 0);
    }
    trick.UndoLastCard();
    // With three cards left, the trick's own lead suit becomes the current one again.
    lead_suit_ = trick.GetLeadSuit();
}

bool Playing::SetFromRecord(const PlayRecord& record) {
    std::string problem = engine::records::Problem(record);
    if (!problem.empty()) {
        engine::records::LogRefused(log_, {.operation = "SetFromRecord"}, problem);
        return false;
    }
    trick_number_ = record.trick_number;
    next_player_ = static_cast<Direction>(record.next_player);
    ns_tricks_ = record.ns_tricks;
    ew_tricks_ = record.ew_tricks;
    trump_ = record.trump;
    lead_suit_ = record.lead_suit;
    start_time_ = record.start_time;
    flag_ = record.flag;
    text_ = record.text;
    // Tricks up to the current one, capped at 12, come from the record; all later tricks are
    // replaced with fresh ones.
    const int32_t last = std::min(trick_number_, kTricks - 1);
    for (int32_t index = 0; index < kTricks; ++index) {
        Trick& trick = tricks_[static_cast<size_t>(index)];
        if (index <= last) {
            trick.SetFromRecord(record.tricks[static_cast<size_t>(index)]);
        } else {
            trick = Trick(log_, North);
        }
    }
    return true;
}

const Trick* Playing::GetTrick(int32_t index) const {
    log_.Add(DebugDetail, "GetTrick %d", index);
    if (index < 0 || index >= kTricks) {
        return nullptr;
    }
    return &tricks_[static_cast<size_t>(index)];
}

void Playing::GetTricks(int32_t& ns, int32_t& ew) const {
    ns = ns_tricks_;
    ew = ew_tricks_;
}

int32_t Playing::GetTricksOf(int32_t direction) const {
    return engine::IsDirection(direction) ? tricks_by_seat_[static_cast<size_t>(direction)] : 0;
}

void Playing::GetTricksByDirection(int32_t& north, int32_t& south, int32_t& east,
                                   int32_t& west) const {
    north = tricks_by_seat_[North];
    south = tricks_by_seat_[South];
    east = tricks_by_seat_[East];
    west = tricks_by_seat_[West];
}

void Playing::SetTricksOf(int32_t direction, int32_t tricks) {
    if (engine::IsDirection(direction)) {
        tricks_by_seat_[static_cast<size_t>(direction)] = tricks;
    }
}

void Playing::SetNSTricksByClaim(int32_t tricks) {
    SetTricksByClaim(tricks, ns_tricks_, ew_tricks_);
}

void Playing::SetEWTricksByClaim(int32_t tricks) {
    SetTricksByClaim(tricks, ew_tricks_, ns_tricks_);
}

void Playing::SetTricksByClaim(int32_t tricks, int32_t& claimed, int32_t& other) {
    // A negative claim counts as 0, and a claim above what the other side leaves is cut: other 5,
    // claim 10 gives 8. other is then set to the rest, so it never falls: other 5, claim 4 gives 4
    // and 9.
    tricks = std::max(tricks, 0);
    if (tricks > kTricks - other) {
        const int32_t adjusted = kTricks - other;
        log_ << DebugStep << "claim adjusted in server ! from: " << tricks << " To: " << adjusted
             << Print();
        tricks = adjusted;
    }
    claimed = tricks;
    other = kTricks - tricks;
}

bool Playing::IsTrickEmpty() const {
    // A finished play counts as empty, which also keeps trick_number_ 13 from indexing tricks_.
    return IsFinished() || tricks_[static_cast<size_t>(trick_number_)].IsEmpty();
}

void Playing::CalcHeartsPoints(std::array<int32_t, 4>& points) const {
    Direction queen_taker = engine::kNoSeat;
    for (const Trick& trick : tricks_) {
        Direction winner;
        // A trick that reports no winner scores nothing.
        if (!trick.GetWinner(winner)) {
            continue;
        }
        for (Direction seat : {North, East, South, West}) {
            const Card card = trick.GetCard(seat);
            if (card.GetSuit() == engine::kHearts) {
                points[winner] += 1;
            } else if (card.GetValue() == Card::kQueenOfSpades) {
                points[winner] += kQueenOfSpadesPoints;
                queen_taker = winner;
            }
        }
    }
    // The 26 test reads the running total in points, so it catches a seat that took every point
    // card only when the caller passed zeros.
    if (engine::IsDirection(queen_taker) && points[queen_taker] == kAllPoints) {
        for (Direction seat : {North, East, South, West}) {
            points[seat] = seat == queen_taker ? 0 : points[seat] + kAllPoints;
        }
    }
}
