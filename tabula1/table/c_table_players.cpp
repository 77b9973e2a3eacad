#include <span>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/players_part.h"

// The reactions to players and kibitzers coming and going, the player details, the view of the
// room and the end of the table, each done by its topic.

void CTable::AddPlayerToMyTable(std::string name, Direction direction) {
    core_->Players().AddPlayerToMyTable(name, direction);
}

bool CTable::AcceptNewPlayer(std::string name, Direction direction, const PlayerForReqSt& request) {
    return core_->Players().AcceptNewPlayer(name, direction, request);
}

void CTable::StartSit() {
    core_->Players().StartSit();
}

void CTable::PlayerLeftTable(std::string table_name, Direction direction, LeaveReason reason) {
    core_->Players().PlayerLeftTable(table_name, direction, reason);
}

void CTable::AddKibitzerToMyTable(std::string name, KibitzMode /*mode*/, bool director,
                                  bool teacher) {
    core_->Players().AddKibitzerToMyTable(name, director, teacher);
}

void CTable::KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher, bool ejected) {
    core_->Players().KibitzerLeftTable(name, gone, exit, teacher, ejected);
}

void CTable::ChangeKibitzMode(KibitzMode mode, bool flag, Direction direction, bool ask_approval) {
    core_->Players().ChangeKibitzMode(mode, flag, direction, ask_approval);
}

void CTable::ShowSeatRoleIcon(Direction direction) {
    core_->Players().ShowSeatRoleIcon(direction);
}

bool CTable::ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode,
                               Direction direction) {
    return core_->Players().ShowPlayerDetails(player, view_only, accept_mode, direction);
}

void CTable::ShowKibitzerDetails(SelectedKibitzerSt* details) {
    core_->Players().ShowKibitzerDetails(details);
}

void CTable::OnKibitzerChosen() {
    core_->Players().OnKibitzerChosen();
}

void CTable::OnClickPictureBottom(int32_t, int32_t) {
    core_->Players().OnClickPicture(kBottom);
}

void CTable::OnClickPictureLeft(int32_t, int32_t) {
    core_->Players().OnClickPicture(kLeft);
}

void CTable::OnClickPictureRight(int32_t, int32_t) {
    core_->Players().OnClickPicture(kRight);
}

void CTable::OnClickPictureTop(int32_t, int32_t) {
    core_->Players().OnClickPicture(kTop);
}

void CTable::OnViewLobby() {
    core_->Players().OnViewLobby();
}

void CTable::ReplayInfoViewLobby(std::span<const uint8_t> message) {
    core_->Players().ReplayInfoViewLobby(message);
}

void CTable::OnLobbyViewTimer() {
    core_->Players().OnLobbyViewTimer();
}

void CTable::GetPlayerInformation(const std::string& user_name) {
    core_->Players().GetPlayerInformation(user_name);
}

void CTable::ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) {
    core_->Players().ShowPlayerDetailsViewLobby(details);
}

void CTable::SetLeaveRequestSent() {
    core_->Leaving().ending().SetLeaveRequested();
}

void CTable::SeatTaken() {
    core_->Leaving().SeatTaken();
}

void CTable::JoinRejected(std::string name, Direction /*direction*/, RejectReason reason) {
    // The direction of a refusal is shown nowhere: it is not checked by the session.
    core_->Leaving().JoinRejected(name, static_cast<int>(reason));
}

void CTable::KibitzingNotAllowed() {
    core_->Leaving().KibitzingNotAllowed();
}

void CTable::EnableLeave() {
    core_->Leaving().EnableLeave();
}

void CTable::OnLeaveButton() {
    core_->Leaving().OnLeaveButton();
}

void CTable::OnLeaveFallbackTimer() {
    core_->Leaving().OnLeaveFallbackTimer();
}

void CTable::LeaveAndExit() {
    core_->Leaving().LeaveAndExit();
}

void CTable::SessionLost() {
    core_->Leaving().SessionLost();
}
