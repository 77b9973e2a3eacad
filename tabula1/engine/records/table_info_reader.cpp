#include "tabula1/engine/records/table_info_reader.h"

#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_fields.h"
#include "wirelink/protocol/base_comm_st.h"

namespace {

constexpr size_t kScoringTypeOffset = 118;
constexpr size_t kSectionOffset = 2174;
constexpr size_t kAssignedOffset = 2187;
constexpr size_t kEntryNameOffset = 41;
constexpr size_t kKibitzerCountOffset = 2407;
constexpr size_t kFlagOffset = 2411;

}  // namespace

TableInfoReader::TableInfoReader(std::span<const uint8_t> message) {
    log_.SetClassName("TableInfoReader");
    bytes::ByteReader reader(message);
    const size_t kibitzers = fields::CountAt(reader, kKibitzerCountOffset);
    if (!reader.ok() || message.size() < kKibitzersOffset) {
        Refuse(log_, "TableInfoReader",
               "message of " + std::to_string(message.size()) + " bytes is short");
        return;
    }
    if (!records::CountedRows{kKibitzerCountOffset, kKibitzersOffset, kKibitzerSize}.Fits(
            message, kibitzers)) {
        Refuse(log_, "TableInfoReader",
               std::to_string(kibitzers) + " kibitzers do not fit a message of " +
                   std::to_string(message.size()) + " bytes");
        return;
    }
    message_ = message;
    for (int direction = North; direction <= West; ++direction) {
        FullPlayerSt record;
        std::string problem;
        if (!GetSeatedName(direction).empty() &&
            !FullPlayerReader(GetPlayerBlock(direction)).GetPlayerRecord(record, problem)) {
            message_ = {};
            Refuse(log_, "TableInfoReader",
                   std::string("player at ") + DirectionName(direction) + ": " + problem);
            return;
        }
    }
    kibitzer_count_ = static_cast<int>(kibitzers);
    first_ = message.subspan(kKibitzersOffset, kibitzers * kKibitzerSize);
}

std::string TableInfoReader::TextAt(size_t offset) const {
    bytes::ByteReader reader(message_);
    return fields::TextAt(reader, offset, BaseCommSt::kNameWidth);
}

std::span<const uint8_t> TableInfoReader::GetTableRecord() const {
    return message_.empty() ? message_ : message_.subspan(kRecordOffset, kRecordSize);
}

std::string TableInfoReader::GetTableName() const {
    return TextAt(kRecordOffset);
}

std::string TableInfoReader::GetSectionName() const {
    return TextAt(kSectionOffset);
}

std::span<const uint8_t> TableInfoReader::GetOptionsRecord() const {
    return message_.empty() ? message_ : message_.subspan(kOptionsOffset, kOptionsSize);
}

int32_t TableInfoReader::GetScoringType() const {
    bytes::ByteReader reader(message_);
    return fields::I32At(reader, kScoringTypeOffset);
}

std::span<const uint8_t> TableInfoReader::GetPlayerBlock(int32_t direction) const {
    if (message_.empty() || !IsDirection(direction)) {
        return {};
    }
    return message_.subspan(
        kBlocksOffset + static_cast<size_t>(direction) * FullPlayerReader::kBlockSize,
        FullPlayerReader::kBlockSize);
}

std::string TableInfoReader::GetSeatedName(int32_t direction) const {
    bytes::ByteReader reader(GetPlayerBlock(direction));
    return fields::TextAt(reader, FullPlayerReader::kUserNameOffset, 14);
}

std::string TableInfoReader::GetAssignedName(int32_t direction) const {
    if (!IsDirection(direction)) {
        return {};
    }
    return TextAt(kAssignedOffset + static_cast<size_t>(direction) * kKibitzerSize +
                  kEntryNameOffset);
}

std::string TableInfoReader::GetKibitzerName(int index) const {
    bytes::ByteReader reader(Entry(first_, kKibitzerSize, index));
    return fields::TextAt(reader, kEntryNameOffset, BaseCommSt::kNameWidth);
}

bool TableInfoReader::GetDummyInsteadDeclarer() const {
    bytes::ByteReader reader(message_);
    return fields::FlagAt(reader, kFlagOffset);
}
