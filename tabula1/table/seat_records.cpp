/*
 * Builds the four seat records of the table window with their fixed control ids, in bottom, left,
 * top, right order, and fills their trick-count places for the game played. The constructor starts
 * with the bridge places, and SetEdition overwrites all four count pairs for another game. Unbind
 * clears the controls and keeps the ids.
 */
#include "tabula1/table/seat_records.h"

#include <cstddef>

namespace table {

namespace {

SeatRecord Fixed(int name, int marker, int marker_picture, int card, int icon, int hand,
                 int picture, int direction_label) {
    // The count places are left at zero here; SetEdition fills them.
    SeatRecord seat{};
    seat.name_label = name;
    seat.marker_position = marker;
    seat.marker_picture = marker_picture;
    seat.played_card = card;
    seat.role_icon = icon;
    seat.hand_control = hand;
    seat.picture_control = picture;
    seat.direction_label = direction_label;
    return seat;
}

struct CountPlaces {
    int position;
    int picture;
    int second_position;
    int second_picture;
};

// By screen position: bottom, left, top, right.
constexpr CountPlaces kBridgeCounts[4] = {
    {289, 249, 0, 0}, {290, 250, 0, 0}, {289, 249, 0, 0}, {290, 250, 0, 0}};
// Spades and hearts give each seat its own two places, with partners sharing pictures. In bridge,
// opposite seats share one place and picture.
constexpr CountPlaces kPartnershipCounts[4] = {
    {454, 673, 450, 672}, {453, 671, 449, 670}, {455, 673, 452, 672}, {456, 671, 451, 670}};

}  // namespace

SeatRecords::SeatRecords()
    : seats_{Fixed(227, 285, 295, 223, 421, 218, 264, 238),
             Fixed(226, 283, 295, 224, 424, 219, 263, 228),
             Fixed(225, 284, 297, 221, 418, 217, 262, 235),
             Fixed(229, 286, 297, 222, 422, 220, 265, 240)} {
    SetEdition(engine::Edition::Game::kBridge);
}

// position is a screen position, 0 to 3.
SeatRecord& SeatRecords::operator[](int position) {
    return seats_[static_cast<std::size_t>(position)];
}

const SeatRecord& SeatRecords::operator[](int position) const {
    return seats_[static_cast<std::size_t>(position)];
}

void SeatRecords::SetEdition(engine::Edition::Game game) {
    const auto& counts =
        game == engine::Edition::Game::kBridge ? kBridgeCounts : kPartnershipCounts;
    for (std::size_t position = 0; position < seats_.size(); ++position) {
        seats_[position].trick_count_position = counts[position].position;
        seats_[position].trick_count_picture = counts[position].picture;
        seats_[position].second_count_position = counts[position].second_position;
        seats_[position].second_count_picture = counts[position].second_picture;
    }
}

void SeatRecords::Unbind() {
    for (SeatRecord& seat : seats_) {
        seat.hand = nullptr;
        seat.picture = nullptr;
    }
}

}  // namespace table
