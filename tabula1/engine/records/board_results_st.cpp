#include "tabula1/engine/records/board_results_st.h"

#include "tabula1/engine/records/message_fields.h"

namespace {

using fields::DoubleAt;
using fields::I32At;

constexpr size_t kRowCountOffset = 66;
constexpr size_t kPlayerEntrySize = 15;
constexpr size_t kNameWidth = 13;

// Reads the common part and, for a record with rows, the rows from `rows_offset` with
// `read_row(reader, row offset, row)`; false, with the reason, when the message is short or
// its row count does not fit it.
template <typename Record, typename ReadRow>
bool ReadResults(std::span<const uint8_t> message, size_t rows_offset, size_t row_size, Record& out,
                 std::string& problem, ReadRow read_row) {
    bytes::ByteReader reader(message);
    Record read;
    read.board_id = I32At(reader, 41);
    read.board_number = I32At(reader, 45);
    read.game_id = I32At(reader, 49);
    read.table_name = fields::TextAt(reader, 53, kNameWidth);
    const size_t rows = fields::CountAt(reader, kRowCountOffset);
    if (!reader.ok() || message.size() < rows_offset) {
        problem = "board results of " + std::to_string(message.size()) + " bytes are short";
        return false;
    }
    if constexpr (requires { read.rows; }) {
        if (rows > (message.size() - rows_offset) / row_size) {
            problem = std::to_string(rows) + " result rows do not fit a message of " +
                      std::to_string(message.size()) + " bytes";
            return false;
        }
        read.rows.resize(rows);
        for (size_t index = 0; index < rows; ++index) {
            read_row(reader, rows_offset + index * row_size, read.rows[index]);
        }
    }
    out = std::move(read);
    return true;
}

std::array<ResultPlayer, 4> ReadPlayers(bytes::ByteReader& reader, size_t offset) {
    std::array<ResultPlayer, 4> players;
    for (size_t seat = 0; seat < players.size(); ++seat) {
        const size_t entry = offset + seat * kPlayerEntrySize;
        players[seat].user_name = fields::TextAt(reader, entry, kNameWidth);
        players[seat].top_player = fields::FlagAt(reader, entry + 13);
    }
    return players;
}

}  // namespace

bool BoardResultsSt::Read(std::span<const uint8_t> message, BoardResultsSt& out,
                          std::string& problem) {
    if (!ReadResults(message, kRowsOffset, kRowSize, out, problem,
                     [](bytes::ByteReader& reader, size_t at, Row& row) {
                         row.game_id = I32At(reader, at);
                         row.result = I32At(reader, at + 4);
                         row.score = I32At(reader, at + 8);
                         row.declarer = I32At(reader, at + 13);
                         row.level = I32At(reader, at + 17);
                         row.strain = I32At(reader, at + 21);
                         row.doubling = I32At(reader, at + 25);
                         row.players = ReadPlayers(reader, at + 29);
                         row.ns_result = DoubleAt(reader, at + 89);
                         row.ew_result = DoubleAt(reader, at + 97);
                         row.playing_seconds = I32At(reader, at + 105);
                     })) {
        return false;
    }
    bytes::ByteReader reader(message);
    out.vulnerability = fields::I16At(reader, 70);
    return true;
}

bool SpadesBoardResultsSt::Read(std::span<const uint8_t> message, SpadesBoardResultsSt& out,
                                std::string& problem) {
    return ReadResults(message, kRowsOffset, kRowSize, out, problem,
                       [](bytes::ByteReader& reader, size_t at, Row& row) {
                           row.game_id = I32At(reader, at);
                           row.ns_score = I32At(reader, at + 20);
                           row.ew_score = I32At(reader, at + 24);
                           row.players = ReadPlayers(reader, at + 28);
                           row.ns_result = DoubleAt(reader, at + 88);
                           row.ew_result = DoubleAt(reader, at + 96);
                           row.playing_seconds = I32At(reader, at + 104);
                       });
}

bool HeartsBoardResultsSt::Read(std::span<const uint8_t> message, HeartsBoardResultsSt& out,
                                std::string& problem) {
    return ReadResults(message, kRowCountOffset + 4, 0, out, problem,
                       [](bytes::ByteReader&, size_t, auto&) {});
}
