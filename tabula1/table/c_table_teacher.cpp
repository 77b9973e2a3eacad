/*
 * Lets a teacher take and give back control of the students' bidding and play. The button calls
 * ChangeTeacherControl, which disables everything, shows a wait dialog, tells the session and sets
 * the teacher timer. OnTeacherTimer then enables hands, call box and undo for the new state and
 * the teacher's kibitz mode. Students get the change through TeacherBlockFlagReceive and
 * ApplyStudentBlock. vacant_seats_ stops taking control while a seat is empty.
 */
#include <optional>
#include <string>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"

using namespace table_ids;

// A teacher takes control of the students' bidding and play and gives it back; the students'
// windows lock and unlock. The teacher asks for the next board by its identifier.

namespace {

// Delay before OnTeacherTimer applies the new control state.
constexpr int kTeacherMilliseconds = 5000;
constexpr int kYourTurnMilliseconds = 500;
constexpr int kNoticeHeight = 16;

constexpr const char* kVacantSeat = "You can not take control - because there is a vacant seat";
constexpr const char* kTakeControl = "Take control";
constexpr const char* kRelinquishControl = "Relinquish control";
constexpr const char* kStudentNotice = "Your teacher is now controlling the bidding and play.";
constexpr const char* kInControlNotice = "You are now controlling the bidding and play.";

}  // namespace

void CTable::OnTeacherButton() {
    if (!teacher_mode_ || session_ == nullptr) {
        return;
    }
    if (vacant_seats_ > 0) {
        view_->MessageBox(kVacantSeat, "Quillory", TableView::Buttons::Ok);
        return;
    }
    // The flag is true while the button reads "Take control", so passing it takes control;
    // ChangeTeacherControl flips it.
    ChangeTeacherControl(take_control_caption_);
}

void CTable::ChangeTeacherControl(bool take) {
    take_control_caption_ = !take;
    view_->SetText(kTeacher, take ? kRelinquishControl : kTakeControl);
    if (Player* me = session_->GetMyPlayer()) {
        me->SetTakenControl(take);
    }
    // Everything is disabled right away; OnTeacherTimer enables what the new state allows.
    view_->SetTimer(kTeacherTimer, kTeacherMilliseconds);
    view_->Enable(kUndo, false);
    frozen_ = true;
    EnableClaimButton(claim_enabled_);
    SetAllHandsEnabled(false);
    // The call box's shown mark is kept, so ShowCallBoxByMark can reopen it later.
    HideCallBoxKeepingMark();
    if (dialogs_.wait != nullptr) {
        dialogs_.wait->ShowCentred("       Please wait...");
    }
    session_->BlockFromTeacher(take);
    view_->Focus(kChatEdit);
}

void CTable::OnTeacherTimer() {
    view_->KillTimer(kTeacherTimer);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    const KibitzMode mode = OwnKibitzMode();
    const bool in_control = TeacherInControl();
    // Play has begun once the auction is complete.
    const bool playing = game != nullptr && game->GetBidCollection().IsComplete();
    paint_items_->RemoveText("", kTeacherNotice, kBoldWeight, kNoticeHeight);
    if (in_control) {
        paint_items_->AddText(kInControlNotice, kTeacherNotice, kBoldWeight, kNoticeHeight);
        if (undo_enabled_) {
            view_->Enable(kUndo, true);
        }
        frozen_ = false;
        EnableClaimButton(claim_enabled_);
        if (playing) {
            SetAllHandsEnabled(true);
        } else if (game != nullptr && mode == KibitzAll) {
            ShowCallBox(true);
        } else if (game != nullptr && mode == KibitzSeated) {
            SetLegalCallsFromAuction();
        }
    } else {
        const int me = session_ != nullptr ? static_cast<int>(session_->GetMyDirection()) : -1;
        const int dummy = game != nullptr ? game->GetDummy() : -1;
        // Out of control, a teacher kibitzing all seats stays frozen. A seated one gets undo back
        // except as dummy during play.
        if (mode == KibitzAll) {
            view_->Enable(kUndo, false);
            frozen_ = true;
        } else if (mode == KibitzSeated) {
            if (undo_enabled_ && !(playing && me == dummy)) {
                view_->Enable(kUndo, true);
            }
            frozen_ = false;
        }
        EnableClaimButton(claim_enabled_);
        if (playing) {
            SetAllHandsEnabled(false);
            const int next = game->GetPlaying().GetNextPlayer();
            // A seated player enables their own hand on their turn, unless they are dummy.
            if (mode == KibitzSeated && next == me && me != dummy) {
                if (IHand* own = HandOf(me)) {
                    own->Enable(1);
                }
            }
            // The declarer, dummy's partner, plays dummy's hand: with East as dummy, West enables
            // East's hand when East is next.
            if (mode == KibitzSeated && next == dummy && me == table_rules::PartnerOf(dummy)) {
                if (IHand* dummy_hand = HandOf(dummy)) {
                    dummy_hand->Enable(1);
                }
            }
        } else if (game != nullptr && mode == KibitzAll) {
            ShowCallBox(false);
        } else if (game != nullptr && mode == KibitzSeated) {
            SetLegalCallsFromAuction();
        }
    }
    // The your-turn timer runs afterwards so a pending turn is offered under the new state.
    view_->SetTimer(kYourTurnTimer, kYourTurnMilliseconds);
    if (dialogs_.wait != nullptr) {
        dialogs_.wait->Hide();
    }
}

void CTable::TeacherBlockFlagReceive(bool blocked) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    // The teacher's own table ignores the flag, and nothing changes before a board exists.
    if (game == nullptr || game->GetCurrentBoard() == nullptr || teacher_mode_) {
        return;
    }
    ApplyStudentBlock(blocked);
}

void CTable::ApplyStudentBlock(bool blocked) {
    blocked_by_teacher_ = blocked;
    if (blocked) {
        PostSystemLine("The teacher is now controlling the bidding and play");
        paint_items_->RemoveText("", kTeacherNotice, kBoldWeight, kNoticeHeight);
        paint_items_->AddText(kStudentNotice, kTeacherNotice, kBoldWeight, kNoticeHeight);
        if (undo_enabled_) {
            view_->Enable(kUndo, false);
        }
        frozen_ = true;
        EnableClaimButton(claim_enabled_);
        HideCallBoxKeepingMark();
        SetAllHandsEnabled(false);
        return;
    }
    PostSystemLine("You can now bid and play as usual.");
    paint_items_->RemoveText("", kTeacherNotice, kBoldWeight, kNoticeHeight);
    if (undo_enabled_) {
        view_->Enable(kUndo, true);
    }
    frozen_ = false;
    EnableClaimButton(claim_enabled_);
    // The call box reopens only if it was shown before the block.
    ShowCallBoxByMark();
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    // Hands are enabled again only once the auction is complete; during bidding the call box
    // covers the turn.
    if (game == nullptr || !game->GetBidCollection().IsComplete()) {
        return;
    }
    const int me = session_->GetMyDirection();
    const int dummy = game->GetDummy();
    const int next = game->GetPlaying().GetNextPlayer();
    if (next == me && me != dummy) {
        if (IHand* own = HandOf(me)) {
            own->Enable(1);
        }
    }
    if (next == dummy && me == table_rules::PartnerOf(dummy)) {
        if (IHand* dummy_hand = HandOf(dummy)) {
            dummy_hand->Enable(1);
        }
    }
}

void CTable::CountVacantSeats() {
    if (!teacher_mode_ || session_ == nullptr) {
        return;
    }
    // The count is rebuilt from the session's players, and each empty direction adds one.
    vacant_seats_ = 0;
    for (int direction = North; direction <= West; ++direction) {
        if (session_->GetPlayer(direction) == nullptr) {
            ++vacant_seats_;
        }
    }
}

void CTable::TeacherControlOnLeaving(const Player* leaving) {
    // A leaving teacher always releases a blocked student.
    if (leaving != nullptr && leaving->IsTeacher()) {
        if (blocked_by_teacher_) {
            ApplyStudentBlock(false);
        }
        return;
    }
    if (!teacher_mode_) {
        if (blocked_by_teacher_) {
            ApplyStudentBlock(false);
        }
        return;
    }
    // A student leaving adds a vacant seat without a recount. A teacher holding control while
    // seated or kibitzing all seats gives it back.
    ++vacant_seats_;
    const KibitzMode mode = OwnKibitzMode();
    if ((mode == KibitzSeated || mode == KibitzAll) && TeacherInControl()) {
        ChangeTeacherControl(false);
    }
}

void CTable::AskEducationBoard() {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    if (board == nullptr || dialogs_.teacher_board == nullptr) {
        return;
    }
    const int current = board->GetBoardId();
    const TableGuard guard = Guard();
    // An empty result means the dialog was cancelled.
    const std::optional<int> typed = dialogs_.teacher_board->Run(current);
    if (!guard.Alive()) {
        return;
    }
    view_->Focus(kChatEdit);
    // The dialog's loop may have ended the table or the game.
    if (!typed.has_value() || !guard.SameGame()) {
        return;
    }
    // Asking again for the current board does nothing when the table name is empty.
    if (*typed == current && session_->GetTableName().empty()) {
        return;
    }
    game->GetEduBoard(*typed, user_name_);
}

// The mark is restored after hiding, so a later ShowCallBoxByMark reopens a box that was open.
void CTable::HideCallBoxKeepingMark() {
    const bool shown = bid_box_shown_;
    ShowCallBox(false);
    bid_box_shown_ = shown;
}

void CTable::ShowCallBoxByMark() {
    if (bid_box_shown_) {
        ShowCallBox(true);
    }
}

void CTable::SetAllHandsEnabled(bool enabled) {
    for (int position = 0; position < 4; ++position) {
        if (IHand* hand = seats_[position].hand.get()) {
            hand->Enable(enabled ? 1 : 0);
        }
    }
}

// Only bridge has legal calls to set. The auction's next possible bid, level and doubling are
// narrowed to 16 bits for the bid box.
void CTable::SetLegalCallsFromAuction() {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr || !edition_.bridge() || dialogs_.bid_box == nullptr) {
        return;
    }
    int32_t bid = 0;
    int32_t level = 0;
    int32_t doubling = 0;
    game->GetBidCollection().GetNextPossibleBid(bid, level, doubling);
    dialogs_.bid_box->SetLegalBids(static_cast<int16_t>(bid), static_cast<int16_t>(level),
                                   static_cast<int16_t>(doubling));
}
