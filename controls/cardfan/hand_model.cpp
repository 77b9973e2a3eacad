#include "controls/cardfan/hand_model.h"

#include "cardnumbers/card_number.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace cardfan {

namespace {

// Truncation toward zero. Any spacing or gap a caller may give is held to a few million pixels,
// far beyond any window, so that the sums of the layout and the centring stay inside int.
int Trunc(double value) {
    constexpr double kLimit = 1 << 24;
    if (std::isnan(value)) {
        return 0;
    }
    return static_cast<int>(std::clamp(value, -kLimit, kLimit));
}

bool ValidSlot(int16_t slot) {
    return slot >= 0 && slot < HandModel::kSlots;
}

}  // namespace

HandModel::HandModel() = default;

void HandModel::ShowCards(bool faces) {
    faces_ = faces;
    Layout();
}

HandRefusal HandModel::AddCard(int16_t card, int16_t slot) {
    if (card < -1 || card > 51) {
        return HandRefusal::IllegalCard;
    }
    if (!ValidSlot(slot)) {
        return HandRefusal::IllegalPosition;
    }
    slots_[slot].card = card;
    Layout();
    return HandRefusal::None;
}

HandRefusal HandModel::RemoveCard(int16_t slot) {
    if (!ValidSlot(slot)) {
        return HandRefusal::IllegalPosition;
    }
    HandSlot& removed = slots_[slot];
    undo_.push_back({removed.card, slot, removed.gap});
    removed.card = -1;
    Lower(slot);
    Layout();
    return HandRefusal::None;
}

HandRefusal HandModel::AddSpace(int16_t slot, float gap) {
    if (!ValidSlot(slot)) {
        return HandRefusal::InvalidArgument;
    }
    // The slots stay compacted, so an empty slot lies past the last card, where no gap is kept.
    HandSlot& spaced = slots_[slot];
    spaced.gap = spaced.card == -1 ? 0.0f : gap;
    placed_ = false;
    return HandRefusal::None;
}

void HandModel::SetVerticalMode(bool vertical) {
    vertical_ = vertical;
    Layout();
}

HandRefusal HandModel::GetCard(int16_t slot, int16_t* card) const {
    if (!ValidSlot(slot)) {
        return HandRefusal::InvalidArgument;
    }
    *card = slots_[slot].card;
    return HandRefusal::None;
}

void HandModel::SetCardSpacing(double spacing) {
    spacing_ = spacing;
    Layout();
}

int16_t HandModel::FindCard(int16_t engine_card) const {
    // Only a real card can match: 0 (card -1) must not find an empty slot.
    if (engine_card < 1 || engine_card > 52) {
        return -1;
    }
    for (int i = 0; i < kSlots; ++i) {
        if (slots_[i].card == engine_card - 1) {
            return static_cast<int16_t>(i);
        }
    }
    return -1;
}

void HandModel::SetDirection(int16_t direction) {
    direction_ = direction;
    if (direction == 1 || direction == 3) {
        felt_ = kFeltUpright;
    } else if (direction == kTop || direction == kBottom) {
        felt_ = kFeltAcross;
    }
}

HandRefusal HandModel::UndoCard() {
    if (undo_.empty()) {
        return HandRefusal::NothingToUndo;
    }
    const Removed last = undo_.back();
    undo_.pop_back();
    for (int i = kSlots - 2; i >= last.slot; --i) {
        slots_[i + 1] = slots_[i];
    }
    if (last.slot != kSlots - 1) {
        HandSlot& next = slots_[last.slot + 1];
        const bool same_suit = engine::SuitOfCardValue(engine::CardValueOfControlCard(next.card)) ==
                               engine::SuitOfCardValue(engine::CardValueOfControlCard(last.card));
        next.gap = same_suit ? 0.0f : 1.0f;
    }
    HandSlot& returned = slots_[last.slot];
    returned.card = last.card;
    returned.gap = last.gap;
    returned.raise = 0;
    Layout();
    return HandRefusal::None;
}

void HandModel::SetCardsSize(bool large) {
    large_ = large;
    Layout();
}

void HandModel::ChangeSuitSpace(double suit_space) {
    for (HandSlot& slot : slots_) {
        if (slot.gap != 0.0f) {
            slot.gap = GapFrom(suit_space);
        }
    }
    Layout();
}

float HandModel::GapFrom(double gap) {
    constexpr double kLargest = std::numeric_limits<float>::max();
    // A NaN passes the clamp as it is, and converts as it is.
    return static_cast<float>(std::clamp(gap, -kLargest, kLargest));
}

void HandModel::SetHeartsStatusPassing(bool passing, int16_t slot1, int16_t slot2, int16_t slot3) {
    single_selection_ = passing;
    if (passing && slot1 != slot2 && slot1 != slot3 && slot2 != slot3) {
        // The received cards go up whatever the side, and the next click lowers them; a card
        // the host found in no slot has none to raise.
        for (int16_t slot : {slot1, slot2, slot3}) {
            if (ValidSlot(slot)) {
                Raise(slot, -kRaise);
            }
        }
        received_raised_ = true;
    }
}

std::vector<HandEvent> HandModel::Click(int x, int y) {
    if (!faces_ || !enabled_) {
        return {};
    }
    if (received_raised_) {
        LowerReceived();
    }
    // In multi-card selection a double click is itself a click, so teacher mode only turns
    // clicks into choices while one card is selected at a time.
    if (teacher_ && single_selection_) {
        return Choose(x, y);
    }
    return Toggle(x, y);
}

std::vector<HandEvent> HandModel::DoubleClick(int x, int y) {
    if (!faces_ || !enabled_) {
        return {};
    }
    if (!single_selection_ || received_raised_) {
        return Click(x, y);
    }
    return Choose(x, y);
}

int HandModel::HitTest(int x, int y) const {
    const int offset = CentringOffset();
    const int drop = DirectionDrop();
    const std::array<HandSlot, kSlots>& slots = Placed();
    for (int i = kSlots - 1; i >= 0; --i) {
        const HandSlot& slot = slots[i];
        if (slot.card != -1 && slot.rect.Contains(x - offset, y - drop)) {
            return i;
        }
    }
    return -1;
}

bool HandModel::OffersSelection(int x, int y) const {
    return faces_ && shown_ && enabled_ && HitTest(x, y) >= 0;
}

std::vector<CardPlacement> HandModel::Placements() const {
    std::vector<CardPlacement> placements;
    if (!shown_) {
        return placements;
    }
    const int offset = CentringOffset();
    const std::array<HandSlot, kSlots>& slots = Placed();
    for (int i = 0; i < kSlots; ++i) {
        const HandSlot& slot = slots[i];
        if (slot.card != -1) {
            placements.push_back(
                {i, slot.card, slot.rect.left + offset, slot.rect.top + DirectionDrop()});
        }
    }
    return placements;
}

int HandModel::CentringOffset() const {
    if (vertical_) {
        return 0;
    }
    int count = 0;
    float gaps = 0.0f;
    for (const HandSlot& slot : slots_) {
        if (slot.card != -1) {
            ++count;
            if (slot.gap > 0.0f) {
                gaps += slot.gap;
            }
        }
    }
    const double step = card_width() * spacing_;
    int total = Trunc((count - 1) * step) + card_width();
    if (faces_) {
        total += Trunc(card_width() * gaps);
    }
    return (client_width_ - total) / 2;
}

void HandModel::Layout() {
    Compact();
    placed_ = false;
}

// Moves the cards down into the empty slots so that they fill the slots from 0 upward.
void HandModel::Compact() {
    // The slots between an empty slot and the donor moved into it are empty, so each search
    // for a donor goes on from the last one.
    int next = 0;
    for (int i = 0; i < kSlots; ++i) {
        HandSlot& slot = slots_[i];
        if (slot.card != -1) {
            continue;
        }
        next = std::max(next, i + 1);
        while (next < kSlots && slots_[next].card == -1) {
            ++next;
        }
        if (next == kSlots) {
            // No card lies beyond: the empty slots left keep no gap.
            for (; i < kSlots; ++i) {
                slots_[i].gap = 0.0f;
            }
            return;
        }
        HandSlot& donor = slots_[next];
        slot.card = donor.card;
        if (slot.gap == 0.0f) {
            slot.gap = donor.gap;
        }
        donor.card = -1;
        donor.gap = 0.0f;
        if (i == 0) {
            slot.gap = 0.0f;
        }
    }
}

const std::array<HandSlot, HandModel::kSlots>& HandModel::Placed() const {
    if (!placed_) {
        PlaceCards();
        placed_ = true;
    }
    return slots_;
}

// Puts every card on its base line; a raised card keeps its displacement.
void HandModel::PlaceCards() const {
    const double step = card_width() * spacing_;
    float gaps = 0.0f;
    float row_top = 0.0f;
    int column = 0;
    for (int i = 0; i < kSlots; ++i) {
        HandSlot& slot = slots_[i];
        int left = 0;
        int top = 0;
        int bottom = card_height();
        if (!vertical_) {
            gaps += slot.gap;
            left = Trunc(i * step) + (faces_ ? Trunc(card_width() * gaps) : 0);
        } else if (faces_) {
            if (slot.gap != 0.0f) {
                row_top += Trunc(card_height() * 0.5);
                column = 0;
            }
            left = Trunc(column * step);
            top = Trunc(row_top);
            bottom = top + card_height();
            ++column;
        } else {
            // A pile of backs stepped 9 pixels down.
            left = card_width();
            top = 9 * i;
        }
        slot.rect = {left, top + slot.raise, left + card_width(), bottom + slot.raise};
    }
}

void HandModel::Raise(int index, int displacement) {
    HandSlot& slot = slots_[index];
    slot.rect.top += displacement - slot.raise;
    slot.rect.bottom += displacement - slot.raise;
    slot.raise = displacement;
}

void HandModel::Lower(int index) {
    Raise(index, 0);
}

void HandModel::LowerReceived() {
    received_raised_ = false;
    for (int i = 0; i < kSlots; ++i) {
        Lower(i);
    }
}

std::vector<HandEvent> HandModel::Toggle(int x, int y) {
    std::vector<HandEvent> events;
    const int hit = HitTest(x, y);
    if (hit < 0) {
        return events;
    }
    if (!single_selection_) {
        events.push_back({HandEvent::Kind::CardClick, x, y, static_cast<int16_t>(hit)});
    }
    if (slots_[hit].raised()) {
        Lower(hit);
        return events;
    }
    if (single_selection_) {
        for (int i = kSlots - 1; i >= 0; --i) {
            if (slots_[i].raised()) {
                Lower(i);
                break;
            }
        }
    }
    // A chosen card moves up at the bottom of the table and down everywhere else.
    Raise(hit, direction_ == kBottom ? -kRaise : kRaise);
    return events;
}

// The double click's choice: the strip that only an unraised card covers (below the cards at
// the bottom, above them at the top) chooses nothing.
std::vector<HandEvent> HandModel::Choose(int x, int y) const {
    if ((direction_ == kBottom && y > card_height()) || (direction_ == kTop && y < kRaise)) {
        return {};
    }
    const int hit = HitTest(x, y);
    if (hit < 0) {
        return {};
    }
    return {{HandEvent::Kind::CardSelect, x, y, static_cast<int16_t>(hit)}};
}

}  // namespace cardfan
