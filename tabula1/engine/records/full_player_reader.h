#pragma once

#include <span>
#include <string>

#include "tabula1/engine/records/list_reader.h"
#include "tabula1/engine/records/player_records.h"

// A full-player block: header space (44 bytes), the player record, the friend and undesirable
// counts at 496 and 500, and from 508 the friend names, then the undesirable names, 14 bytes
// each. The reader points into the caller's block, which must outlive it.
class FullPlayerReader : public ListReader {
  public:
    static constexpr size_t kRecordOffset = 44;
    static constexpr size_t kNamesOffset = 508;
    static constexpr size_t kNameWidth = 14;
    // The size of the blocks inside messages 400 and 406, which have room for no names.
    static constexpr size_t kBlockSize = 512;
    // Where the user name lies in a block.
    static constexpr size_t kUserNameOffset = kRecordOffset + 41;

    explicit FullPlayerReader(std::span<const uint8_t> block);

    // False, with the reason, when the reader is refused or the record fails its checks.
    bool GetPlayerRecord(FullPlayerSt& out, std::string& problem) const;
    int GetFriendCount() const { return friend_count_; }
    int GetUndesirableCount() const { return undesirable_count_; }
    // Name `index` of its list; empty past the count.
    std::string GetFriendName(int index) const;
    std::string GetUndesirableName(int index) const;

  private:
    std::span<const uint8_t> block_;
    int friend_count_ = 0;
    int undesirable_count_ = 0;
    Logging log_;
};
