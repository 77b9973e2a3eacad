// Message 423, the view of the lobby: the record read, written back and read back the same,
// and the reader the lobby view uses agreeing with it, its copy the message's first bytes.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/tests/record_fixtures.h"

namespace fuzzing {

// Every seed is a whole message 423 built by the fixture. The last is a 136-byte message 423 from
// record_fixtures::Message, given none of the fields the other seeds set.
std::vector<Seed> Seeds() {
    const records::Bytes fixture = records::Of(record_fixtures::LobbyInfo());
    // No players and two tables; a table more than the message holds; a negative count.
    records::Bytes tables = records::Of(record_fixtures::LobbyInfo().I32(124, 0).I32(128, 2));
    records::Bytes lying = records::Of(record_fixtures::LobbyInfo().I32(128, 2));
    records::Bytes negative = records::Of(record_fixtures::LobbyInfo().I32(124, -1));
    return {fixture, tables, lying, negative, records::Of(record_fixtures::Message(423, 136))};
}

}  // namespace fuzzing

// The whole input is the message, its 41 header bytes included, because the form keeps
// RecordForm's default header.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzzing::records::Expect;
    const std::span<const uint8_t> message(data, size);
    fuzzing::records::RecordForm<LobbyInfoSt> form;
    form.least_size = LobbyInfoSt::kSize;
    // The fixed part, then one entry per player and one per table: for one player and two tables,
    // kSize + kPlayerSize + 2 * kTableSize.
    form.written_size = [](const LobbyInfoSt& record) {
        return LobbyInfoSt::kSize + record.players.size() * LobbyInfoSt::kPlayerSize +
               record.tables.size() * LobbyInfoSt::kTableSize;
    };
    const std::optional<LobbyInfoSt> record = fuzzing::records::CheckRecord(message, form);

    const LobbyInfoReader reader(message);
    // Zero on a refusal, so that CheckLists expects both of the reader's lists to be empty.
    const size_t players = record ? record->players.size() : 0;
    const size_t tables = record ? record->tables.size() : 0;
    // CheckLists is given the reader's kept copy, not the input, so both lists must lie inside
    // that copy.
    const std::span<const uint8_t> copy = reader.GetMessage();
    fuzzing::records::CheckLists(reader, record.has_value(), copy,
                                 players * LobbyInfoReader::kPlayerSize,
                                 tables * LobbyInfoReader::kTableSize);
    // The copy holds exactly the bytes the record writes back, or none when refused. So no byte
    // past the record is kept.
    Expect(copy.size() == (record ? form.written_size(*record) : 0) &&
               std::equal(copy.begin(), copy.end(), message.begin()),
           "kept copy is not the message's first bytes");
    Expect(static_cast<size_t>(reader.GetPlayerCount()) == players &&
               static_cast<size_t>(reader.GetTableCount()) == tables,
           "entry counts");
    // Runs from one below the list to one past it. Both ends must give empty spans, and each
    // listed index must equal the record's entry byte for byte. `record` is dereferenced only when
    // `listed`, which needs a nonzero count, and that count was just checked to be zero on a
    // refusal.
    for (int index = -1; index <= reader.GetPlayerCount(); ++index) {
        const std::span<const uint8_t> entry = reader.GetPlayerEntry(index);
        const bool listed = index >= 0 && index < reader.GetPlayerCount();
        Expect(
            entry.size() == (listed ? LobbyInfoReader::kPlayerSize : 0) &&
                (!listed || std::ranges::equal(entry, record->players[static_cast<size_t>(index)])),
            "player entry");
    }
    for (int index = -1; index <= reader.GetTableCount(); ++index) {
        const std::span<const uint8_t> entry = reader.GetTableEntry(index);
        const bool listed = index >= 0 && index < reader.GetTableCount();
        Expect(
            entry.size() == (listed ? LobbyInfoReader::kTableSize : 0) &&
                (!listed || std::ranges::equal(entry, record->tables[static_cast<size_t>(index)])),
            "table entry");
    }
    return 0;
}
