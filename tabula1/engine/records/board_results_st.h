#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The board results of messages 414 (a board at all tables) and 419 (one board), as the
// results views read them. The common part: board identifier, board number, game identifier,
// the name of the table the results are of and the row count. Each Read takes the whole
// message and refuses (false, the reason in `problem`) one that is short or whose rows do not
// fit it.

// A player of a result row.
struct ResultPlayer {
    std::string user_name;
    bool top_player = false;
};

struct BoardResultsCommon {
    static constexpr size_t kTableNameWidth = 13;

    int32_t board_id = 0;
    int32_t board_number = 0;
    int32_t game_id = 0;
    std::string table_name;
};

// Bridge: the board's vulnerability and rows of 109 bytes from 74.
struct BoardResultsSt : BoardResultsCommon {
    static constexpr size_t kRowsOffset = 74;
    static constexpr size_t kRowSize = 109;

    struct Row {
        int32_t game_id = 0;
        // Over (positive) or under (negative) the contract; 0 made exactly.
        int32_t result = 0;
        // From the declarer's side.
        int32_t score = 0;
        int32_t declarer = 0;
        int32_t level = 0;
        int32_t strain = 0;
        int32_t doubling = 0;
        std::array<ResultPlayer, 4> players;
        double ns_result = 0;
        double ew_result = 0;
        int32_t playing_seconds = 0;
    };

    // 0 none, 1 North-South, 2 East-West, otherwise both.
    int16_t vulnerability = 0;
    std::vector<Row> rows;

    static bool Read(std::span<const uint8_t> message, BoardResultsSt& out, std::string& problem);
};

// Spades: rows of 108 bytes from 70.
struct SpadesBoardResultsSt : BoardResultsCommon {
    static constexpr size_t kRowsOffset = 70;
    static constexpr size_t kRowSize = 108;

    struct Row {
        int32_t game_id = 0;
        int32_t ns_score = 0;
        int32_t ew_score = 0;
        std::array<ResultPlayer, 4> players;
        double ns_result = 0;
        double ew_result = 0;
        int32_t playing_seconds = 0;
    };

    std::vector<Row> rows;

    static bool Read(std::span<const uint8_t> message, SpadesBoardResultsSt& out,
                     std::string& problem);
};

// Hearts: the common part only.
struct HeartsBoardResultsSt : BoardResultsCommon {
    static bool Read(std::span<const uint8_t> message, HeartsBoardResultsSt& out,
                     std::string& problem);
};
