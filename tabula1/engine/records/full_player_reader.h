#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/list_reader.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/rules/record_fields.h"

// A name of a full-player block's lists (14 bytes).
struct ListedNameSt {
    static constexpr size_t kSize = 14;

    std::string name;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(0, kSize, self.name);
    }
};

// A full-player block, message 401 or a 512-byte block inside 400 and 406: header space
// (44 bytes), the player record, the friend and undesirable counts at 496 and 500, and from 508
// the friend names, then the undesirable names, as many of each as the block holds (a 512-byte
// block holds none). Read refuses only a block short of its counts; Write writes message 401
// after its header.
struct FullPlayerBlockSt {
    static constexpr size_t kRecordOffset = 44;
    static constexpr size_t kSize = 508;

    FullPlayerSt player;
    std::vector<ListedNameSt> friends;
    std::vector<ListedNameSt> undesirables;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.UncheckedPart(kRecordOffset, self.player);
        io.Rows(engine::records::CountedRows{496, kSize, ListedNameSt::kSize}, self.friends);
        // The undesirables follow every friend counted: none fits after a count that does not.
        const size_t friends = self.friends.size() * ListedNameSt::kSize;
        io.Rows(engine::records::CountedRows{500, kSize + friends, ListedNameSt::kSize},
                self.undesirables);
    }
    static bool Read(std::span<const uint8_t> block, FullPlayerBlockSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;

    // The user name in `block`; empty for a free seat.
    static std::string UserNameIn(std::span<const uint8_t> block);
};

// The reader over a full-player block. It points into the caller's block, which must outlive
// it.
class FullPlayerReader : public ListReader {
  public:
    static constexpr size_t kRecordOffset = FullPlayerBlockSt::kRecordOffset;
    static constexpr size_t kNamesOffset = FullPlayerBlockSt::kSize;
    static constexpr size_t kNameWidth = ListedNameSt::kSize;
    // The size of the blocks inside messages 400 and 406, which have room for no names.
    static constexpr size_t kBlockSize = 512;
    // Where the user name lies in a block.
    static constexpr size_t kUserNameOffset = kRecordOffset + 41;

    explicit FullPlayerReader(std::span<const uint8_t> block);

    // False, with the reason, when the reader is refused or the record fails its checks.
    bool GetPlayerRecord(FullPlayerSt& out, std::string& problem) const;
    int GetFriendCount() const { return static_cast<int>(block_.friends.size()); }
    int GetUndesirableCount() const { return static_cast<int>(block_.undesirables.size()); }
    // Name `index` of its list; empty past the count.
    std::string GetFriendName(int index) const;
    std::string GetUndesirableName(int index) const;

  private:
    FullPlayerBlockSt block_;
};
