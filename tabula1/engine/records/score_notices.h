#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/rules/record_fields.h"

// The running totals of a spades or hearts game that the server sends at the start of a deal.
// A total or bag count beyond what a game can reach reads as the nearer bound, so that adding
// the deals up cannot overflow. Whole messages, read as seating_notices.h says.

namespace engine {

// The largest running total, either way, a spades or hearts game is taken to reach: far beyond
// any game (a deal moves a total by well under a thousand points).
inline constexpr int32_t kMaxRunningTotal = 1'000'000;

// The most bags a side's running count is taken to reach; -1 where bags are not counted. Bags
// are added up in 16 bits.
inline constexpr int16_t kMaxRunningBags = 10'000;

}  // namespace engine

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
        io.Clamp(self.ns, -engine::kMaxRunningTotal, engine::kMaxRunningTotal);
        io.Clamp(self.ew, -engine::kMaxRunningTotal, engine::kMaxRunningTotal);
        io.Clamp(self.ns_bags, -1, engine::kMaxRunningBags);
        io.Clamp(self.ew_bags, -1, engine::kMaxRunningBags);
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
            io.Clamp(self.totals[seat], -engine::kMaxRunningTotal, engine::kMaxRunningTotal);
        }
    }
    static bool Read(std::span<const uint8_t> message, HeartsInfoSt& out, std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "hearts totals");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
