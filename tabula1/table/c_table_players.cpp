/*
 * Forwards the table's player and kibitzer events, seat picture clicks, lobby view and leave flow
 * to the players and leaving parts held by the core; nothing is done here but passing arguments.
 * Some arguments are dropped on the way: the kibitz mode of a new kibitzer, the click coordinates
 * of a seat picture and the direction of a refused join, and the refusal reason becomes an int.
 * Each picture click passes its fixed screen position: kBottom, kLeft, kRight or kTop.
 */
#include <span>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/table_parts.h"

// The reactions to players and kibitzers coming and going, the player details, the view of the
// room and the end of the table, each done by its topic.

void CTable::AddPlayerToMyTable(std::string name, Direction direction) {
    core_->parts().players.AddPlayerToMyTable(name, direction);
}

bool CTable::AcceptNewPlayer(std::string name, Direction direction, const PlayerForReqSt& request) {
    return core_->parts().players.AcceptNewPlayer(name, direction, request);
}

void CTable::StartSit() {
    core_->parts().players.StartSit();
}

void CTable::PlayerLeftTable(std::string table_name, Direction direction,
                             engine::LeaveReason reason) {
    core_->parts().players.PlayerLeftTable(table_name, direction, reason);
}

void CTable::AddKibitzerToMyTable(std::string name, engine::KibitzMode /*mode*/, bool director,
                                  bool teacher) {
    // The kibitz mode is not passed on; the players part gets only the name and the director and
    // teacher flags.
    core_->parts().players.AddKibitzerToMyTable(name, director, teacher);
}

void CTable::KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher, bool ejected) {
    core_->parts().players.KibitzerLeftTable(name, gone, exit, teacher, ejected);
}

void CTable::ChangeKibitzMode(engine::KibitzMode mode, bool flag, Direction direction,
                              bool ask_approval) {
    // The Options dialog of a kibitzer calls this with direction -1 for no seat and with approval
    // asked.
    core_->parts().players.ChangeKibitzMode(mode, flag, direction, ask_approval);
}

void CTable::ShowSeatRoleIcon(Direction direction) {
    core_->parts().players.ShowSeatRoleIcon(direction);
}

bool CTable::ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode,
                               Direction direction) {
    return core_->parts().players.ShowPlayerDetails(player, view_only, accept_mode, direction);
}

void CTable::ShowKibitzerDetails(SelectedKibitzerSt* details) {
    core_->parts().players.ShowKibitzerDetails(details);
}

void CTable::OnKibitzerChosen() {
    core_->parts().players.OnKibitzerChosen();
}

void CTable::OnClickPictureBottom(int32_t, int32_t) {
    // The coordinates are ignored: a click anywhere on the picture counts for that seat.
    core_->parts().players.OnClickPicture(table::kBottom);
}

void CTable::OnClickPictureLeft(int32_t, int32_t) {
    core_->parts().players.OnClickPicture(table::kLeft);
}

void CTable::OnClickPictureRight(int32_t, int32_t) {
    core_->parts().players.OnClickPicture(table::kRight);
}

void CTable::OnClickPictureTop(int32_t, int32_t) {
    core_->parts().players.OnClickPicture(table::kTop);
}

void CTable::OnViewLobby() {
    core_->parts().players.OnViewLobby();
}

void CTable::ReplayInfoViewLobby(std::span<const uint8_t> message) {
    // The span does not own the bytes, so the message must stay valid for the whole call.
    core_->parts().players.ReplayInfoViewLobby(message);
}

void CTable::OnLobbyViewTimer() {
    core_->parts().players.OnLobbyViewTimer();
}

void CTable::GetPlayerInformation(const std::string& user_name) {
    core_->parts().players.GetPlayerInformation(user_name);
}

void CTable::ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) {
    core_->parts().players.ShowPlayerDetailsViewLobby(details);
}

void CTable::SetLeaveRequestSent() {
    // Only records, on the leaving part's ending, that a leave request was sent.
    core_->parts().leaving.ending().SetLeaveRequested();
}

void CTable::SeatTaken() {
    core_->parts().leaving.SeatTaken();
}

void CTable::JoinRejected(std::string name, Direction /*direction*/, engine::RejectReason reason) {
    // The direction of a refusal is shown nowhere: it is not checked by the session.
    core_->parts().leaving.JoinRejected(name, static_cast<int>(reason));
}

void CTable::KibitzingNotAllowed() {
    core_->parts().leaving.KibitzingNotAllowed();
}

void CTable::EnableLeave() {
    core_->parts().leaving.EnableLeave();
}

void CTable::OnLeaveButton() {
    core_->parts().leaving.OnLeaveButton();
}

void CTable::OnLeaveFallbackTimer() {
    core_->parts().leaving.OnLeaveFallbackTimer();
}

void CTable::LeaveAndExit() {
    core_->parts().leaving.LeaveAndExit();
}

void CTable::SessionLost() {
    // The leaving part handles the loss of the session.
    core_->parts().leaving.SessionLost();
}
