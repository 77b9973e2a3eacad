#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/rubber_winner_entries.h"

// The winners lists of a money table: a board's results at the compared tables ranked into a
// block, the prize places, and the lines of the "Board winners" page; the same page for the
// winners of a rubber.
namespace table {

// The category of the money table the lists follow.
struct Category {
    double prize = 0;
    // The tables a board is compared with: a block needs one row for each.
    int compare_count = 0;
    // kRobotsKind: robots fill the other seats and the list has no East-West part.
    int kind = 0;
};

constexpr int kRobotsKind = 3;

// One compared table's result of a board. Only the user's own table carries a name.
struct Item {
    // Bridge: the board's score from North-South's side. Spades: North-South's score.
    int64_t ns_score = 0;
    // Spades only.
    int64_t ew_score = 0;
    double ns_result = 0;
    double ew_result = 0;
    int32_t seconds = 0;
    std::string ns_name;
    std::string ew_name;
};

// A board's items, the best North-South result first.
struct Block {
    int32_t board_number = 0;
    // Bridge: 0 none, 1 North-South, 2 East-West, otherwise both vulnerable.
    int16_t vulnerability = 0;
    std::vector<Item> items;
};

// The block of a board's results; none unless they hold exactly one row per compared table
// (and at least one). `user_name` finds the user's row and the side it names.
std::optional<Block> BridgeBlock(const BoardResultsSt& results, const Category& category,
                                 const std::string& user_name);
std::optional<Block> SpadesBlock(const SpadesBoardResultsSt& results, const Category& category,
                                 const std::string& user_name);

// How many of each side's best win a prize, and what each of them wins.
struct Prizes {
    int ns_places = 1;
    double ns_prize = 0;
    int ew_places = 1;
    double ew_prize = 0;
};

// A best result of 83 to 84 shares the prize between two places; below 75 nobody wins. The
// East-West side is judged by the lowest North-South result at bridge (16 to 17: two places,
// above 25: none) and by the best East-West result at spades; when a side has no winner, the
// other has none either. A robots category judges North-South only.
Prizes BridgePrizes(const Block& block, const Category& category);
Prizes SpadesPrizes(const Block& block, const Category& category);

// One ranked line: the rank, the name (" ... - ..." for none), the score, the playing time and,
// when given, the prize.
std::string WinnerLine(int rank, const std::string& name, int64_t score, int32_t seconds,
                       std::optional<double> prize);

// The page's lines for the block of the selected board `board_number`.
std::vector<std::string> BridgeLines(const Block& block, int32_t board_number,
                                     const Category& category);
std::vector<std::string> SpadesLines(const Block& block, int32_t board_number,
                                     const Category& category);

// The winners of a rubber as message 442 gives them: two or four entries.
using Rubber = RubberWinnerEntries;

// Reads a kept winner message; false, the reason in `problem`, when it is short or its entry
// count is not 2 or 4.
bool ReadRubber(std::span<const uint8_t> message, Rubber& out, std::string& problem);

// The page's lines for a rubber's winners: equal scores at the top leave no winner, or two
// places sharing the prize.
std::vector<std::string> RubberLines(const Rubber& rubber, const Category& category);

}  // namespace table
