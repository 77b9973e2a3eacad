#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/hand.h"

// One deal as the server sent it: number, identifier, commentary, scoring mode, the four hands
// (sorted "SHCD"), and from them the dealer and the vulnerability.
class Board {
  public:
    Board(Logging& log, bool hearts);
    virtual ~Board() = default;

    // Takes a checked record (BoardInfoSt::Problem empty); refuses any other (logged) and
    // stays as it was.
    bool SetFromRecord(const BoardInfoSt& record);

    // Null for a seat outside 0 to 3.
    Hand* GetHand(int32_t direction);
    const Hand* GetHand(int32_t direction) const;
    int32_t GetBoardNumber() const { return record_.board_number; }
    int32_t GetBoardId() const { return record_.board_id; }
    int32_t GetScoringMode() const { return record_.scoring_mode; }
    const std::string& GetCommentary() const { return record_.commentary; }
    // The name of the board's commentator, kept in the record's second text.
    const std::string& GetCommentator() const { return record_.second_text; }
    bool IsHearts() const { return hearts_; }
    // Bridge: board 1 North, 2 East, 3 South, 4 West, and so on. Hearts: the seat holding the
    // two of clubs, -1 when no hand holds it.
    Direction GetDealer() const;
    // The board's own vulnerability when it carries one, else the schedule by board number.
    int32_t GetVulnerability() const;

  private:
    Logging log_;
    bool hearts_;
    BoardInfoSt record_;
    std::vector<Hand> hands_;
};
