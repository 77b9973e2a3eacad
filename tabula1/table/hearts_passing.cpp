/*
 * Rules of the hearts pass that need no window: which seat gives a receiver its cards, the arrow
 * and chat line of a direction, the three slots automatic play passes, and the per-slot choice the
 * Pass button reads. PassSelection keeps one entry per hand slot. Toggle flips an entry, and
 * ChosenThree reads the entries back only when exactly three are set.
 */
#include "tabula1/table/hearts_passing.h"

#include <algorithm>
#include <vector>

#include "cardnumbers/card_number.h"

namespace table {
namespace {

// The arrow pictures and their anchors by pass direction: left, right, across.
constexpr Prompt kPrompts[3] = {
    {730, 394, "Please pass 3 cards to your left."},
    {728, 388, "Please pass 3 cards to your right."},
    {729, 389, "Please pass 3 cards across."},
};

}  // namespace

Direction Giver(Direction receiver, int pass_direction) {
    if (!engine::IsDirection(receiver)) {
        return engine::kNoSeat;
    }
    switch (pass_direction) {
        case kPassLeft:
            return engine::RightHandOf(receiver);
        case kPassRight:
            return NextDirection(receiver);
        case kPassAcross:
            return engine::PartnerOf(receiver);
        case kNoPass:
            return receiver;
        default:
            return engine::kNoSeat;
    }
}

std::optional<Prompt> PromptOf(int pass_direction) {
    // kNoPass (3) is outside 0 to 2, so a deal without a pass gets no prompt. The same check keeps
    // the index inside kPrompts.
    if (pass_direction < kPassLeft || pass_direction > kPassAcross) {
        return std::nullopt;
    }
    return kPrompts[pass_direction];
}

std::optional<std::array<int, kCardsPassed>> AutomaticPass(
    const std::array<int16_t, kSlots>& held) {
    std::vector<int> filled;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (engine::IsCardValue(engine::CardValueOfControlCard(held[static_cast<size_t>(slot)]))) {
            filled.push_back(slot);
        }
    }
    if (filled.size() < kCardsPassed) {
        return std::nullopt;
    }
    const auto rank = [&](int slot) {
        return engine::RankOfCardValue(
            engine::CardValueOfControlCard(held[static_cast<size_t>(slot)]));
    };
    // The stable sort keeps the earlier slot first among equal ranks. For example, ranks 10, 12,
    // 12 and 3 at slots 2, 5, 7 and 9 order as 5, 7, 2, 9; the first three are taken and sorted
    // again to 2, 5, 7.
    std::stable_sort(filled.begin(), filled.end(),
                     [&](int left, int right) { return rank(left) > rank(right); });
    std::array<int, kCardsPassed> three{filled[0], filled[1], filled[2]};
    std::sort(three.begin(), three.end());
    return three;
}

bool PassSelection::Toggle(int slot, int card) {
    if (slot < 0 || slot >= kSlots || card < 1 || card > 52) {
        return false;
    }
    int& chosen = cards_[static_cast<size_t>(slot)];
    // A chosen slot is cleared whatever card is passed, so a second click always unchooses it.
    chosen = chosen == -1 ? card : -1;
    return true;
}

std::optional<std::array<int32_t, kCardsPassed>> PassSelection::ChosenThree() const {
    std::array<int32_t, kCardsPassed> three{};
    size_t count = 0;
    for (const int card : cards_) {
        if (card == -1) {
            continue;
        }
        // A fourth chosen card ends the scan with none at once.
        if (count == three.size()) {
            return std::nullopt;
        }
        three[count++] = card;
    }
    if (count != three.size()) {
        return std::nullopt;
    }
    return three;
}

}  // namespace table
