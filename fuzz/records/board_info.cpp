// The board record (620 bytes, the answer to message 600 after its header): the record read,
// written back and read back the same, and a board the rules take, bridge or hearts, with a
// dealer in range and the vulnerability of the record or of the schedule.
#include <cstdint>
#include <cstdlib>
#include <optional>

#include "fuzz/records/record_checks.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "tabula1/engine/rules/board.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "testserver/board_play.h"
#include "testserver/deal.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    using record_fixtures::Board;
    using record_fixtures::Part;
    std::vector<Seed> seeds{records::Of(Board(Part(620), 0)),
                            // A vulnerability outside 0-3 (kept); a hand of 14 cards; card 53.
                            records::Of(Board(Part(620), 0).I32(612, 4)),
                            records::Of(Board(Part(620), 0).I32(332 + 52, 14)),
                            records::Of(Board(Part(620), 0).I32(332, 53))};
    for (const engine::Edition::Game edition :
         {engine::Edition::Game::kBridge, engine::Edition::Game::kSpades,
          engine::Edition::Game::kHearts}) {
        const testserver::BoardPlay play(testserver::DealBoard(5), false, edition);
        bytes::ByteWriter writer;
        play.board().Write(writer);
        seeds.push_back(writer.Take());
    }
    return seeds;
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzzing::records::Expect;
    fuzzing::records::RecordForm<BoardInfoSt> form;
    form.header = 0;
    form.least_size = BoardInfoSt::kSize;
    form.written_size = [](const BoardInfoSt&) { return BoardInfoSt::kSize; };
    const std::optional<BoardInfoSt> record = fuzzing::records::CheckRecord({data, size}, form);
    if (!record) {
        return 0;
    }
    Logging log;
    for (const bool hearts : {false, true}) {
        Board board(log, hearts);
        Expect(board.SetFromRecord(*record), "board record read but refused by the rules");
        const int32_t dealer = board.GetDealer();
        Expect(dealer >= (hearts ? -1 : 0) && dealer <= West, "dealer out of range");
        // The record's own vulnerability is kept as sent; the schedule's lies in 0 to 3.
        const int32_t vulnerability = board.GetVulnerability();
        Expect(record->HasVulnerability() ? vulnerability == record->vulnerability
                                          : vulnerability >= 0 && vulnerability <= 3,
               "vulnerability other than the record's or the schedule's");
        for (int32_t seat = North; seat <= West; ++seat) {
            Expect(board.GetHand(seat) != nullptr, "a seat without a hand");
        }
    }
    return 0;
}
