#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/record_fields.h"

// The board results of messages 414 (a board at all tables) and 419 (one board), as the
// results views read them. The common part: board identifier, board number, game identifier,
// the name of the table the results are of and the row count. Each Read takes the whole
// message, with as many rows as it holds, and refuses (false, the reason in `problem`) one that
// is short.

// A player of a result row.
struct ResultPlayer {
    static constexpr size_t kSize = 15;

    std::string user_name;
    bool top_player = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(0, 13, self.user_name);
        io.Flag(13, self.top_player);
    }
};

struct BoardResultsCommon {
    static constexpr size_t kTableNameWidth = 13;
    static constexpr size_t kRowCountOffset = 66;

    int32_t board_id = 0;
    int32_t board_number = 0;
    int32_t game_id = 0;
    std::string table_name;

  protected:
    template <typename Self, typename Io>
    static void CommonFields(Self& self, Io& io) {
        io.I32(41, self.board_id);
        io.I32(45, self.board_number);
        io.I32(49, self.game_id);
        io.Text(53, kTableNameWidth, self.table_name);
    }
    template <typename Self, typename Io>
    static void Players(Self& players, size_t at, Io& io) {
        for (size_t seat = 0; seat < players.size(); ++seat) {
            io.Part(at + ResultPlayer::kSize * seat, players[seat]);
        }
    }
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

        template <typename Self, typename Io>
        static void Fields(Self& self, Io& io) {
            io.I32(0, self.game_id);
            io.I32(4, self.result);
            io.I32(8, self.score);
            io.I32(13, self.declarer);
            io.I32(17, self.level);
            io.I32(21, self.strain);
            io.I32(25, self.doubling);
            Players(self.players, 29, io);
            io.F64(89, self.ns_result);
            io.F64(97, self.ew_result);
            io.I32(105, self.playing_seconds);
        }
    };

    // 0 none, 1 North-South, 2 East-West, otherwise both.
    int16_t vulnerability = 0;
    std::vector<Row> rows;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        CommonFields(self, io);
        io.I16(70, self.vulnerability);
        io.Rows(engine::records::CountedRows{kRowCountOffset, kRowsOffset, kRowSize}, self.rows);
    }
    static bool Read(std::span<const uint8_t> message, BoardResultsSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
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

        template <typename Self, typename Io>
        static void Fields(Self& self, Io& io) {
            io.I32(0, self.game_id);
            io.I32(20, self.ns_score);
            io.I32(24, self.ew_score);
            Players(self.players, 28, io);
            io.F64(88, self.ns_result);
            io.F64(96, self.ew_result);
            io.I32(104, self.playing_seconds);
        }
    };

    std::vector<Row> rows;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        CommonFields(self, io);
        io.Rows(engine::records::CountedRows{kRowCountOffset, kRowsOffset, kRowSize}, self.rows);
    }
    static bool Read(std::span<const uint8_t> message, SpadesBoardResultsSt& out,
                     std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// Hearts: the common part only.
struct HeartsBoardResultsSt : BoardResultsCommon {
    static constexpr size_t kSize = kRowCountOffset + 4;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        CommonFields(self, io);
    }
    static bool Read(std::span<const uint8_t> message, HeartsBoardResultsSt& out,
                     std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};
