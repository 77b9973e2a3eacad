#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "tabula1/engine/rules/direction.h"

// The rules of passing three cards at the start of a hearts deal, without the window.
namespace table {

// The pass direction of a deal.
inline constexpr int kPassLeft = 0;
inline constexpr int kPassRight = 1;
inline constexpr int kPassAcross = 2;
inline constexpr int kNoPass = 3;

inline constexpr int kCardsPassed = 3;
inline constexpr int kSlots = 13;

// The seat whose three cards `receiver` gets: its right-hand neighbour when passing left, its
// left-hand neighbour when passing right, its partner across, itself without a pass;
// engine::kNoSeat for a seat or a direction out of range.
Direction Giver(Direction receiver, int pass_direction);

// What the table shows for a pass direction: the arrow picture at its anchor and the chat line.
struct Prompt {
    int picture;
    int anchor;
    const char* line;
};
// None for a deal without a pass or a direction out of range.
std::optional<Prompt> PromptOf(int pass_direction);

// The slots of the three cards automatic play passes, in slot order: the three highest by rank,
// the earlier slot first among equal ranks. `held` holds control card numbers 0 to 51 by slot,
// -1 for an empty slot; none for a hand of fewer than three cards.
std::optional<std::array<int, kCardsPassed>> AutomaticPass(const std::array<int16_t, kSlots>& held);

// The cards chosen for passing, by slot of the own hand: a card value 1 to 52 or -1.
class PassSelection {
  public:
    PassSelection() { Reset(); }

    void Reset() { cards_.fill(-1); }
    // Chooses `card` (1 to 52) at `slot`, or unchooses the slot when it is chosen already; a slot
    // outside 0 to 12 or a value outside 1 to 52 changes nothing and answers false.
    bool Toggle(int slot, int card);
    // The chosen cards in slot order when exactly three are chosen.
    std::optional<std::array<int32_t, kCardsPassed>> ChosenThree() const;
    int At(int slot) const { return cards_[static_cast<size_t>(slot)]; }

  private:
    std::array<int, kSlots> cards_{};
};

}  // namespace table
