#pragma once

#include <array>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/seatcard/seatcard_interfaces.h"
#include "platform/com/com_ptr.h"
#include "tabula1/engine/rules/edition.h"

namespace table {

// The spacing of the cards in every hand.
inline constexpr double kHandCardSpacing = 0.16;

// What the table window holds for one screen position: the statics where the seat is painted,
// its hand and its player's picture. The ids never change; the controls are bound once per
// window and may be missing (null) when their module could not be loaded.
struct SeatRecord {
    int name_label;
    int marker_position;
    int marker_picture;
    int played_card;
    int role_icon;
    // The seat's trick count: bridge uses the first pair only, spades and hearts both.
    int trick_count_position;
    int trick_count_picture;
    int second_count_position = 0;
    int second_count_picture = 0;
    int hand_control;
    int picture_control;
    int direction_label;
    com::ComPtr<IHand> hand;
    com::ComPtr<ISeatcardCtl> picture;
};

// The four seat records by screen position (bottom, left, top, right).
class SeatRecords {
  public:
    SeatRecords();

    SeatRecord& operator[](int position);
    const SeatRecord& operator[](int position) const;

    // The trick-count places of the game: spades and hearts count in two places per seat.
    void SetEdition(engine::Edition::Game game);
    // Drops the hands and pictures of a window that goes away.
    void Unbind();

  private:
    std::array<SeatRecord, 4> seats_;
};

}  // namespace table
