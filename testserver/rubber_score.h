#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tabula1/engine/records/rubber_winner_entries.h"
#include "tabula1/engine/records/table_notice_records.h"

namespace testserver {

// The score of a rubber: each board's points above and below the line, the games won (100
// below the line), the vulnerability they give, and the rubber's end when a side has won two
// games, with its bonus (700 against no game, 500 against one).
class RubberScore {
  public:
    // A board's points in the order of the 440 record: above the line North-South and
    // East-West, then below the line North-South and East-West.
    using Points = std::array<int32_t, 4>;

    // The vulnerability of the next deal: a side that has won a game is vulnerable.
    int32_t Vulnerability() const;
    // Scores a board of the rubber under way (a new one after a rubber's end): its 440 record.
    // The table's last board ends an unfinished rubber: 300 to a side with a game and 100 to a
    // side with a part score, and the side ahead wins it (both sides on equal totals).
    RubberBoardResultSt Add(const Points& points, int32_t board_id, bool last = false);
    // The board just added ended the rubber.
    bool Over() const;
    int32_t number() const { return number_; }
    bool Empty() const { return boards_.empty(); }
    // 442 for the finished rubber: both sides' entries named, the winner first.
    RubberWinnerEntries Winner(const std::string& north_south, const std::string& east_west) const;
    // 441: every board of the rubber so far.
    RubberGameResultToClientSt SoFar() const;

  private:
    void StartNext();

    int32_t number_ = 1;
    bool cut_short_ = false;
    std::array<int32_t, 2> games_{};
    std::array<int32_t, 2> below_{};
    std::array<int32_t, 2> totals_{};
    std::vector<RubberBoardResultSt> boards_;
};

}  // namespace testserver
