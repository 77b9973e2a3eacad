// The board results of messages 414 and 419: the first input byte chooses the form, bridge,
// spades or hearts; the rest is the message. The record read, written back and read back the
// same.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "fuzz/records/played_boards.h"
#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "tabula1/engine/rules/edition.h"
#include "testserver/server_records.h"

namespace {

using Game = engine::Edition::Game;

// The first input byte: the game of the record.
uint8_t Form(Game game) {
    return static_cast<uint8_t>(game);
}

// Builds the record form for one results type: messages shorter than rows_offset are refused, and
// the written size is the fixed part plus one row_size per row, so 3 rows give rows_offset + 3 *
// row_size.
template <typename Results>
void Check(std::span<const uint8_t> message, size_t rows_offset, size_t row_size) {
    fuzzing::records::RecordForm<Results> form;
    form.least_size = rows_offset;
    form.written_size = [rows_offset, row_size](const Results& record) {
        size_t rows = 0;
        // Types without a rows member still compile here, and their written size is just
        // rows_offset.
        if constexpr (requires { record.rows; }) {
            rows = record.rows.size();
        }
        return rows_offset + rows * row_size;
    };
    fuzzing::records::CheckRecord(message, form);
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    using namespace record_fixtures;
    using records::Of;
    const std::array<std::string, 4> names{"Ann", "Robot1", "Robot2", "Robot3"};
    int16_t ns_bags = 0;
    int16_t ew_bags = 0;
    const auto bridge = records::PlayedBoard(engine::Edition::Game::kBridge, 3, 52);
    const auto spades = records::PlayedBoard(engine::Edition::Game::kSpades, 4, 52);
    const auto hearts = records::PlayedBoard(engine::Edition::Game::kHearts, 5, 52);
    // Each seed starts with its form byte through Chosen, so the fuzz entry below picks the same
    // record type when it reads the seed.
    return {
        records::Chosen(Form(Game::kBridge), Of(BridgeResults())),
        records::Chosen(Form(Game::kSpades), Of(SpadesResults())),
        records::Chosen(Form(Game::kHearts), Of(HeartsResults())),
        // Rows counted past the message.
        records::Chosen(Form(Game::kBridge), Of(BridgeResults().I32(66, 2))),
        records::Chosen(Form(Game::kSpades), Of(SpadesResults().I32(66, 0x7fffffff))),
        records::Chosen(Form(Game::kBridge),
                        testserver::BoardResults(bridge->Results("T1", names))),
        records::Chosen(Form(Game::kSpades), testserver::BoardResults(spades->SpadesResults(
                                                 "T1", names, ns_bags, ew_bags))),
        records::Chosen(Form(Game::kHearts), testserver::BoardResults(hearts->HeartsResults("T1"))),
    };
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // An empty input has no form byte, and going on would build a span from data + 1 with a length
    // of size - 1 that wraps around.
    if (size == 0) {
        return 0;
    }
    // The message leaves out the form byte and may be empty.
    const std::span<const uint8_t> message(data + 1, size - 1);
    // Any byte maps onto three choices, so 7 picks the same form as 1.
    switch (static_cast<Game>(data[0] % 3)) {
        case Game::kBridge:
            Check<BoardResultsSt>(message, BoardResultsSt::kRowsOffset, BoardResultsSt::kRowSize);
            break;
        case Game::kSpades:
            Check<SpadesBoardResultsSt>(message, SpadesBoardResultsSt::kRowsOffset,
                                        SpadesBoardResultsSt::kRowSize);
            break;
        // Takes hearts and any remainder not matched above.
        default:
            // With a row size of 0, both the least size and the written size come out as the fixed
            // kSize.
            Check<HeartsBoardResultsSt>(message, HeartsBoardResultsSt::kSize, 0);
            break;
    }
    return 0;
}
