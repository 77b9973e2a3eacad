/*
 * Reads message 425 into a TourResSt, writes one back, and gives the table window range-checked
 * access to the result rows.
 */
#include "tabula1/engine/records/tour_results_reader.h"

bool TourResSt::Read(std::span<const uint8_t> message, TourResSt& out, std::string& problem) {
    return engine::records::ReadRecord(message, kSize, out, problem,
                                       engine::records::Sized(message, "message"));
}

void TourResSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}

TourResultsReader::TourResultsReader(std::span<const uint8_t> message) {
    std::string problem;
    // On a failed read, Refuse gets the problem text and first_ stays unset.
    if (!TourResSt::Read(message, results_, problem)) {
        Refuse(std::move(problem));
        return;
    }
    // The rows follow the 53-byte head at 34 bytes each, so three rows span bytes 53 to 154.
    first_ = message.subspan(kRowsOffset, results_.rows.size() * kRowSize);
}

TourResultRow TourResultsReader::GetRow(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= results_.rows.size()) {
        return {};
    }
    return results_.rows[static_cast<size_t>(index)];
}
