#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "controls/cardfan/card_face.h"

namespace cardfan {

// A rectangle in control pixels: left and top inside, right and bottom just outside.
struct CardRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool Contains(int x, int y) const { return x >= left && x < right && y >= top && y < bottom; }
    bool operator==(const CardRect&) const = default;
};

// One of the thirteen positions of a hand.
struct HandSlot {
    int16_t card = -1;
    // Card rectangle before the centring offset is added.
    CardRect rect;
    // Extra space before this card, in card widths.
    float gap = 0.0f;
    // How far the card is shown displaced while raised: 0 when not raised.
    int raise = 0;

    bool raised() const { return raise != 0; }
};

// What a mouse action asks the control to report.
struct HandEvent {
    enum class Kind { CardSelect, CardClick };
    Kind kind;
    int x;
    int y;
    int16_t slot;

    bool operator==(const HandEvent&) const = default;
};

// Where a card of the hand is drawn, in control pixels.
struct CardPlacement {
    int slot;
    int16_t card;
    int x;
    int y;

    bool operator==(const CardPlacement&) const = default;
};

// Why a hand operation was refused; a refused operation changes nothing.
enum class HandRefusal { None, IllegalCard, IllegalPosition, InvalidArgument, NothingToUndo };

// The state and rules of the hand control: thirteen slots laid out as a fan, in rows or as a
// pile, the hit test, the click states of single and multi-card selection, the raising of the
// cards received in hearts passing, and the undo of removed cards. Card numbers are 0 to 51
// (suit = number / 13, rank = number % 13), -1 for an empty slot.
class HandModel {
  public:
    static constexpr int kSlots = 13;
    // Pixels a raised card is displaced by, and the drop of the whole hand at the bottom.
    static constexpr int kRaise = 10;
    static constexpr int kBottom = 2;
    static constexpr int kTop = 0;

    static constexpr int kBackPicture = 209;
    static constexpr int kFeltAcross = 219;
    static constexpr int kFeltUpright = 272;

    HandModel();

    void ShowCards(bool faces);
    HandRefusal AddCard(int16_t card, int16_t slot);
    HandRefusal RemoveCard(int16_t slot);
    HandRefusal AddSpace(int16_t slot, float gap);
    void SetVerticalMode(bool vertical);
    // The card in the slot, -1 when empty; InvalidArgument for a slot outside 0 to 12.
    HandRefusal GetCard(int16_t slot, int16_t* card) const;
    void ShowCtrl(bool shown) { shown_ = shown; }
    void SetCardSpacing(double spacing);
    void Enable(bool enabled) { enabled_ = enabled; }
    // The lowest slot holding the engine's card value (1 to 52), -1 when none does.
    int16_t FindCard(int16_t engine_card) const;
    void SetDirection(int16_t direction);
    HandRefusal UndoCard();
    void SetCardsSize(bool large);
    void ChangeSuitSpace(double suit_space);
    void SetTeacher(bool teacher) { teacher_ = teacher; }
    void SetHeartsStatusPassing(bool passing, int16_t slot1, int16_t slot2, int16_t slot3);

    // A gap given as a double: one beyond the range of a float becomes the largest float of
    // its sign, since converting it directly is undefined; any other converts as it is.
    static float GapFrom(double gap);

    // Width of the drawing rectangle, which the hand is centred across.
    void SetClientWidth(int width) { client_width_ = width; }

    // Mouse actions at (x, y) in control pixels; each gives the events to raise, in order.
    std::vector<HandEvent> Click(int x, int y);
    std::vector<HandEvent> DoubleClick(int x, int y);
    // The topmost slot holding a card under (x, y), or -1.
    int HitTest(int x, int y) const;
    // Whether the pointer at (x, y) shows the tip that a double click selects the card.
    bool OffersSelection(int x, int y) const;

    // Where each card is drawn, lowest slot first; empty while cards are not shown.
    std::vector<CardPlacement> Placements() const;
    // The offset added to every card's x to centre the hand in the drawing rectangle.
    int CentringOffset() const;
    int FeltPicture() const { return felt_; }
    const FaceSheet& face_sheet() const { return large_ ? kLargeFaceSheet : kSmallFaceSheet; }

    const HandSlot& slot(int index) const { return Placed()[index]; }
    int card_width() const { return face_sheet().card_width; }
    int card_height() const { return face_sheet().card_height; }
    bool faces_shown() const { return faces_; }
    bool cards_shown() const { return shown_; }
    bool enabled() const { return enabled_; }
    bool large() const { return large_; }
    int16_t direction() const { return direction_; }
    double spacing() const { return spacing_; }
    bool single_selection() const { return single_selection_; }
    bool received_raised() const { return received_raised_; }
    size_t undo_depth() const { return undo_.size(); }

  private:
    struct Removed {
        int16_t card;
        int16_t slot;
        float gap;
    };

    void Layout();
    void Compact();
    // The slots with every card's rectangle up to date: the places are worked out on the first
    // read after a change, so that a hand dealt card by card is placed once.
    const std::array<HandSlot, kSlots>& Placed() const;
    void PlaceCards() const;
    int DirectionDrop() const { return direction_ == kBottom ? kRaise : 0; }
    void Raise(int index, int displacement);
    void Lower(int index);
    void LowerReceived();
    std::vector<HandEvent> Toggle(int x, int y);
    std::vector<HandEvent> Choose(int x, int y) const;

    mutable std::array<HandSlot, kSlots> slots_;
    mutable bool placed_ = false;
    double spacing_ = 0.2;
    bool faces_ = false;
    bool shown_ = false;
    bool enabled_ = false;
    bool large_ = false;
    bool teacher_ = false;
    bool vertical_ = false;
    int16_t direction_ = -1;
    int felt_ = kFeltUpright;
    bool single_selection_ = true;
    bool received_raised_ = false;
    std::vector<Removed> undo_;
    int client_width_ = 0;
};

}  // namespace cardfan
