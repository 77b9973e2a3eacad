// Messages 438 and 439, the hearts cards each seat passed (273 bytes): the record read,
// written back and read back the same.
#include <cstdint>
#include <cstdlib>

#include "fuzz/records/played_boards.h"
#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "testserver/server_records.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    using record_fixtures::HeartsPassing;
    const auto hearts = records::PlayedBoard(engine::Edition::Game::kHearts, 5, 0);
    return {records::Of(HeartsPassing()), testserver::PassedCards(hearts->PassedCards()),
            // Card 53; a passing seat out of range; one byte short.
            records::Of(HeartsPassing().I32(45 + 41, 53)),
            records::Of(HeartsPassing().I32(45 + 57 + 53, 4)),
            records::Of(HeartsPassing().Resize(272))};
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzzing::records::RecordForm<HeartsGameAdditionalInfoSt> form;
    form.least_size = HeartsGameAdditionalInfoSt::kSize;
    form.written_size = [](const HeartsGameAdditionalInfoSt&) {
        return HeartsGameAdditionalInfoSt::kSize;
    };
    fuzzing::records::CheckRecord<HeartsGameAdditionalInfoSt>({data, size}, form);
    return 0;
}
