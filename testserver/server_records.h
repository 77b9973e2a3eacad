#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/records/lobby_table_st.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "wirelink/protocol/message_type.h"

// The messages only the server writes, built with the client's catalogue and byte writer. Each
// gives a whole message: the 41-byte header, then its fields.
namespace testserver {

// A seat as the table information and the seat notices show it; an empty name is a free seat.
struct SeatedPlayer {
    std::string name;
    bool robot = false;
    bool teacher = false;
    bool director = false;
};

// A header-only message of `type` with `result` in its result field.
std::vector<uint8_t> Bare(int32_t type, int32_t result = 0);

// The 512-byte full-player block of messages 400 and 406.
std::vector<uint8_t> PlayerBlock(const SeatedPlayer& player);

// 400: the table's name, scoring type ('I' or 'M'), four seats, the watchers and the
// dummy-instead-of-declarer flag.
std::vector<uint8_t> TableInfo(const std::string& table_name, int32_t scoring_type,
                               const std::array<SeatedPlayer, 4>& seats,
                               const std::vector<std::string>& watchers, bool dummy_plays);
// One player of the lobby view, seated (kibitz mode 0) or watching.
LobbyPlayerSt LobbyPlayer(const SeatedPlayer& player, engine::KibitzMode mode);
// A table of the lobby view with the server's options and no one at it.
LobbyTableSt LobbyTable(const std::string& table_name);
// 423: the room's players and its tables.
std::vector<uint8_t> LobbyView(const std::vector<LobbyPlayerSt>& players,
                               const std::vector<LobbyTableSt>& tables);
// 424: a player's details as the service keeps them: the names alone.
std::vector<uint8_t> PlayerDetails(const std::string& name);
// 401: one player's own record, with the kibitz mode of the player at this table: 0 seated,
// else the place watched.
std::vector<uint8_t> FullSeatcard(const SeatedPlayer& player,
                                  engine::KibitzMode mode = engine::KibitzSeated);
// 405: the request to join at `direction` was accepted.
std::vector<uint8_t> JoinAccepted(const std::string& name, int32_t direction);
// 404: the request to join at `direction` was refused.
std::vector<uint8_t> JoinRejected(const std::string& name, int32_t direction, int32_t reason);
// 406: `player` sat down at `direction`.
std::vector<uint8_t> PlayerSeated(const SeatedPlayer& player, int32_t direction);
// 413: the seat has no picture.
std::vector<uint8_t> NoPicture(const std::string& name, int32_t direction);
// The answer to 600: the board record.
std::vector<uint8_t> Board(const BoardInfoSt& board);
// 603: the whole state of a deal in play; 415: a board played, for its replay.
std::vector<uint8_t> GameState(const GameInfoMessageSt& state, int32_t type = FuncGame_GetFullInfo);
// 414: the results of a bridge board.
std::vector<uint8_t> BoardResults(const BoardResultsSt& results);
// 414 at a spades table and at a hearts table.
std::vector<uint8_t> BoardResults(const SpadesBoardResultsSt& results);
std::vector<uint8_t> BoardResults(const HeartsBoardResultsSt& results);
// 622: where the hearts cards go and who has passed.
std::vector<uint8_t> PassStatus(const HeartsPassStatusSt& status);
// 439: the cards each seat passed.
std::vector<uint8_t> PassedCards(const HeartsGameAdditionalInfoSt& passed);

}  // namespace testserver
