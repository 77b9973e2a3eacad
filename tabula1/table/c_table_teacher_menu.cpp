#include <memory>
#include <string>
#include <vector>

#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

using namespace table_ids;

// The teacher's menu of the Options button: the next board, exposing all hands, skipping the
// hand and our convention card; and the answer to a board the teacher asked for.

void CTable::ShowTeacherMenu() {
    const TableView::MenuItems items{
        {kGetHandCommand, "Get hand"},
        {kExposeCommand, exposed_all_ ? "Expose normal" : "Expose all"},
        {kSkipHandCommand, "Skip hand"},
        {kSetCardCommand, "Set Convention Card"}};
    std::vector<int> greyed;
    if (vacant_seats_ > 0) {
        greyed.push_back(kExposeCommand);
    }
    const TableGuard guard = Guard();
    const int choice = view_->PopupMenu(kOptions, items, greyed);
    // The menu delivers messages: the table or its window may have ended meanwhile.
    if (!guard.SameWindow()) {
        return;
    }
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    switch (choice) {
        case kGetHandCommand:
            AskEducationBoard();
            break;
        case kExposeCommand:
            if (game != nullptr) {
                exposed_all_ = !exposed_all_;
                ExposeHands();
            }
            break;
        case kSkipHandCommand:
            TeacherSkipHand();
            break;
        case kSetCardCommand:
            TeacherShowConventionCard();
            break;
        default:
            break;
    }
}

void CTable::TeacherSkipHand() {
    if (session_ == nullptr || session_->GetGame() == nullptr) {
        return;
    }
    session_->SkipHandReq(2);
    ShowExposedNotice(false);
}

void CTable::AnswerEducationBoard(unsigned int board_id, bool found) {
    if (found) {
        return;
    }
    view_->MessageBox(
        "The board number  " + std::to_string(board_id) + "  you requested does not exist.",
        "Quillory", TableView::Buttons::Ok);
}
