#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/record_fields.h"

// The running totals of a spades or hearts game that the server sends at the start of a deal,
// kept as sent (their sums are made in 64 bits). Whole messages, read as seating_notices.h says.

// 430: the spades totals and bags of both sides; both totals 0 start a new game.
struct SpadesInfoSt {
    static constexpr size_t kSize = 53;

    int32_t ns = 0;
    int32_t ew = 0;
    int16_t ns_bags = 0;
    int16_t ew_bags = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.ns);
        io.I32(45, self.ew);
        io.I16(49, self.ns_bags);
        io.I16(51, self.ew_bags);
    }
    static bool Read(std::span<const uint8_t> message, SpadesInfoSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "spades totals");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};

// 437: the hearts totals of the four seats; all 0 start a new game.
struct HeartsInfoSt {
    static constexpr size_t kSize = 57;

    std::array<int32_t, 4> totals{};

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        for (size_t seat = 0; seat < self.totals.size(); ++seat) {
            io.I32(41 + 4 * seat, self.totals[seat]);
        }
    }
    static bool Read(std::span<const uint8_t> message, HeartsInfoSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "hearts totals");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
