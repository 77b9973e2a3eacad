#include <string>
#include <vector>

#include "tabula1/dialogs/models/legend_dialog.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/players/player.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/teaching_part.h"

// The teacher's menu of the Options button: the next board, exposing all hands, skipping the
// hand and our convention card; and the answer to a board the teacher asked for. The teacher
// exposes all hands to the students and returns to normal play; the server tells the students,
// whose tables lay the hands out again. The Legend button: the legend of the edition and the
// room, then the chat takes the focus.

namespace table {

namespace {

constexpr int kExposedNoticeHeight = 16;
constexpr const char* kExposedNotice = "Hands are exposed.";

}  // namespace

void TeachingPart::ShowTeacherMenu() {
    const TableView::MenuItems items{
        {kGetHandCommand, "Get hand"},
        {kExposeCommand, exposed_all_ ? "Expose normal" : "Expose all"},
        {kSkipHandCommand, "Skip hand"},
        {kSetCardCommand, "Set Convention Card"}};
    std::vector<int> greyed;
    if (vacant_seats_ > 0) {
        greyed.push_back(kExposeCommand);
    }
    const TableGuard guard = table_.Guard();
    const int choice = table_.View().PopupMenu(kOptions, items, greyed);
    // The menu delivers messages: the table or its window may have ended meanwhile.
    if (!guard.SameWindow()) {
        return;
    }
    GameC* game = table_.Session() != nullptr ? table_.Session()->GetGame() : nullptr;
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
            convention_.TeacherShowConventionCard();
            break;
        default:
            break;
    }
}

void TeachingPart::TeacherSkipHand() {
    if (table_.Session() == nullptr || table_.Session()->GetGame() == nullptr) {
        return;
    }
    play_.AskToSkipHand(2);
    ShowExposedNotice(false);
}

void TeachingPart::AnswerEducationBoard(unsigned int board_id, bool found) {
    if (found) {
        return;
    }
    table_.View().MessageBox(
        "The board number  " + std::to_string(board_id) + "  you requested does not exist.",
        "Quillory", TableView::Buttons::Ok);
}

void TeachingPart::ExposeHands() {
    table_.Log().Add(DebugStep, "Tabula - ExposeHands - Start");
    if (table_.Session() == nullptr || table_.Session()->GetGame() == nullptr) {
        return;
    }
    exposed_hands_ = {};
    for (int direction = North; direction <= West; ++direction) {
        const Player* player = table_.Session()->GetPlayer(direction);
        exposed_hands_.SetHand(static_cast<Direction>(direction),
                               player != nullptr ? player->GetUserName() : "", exposed_all_);
    }
    table_.Session()->SetExposeHand(exposed_all_);
    ShowExposedNotice(exposed_all_);
}

void TeachingPart::ShowExposedNotice(bool shown) {
    table_.paint_items().RemoveText("", kExposedText, kBoldWeight, kExposedNoticeHeight);
    if (shown) {
        table_.paint_items().AddText(kExposedNotice, kExposedText, kBoldWeight,
                                     kExposedNoticeHeight);
    }
}

void TeachingPart::ShowExposedState() {
    if (table_.teacher_state().teacher_mode) {
        ShowExposedNotice(exposed_all_);
    } else if (exposed_all_ && table_.OwnKibitzMode() == engine::KibitzSeated) {
        // SetHandCards laid the hands out for normal play already.
        AcceptExposeAll(exposed_all_, false);
    }
}

void TeachingPart::PutExposeAll(bool exposed) {
    exposed_all_ = exposed;
}

void TeachingPart::AcceptExposeAll(bool exposed, bool announce) {
    if (table_.teacher_state().teacher_mode) {
        return;
    }
    exposed_all_ = exposed;
    if (announce) {
        chat_.PostSystemLine(
            exposed ? "The teacher has exposed all the hands so you can see all the cards"
                    : "The teacher has returned to normal play - the hands are no "
                      "longer exposed.");
    }
    if (table_.Session() == nullptr) {
        return;
    }
    for (int direction = North; direction <= West; ++direction) {
        if (table_.Session()->GetPlayer(direction) == nullptr) {
            break;
        }
        hands_.SetSingleHand(static_cast<Direction>(direction), exposed);
    }
}

void TeachingPart::OnLegend() {
    if (table_.Dialogs().legend != nullptr) {
        const TableGuard guard = table_.Guard();
        table_.Dialogs().legend->Run(table_.Edition());
        if (!guard.Alive()) {
            return;
        }
    }
    table_.View().Focus(table::kChatEdit);
}

}  // namespace table
