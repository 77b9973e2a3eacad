#include "tabula1/engine/records/full_player_reader.h"

#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/record_fields.h"

namespace {

std::string NameIn(std::span<const uint8_t> entry) {
    bytes::ByteReader reader(entry);
    return fields::TextAt(reader, 0, FullPlayerReader::kNameWidth);
}

}  // namespace

FullPlayerReader::FullPlayerReader(std::span<const uint8_t> block) : block_(block) {
    log_.SetClassName("FullPlayerReader");
    bytes::ByteReader reader(block);
    const size_t friends = fields::CountAt(reader, 496);
    const size_t undesirables = fields::CountAt(reader, 500);
    if (!reader.ok() || block.size() < kNamesOffset) {
        Refuse(log_, "FullPlayerReader",
               "block of " + std::to_string(block.size()) + " bytes is short");
        return;
    }
    const records::CountedRows friend_rows{496, kNamesOffset, kNameWidth};
    const records::CountedRows undesirable_rows{500, kNamesOffset + friends * kNameWidth,
                                                kNameWidth};
    if (!friend_rows.Fits(block, friends) || !undesirable_rows.Fits(block, undesirables)) {
        Refuse(log_, "FullPlayerReader",
               std::to_string(friends) + " friends and " + std::to_string(undesirables) +
                   " undesirables do not fit a block of " + std::to_string(block.size()) +
                   " bytes");
        return;
    }
    friend_count_ = static_cast<int>(friends);
    undesirable_count_ = static_cast<int>(undesirables);
    first_ = block.subspan(kNamesOffset, friends * kNameWidth);
    second_ = block.subspan(kNamesOffset + friends * kNameWidth, undesirables * kNameWidth);
}

bool FullPlayerReader::GetPlayerRecord(FullPlayerSt& out, std::string& problem) const {
    if (!ok()) {
        problem = this->problem();
        return false;
    }
    return FullPlayerSt::Read(block_.subspan(kRecordOffset), out, problem);
}

std::string FullPlayerReader::GetFriendName(int index) const {
    return NameIn(Entry(first_, kNameWidth, index));
}

std::string FullPlayerReader::GetUndesirableName(int index) const {
    return NameIn(Entry(second_, kNameWidth, index));
}
