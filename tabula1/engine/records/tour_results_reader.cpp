#include "tabula1/engine/records/tour_results_reader.h"

#include "tabula1/engine/records/message_fields.h"
#include "tabula1/engine/rules/record_fields.h"
#include "wirelink/protocol/base_comm_st.h"

TourResultsReader::TourResultsReader(std::span<const uint8_t> message) {
    log_.SetClassName("TourResultsReader");
    bytes::ByteReader reader(message);
    const size_t rows = fields::CountAt(reader, 41);
    const int32_t method = fields::I32At(reader, 45);
    if (!reader.ok() || message.size() < kRowsOffset) {
        Refuse(log_, "TourResultsReader",
               "message of " + std::to_string(message.size()) + " bytes is short");
        return;
    }
    if (!records::CountedRows{41, kRowsOffset, kRowSize}.Fits(message, rows)) {
        Refuse(log_, "TourResultsReader",
               std::to_string(rows) + " rows do not fit a message of " +
                   std::to_string(message.size()) + " bytes");
        return;
    }
    scoring_method_ = method;
    row_count_ = static_cast<int>(rows);
    first_ = message.subspan(kRowsOffset, rows * kRowSize);
}

TourResultRow TourResultsReader::GetRow(int index) const {
    bytes::ByteReader reader(Entry(first_, kRowSize, index));
    TourResultRow row;
    row.player = fields::TextAt(reader, 0, BaseCommSt::kNameWidth);
    row.partner = fields::TextAt(reader, 13, BaseCommSt::kNameWidth);
    row.result = fields::DoubleAt(reader, 26);
    return reader.ok() ? row : TourResultRow();
}

TourResSt TourResultsReader::GetResults() const {
    TourResSt results;
    results.scoring_method = scoring_method_;
    for (int index = 0; index < row_count_; ++index) {
        results.rows.push_back(GetRow(index));
    }
    return results;
}
