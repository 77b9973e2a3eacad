/*
 * Keeps one trick of four seats. AddCard fills the seat due and steps it on clockwise.
 * UndoLastCard steps back one seat and clears that seat's card. SetFromRecord replaces the whole
 * state from a server record once the record passes its check. The leader, the seat due and the
 * winner are plain fields that only these calls and the setters change.
 */
#include "tabula1/engine/rules/trick.h"

#include <algorithm>

#include "tabula1/engine/rules/record_fields.h"
#include "tabula1/engine/rules/refused_record.h"

Trick::Trick(Logging& log, Direction leader) : log_(log) {
    log_.SetClassName("Trick");
    SetLeader(leader);
    next_ = leader;
}

void Trick::Reset(Direction leader) {
    cards_.fill(Card());
    times_.fill(0);
    leader_ = leader;
    next_ = leader;
}

bool Trick::SetFromRecord(const TrickRecord& record) {
    std::string problem = engine::records::Problem(record);
    // Any problem refuses the record before a field is copied, so a refused record leaves the
    // trick as it was.
    if (!problem.empty()) {
        engine::records::LogRefused(log_, {.operation = "SetFromRecord"}, problem);
        return false;
    }
    for (size_t seat = 0; seat < 4; ++seat) {
        cards_[seat] = record.cards[seat];
        times_[seat] = record.times[seat];
    }
    leader_ = static_cast<Direction>(record.leader);
    next_ = static_cast<Direction>(record.next);
    winner_ = static_cast<Direction>(record.winner);
    return true;
}

bool Trick::AddCard(const Card& card, int32_t time) {
    log_ << DebugDetail << "AddCard - card number " << card.GetValue() << Print();
    // After four cards the seat due has gone round to the leader again, whose card is already
    // there, so a fifth card is refused.
    if (!engine::IsDirection(next_) || cards_[next_].IsCard()) {
        log_ << DebugError << "AddCard - No seat is due in this trick" << Print();
        return false;
    }
    cards_[next_] = card;
    times_[next_] = time;
    SetNextDirection();
    return true;
}

bool Trick::UndoLastCard() {
    // Rotating by three of the four seats lands one seat before the seat due, which is the seat
    // that played last.
    Direction previous = RotateDirection(next_, 3);
    if (!cards_[previous].IsCard()) {
        return IsEmpty();
    }
    // Checked before the card is removed, while a full trick still counts four cards.
    if (IsFull()) {
        winner_ = engine::kNoSeat;
    }
    cards_[previous] = Card();
    next_ = previous;
    log_ << DebugDetail << "UndoLastCard - new direction is " << DirectionName(next_) << Print();
    return IsEmpty();
}

void Trick::SetNextDirection() {
    next_ = NextDirection(next_);
    log_ << DebugDetail << "SetNextDirection - new direction is " << DirectionName(next_)
         << Print();
}

Card Trick::GetCard(Direction direction) const {
    return engine::IsDirection(direction) ? cards_[direction] : Card();
}

int32_t Trick::GetCardTime(Direction direction) const {
    return engine::IsDirection(direction) ? times_[direction] : 0;
}

bool Trick::GetWinner(Direction& out) const {
    out = winner_;
    return engine::IsDirection(winner_);
}

int32_t Trick::GetCardCount() const {
    return static_cast<int32_t>(std::count_if(cards_.begin(), cards_.end(),
                                              [](const Card& card) { return card.IsCard(); }));
}
