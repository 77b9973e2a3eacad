#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/list_reader.h"
#include "tabula1/engine/records/table_options.h"
#include "tabula1/engine/rules/record_fields.h"

// The full table information, message 400: the table record from 41 (name, options, scoring
// type, the four seats' full-player blocks, section, assigned names), the kibitzer count at
// 2407, the dummy-instead-of-declarer flag at 2411 and from 2412 the kibitzer entries, 54 bytes
// each, as many as the message holds.
struct TableInfoSt {
    static constexpr size_t kSize = 2412;
    static constexpr size_t kBlockSize = 512;

    // A kibitzer entry or an assigned seat: 54 bytes, the name at 41.
    struct NamedEntry {
        static constexpr size_t kSize = 54;

        std::string name;

        template <typename Self, typename Io>
        static void Fields(Self& self, Io& io) {
            io.Text(41, 13, self.name);
        }
    };

    std::string table_name;
    TableOptions options;
    // A character code: 'M' match points, 'I' IMPs, 'C'.
    int32_t scoring_type = 0;
    std::array<std::array<uint8_t, kBlockSize>, 4> blocks{};
    std::string section_name;
    std::array<NamedEntry, 4> assigned;
    std::vector<NamedEntry> kibitzers;
    // The dummy plays the declarer's cards at this table (also: the partner is a robot).
    bool dummy_instead_declarer = false;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(41, 13, self.table_name);
        io.Part(54, self.options);
        io.I32(118, self.scoring_type);
        for (size_t seat = 0; seat < self.blocks.size(); ++seat) {
            io.Bytes(122 + kBlockSize * seat, self.blocks[seat]);
        }
        io.Text(2174, 13, self.section_name);
        for (size_t seat = 0; seat < self.assigned.size(); ++seat) {
            io.Part(2187 + NamedEntry::kSize * seat, self.assigned[seat]);
        }
        io.Rows(engine::records::CountedRows{2407, kSize, NamedEntry::kSize}, self.kibitzers);
        io.Flag(2411, self.dummy_instead_declarer);
    }
    static bool Read(std::span<const uint8_t> message, TableInfoSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// The reader over message 400. It keeps the record read and points into the caller's message
// for the kibitzer entries and the table record, so the message must outlive it.
class TableInfoReader : public ListReader {
  public:
    static constexpr size_t kRecordOffset = 41;
    static constexpr size_t kRecordSize = 2366;
    static constexpr size_t kKibitzersOffset = TableInfoSt::kSize;
    static constexpr size_t kKibitzerSize = TableInfoSt::NamedEntry::kSize;
    // How long the money table's leave dialog counts down, in seconds.
    static constexpr int kLeaveDialogDuration = 300;

    explicit TableInfoReader(std::span<const uint8_t> message);

    std::span<const uint8_t> GetTableRecord() const;
    std::string GetTableName() const { return record_.table_name; }
    std::string GetSectionName() const { return record_.section_name; }
    const TableOptions& GetOptions() const { return record_.options; }
    int32_t GetScoringType() const { return record_.scoring_type; }
    // The 512-byte full-player block of a seat; empty outside 0 to 3.
    std::span<const uint8_t> GetPlayerBlock(int32_t direction) const;
    // The user name in the seat's block; empty for a free seat.
    std::string GetSeatedName(int32_t direction) const;
    // The name the tournament assigned to a seat.
    std::string GetAssignedName(int32_t direction) const;
    int GetKibitzerCount() const { return static_cast<int>(record_.kibitzers.size()); }
    std::string GetKibitzerName(int index) const;
    bool GetDummyInsteadDeclarer() const { return record_.dummy_instead_declarer; }
    int GetLeaveDialogDuration() const { return kLeaveDialogDuration; }

  private:
    std::span<const uint8_t> message_;
    TableInfoSt record_;
};
