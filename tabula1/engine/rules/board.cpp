/*
 * Holds one deal's record and its four hands, built from a checked BoardInfoSt, and derives the
 * dealer and the vulnerability from them.
 */
#include "tabula1/engine/rules/board.h"

#include <algorithm>

#include "tabula1/engine/rules/record_fields.h"
#include "tabula1/engine/rules/refused_record.h"

Board::Board(Logging& log, bool hearts) : log_(log), hearts_(hearts) {
    log_.SetClassName("Board");
    // Four hands exist from the start, so GetHand returns a hand for seats 0 to 3 even before
    // SetFromRecord.
    hands_.assign(4, Hand(log_, Hand::kDefaultSuitOrder));
}

bool Board::SetFromRecord(const BoardInfoSt& record) {
    std::string problem = engine::records::Problem(record);
    // On a refused record nothing changes, and the old record and hands stay.
    if (!problem.empty()) {
        engine::records::LogRefused(log_, {.operation = "SetFromRecord"}, problem);
        return false;
    }
    record_ = record;
    for (size_t seat = 0; seat < hands_.size(); ++seat) {
        hands_[seat] = Hand(log_, record.hands[seat], Hand::kDefaultSuitOrder);
    }
    return true;
}

Hand* Board::GetHand(int32_t direction) {
    return engine::IsDirection(direction) ? &hands_[static_cast<size_t>(direction)] : nullptr;
}

const Hand* Board::GetHand(int32_t direction) const {
    return engine::IsDirection(direction) ? &hands_[static_cast<size_t>(direction)] : nullptr;
}

Direction Board::GetDealer() const {
    if (!hearts_) {
        // Board 1 is dealt by North, each next board by the next seat.
        return RotateDirection(record_.board_number, -1);
    }
    for (Direction seat : {North, East, South, West}) {
        const auto& cards = hands_[seat].GetCards();
        // Seats are searched North, East, South, West, and the first one holding the two of clubs
        // is the dealer.
        if (std::find(cards.begin(), cards.end(), Card(Card::kTwoOfClubs)) != cards.end()) {
            return seat;
        }
    }
    return engine::kNoSeat;
}

int32_t Board::GetVulnerability() const {
    return record_.HasVulnerability() ? record_.vulnerability
                                      : engine::GetBoardVulnerability(record_.board_number);
}
