#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/record_fields.h"

// The fields of a kept 442: the rubber's number and its two or four entries with their scores
// and names.
struct RubberWinnerEntries {
    static constexpr size_t kSize = RubberGameWinnerSt::kSize;
    static constexpr size_t kNameWidth = 13;

    int32_t rubber_number = 0;
    int32_t entry_count = 0;
    std::array<int32_t, 4> scores{};
    std::array<std::string, 4> names;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.I32(41, self.rubber_number);
        io.I32(45, self.entry_count);
        for (size_t entry = 0; entry < self.scores.size(); ++entry) {
            io.I32(53 + 4 * entry, self.scores[entry]);
            io.Text(69 + kNameWidth * entry, kNameWidth, self.names[entry]);
        }
        io.Require(self.entry_count == 2 || self.entry_count == 4, [&] {
            return "entry count " + std::to_string(self.entry_count) + " is not 2 or 4";
        });
    }
    // False, the reason in `problem`, when the message is short or its entry count is not 2
    // or 4.
    static bool Read(std::span<const uint8_t> message, RubberWinnerEntries& out,
                     std::string& problem) {
        return engine::records::ReadRecord(message, kSize, out, problem, "rubber winner");
    }
    void Write(bytes::ByteWriter& writer) const {
        engine::records::WriteRecord(writer, kSize, *this);
    }
};
