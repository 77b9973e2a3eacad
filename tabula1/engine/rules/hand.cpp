/*
 * Keeps one seat's cards in a fixed array, sorted by a suit order, and applies the rules on which
 * card may be played. A play first goes through FindPlayable, which checks that the card is held
 * and follows suit. It then meets the game's own lead rules, and finally Remove, which shifts the
 * later cards down and remembers the card and its slot so that UndoPlay can shift them back.
 * Refuse and Finish log each outcome and return the code unchanged. Only an accepted play changes
 * cards_, count_ and the last-play fields.
 */
#include "tabula1/engine/rules/hand.h"

#include <algorithm>

#include "tabula1/engine/rules/record_fields.h"
#include "tabula1/engine/rules/refused_record.h"
#include "tabula1/engine/rules/result_code.h"

namespace {

bool IsHeart(const Card& card) {
    return card.GetSuit() == engine::kHearts;
}

bool IsSpade(const Card& card) {
    return card.GetSuit() == engine::kSpades;
}

bool IsPointCard(const Card& card) {
    return IsHeart(card) || card.GetValue() == Card::kQueenOfSpades;
}

// Position of a suit in the display order; -1 (first) when the order does not name it.
int32_t SuitPosition(const std::string& suit_order, int32_t suit) {
    // The suit indexes this table directly, so it must be 0 to 3; the letter found there is then
    // searched for in the order text.
    static const char letters[] = {'C', 'D', 'H', 'S'};
    size_t at = suit_order.find(letters[suit]);
    return at == std::string::npos ? -1 : static_cast<int32_t>(at);
}

}  // namespace

Hand::Hand(Logging& log, const std::string& suit_order) : log_(log) {
    log_.SetClassName("Hand");
    SetSuitOrder(suit_order);
}

Hand::Hand(Logging& log, const HandCardsSt& record, const std::string& suit_order) : log_(log) {
    log_.SetClassName("Hand");
    // The record is loaded before the order is set so that SetSuitOrder, seeing count_ above 0,
    // sorts the cards; SetFromRecord alone leaves them in record order.
    SetFromRecord(record);
    SetSuitOrder(suit_order);
}

bool Hand::SetFromRecord(const HandCardsSt& record) {
    std::string problem = engine::records::Problem(record);
    if (!problem.empty()) {
        engine::records::LogRefused(log_, {.operation = "SetFromRecord"}, problem);
        return false;
    }
    // Clearing every slot first keeps the slots at and past count as empty cards, the same state
    // Remove leaves behind.
    cards_.fill(Card());
    for (int32_t slot = 0; slot < record.count; ++slot) {
        cards_[slot] = record.cards[slot];
    }
    count_ = record.count;
    last_played_ = record.last_played;
    last_index_ = record.last_index;
    return true;
}

// The cards keep the other hand's slot order, and this hand keeps its own suit_order_ without
// re-sorting.
void Hand::CopyFrom(const Hand& other) {
    log_ = other.log_;
    cards_ = other.cards_;
    count_ = other.count_;
    last_played_ = other.last_played_;
    last_index_ = other.last_index_;
}

void Hand::SetSuitOrder(const std::string& suit_order) {
    suit_order_ = suit_order;
    if (count_ > 0) {
        Sort();
    }
}

void Hand::Sort() {
    // Empty cards sort after every card, and a suit whose letter comes earlier in suit_order_
    // sorts first. Within one suit position the higher value comes first.
    auto before = [this](const Card& x, const Card& y) {
        if (!x.IsCard()) {
            return false;
        }
        if (!y.IsCard()) {
            return true;
        }
        int32_t x_position = SuitPosition(suit_order_, x.GetSuit());
        int32_t y_position = SuitPosition(suit_order_, y.GetSuit());
        if (x_position == y_position) {
            return x.GetValue() > y.GetValue();
        }
        return x_position < y_position;
    };
    std::stable_sort(cards_.begin(), cards_.begin() + count_, before);
}

engine::ResultCode Hand::FindPlayable(const char* operation, const Card& card, int32_t lead_suit,
                                      int32_t& slot) {
    slot = -1;
    Card lead_suit_card;
    // The scan runs only for a real card; otherwise slot stays -1 and the card is reported as not
    // in hand. The scan also notes whether any other held card is of the lead suit.
    for (int32_t at = 0; card.IsCard() && at < count_; ++at) {
        if (cards_[at] == card) {
            slot = at;
        } else if (cards_[at].GetSuit() == lead_suit) {
            lead_suit_card = cards_[at];
        }
    }
    if (slot < 0) {
        return Finish(operation, card, engine::kCardNotInHand);
    }
    // When this card leads, the caller has already made lead_suit its own suit, so this test never
    // refuses a lead.
    if (card.GetSuit() != lead_suit && lead_suit_card.IsCard()) {
        return Refuse(operation, card, lead_suit);
    }
    return engine::kSuccess;
}

bool Hand::HoldsOnly(bool (*allowed)(const Card&)) const {
    return std::all_of(cards_.begin(), cards_.begin() + count_, allowed);
}

void Hand::Remove(int32_t slot) {
    // The card and its slot are kept for UndoPlay; slot must be below count_.
    last_index_ = slot;
    last_played_ = cards_[slot];
    // Example: with five cards and slot 1, slots 2 to 4 move to 1 to 3, slot 4 is cleared and four
    // cards remain.
    std::copy(cards_.begin() + slot + 1, cards_.begin() + count_, cards_.begin() + slot);
    cards_[count_ - 1] = Card();
    --count_;
}

engine::ResultCode Hand::PlayCard(const Card& card, int32_t lead_suit, bool spades_mode,
                                  bool spades_broken) {
    log_ << DebugDetail << "PlayCard - Card " << card.GetSuitName() << " " << card.GetRank()
         << Print();
    const bool leads = lead_suit == engine::kNoSuit;
    if (leads) {
        lead_suit = card.GetSuit();
    }
    int32_t slot = -1;
    if (const engine::ResultCode found = FindPlayable("PlayCard", card, lead_suit, slot);
        found != engine::kSuccess) {
        return found;
    }
    // This runs after FindPlayable, so a card that is not held is reported as such first. A spade
    // lead before spades are broken is refused unless every held card is a spade.
    if (spades_mode && leads && IsSpade(card) && !spades_broken && !HoldsOnly(IsSpade)) {
        return Refuse("PlayCard", card, lead_suit);
    }
    Remove(slot);
    return Finish("PlayCard", card, engine::kSuccess);
}

engine::ResultCode Hand::HeartsPlayCard(const Card& card, int32_t lead_suit, bool hearts_broken,
                                        bool first_trick) {
    log_ << DebugDetail << "HeartsPlayCard - Card " << card.GetSuitName() << " " << card.GetRank()
         << Print();
    const bool leads = lead_suit == engine::kNoSuit;
    // This test runs before FindPlayable, so on the opening lead any card other than the two of
    // clubs is an illegal play, even one not held.
    if (leads && first_trick && card.GetValue() != Card::kTwoOfClubs) {
        log_ << DebugError << "HeartsPlayCard - Illegal play in first card of game - not 2Club "
             << Print();
        return Finish("HeartsPlayCard", card, engine::kIllegalPlay);
    }
    if (leads) {
        lead_suit = card.GetSuit();
    }
    int32_t slot = -1;
    if (const engine::ResultCode found = FindPlayable("HeartsPlayCard", card, lead_suit, slot);
        found != engine::kSuccess) {
        return found;
    }
    // A hand left with nothing but point cards may play one to the first trick.
    if (first_trick && IsPointCard(card) && !HoldsOnly(IsPointCard)) {
        return Refuse("HeartsPlayCard", card, lead_suit);
    }
    // Leading a heart before hearts are broken is allowed only to a hand of nothing but hearts.
    if (leads && IsHeart(card) && !hearts_broken && !HoldsOnly(IsHeart)) {
        return Refuse("HeartsPlayCard", card, lead_suit);
    }
    Remove(slot);
    return Finish("HeartsPlayCard", card, engine::kSuccess);
}

engine::ResultCode Hand::Refuse(const char* operation, const Card& card, int32_t lead_suit) {
    Card held;
    for (int32_t at = 0; at < count_; ++at) {
        if (!(cards_[at] == card) && cards_[at].GetSuit() == lead_suit) {
            held = cards_[at];
        }
    }
    log_ << DebugError << operation << " - Illegal play - found lead suit " << held.GetSuitName()
         << " when playing card suit " << card.GetSuitName() << Print();
    return Finish(operation, card, engine::kIllegalPlay);
}

engine::ResultCode Hand::Finish(const char* operation, const Card& card,
                                engine::ResultCode result) {
    // An illegal play gets only the closing detail line here, because its caller or Refuse has
    // already logged the reason.
    if (result == engine::kSuccess) {
        log_ << DebugNotice << operation << " - Card " << card.GetSuitName() << " "
             << card.GetRank() << " was played" << Print();
    } else if (result == engine::kCardNotInHand) {
        log_ << DebugError << operation << " - Card " << card.GetSuitName() << " " << card.GetRank()
             << " was not found" << Print();
    }
    log_ << DebugDetail << operation << " - End. result = " << result << Print();
    return result;
}

bool Hand::UndoPlay() {
    // A last card already back in the hand means the play was undone, so a second UndoPlay is
    // refused. count_ below kMaxCards leaves room to shift.
    const bool held =
        std::find(cards_.begin(), cards_.begin() + count_, last_played_) != cards_.begin() + count_;
    if (!last_played_.IsCard() || held || count_ >= kMaxCards || last_index_ > count_) {
        log_ << DebugError << "UndoPlay - No played card to put back" << Print();
        return false;
    }
    log_ << DebugDetail << "UndoPlay - Card suit: " << last_played_.GetSuitName()
         << " card number: " << last_played_.GetRank() << Print();
    // Example: after slot 1 of five was played, count is 4; slots 1 to 3 move up to 2 to 4 and the
    // card returns to slot 1.
    std::copy_backward(cards_.begin() + last_index_, cards_.begin() + count_,
                       cards_.begin() + count_ + 1);
    cards_[last_index_] = last_played_;
    ++count_;
    return true;
}
