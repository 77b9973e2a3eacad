// Message 400, the full table information: the record read, written back and read back the
// same, and the reader the table session uses agreeing with it, its lists within the message.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "testserver/server_records.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    using testserver::SeatedPlayer;
    const records::Bytes fixture = records::Of(record_fixtures::TableInfo());
    // Two kibitzers counted, one there.
    records::Bytes lying = records::Of(record_fixtures::TableInfo().I32(2407, 2));
    // East's record with a kibitz mode out of range.
    records::Bytes bad_seat =
        records::Of(record_fixtures::TableInfo().I32(122 + 512 + 448 + 44, 9));
    const std::array<SeatedPlayer, 4> seats{
        SeatedPlayer{"Robot1", true}, {"Robot2", true}, {"Ann", false}, {}};
    return {fixture, lying, bad_seat, testserver::TableInfo("T1", 'I', seats, {"Cid"}, true),
            records::Bytes(fixture.begin(), fixture.begin() + 2411)};
}

}  // namespace fuzzing

// The input is the whole message. CheckRecord reads and checks it first, then the table session's
// TableInfoReader, built on the same bytes, must agree with what was read.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzzing::records::Expect;
    const std::span<const uint8_t> message(data, size);
    fuzzing::records::RecordForm<TableInfoSt> form;
    form.least_size = TableInfoSt::kSize;
    // The fixed part, then one named entry per kibitzer.
    form.written_size = [](const TableInfoSt& record) {
        return TableInfoSt::kSize + record.kibitzers.size() * TableInfoSt::NamedEntry::kSize;
    };
    const std::optional<TableInfoSt> record = fuzzing::records::CheckRecord(message, form);

    // The reader works on the caller's bytes directly, so its lists and blocks are checked against
    // `message` itself.
    const TableInfoReader reader(message);
    const size_t kibitzers = record ? record->kibitzers.size() : 0;
    // The reader has only one list here, the kibitzers. Its second list must stay empty whether or
    // not the record read.
    fuzzing::records::CheckLists(reader, record.has_value(), message,
                                 kibitzers * TableInfoReader::kKibitzerSize, 0);
    Expect(static_cast<size_t>(reader.GetKibitzerCount()) == kibitzers, "kibitzer count");
    // When read, the table record is exactly kRecordSize bytes inside the message. When refused,
    // it is empty.
    Expect(fuzzing::records::Within(message, reader.GetTableRecord()) &&
               reader.GetTableRecord().size() == (record ? TableInfoReader::kRecordSize : 0),
           "table record outside the message");
    // Probes one index below and one past the list. Those must give empty names, and each listed
    // name must equal the record's.
    for (int index = -1; index <= reader.GetKibitzerCount(); ++index) {
        const bool listed = index >= 0 && index < reader.GetKibitzerCount();
        Expect(reader.GetKibitzerName(index) ==
                   (listed ? record->kibitzers[static_cast<size_t>(index)].name : ""),
               "kibitzer name");
    }
    // Seats 0 to 3 give blocks of kBlockSize once the record reads. Seats -1 and 4, and every seat
    // of a refused message, give empty blocks.
    for (int32_t seat = -1; seat <= 4; ++seat) {
        const std::span<const uint8_t> block = reader.GetPlayerBlock(seat);
        const bool seated = record && seat >= 0 && seat <= 3;
        Expect(block.size() == (seated ? TableInfoSt::kBlockSize : 0), "player block size");
        // A seated player's record was checked with the message: the session can take it.
        if (!reader.GetSeatedName(seat).empty()) {
            FullPlayerSt player;
            std::string problem;
            // A FullPlayerReader built on the seat's block must accept its player record. The name
            // it reads must be the one the table reader reports for that seat.
            Expect(FullPlayerReader(block).GetPlayerRecord(player, problem),
                   "seated player refused after the message was read");
            Expect(player.user_name == reader.GetSeatedName(seat), "seated name");
        }
        reader.GetAssignedName(seat);
    }
    return 0;
}
