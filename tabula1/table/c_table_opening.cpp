/*
 * Turns the host's calls that open a table into calls on the core: Init, NewTable and JoinTable
 * pass their arguments on, with 16-bit flags turned into bool and Direction. Every HRESULT method
 * here returns S_OK, whatever the core did. PrepareToOpenTable and SetDeskGui only set a flag on
 * the table and do nothing else. The void methods forward unchanged to the options and opening
 * parts held by the core, so any order their work needs is kept there.
 */
#include <string>
#include <utility>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/options_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"

// The operations that open a table, and the forwards to the opening and options parts.

HRESULT CTable::Init(std::string room_name, int16_t tournament_room, std::string user_name,
                     std::string server_address, int16_t player_mode, std::string /*partner*/,
                     std::string /*table_name*/, int16_t spades, int16_t vugraph, int16_t hearts,
                     int16_t rubber) {
    // The partner and table name given to Init are not used; the other arguments reach the core in
    // the same order.
    core_->Init(std::move(room_name), tournament_room, std::move(user_name),
                std::move(server_address), player_mode, spades, vugraph, hearts, rubber);
    return S_OK;
}

HRESULT CTable::NewTable(std::string table_name, int16_t is_reconnect_player,
                         int16_t direction_reconnect) {
    // Any nonzero is_reconnect_player counts as true, and direction_reconnect is cast to Direction
    // with no range check here, so callers must pass a valid direction.
    core_->NewTable(table_name, is_reconnect_player != 0,
                    static_cast<Direction>(direction_reconnect));
    return S_OK;
}

HRESULT CTable::JoinTable(std::string table_name, int16_t direction, int16_t mode,
                          int32_t* result) {
    // The core's join result goes back only when the caller gave a pointer; with a null pointer it
    // is dropped and the call still reports success.
    const int32_t join_result =
        core_->JoinTable(table_name, static_cast<Direction>(direction), mode);
    if (result != nullptr) {
        *result = join_result;
    }
    return S_OK;
}

HRESULT CTable::PrepareToOpenTable() {
    prepared_to_open_ = true;
    return S_OK;
}

HRESULT CTable::ChatMsg(std::string message, std::string from, std::string to) {
    // The arguments are reordered for the chat part: sender, recipient, a fixed 0, then the
    // message text.
    core_->parts().chat.OnChat(std::move(from), std::move(to), 0, std::move(message));
    return S_OK;
}

HRESULT CTable::SetDeskGui() {
    desk_gui_ = true;
    return S_OK;
}

HRESULT CTable::SetKibitzMode(int16_t mode) {
    // With no session the requested mode is dropped; the int16 is cast straight to
    // engine::KibitzMode.
    if (TableC* session = core_->Session()) {
        session->SetKibitzMode(static_cast<engine::KibitzMode>(mode));
    }
    return S_OK;
}

// Does nothing and reports success.
HRESULT CTable::Refresh() {
    return S_OK;
}

HRESULT CTable::SetFocusChat() {
    // Moves keyboard focus to the view's chat edit control.
    core_->View().Focus(table::kChatEdit);
    return S_OK;
}

void CTable::OnOptions() {
    core_->parts().options.OnOptions();
}

void CTable::OnHelp() {
    core_->parts().options.OnHelp();
}

void CTable::OnRobot() {
    core_->parts().options.OnRobot();
}

void CTable::RotateSeats(Direction bottom) {
    core_->parts().opening.RotateSeats(bottom);
}

void CTable::ShowTable() {
    core_->parts().opening.ShowTable();
}

void CTable::UpdateTableRoundCounter(int current_round, int rounds, int seconds, int round_kind) {
    core_->parts().opening.UpdateTableRoundCounter(current_round, rounds, seconds, round_kind);
}

void CTable::ShowTeamInfo(int boards, std::string other_table) {
    core_->parts().opening.ShowTeamInfo(boards, std::move(other_table));
}

void CTable::ShowPictures(Direction direction) {
    core_->parts().opening.ShowPictures(direction);
}

void CTable::SetConnectionSpeed(Direction direction, int speed) {
    core_->parts().opening.SetConnectionSpeed(direction, speed);
}

void CTable::ShowIconPlayerOnTable() {
    core_->parts().opening.ShowIconPlayerOnTable();
}
