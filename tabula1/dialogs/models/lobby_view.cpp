/*
 * Turns a received room view into the records of the lobby list. Init takes the reader, and each
 * Build clears the maps and the record vectors. It then reads the players into a map keyed by
 * their Windows-1252 name bytes, reads the tables and marks each listed player seated at one as
 * seated, and last walks both maps in key order to fill the table records and the player rows.
 * Players must be read before tables, since the seated marks look them up. Records are made only
 * when both reads answer S_OK.
 */
#include "tabula1/dialogs/models/lobby_view.h"

#include <algorithm>
#include <cstring>

#include "platform/bytes/codepage.h"

namespace dialogs {

namespace {

// Copies a UTF-8 text into a record's Windows-1252 field, cut to leave room for its terminator.
template <size_t N>
void CopyText(char (&field)[N], const std::string& text) {
    // Converting first makes the cut count Windows-1252 bytes: a 20-byte name going into a 16-byte
    // field copies 15 bytes. No terminator is written, so the field must already be zero-filled.
    const std::string bytes = bytes::Utf8ToCp1252(text);
    std::memcpy(field, bytes.data(), std::min(bytes.size(), N - 1));
}

// The key of a name in the maps: its Windows-1252 bytes as the server sent them, so that the
// maps order names as those bytes compare.
std::string ByteKey(const std::string& name) {
    return bytes::Utf8ToCp1252(name);
}

}  // namespace

// The record's text pointers point into this row, so the record stays usable only while the row
// lives and its name and country are left unchanged.
PlayerItemInfo LobbyView::PlayerRow::Info() const {
    PlayerItemInfo info = flags;
    info.zsName = name.c_str();
    info.zsCountry = country.c_str();
    return info;
}

LobbyView::LobbyView(const Logging& log, std::string user_name)
    : log_(log), user_name_(std::move(user_name)) {
    log_.SetClassName("CLobbyDlg");
}

HRESULT LobbyView::Init(std::unique_ptr<LobbyInfoReader> lobby) {
    log_.Add(DebugStep, "CLobbyDlg::Init user - %s", user_name_.c_str());
    // A null reader is refused without touching the one already held.
    if (lobby == nullptr) {
        log_.Add(DebugError, "Replay fails because ViewLobby info is null user - %s",
                 user_name_.c_str());
        return E_INVALIDARG;
    }
    lobby_ = std::move(lobby);
    log_.Add(DebugStep, "CLobbyDlg::Init returns OK user - %s", user_name_.c_str());
    return S_OK;
}

int32_t LobbyView::GenderCode(const BasePlayer& player) {
    // The robot test comes first, so a robot's gender letter is never looked at.
    if (player.IsRobot()) {
        return 3;
    }
    return player.GetGender() == 'M' ? 0 : player.GetGender() == 'F' ? 1 : 2;
}

HRESULT LobbyView::Build(const Player* me) {
    log_.Add(DebugStep, "AcceptFullInfo - Start");
    // Clearing first means no record of an earlier view survives, even when no reader is held and
    // empty lists come back.
    players_.clear();
    tables_.clear();
    table_records_.clear();
    player_rows_.clear();
    if (lobby_ == nullptr) {
        return S_OK;
    }
    HRESULT result = ReadPlayers();
    // Tables are read even after a refused player, and either refusal makes the answer
    // kEntryRefused. What was read stays in the maps, but no records are made.
    const HRESULT tables = ReadTables();
    if (result == S_OK) {
        result = tables;
    }
    if (result != S_OK) {
        log_.Add(DebugStep, "CLobby::AcceptFullInfoViewLobby - End. result = %d, nUser = %d",
                 static_cast<int>(result), lobby_->GetPlayerCount());
        return result;
    }
    MakeRecords(me);
    return S_OK;
}

HRESULT LobbyView::ReadPlayers() {
    for (int index = 0; index < lobby_->GetPlayerCount(); ++index) {
        LobbyPlayerSt record;
        std::string problem;
        // The first unreadable player ends the loop, and later entries are not read. A repeated
        // name replaces the earlier item.
        if (!LobbyPlayerSt::Read(lobby_->GetPlayerEntry(index), record, problem)) {
            log_.Add(DebugError, "AcceptFullInfoViewLobby - Memory allocation error");
            return kEntryRefused;
        }
        players_[ByteKey(record.user_name)] = std::make_unique<PlayerItem>(record, log_);
    }
    return S_OK;
}

HRESULT LobbyView::ReadTables() {
    HRESULT result = S_OK;
    for (int index = 0; index < lobby_->GetTableCount(); ++index) {
        const std::span<const uint8_t> entry = lobby_->GetTableEntry(index);
        // A table without a name is no table.
        if (entry.empty() || entry[0] == 0) {
            continue;
        }
        LobbyTableSt record;
        std::string problem;
        // A refused table is left out and the loop goes on, with the refusal kept for the answer.
        if (!LobbyTableSt::Read(entry, record, problem)) {
            log_.Add(DebugError, "AcceptFullInfoViewLobby - Memory allocation error");
            result = kEntryRefused;
            continue;
        }
        auto table = std::make_unique<TableItem>(log_, record);
        for (int direction = North; direction <= West; ++direction) {
            const Player* seated = table->GetPlayer(direction);
            if (seated == nullptr) {
                continue;
            }
            const auto listed = players_.find(ByteKey(seated->GetUserName()));
            // A seated player missing from the player map is left unmarked.
            if (listed != players_.end()) {
                listed->second->SetKibitzMode(engine::KibitzSeated);
            }
        }
        tables_[ByteKey(record.table_name)] = std::move(table);
    }
    return result;
}

void LobbyView::MakeRecords(const Player* me) {
    const auto is_friend = [me](const std::string& name) {
        return me != nullptr && me->IsFriend(name);
    };
    const auto is_undesirable = [me](const std::string& name) {
        return me != nullptr && me->IsUndesirable(name);
    };
    for (const auto& [key, table] : tables_) {
        if (key.empty()) {
            continue;
        }
        // Value-initialised, so every text field is zero-filled as CopyText needs and an empty
        // seat's other fields stay 0.
        tagTABLEINFO info{};
        info.nTableID = table->GetTableID();
        for (int direction = North; direction <= West; ++direction) {
            tagPlayer& seat = info.Players[direction];
            if (const Player* player = table->GetPlayer(direction)) {
                const std::string user = player->GetUserName();
                CopyText(seat.zsName, user);
                seat.bIsTeacher = player->IsTeacher();
                seat.bIsHelper = player->IsHelper();
                seat.bIsQLWorker = player->IsQLWorker();
                seat.bIsNewComer = player->IsNewComer();
                seat.bIsTopPlayer = player->IsTopPlayer();
                seat.bIsFriend = is_friend(user);
                seat.bIsUndesirable = is_undesirable(user);
                seat.bIsCallTD = player->HasCalledDirector();
                seat.nGender = GenderCode(*player);
                CopyText(seat.szCountry, player->GetCountry());
            } else {
                // A seat with a join pending shows the joining text as its name but still counts
                // as empty.
                if (table->IsJoinPending(direction)) {
                    CopyText(seat.zsName, kJoining);
                }
                seat.bIsEmptySeat = 1;
            }
        }
        info.nNoPlayers = table->GetPlayerCount();
        info.nNoKibitzers = table->GetKibitzerCount();
        const TableOptions& options = *table->GetOptions();
        CopyText(info.zsTableNote, options.GetTableNote());
        info.bIsRated = options.IsRated();
        info.bTeams = options.GetKind() == TableOptions::kTeamsKind;
        info.bRubber = options.IsRubber();
        info.nGameState = table->GetGameState();
        CopyText(info.zsSectionName, table->GetSectionName());
        table_records_.push_back(info);
    }
    for (const auto& [key, player] : players_) {
        if (key.empty()) {
            continue;
        }
        // The row keeps its own copies of the texts, so Info() does not depend on the player item.
        const std::string name = player->GetUserName();
        PlayerRow row;
        row.name = name;
        row.country = player->GetCountry();
        row.flags.bIsTournamentDirector = player->IsTournamentDirector();
        row.flags.bIsTeacher = player->IsTeacher();
        row.flags.bIsHelper = player->IsHelper();
        row.flags.bIsQLWorker = player->IsQLWorker();
        row.flags.bIsNewComer = player->IsNewComer();
        row.flags.bIsRobot = player->IsRobot();
        row.flags.bIsTopPlayer = player->IsTopPlayer();
        row.flags.bIsFriend = is_friend(name);
        row.flags.bIsUndesirable = is_undesirable(name);
        row.flags.modeKibitz = player->GetKibitzMode();
        player_rows_.push_back(std::move(row));
    }
}

}  // namespace dialogs
