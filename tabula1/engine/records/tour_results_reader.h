#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "tabula1/engine/records/list_reader.h"
#include "tabula1/engine/rules/record_fields.h"

// One row of the tournament results (34 bytes): a player, the partner (empty for a single
// player) and the result.
struct TourResultRow {
    static constexpr size_t kSize = 34;

    std::string player;
    std::string partner;
    double result = 0;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Text(0, 13, self.player);
        io.Text(13, 13, self.partner);
        io.F64(26, self.result);
    }
};

// The tournament results of message 425, as the table window shows them: the row count at 41,
// the scoring method at 45, and from 53 the rows, as many as the message holds.
struct TourResSt {
    static constexpr size_t kSize = 53;
    // 'I' for IMP results; any other value for percentages.
    static constexpr int32_t kImpScoring = 'I';

    int32_t scoring_method = 0;
    std::vector<TourResultRow> rows;

    template <typename Self, typename Io>
    static void Fields(Self& self, Io& io) {
        io.Rows(engine::records::CountedRows{41, kSize, TourResultRow::kSize}, self.rows);
        io.I32(45, self.scoring_method);
    }
    static bool Read(std::span<const uint8_t> message, TourResSt& out, std::string& problem);
    void Write(bytes::ByteWriter& writer) const;
};

// The reader over message 425. It points into the caller's message, which must outlive it.
class TourResultsReader : public ListReader {
  public:
    static constexpr size_t kRowsOffset = TourResSt::kSize;
    static constexpr size_t kRowSize = TourResultRow::kSize;

    explicit TourResultsReader(std::span<const uint8_t> message);

    int32_t GetScoringMethod() const { return results_.scoring_method; }
    int GetRowCount() const { return static_cast<int>(results_.rows.size()); }
    // Row `index`; an empty row past the count.
    TourResultRow GetRow(int index) const;
    const TourResSt& GetResults() const { return results_; }

  private:
    TourResSt results_;
};
