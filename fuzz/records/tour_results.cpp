// Message 425, the tournament results: the record read, written back and read back the same,
// and the reader the table window uses agreeing with it, its rows within the message.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "tabula1/engine/records/tour_results_reader.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    const records::Bytes fixture = records::Of(record_fixtures::TourResults());
    // A row more than the message holds; a negative count; percentages.
    records::Bytes lying = records::Of(record_fixtures::TourResults().I32(41, 3));
    records::Bytes negative = records::Of(record_fixtures::TourResults().I32(41, -2));
    records::Bytes percent = records::Of(record_fixtures::TourResults().I32(45, 'M'));
    return {fixture, lying, negative, percent, records::Of(record_fixtures::Message(425, 53))};
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzzing::records::Expect;
    const std::span<const uint8_t> message(data, size);
    fuzzing::records::RecordForm<TourResSt> form;
    form.least_size = TourResSt::kSize;
    form.written_size = [](const TourResSt& record) {
        return TourResSt::kSize + record.rows.size() * TourResultRow::kSize;
    };
    const std::optional<TourResSt> record = fuzzing::records::CheckRecord(message, form);

    const TourResultsReader reader(message);
    const size_t rows = record ? record->rows.size() : 0;
    fuzzing::records::CheckLists(reader, record.has_value(), message,
                                 rows * TourResultsReader::kRowSize, 0);
    Expect(static_cast<size_t>(reader.GetRowCount()) == rows, "row count");
    for (int index = -1; index <= reader.GetRowCount(); ++index) {
        const TourResultRow row = reader.GetRow(index);
        const bool listed = index >= 0 && index < reader.GetRowCount();
        const TourResultRow expected =
            listed ? record->rows[static_cast<size_t>(index)] : TourResultRow{};
        Expect(row.player == expected.player && row.partner == expected.partner, "result row");
    }
    return 0;
}
