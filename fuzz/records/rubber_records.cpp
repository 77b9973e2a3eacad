// The rubber records: the first input byte chooses the form, 440 (one board of a rubber), 441
// (the rows of a rubber's score sheet) or 442 (the rubber's winner); the rest is the message.
// The record read, written back and read back the same.
#include <cstdint>
#include <cstdlib>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/records/tests/record_fixtures.h"

namespace {

enum Form : uint8_t { kBoard = 0, kSheet = 1, kWinner = 2 };

template <typename Record>
void Check(std::span<const uint8_t> message, std::function<size_t(const Record&)> written_size) {
    fuzzing::records::RecordForm<Record> form;
    form.least_size = Record::kSize;
    form.written_size = std::move(written_size);
    fuzzing::records::CheckRecord(message, form);
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    using namespace record_fixtures;
    using records::Of;
    return {records::Chosen(kBoard, Of(RubberBoard())), records::Chosen(kSheet, Of(RubberSheet())),
            records::Chosen(kWinner, Of(RubberWinner())),
            // A vulnerability outside 0-3 (none); rows counted past the message; a negative count.
            records::Chosen(kBoard, Of(RubberBoard().I32(69, 4))),
            records::Chosen(kSheet, Of(RubberSheet().I32(45, 3))),
            records::Chosen(kSheet, Of(RubberSheet().I32(45, -1)))};
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size == 0) {
        return 0;
    }
    const std::span<const uint8_t> message(data + 1, size - 1);
    switch (data[0] % 3) {
        case kBoard:
            Check<RubberBoardResultSt>(message,
                                       [](const RubberBoardResultSt&) { return size_t{83}; });
            break;
        case kSheet:
            Check<RubberGameResultToClientSt>(message, [](const RubberGameResultToClientSt& r) {
                return RubberGameResultToClientSt::kRowsOffset +
                       r.rows.size() * RubberGameResultToClientSt::kRowSize;
            });
            break;
        default:
            Check<RubberGameWinnerSt>(
                message, [](const RubberGameWinnerSt&) { return RubberGameWinnerSt::kSize; });
            break;
    }
    return 0;
}
