/*
 * Builds the messages that only the server sends, each as a whole byte vector. Most fill a record
 * from the engine's catalogue with the caller's plain values and pass it to
 * engine::records::Message along with its message type. Bare and GameState instead write their
 * record directly with a ByteWriter. Fixed-size parts, such as the full-player block and the lobby
 * entries, are written to a buffer of their own first and then copied into the record's fixed
 * array. TableServer's senders write the table's channel name into each message before it goes
 * out.
 */
#include "testserver/server_records.h"

#include <algorithm>

#include "tabula1/engine/records/full_player_reader.h"
#include "tabula1/engine/records/lobby_info_reader.h"
#include "tabula1/engine/records/player_records.h"
#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/records/seating_notices.h"
#include "tabula1/engine/records/table_info_reader.h"
#include "tabula1/engine/records/table_options.h"
#include "tabula1/engine/records/window_notices.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {

namespace {

// The seat's name fills both the user name and the full name, and the three role flags carry over
// one to one; every other field keeps FullPlayerSt's defaults.
FullPlayerSt Record(const SeatedPlayer& player) {
    FullPlayerSt record;
    record.user_name = player.name;
    record.full_name = player.name;
    record.robot = player.robot;
    record.teacher = player.teacher;
    record.tournament_director = player.director;
    return record;
}

// The options the server sends: all zero.
TableOptions NoOptions() {
    // Runs the options reader over kWireSize zero bytes, so the result is whatever the reader
    // makes of that buffer; the reader's return value and its `problem` text are not looked at.
    TableOptions options;
    std::string problem;
    TableOptions::Read(std::vector<uint8_t>(TableOptions::kWireSize, 0), options, problem);
    return options;
}

}  // namespace

// Only the type and the result are set on the header, and nothing is written after it.
std::vector<uint8_t> Bare(int32_t type, int32_t result) {
    BaseCommSt header(type);
    header.result = result;
    bytes::ByteWriter writer;
    header.Write(writer);
    return writer.Take();
}

// A free seat (empty name) gives a block of padding alone. For a seated player the record starts
// kRecordOffset bytes in and padding fills the rest up to kBlockSize, so every block has the same
// size whoever sits there.
std::vector<uint8_t> PlayerBlock(const SeatedPlayer& player) {
    bytes::ByteWriter writer;
    if (!player.name.empty()) {
        writer.Pad(FullPlayerReader::kRecordOffset);
        Record(player).Write(writer);
    }
    writer.PadTo(FullPlayerReader::kBlockSize);
    return writer.Take();
}

std::vector<uint8_t> TableInfo(const std::string& table_name, int32_t scoring_type,
                               const std::array<SeatedPlayer, 4>& seats,
                               const std::vector<std::string>& watchers, bool dummy_plays) {
    TableInfoSt info;
    info.table_name = table_name;
    info.options = NoOptions();
    info.scoring_type = scoring_type;
    // Seat i's block goes into blocks[i], so the seats keep the caller's order; each destination
    // array must hold at least kBlockSize bytes for the copy.
    for (size_t seat = 0; seat < seats.size(); ++seat) {
        const std::vector<uint8_t> block = PlayerBlock(seats[seat]);
        std::copy(block.begin(), block.end(), info.blocks[seat].begin());
    }
    // The watchers are listed in the order given.
    for (const std::string& watcher : watchers) {
        info.kibitzers.push_back({watcher});
    }
    info.dummy_instead_declarer = dummy_plays;
    return engine::records::Message(FuncTableC_AcceptFullTableInfo, info);
}

// Unlike Record, this leaves the full name unset; the kibitz mode comes from the caller.
LobbyPlayerSt LobbyPlayer(const SeatedPlayer& player, engine::KibitzMode mode) {
    LobbyPlayerSt record;
    record.user_name = player.name;
    record.robot = player.robot;
    record.teacher = player.teacher;
    record.tournament_director = player.director;
    record.kibitz_mode = mode;
    return record;
}

LobbyTableSt LobbyTable(const std::string& table_name) {
    LobbyTableSt table;
    table.table_name = table_name;
    table.options = NoOptions();
    return table;
}

std::vector<uint8_t> LobbyView(const std::vector<LobbyPlayerSt>& players,
                               const std::vector<LobbyTableSt>& tables) {
    LobbyInfoSt view;
    // Each player and each table is written on its own, then copied into a new fixed-size entry
    // appended to the view, so the caller's order is kept.
    for (const LobbyPlayerSt& player : players) {
        bytes::ByteWriter writer;
        player.Write(writer);
        const std::vector<uint8_t> entry = writer.Take();
        std::copy(entry.begin(), entry.end(), view.players.emplace_back().begin());
    }
    for (const LobbyTableSt& table : tables) {
        bytes::ByteWriter writer;
        table.Write(writer);
        const std::vector<uint8_t> entry = writer.Take();
        std::copy(entry.begin(), entry.end(), view.tables.emplace_back().begin());
    }
    return engine::records::Message(FuncTableC_AcceptFullInfoLobby, view);
}

std::vector<uint8_t> PlayerDetails(const std::string& name) {
    SelectedPlayerViewLobbySt details;
    details.user_name = name;
    details.full_name = name;
    return engine::records::Message(FuncTableC_ShowPlayerDetailsViewLobby, details);
}

std::vector<uint8_t> FullSeatcard(const SeatedPlayer& player, engine::KibitzMode mode) {
    FullPlayerBlockSt block;
    // The same record as in the seat blocks, with the kibitz mode set after Record fills it.
    block.player = Record(player);
    block.player.kibitz_mode = mode;
    return engine::records::Message(FuncTableC_AcceptFullSeatcard, block);
}

std::vector<uint8_t> JoinAccepted(const std::string& name, int32_t direction) {
    return engine::records::Message(FuncTableC_JoinAccepted, JoinAcceptedSt{name, direction});
}

std::vector<uint8_t> JoinRejected(const std::string& name, int32_t direction, int32_t reason) {
    return engine::records::Message(FuncTableC_JoinRejected,
                                    JoinRejectedSt{name, direction, reason});
}

std::vector<uint8_t> PlayerSeated(const SeatedPlayer& player, int32_t direction) {
    PlayerSeatedSt seated;
    const std::vector<uint8_t> block = PlayerBlock(player);
    std::copy(block.begin(), block.end(), seated.block.begin());
    seated.direction = direction;
    return engine::records::Message(FuncTableC_PlayerSeated, seated);
}

std::vector<uint8_t> NoPicture(const std::string& name, int32_t direction) {
    return engine::records::Message(FuncTableC_AcceptPlayerPicture,
                                    PlayerPictureSt{name, direction, {}});
}

std::vector<uint8_t> Board(const BoardInfoSt& board) {
    return engine::records::Message(FuncGame_GetBoard, board);
}

std::vector<uint8_t> GameState(const GameInfoMessageSt& state, int32_t type) {
    // The type travels in the record's own message_type field, so a copy takes the type and is
    // written as it stands, without engine::records::Message; the caller's state is not changed.
    GameInfoMessageSt message = state;
    message.message_type = type;
    bytes::ByteWriter writer;
    message.Write(writer);
    return writer.Take();
}

std::vector<uint8_t> BoardResults(const BoardResultsSt& results) {
    return engine::records::Message(FuncTableC_AcceptBoardResults, results);
}

// All three overloads send FuncTableC_AcceptBoardResults, and the record's type alone picks the
// layout.
std::vector<uint8_t> BoardResults(const SpadesBoardResultsSt& results) {
    return engine::records::Message(FuncTableC_AcceptBoardResults, results);
}

std::vector<uint8_t> BoardResults(const HeartsBoardResultsSt& results) {
    return engine::records::Message(FuncTableC_AcceptBoardResults, results);
}

std::vector<uint8_t> PassStatus(const HeartsPassStatusSt& status) {
    return engine::records::Message(FuncGame_GetHeartsPassStatus, status);
}

std::vector<uint8_t> PassedCards(const HeartsGameAdditionalInfoSt& passed) {
    return engine::records::Message(FuncTableC_HeartsPassingRobotInfo, passed);
}

}  // namespace testserver
