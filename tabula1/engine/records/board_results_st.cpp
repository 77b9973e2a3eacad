/*
 * Reads and writes the bridge, spades and hearts board results through the shared ReadRecord and
 * WriteRecord helpers, which work on each record's Fields. ReadResults first refuses a short
 * message with a problem that names its length. Bridge and spades use the offset of their first
 * row as the minimum size, so they need the fixed part before the rows. Hearts has no rows and
 * uses its whole size, which ends with the row count field.
 */
#include "tabula1/engine/records/board_results_st.h"

namespace {

// Reads a results record of at least `size` bytes; the reason in `problem` when it is short
// or its rows do not fit it.
template <typename Record>
bool ReadResults(std::span<const uint8_t> message, size_t size, Record& out, std::string& problem) {
    // The size check happens here first so a short message gives a problem that states its length;
    // for example, a 73-byte bridge message fails because its rows start at 74.
    if (message.size() < size) {
        problem = "board results of " + std::to_string(message.size()) + " bytes are short";
        return false;
    }
    return engine::records::ReadRecord(message, size, out, problem, "board results");
}

}  // namespace

bool BoardResultsSt::Read(std::span<const uint8_t> message, BoardResultsSt& out,
                          std::string& problem) {
    // 74 bytes is the minimum; the rows that follow, counted at 66, are read by Fields.
    return ReadResults(message, kRowsOffset, out, problem);
}

void BoardResultsSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kRowsOffset, *this);
}

bool SpadesBoardResultsSt::Read(std::span<const uint8_t> message, SpadesBoardResultsSt& out,
                                std::string& problem) {
    return ReadResults(message, kRowsOffset, out, problem);
}

void SpadesBoardResultsSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kRowsOffset, *this);
}

bool HeartsBoardResultsSt::Read(std::span<const uint8_t> message, HeartsBoardResultsSt& out,
                                std::string& problem) {
    // Hearts has no rows, so its size of 70 is the row count offset 66 plus 4.
    return ReadResults(message, kSize, out, problem);
}

void HeartsBoardResultsSt::Write(bytes::ByteWriter& writer) const {
    engine::records::WriteRecord(writer, kSize, *this);
}
