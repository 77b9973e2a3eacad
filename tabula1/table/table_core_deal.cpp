/*
 * Answers the topics' questions about kibitzing, teacher control and hands from the session and
 * seat map, and passes each deal, call-box and seat request on to the deal, players, spades or
 * undo part that holds that topic's state.
 */
#include <string>

#include "tabula1/table/chat_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_core.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/undo_part.h"

// What the topics ask of the table about the deal, the hands and the user's place, each done by
// its topic or from the shared pieces.

namespace table {

// KibitzNone while no session is open; otherwise the mode the session was granted.
KibitzMode TableCore::GrantedKibitzMode() {
    return session_ != nullptr ? session_->GetKibitzMode() : KibitzNone;
}

// Outside teacher mode this is whether the teaching part reports the user blocked; in teacher
// mode, true only when the own player has taken control, false with no session or no own player.
bool TableCore::TeacherControl() {
    if (!teacher_mode_) {
        return Teaching().blocked_by_teacher();
    }
    Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    return me != nullptr && me->HasTakenControl();
}

IHand* TableCore::HandOf(int direction) {
    // A negative position means the direction has no place on the screen, so there is no hand.
    const int position = seat_map_.PositionOf(direction);
    return position >= 0 ? seats_[position].hand.get() : nullptr;
}

void TableCore::PostSystemLine(const std::string& text) {
    // The same flag JoinTable gives its waiting line, sent with no sender and no target.
    constexpr unsigned int kSystemLine = 0x80;
    Chat().OnChat("", "", kSystemLine, text);
}

void TableCore::SetUndoEnabled(bool enabled) {
    // The button and the undo part's flag are set together so the part agrees with the screen.
    view_->Enable(kUndo, enabled);
    Undo().set_enabled(enabled);
}

void TableCore::ShowSeatRoleIcon(Direction direction) {
    Players().ShowSeatRoleIcon(direction);
}

void TableCore::ShowDummyInsteadDeclarer(Direction dummy) {
    Spades().ShowDummyInsteadDeclarer(dummy);
}

void TableCore::ShowFaces(int position) {
    Deal().ShowFaces(position);
}

void TableCore::ShowBoardPanel(GameC& game) {
    Deal().ShowBoardPanel(game);
}

void TableCore::ClearContractPictures() {
    Deal().ClearContractPictures();
}

void TableCore::ForgetContractPicture() {
    Deal().ForgetContractPicture();
}

void TableCore::SetHandCards() {
    Deal().SetHandCards();
}

void TableCore::SetSingleHand(Direction direction, bool show) {
    Deal().SetSingleHand(direction, show);
}

void TableCore::ReplayAuction(GameC& game) {
    Deal().ReplayAuction(game);
}

void TableCore::ShowCallBox(bool shown) {
    Deal().ShowCallBox(shown);
}

void TableCore::HideCallBoxKeepingMark() {
    Deal().HideCallBoxKeepingMark();
}

void TableCore::ShowCallBoxByMark() {
    Deal().ShowCallBoxByMark();
}

void TableCore::MarkCallBoxShown() {
    Deal().MarkCallBoxShown();
}

void TableCore::MoveCallTurn(Direction next) {
    Deal().MoveCallTurn(next);
}

void TableCore::ClearTable(bool leave_form, bool round_finished) {
    Deal().ClearTable(leave_form, round_finished);
}

void TableCore::HideSitButtons() {
    Deal().HideSitButtons();
}

}  // namespace table
