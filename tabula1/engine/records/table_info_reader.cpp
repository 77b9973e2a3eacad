/*
 * Reads message 400 into a TableInfoSt and answers the table window's questions about it. On
 * refusal the constructor calls Refuse with the reason and leaves `message_` empty; the getters
 * take that emptiness as the sign that nothing was read.
 */
#include "tabula1/engine/records/table_info_reader.h"

#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/rules/direction.h"

bool TableInfoSt::Read(std::span<const uint8_t> message, TableInfoSt& out, std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem,
                                       engine::records::Sized(message, "message"));
}

void TableInfoSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

TableInfoReader::TableInfoReader(std::span<const uint8_t> message) {
    std::string problem;
    // `record_` stays default on refusal, so the name getters then return empty strings.
    if (!TableInfoSt::Read(message, record_, problem)) {
        Refuse(std::move(problem));
        return;
    }
    message_ = message;
    // Covers exactly the kibitzer entries that were read: 3 kibitzers span bytes 2412 to 2574.
    first_ = message.subspan(kKibitzersOffset, record_.kibitzers.size() * kKibitzerSize);
}

std::span<const uint8_t> TableInfoReader::GetTableRecord() const {
    // Bytes 41 to 2407, up to the kibitzer count.
    return message_.empty() ? message_ : message_.subspan(kRecordOffset, kRecordSize);
}

std::span<const uint8_t> TableInfoReader::GetPlayerBlock(int32_t direction) const {
    // Directions are checked by IsDirection before indexing the four blocks.
    if (message_.empty() || !engine::IsDirection(direction)) {
        return {};
    }
    return record_.blocks[static_cast<size_t>(direction)];
}

std::string TableInfoReader::GetSeatedName(int32_t direction) const {
    return FullPlayerBlockSt::UserNameIn(GetPlayerBlock(direction));
}

std::string TableInfoReader::GetAssignedName(int32_t direction) const {
    if (!engine::IsDirection(direction)) {
        return {};
    }
    return record_.assigned[static_cast<size_t>(direction)].name;
}

std::string TableInfoReader::GetKibitzerName(int index) const {
    // A negative index or one at or past the count gives an empty name.
    if (index < 0 || static_cast<size_t>(index) >= record_.kibitzers.size()) {
        return {};
    }
    return record_.kibitzers[static_cast<size_t>(index)].name;
}
