#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "tabula1/engine/records/list_reader.h"

// The full table information, message 400: the table record from 41 (name, options, scoring
// type, the four seats' full-player blocks, section, assigned names), the kibitzer count at
// 2407, the dummy-instead-of-declarer flag at 2411 and from 2412 the kibitzer entries, 54 bytes
// each. A seated player whose record fails its checks refuses the whole message. Points into
// the caller's message, which must outlive it.
class TableInfoReader : public ListReader {
  public:
    static constexpr size_t kRecordOffset = 41;
    static constexpr size_t kRecordSize = 2366;
    static constexpr size_t kOptionsOffset = 54;
    static constexpr size_t kOptionsSize = 64;
    static constexpr size_t kBlocksOffset = 122;
    static constexpr size_t kKibitzersOffset = 2412;
    static constexpr size_t kKibitzerSize = 54;
    // How long the money table's leave dialog counts down, in seconds.
    static constexpr int kLeaveDialogDuration = 300;

    explicit TableInfoReader(std::span<const uint8_t> message);

    std::span<const uint8_t> GetTableRecord() const;
    std::string GetTableName() const;
    std::string GetSectionName() const;
    // The options record; its kind lies at byte 44.
    std::span<const uint8_t> GetOptionsRecord() const;
    // A character code: 'M' match points, 'I' IMPs, 'C'.
    int32_t GetScoringType() const;
    // The 512-byte full-player block of a seat; empty outside 0 to 3.
    std::span<const uint8_t> GetPlayerBlock(int32_t direction) const;
    // The user name in the seat's block; empty for a free seat.
    std::string GetSeatedName(int32_t direction) const;
    // The name the tournament assigned to a seat.
    std::string GetAssignedName(int32_t direction) const;
    int GetKibitzerCount() const { return kibitzer_count_; }
    std::string GetKibitzerName(int index) const;
    // The dummy plays the declarer's cards at this table (also: the partner is a robot).
    bool GetDummyInsteadDeclarer() const;
    int GetLeaveDialogDuration() const { return kLeaveDialogDuration; }

  private:
    std::string TextAt(size_t offset) const;

    std::span<const uint8_t> message_;
    int kibitzer_count_ = 0;
    Logging log_;
};
