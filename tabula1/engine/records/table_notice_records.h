#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_fields.h"

// Records of table notices that the table session hands whole to the table window. Each Read
// takes the whole received message and refuses (false, the reason in `problem`, `out`
// untouched) one that is short; a length or count that does not fit reads what fits.

// 421: a kibitzer's details.
struct SelectedKibitzerSt {
    static constexpr size_t kSize = 204;

    std::string self_description;
    std::string preferred_system;
    int32_t self_desc_level = 0;
    std::string user_name;
    std::string full_name;
    std::string country;
    int32_t mp_rating = 0;
    int32_t imp_rating = 0;
    // None for a length of 0 or less, else the bytes the message holds; the window shows none
    // over 9999 bytes.
    std::vector<uint8_t> picture;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        CommonFields(self, io);
        io.Text(125, 47, self.full_name);
        io.Text(172, 20, self.country);
        io.I32(192, self.mp_rating);
        io.I32(196, self.imp_rating);
        io.SizedBytes(200, 204, self.picture);
    }
    static bool Read(std::span<const uint8_t> message, SelectedKibitzerSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           engine::records::Sized(message, "player details"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }

  protected:
    template <typename Self, typename Io>
    static void CommonFields(Self& self, Io& io) {
        io.Text(41, 51, self.self_description);
        io.Text(92, 16, self.preferred_system);
        io.I32(108, self.self_desc_level);
        io.Text(112, 13, self.user_name);
    }
};

// 424: a player's details asked for from the lobby view or the player details.
struct SelectedPlayerViewLobbySt : SelectedKibitzerSt {
    static constexpr size_t kSize = 214;

    int32_t request_value = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        CommonFields(self, io);
        io.Text(125, 43, self.full_name);
        io.I32(168, self.request_value);
        io.Text(172, 20, self.country);
        io.I32(202, self.mp_rating);
        io.I32(206, self.imp_rating);
        io.SizedBytes(210, 214, self.picture);
    }
    static bool Read(std::span<const uint8_t> message, SelectedPlayerViewLobbySt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           engine::records::Sized(message, "player details"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 438 and 439 (273 bytes): the hearts cards each seat passed.
struct HeartsGameAdditionalInfoSt {
    static constexpr size_t kSize = 273;

    // One seat's pass, 57 bytes from 45 + 57 * seat.
    struct Passed {
        static constexpr size_t kSize = 57;

        // Card values 1 to 52, 0 where none (any other value reads as none).
        std::array<int32_t, 3> cards{};
        // -1 where the value is no seat.
        int32_t direction = 0;

        template <typename Self, typename Io>
        static void Fields(Self& self, Io& io) {
            for (size_t card = 0; card < self.cards.size(); ++card) {
                io.I32(41 + 4 * card, self.cards[card]);
                io.Bound(self.cards[card], 0, 52, 0);
            }
            io.I32(53, self.direction);
            io.Bound(self.direction, North, West, -1);
        }
    };

    int32_t value = 0;
    std::array<Passed, 4> passed;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.value);
        for (size_t seat = 0; seat < self.passed.size(); ++seat) {
            io.Part(45 + Passed::kSize * seat, self.passed[seat]);
        }
    }
    static bool Read(std::span<const uint8_t> message, HeartsGameAdditionalInfoSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(
            message, kSize, out, problem, engine::records::Sized(message, "hearts passing record"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 440 (83 bytes): one board of a rubber.
struct RubberBoardResultSt {
    static constexpr size_t kSize = 83;

    std::array<int32_t, 4> points{};
    int32_t ns_total = 0;
    int32_t ew_total = 0;
    // Within the rubber, from 1.
    int32_t board_number = 0;
    // 1 North-South, 2 East-West, 3 both; any other value none.
    int32_t vulnerability = 0;
    bool rubber_end_ns = false;
    bool rubber_end_ew = false;
    std::array<int32_t, 2> kept{};

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        for (size_t entry = 0; entry < self.points.size(); ++entry) {
            io.I32(41 + 4 * entry, self.points[entry]);
        }
        io.I32(57, self.ns_total);
        io.I32(61, self.ew_total);
        io.I32(65, self.board_number);
        io.I32(69, self.vulnerability);
        io.Flag(73, self.rubber_end_ns);
        io.Flag(74, self.rubber_end_ew);
        io.I32(75, self.kept[0]);
        io.I32(79, self.kept[1]);
    }
    static bool Read(std::span<const uint8_t> message, RubberBoardResultSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           engine::records::Sized(message, "rubber board result"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 441: the rows that rebuild a rubber's score sheet, 83 bytes each from byte 49, as many as the
// message holds.
struct RubberGameResultToClientSt {
    static constexpr size_t kSize = 49;
    static constexpr size_t kRowsOffset = 49;
    static constexpr size_t kRowSize = 83;
    static constexpr engine::records::CountedRows kRows{45, kRowsOffset, kRowSize};

    int32_t value = 0;
    std::vector<std::array<uint8_t, kRowSize>> rows;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.value);
        io.Rows(kRows, self.rows);
    }
    static bool Read(std::span<const uint8_t> message, RubberGameResultToClientSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           engine::records::Sized(message, "rubber score sheet"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 442 (121 bytes): the winner of a rubber, kept whole (with its header) by the table window.
struct RubberGameWinnerSt {
    static constexpr size_t kSize = 121;

    std::vector<uint8_t> message;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Bytes(0, kSize, self.message);
    }
    static bool Read(std::span<const uint8_t> message, RubberGameWinnerSt& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem,
                                           engine::records::Sized(message, "rubber winner"));
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
