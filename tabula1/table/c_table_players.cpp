#include <span>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/leaving_part.h"
#include "tabula1/table/players_part.h"

// The reactions to players and kibitzers coming and going, the player details, the view of the
// room and the end of the table, each done by its topic.

void CTable::PostSystemLine(const std::string& text) {
    constexpr unsigned int kSystemLine = 0x80;
    Chat().OnChat("", "", kSystemLine, text);
}

void CTable::AddPlayerToMyTable(std::string name, Direction direction) {
    Players().AddPlayerToMyTable(name, direction);
}

bool CTable::AcceptNewPlayer(std::string name, Direction direction, const PlayerForReqSt& request) {
    return Players().AcceptNewPlayer(name, direction, request);
}

void CTable::StartSit() {
    Players().StartSit();
}

void CTable::PlayerLeftTable(std::string table_name, Direction direction, LeaveReason reason) {
    Players().PlayerLeftTable(table_name, direction, reason);
}

void CTable::AddKibitzerToMyTable(std::string name, KibitzMode /*mode*/, bool director,
                                  bool teacher) {
    Players().AddKibitzerToMyTable(name, director, teacher);
}

void CTable::KibitzerLeftTable(std::string name, bool gone, bool exit, bool teacher, bool ejected) {
    Players().KibitzerLeftTable(name, gone, exit, teacher, ejected);
}

void CTable::ChangeKibitzMode(KibitzMode mode, bool flag, Direction direction, bool ask_approval) {
    Players().ChangeKibitzMode(mode, flag, direction, ask_approval);
}

void CTable::ShowSeatRoleIcon(Direction direction) {
    Players().ShowSeatRoleIcon(direction);
}

bool CTable::ShowPlayerDetails(const Player* player, bool view_only, bool accept_mode,
                               int direction) {
    return Players().ShowPlayerDetails(player, view_only, accept_mode, direction);
}

void CTable::ShowKibitzerDetails(SelectedKibitzerSt* details) {
    Players().ShowKibitzerDetails(details);
}

void CTable::OnKibitzerChosen() {
    Players().OnKibitzerChosen();
}

void CTable::OnClickPictureBottom(int32_t, int32_t) {
    Players().OnClickPicture(kBottom);
}

void CTable::OnClickPictureLeft(int32_t, int32_t) {
    Players().OnClickPicture(kLeft);
}

void CTable::OnClickPictureRight(int32_t, int32_t) {
    Players().OnClickPicture(kRight);
}

void CTable::OnClickPictureTop(int32_t, int32_t) {
    Players().OnClickPicture(kTop);
}

void CTable::OnViewLobby() {
    Players().OnViewLobby();
}

void CTable::ReplayInfoViewLobby(std::span<const uint8_t> message) {
    Players().ReplayInfoViewLobby(message);
}

void CTable::OnLobbyViewTimer() {
    Players().OnLobbyViewTimer();
}

void CTable::GetPlayerInformation(const std::string& user_name) {
    Players().GetPlayerInformation(user_name);
}

void CTable::ShowPlayerDetailsViewLobby(SelectedPlayerViewLobbySt* details) {
    Players().ShowPlayerDetailsViewLobby(details);
}

void CTable::SetLeaveRequestSent() {
    Leaving().ending().SetLeaveRequested();
}

void CTable::SeatTaken() {
    Leaving().SeatTaken();
}

void CTable::JoinRejected(std::string name, Direction /*direction*/, RejectReason reason) {
    // The direction of a refusal is shown nowhere: it is not checked by the session.
    Leaving().JoinRejected(name, static_cast<int>(reason));
}

void CTable::KibitzingNotAllowed() {
    Leaving().KibitzingNotAllowed();
}

void CTable::EnableLeave() {
    Leaving().EnableLeave();
}

void CTable::OnLeaveButton() {
    Leaving().OnLeaveButton();
}

void CTable::OnLeaveFallbackTimer() {
    Leaving().OnLeaveFallbackTimer();
}

void CTable::LeaveAndExit() {
    Leaving().LeaveAndExit();
}

void CTable::SessionLost() {
    Leaving().SessionLost();
}

void CTable::DropChat() {
    chat_.reset();
    chat_gui_ = nullptr;
}

void CTable::ForgetSession(const char* line) {
    if (session_ == nullptr) {
        return;
    }
    log_.Add(DebugStep, "%s %s", line, user_name_.c_str());
    results_.ForgetSession(session_.get());
    session_->BlockRx();
    const bool inside_its_notice = session_->IsReceiving();
    if (!session_->IsTerminated()) {
        session_->Terminate();
    }
    if (inside_its_notice) {
        // Its ended handler frees it once the notice is done.
        ending_sessions_.push_back(std::move(session_));
    } else {
        session_.reset();
    }
    FreeRetiredGuis();
}
