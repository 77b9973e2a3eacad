#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

// The table's reactions to the sessions whose Parts come later. Each issue that builds a Part
// fills its reactions here; until then the table ignores the call.

void CTable::UpdateRubberBoardResult(RubberBoardResultSt*) {}
void CTable::UpdateRubberGameResult(RubberGameResultToClientSt*) {}
void CTable::SetRubberGameWinner(RubberGameWinnerSt*) {}
void CTable::AcceptExposeHand(const std::array<Direction, 4>&, const std::array<std::string, 4>&,
                              const std::array<bool, 4>&) {}
void CTable::AcceptExposeAll(bool, bool) {}
void CTable::PutExposeAll(bool) {}
void CTable::AnswerEducationBoard(unsigned int, bool) {}
void CTable::GetVideoProperties() {}
unsigned long CTable::StartVideoConnection(ConfirmVideoConnectionSt) {
    return 0;
}
unsigned long CTable::InitVideoConnection() {
    return 0;
}
unsigned long CTable::VideoStarted() {
    return 0;
}
unsigned long CTable::VideoStopped() {
    return 0;
}
void CTable::EnableLeave() {
    view_->Enable(table_ids::kLeave, true);
}

void CTable::OnOptions() {}
void CTable::ShowTeacherMenu() {}
void CTable::OnHelp() {}
void CTable::OnRobot() {}
// The kibitzers page's choice; until the options are built it asks for the details only.
void CTable::OnKibitzerChosen() {
    OnKibitzerSelected();
}
