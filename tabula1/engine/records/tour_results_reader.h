#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "tabula1/engine/records/list_reader.h"

// One row of the tournament results: a player, the partner (empty for a single player) and
// the result.
struct TourResultRow {
    std::string player;
    std::string partner;
    double result = 0;
};

// The tournament results of message 425 as the table window shows them.
struct TourResSt {
    // 'I' for IMP results; any other value for percentages.
    static constexpr int32_t kImpScoring = 'I';

    int32_t scoring_method = 0;
    std::vector<TourResultRow> rows;
};

// Message 425: the row count at 41, the scoring method at 45, and from 53 the rows, 34 bytes
// each. Points into the caller's message, which must outlive it.
class TourResultsReader : public ListReader {
  public:
    static constexpr size_t kRowsOffset = 53;
    static constexpr size_t kRowSize = 34;

    explicit TourResultsReader(std::span<const uint8_t> message);

    int32_t GetScoringMethod() const { return scoring_method_; }
    int GetRowCount() const { return row_count_; }
    // Row `index`; an empty row past the count.
    TourResultRow GetRow(int index) const;
    TourResSt GetResults() const;

  private:
    int32_t scoring_method_ = 0;
    int row_count_ = 0;
    Logging log_;
};
