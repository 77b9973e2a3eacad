// Message 401, a full-player block: the record read, written back and read back the same, and
// the reader the sessions use agreeing with it, its name lists within the block.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "testserver/server_records.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    const records::Bytes fixture = records::Of(record_fixtures::FullSeatcard());
    // One undesirable more than the block holds (read as none); a kibitz mode out of range.
    const records::Bytes lying = records::Of(record_fixtures::FullSeatcard().I32(500, 2));
    const records::Bytes bad_mode = records::Of(record_fixtures::FullSeatcard().I32(44 + 448, 7));
    return {fixture, lying, bad_mode, testserver::FullSeatcard({"Robot1", true}),
            testserver::PlayerBlock({"Ann", false})};
}

}  // namespace fuzzing

namespace {

std::string NameIn(const std::vector<ListedNameSt>& names, int index) {
    return index >= 0 && static_cast<size_t>(index) < names.size()
               ? names[static_cast<size_t>(index)].name
               : "";
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzzing::records::Expect;
    const std::span<const uint8_t> block(data, size);
    fuzzing::records::RecordForm<FullPlayerBlockSt> form;
    form.least_size = FullPlayerBlockSt::kSize;
    form.written_size = [](const FullPlayerBlockSt& record) {
        return FullPlayerBlockSt::kSize +
               (record.friends.size() + record.undesirables.size()) * ListedNameSt::kSize;
    };
    const std::optional<FullPlayerBlockSt> record = fuzzing::records::CheckRecord(block, form);

    const FullPlayerReader reader(block);
    const FullPlayerBlockSt none;
    const FullPlayerBlockSt& read = record ? *record : none;
    fuzzing::records::CheckLists(reader, record.has_value(), block,
                                 read.friends.size() * FullPlayerReader::kNameWidth,
                                 read.undesirables.size() * FullPlayerReader::kNameWidth);
    Expect(static_cast<size_t>(reader.GetFriendCount()) == read.friends.size() &&
               static_cast<size_t>(reader.GetUndesirableCount()) == read.undesirables.size(),
           "name counts");
    for (int index = -1; index <= reader.GetFriendCount(); ++index) {
        Expect(reader.GetFriendName(index) == NameIn(read.friends, index), "friend name");
    }
    for (int index = -1; index <= reader.GetUndesirableCount(); ++index) {
        Expect(reader.GetUndesirableName(index) == NameIn(read.undesirables, index),
               "undesirable name");
    }
    FullPlayerSt player;
    std::string problem;
    const bool player_read = reader.GetPlayerRecord(player, problem);
    Expect(player_read == (record && engine::records::Problem(record->player).empty()),
           "player record taken against its checks");
    Expect(player_read || !problem.empty(), "player record refused without a reason");
    // A block as long as its counts' place is read, whatever its counts say.
    Expect(record.has_value() == (size >= FullPlayerBlockSt::kSize),
           "block refused for its counts");
    return 0;
}
