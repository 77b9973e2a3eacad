// The whole state of a deal, GameInfoMessageSt: the first input byte chooses the form, 603 as
// the game session takes it (a board of its own, hearts hands sorted) or 415 as the replay
// takes it (the deal rebuilt, with a director's adjustment), and the game; the rest is the
// message, its type set to the form's. The record read, written back and read back the same,
// and the deal rebuilt from what reads.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <optional>

#include "fuzz/records/played_boards.h"
#include "fuzz/records/record_checks.h"
#include "tabula1/engine/game/base_game.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/tests/record_fixtures.h"
#include "tabula1/engine/rules/board_c.h"
#include "testserver/server_records.h"
#include "wirelink/protocol/message_type.h"

namespace {

// The deal model as the game session loads message 603 into it.
class SessionDeal : public BaseGame {
  public:
    SessionDeal(Logging& log, bool spades, bool hearts)
        : BaseGame(log, spades, false, hearts, false) {}

    bool Load(const GameInfoMessageSt& state) {
        if (!TakeBoard(std::make_unique<BoardC>(log_, hearts_), state.board)) {
            return false;
        }
        LoadState(state, true);
        return true;
    }
};

enum Form : uint8_t { kSessionForm = 0, kReplayForm = 1 };

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    using record_fixtures::GameState;
    std::vector<Seed> seeds;
    const records::Bytes fixture = records::Of(GameState());
    // Two calls counted, one there (read as one); trick number 14; a call out of range; dummy
    // 4; tricks by seat and an adjustment out of range (kept).
    const records::Bytes near_misses[] = {
        records::Of(GameState().I32(1966, 2)), records::Of(GameState().I32(941 + 572, 14)),
        records::Of(GameState().I32(1970, 99)), records::Of(GameState().I32(933, 4)),
        records::Of(GameState().I16(1657, 20).U8(1690, 1).I32(1691, 7).I32(1699, 9))};
    for (uint8_t game = 0; game < 3; ++game) {
        for (const uint8_t form : {kSessionForm, kReplayForm}) {
            const auto choice = static_cast<uint8_t>(form | game << 1);
            seeds.push_back(records::Chosen(choice, fixture));
            const engine::Edition::Game edition = static_cast<engine::Edition::Game>(game);
            const auto board = records::PlayedBoard(edition, 3 + game, 6);
            seeds.push_back(records::Chosen(choice, testserver::GameState(board->State())));
        }
    }
    for (const records::Bytes& near_miss : near_misses) {
        seeds.push_back(records::Chosen(kReplayForm, near_miss));
    }
    return seeds;
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using fuzzing::records::Expect;
    if (size == 0) {
        return 0;
    }
    const Form form = (data[0] & 1) == 0 ? kSessionForm : kReplayForm;
    const int game = (data[0] >> 1) % 3;
    const bool spades = game == 1;
    const bool hearts = game == 2;
    fuzzing::records::Bytes message(data + 1, data + size);
    const int32_t type = form == kSessionForm ? FuncGame_GetFullInfo : FuncTableC_AcceptGameInfo;
    for (size_t index = 0; index < 4 && index < message.size(); ++index) {
        message[index] = static_cast<uint8_t>(type >> (8 * index));
    }

    fuzzing::records::RecordForm<GameInfoMessageSt> record_form;
    record_form.least_size = GameInfoMessageSt::kFixedSize;
    record_form.written_size = [](const GameInfoMessageSt& record) {
        return GameInfoMessageSt::kFixedSize + record.calls.size() * GameInfoMessageSt::kCallSize;
    };
    const std::optional<GameInfoMessageSt> record =
        fuzzing::records::CheckRecord<GameInfoMessageSt>(message, record_form);

    Logging log;
    if (form == kSessionForm) {
        if (record) {
            SessionDeal deal(log, spades, hearts);
            Expect(deal.Load(*record), "game state read but its board refused");
        }
        return 0;
    }
    BaseGame replay(log, spades, false, hearts, false);
    Expect(replay.LoadGameInfo(message) == record.has_value(), "replay and record disagree");
    Expect(!record || replay.GetCurrentBoard() != nullptr, "replay without its board");
    return 0;
}
