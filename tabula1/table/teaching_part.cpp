/*
 * Runs the teacher's control of a teaching table from both sides. On the teacher's side, the
 * button toggles control through ChangeTeacherControl, which freezes the window, tells the session
 * and arms kTeacherTimer. OnTeacherTimer then unfreezes the window and restores the controls that
 * fit whether the teacher now holds control. On a student's side, the session's block flag goes
 * through ApplyStudentBlock, which locks or unlocks the hands, call box, undo and notice. The
 * TeacherState in the table context holds the teacher mode, block and frozen flags, and
 * vacant_seats_ keeps the teacher from taking control at an incomplete table.
 */
#include "tabula1/table/teaching_part.h"

#include <optional>
#include <string>

#include "controls/cardfan/cardfan_interfaces.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/models/teacher_board_dialog.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/convention_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/undo_part.h"

// A teacher takes control of the students' bidding and play and gives it back; the students'
// windows lock and unlock. The teacher asks for the next board by its identifier.

namespace table {

namespace {

// The teacher's window stays frozen for this long after a control change, until OnTeacherTimer
// restores it.
constexpr int kTeacherMilliseconds = 5000;
constexpr int kYourTurnMilliseconds = 500;
constexpr int kNoticeHeight = 16;

constexpr const char* kVacantSeat = "You can not take control - because there is a vacant seat";
constexpr const char* kTakeControl = "Take control";
constexpr const char* kRelinquishControl = "Relinquish control";
constexpr const char* kStudentNotice = "Your teacher is now controlling the bidding and play.";
constexpr const char* kInControlNotice = "You are now controlling the bidding and play.";

}  // namespace

TeachingPart::TeachingPart(TableContext& table, ChatPart& chat, ConventionPart& convention,
                           ClaimsPart& claims, HandsPart& hands, AuctionPart& auction,
                           PlayPart& play, UndoPart& undo)
    : table_(table),
      chat_(chat),
      convention_(convention),
      claims_(claims),
      hands_(hands),
      auction_(auction),
      play_(play),
      undo_(undo) {}

void TeachingPart::Reset() {
    // true means the button offers to take control, so the next press takes it.
    take_control_caption_ = true;
    table_.teacher_state().blocked_by_teacher = false;
    table_.teacher_state().frozen = false;
    director_called_ = false;
    // vacant_seats_ is recounted only in teacher mode, by CountVacantSeats.
    vacant_seats_ = 0;
    exposed_all_ = false;
}

void TeachingPart::OnTeacherButton() {
    // Only the teacher with a live session acts. The vacancy check comes before the toggle, so an
    // empty seat also stops a press that would give control back.
    if (!table_.teacher_state().teacher_mode || table_.Session() == nullptr) {
        return;
    }
    if (vacant_seats_ > 0) {
        table_.View().MessageBox(kVacantSeat, "Quillory", TableView::Buttons::Ok);
        return;
    }
    // take_control_caption_ records what the button offers: passing it takes control while the
    // caption reads "Take control" and gives control back otherwise.
    ChangeTeacherControl(take_control_caption_);
}

void TeachingPart::ChangeTeacherControl(bool take) {
    // The caption flag flips first, so the button text and the next press match the new state.
    take_control_caption_ = !take;
    table_.View().SetText(kTeacher, take ? kRelinquishControl : kTakeControl);
    if (Player* me = table_.Session()->GetMyPlayer()) {
        me->SetTakenControl(take);
    }
    // The steps below freeze the teacher's window until OnTeacherTimer, which kills kTeacherTimer,
    // restores it. The claim button is refreshed after frozen is set, so it sees the new flag.
    table_.View().SetTimer(kTeacherTimer, kTeacherMilliseconds);
    table_.View().Enable(kUndo, false);
    table_.teacher_state().frozen = true;
    claims_.EnableClaimButton(claims_.claim_enabled());
    SetAllHandsEnabled(false);
    auction_.HideCallBoxKeepingMark();
    if (table_.Dialogs().wait != nullptr) {
        table_.Dialogs().wait->ShowCentred("       Please wait...");
    }
    // The session is told only after the local window is frozen, and the wait dialog stays up
    // until OnTeacherTimer hides it.
    table_.Session()->BlockFromTeacher(take);
    table_.View().Focus(kChatEdit);
}

void TeachingPart::OnTeacherTimer() {
    // Killing the timer first makes it one-shot, so the restore runs once per control change.
    table_.View().KillTimer(kTeacherTimer);
    GameC* game = table_.Session() != nullptr ? table_.Session()->GetGame() : nullptr;
    const engine::KibitzMode mode = table_.OwnKibitzMode();
    const bool in_control = TeacherInControl();
    // playing means the auction is complete. With no game, only undo, frozen and the claim button
    // change.
    const bool playing = game != nullptr && game->GetBidCollection().IsComplete();
    // The old notice is removed in both branches; only a teacher in control gets a new one.
    table_.paint_items().RemoveText("", kTeacherNotice, kBoldWeight, kNoticeHeight);
    if (in_control) {
        table_.paint_items().AddText(kInControlNotice, kTeacherNotice, kBoldWeight, kNoticeHeight);
        if (undo_.enabled()) {
            table_.View().Enable(kUndo, true);
        }
        table_.teacher_state().frozen = false;
        claims_.EnableClaimButton(claims_.claim_enabled());
        // A teacher in control may play any hand during play. Before play, a teacher kibitzing all
        // seats bids from the call box, and a seated teacher gets legal calls set from the
        // auction.
        if (playing) {
            SetAllHandsEnabled(true);
        } else if (game != nullptr && mode == engine::KibitzAll) {
            auction_.ShowCallBox(true);
        } else if (game != nullptr && mode == engine::KibitzSeated) {
            SetLegalCallsFromAuction();
        }
    } else {
        const Direction me =
            table_.Session() != nullptr ? table_.Session()->GetMyDirection() : engine::kNoSeat;
        const Direction dummy = table_.Dummy();
        // After control is given back, a teacher kibitzing all seats stays frozen and without
        // undo. A seated teacher gets undo back, except as dummy during play.
        if (mode == engine::KibitzAll) {
            table_.View().Enable(kUndo, false);
            table_.teacher_state().frozen = true;
        } else if (mode == engine::KibitzSeated) {
            if (undo_.enabled() && !(playing && me == dummy)) {
                table_.View().Enable(kUndo, true);
            }
            table_.teacher_state().frozen = false;
        }
        claims_.EnableClaimButton(claims_.claim_enabled());
        // During play every hand is disabled first, then only the hands the seated teacher may
        // play are re-enabled: their own on their turn, and dummy's when dummy is next and the
        // teacher is dummy's partner.
        if (playing) {
            SetAllHandsEnabled(false);
            const Direction next = game->GetPlaying().GetNextPlayer();
            if (mode == engine::KibitzSeated && next == me && me != dummy) {
                if (IHand* own = table_.HandOf(me)) {
                    own->Enable(1);
                }
            }
            if (mode == engine::KibitzSeated && next == dummy && me == engine::PartnerOf(dummy)) {
                if (IHand* dummy_hand = table_.HandOf(dummy)) {
                    dummy_hand->Enable(1);
                }
            }
        } else if (game != nullptr && mode == engine::KibitzAll) {
            auction_.ShowCallBox(false);
        } else if (game != nullptr && mode == engine::KibitzSeated) {
            SetLegalCallsFromAuction();
        }
    }
    table_.View().SetTimer(kYourTurnTimer, kYourTurnMilliseconds);
    if (table_.Dialogs().wait != nullptr) {
        table_.Dialogs().wait->Hide();
    }
}

void TeachingPart::TeacherBlockFlagReceive(bool blocked) {
    GameC* game = table_.Session() != nullptr ? table_.Session()->GetGame() : nullptr;
    // The flag is ignored without a current board, and also on the teacher's side, where
    // ChangeTeacherControl handles the window.
    if (game == nullptr || game->GetCurrentBoard() == nullptr ||
        table_.teacher_state().teacher_mode) {
        return;
    }
    ApplyStudentBlock(blocked);
}

void TeachingPart::ApplyStudentBlock(bool blocked) {
    table_.teacher_state().blocked_by_teacher = blocked;
    if (blocked) {
        chat_.PostSystemLine("The teacher is now controlling the bidding and play");
        table_.paint_items().RemoveText("", kTeacherNotice, kBoldWeight, kNoticeHeight);
        table_.paint_items().AddText(kStudentNotice, kTeacherNotice, kBoldWeight, kNoticeHeight);
        if (undo_.enabled()) {
            table_.View().Enable(kUndo, false);
        }
        table_.teacher_state().frozen = true;
        claims_.EnableClaimButton(claims_.claim_enabled());
        auction_.HideCallBoxKeepingMark();
        SetAllHandsEnabled(false);
        return;
    }
    chat_.PostSystemLine("You can now bid and play as usual.");
    table_.paint_items().RemoveText("", kTeacherNotice, kBoldWeight, kNoticeHeight);
    if (undo_.enabled()) {
        table_.View().Enable(kUndo, true);
    }
    table_.teacher_state().frozen = false;
    claims_.EnableClaimButton(claims_.claim_enabled());
    auction_.ShowCallBoxByMark();
    // Unlike OnTeacherTimer, no kibitz mode is checked here. During play the student's own hand is
    // enabled on their turn, and dummy's hand is enabled for dummy's partner; before play nothing
    // more is done.
    GameC* game = table_.Session() != nullptr ? table_.Session()->GetGame() : nullptr;
    if (game == nullptr || !game->GetBidCollection().IsComplete()) {
        return;
    }
    const Direction me = table_.Session()->GetMyDirection();
    const Direction dummy = table_.Dummy();
    const Direction next = game->GetPlaying().GetNextPlayer();
    if (next == me && me != dummy) {
        if (IHand* own = table_.HandOf(me)) {
            own->Enable(1);
        }
    }
    if (next == dummy && me == engine::PartnerOf(dummy)) {
        if (IHand* dummy_hand = table_.HandOf(dummy)) {
            dummy_hand->Enable(1);
        }
    }
}

void TeachingPart::OfferControl() {
    // Control is offered anew from the take state, with the vacancy count refreshed.
    take_control_caption_ = true;
    CountVacantSeats();
}

void TeachingPart::StartTeacherMode(Player* me) {
    // Only an edition with teaching and a player who is a teacher or privileged enters teacher
    // mode, and only then is the teacher button enabled here.
    if (table_.Edition().teaching() && me != nullptr && (me->IsTeacher() || me->IsPrivileged())) {
        table_.teacher_state().teacher_mode = true;
        me->SetTeacher(true);
        CountVacantSeats();
        table_.View().Enable(kTeacher, true);
    }
}

void TeachingPart::CountVacantSeats() {
    if (!table_.teacher_state().teacher_mode || table_.Session() == nullptr) {
        return;
    }
    // The count restarts from zero and covers North to West, counting each direction without a
    // player.
    vacant_seats_ = 0;
    for (int direction = North; direction <= West; ++direction) {
        if (table_.Session()->GetPlayer(direction) == nullptr) {
            ++vacant_seats_;
        }
    }
}

void TeachingPart::TeacherControlOnLeaving(const Player* leaving) {
    // When the teacher leaves, a blocked student is released. A null leaving player goes on to the
    // checks below.
    if (leaving != nullptr && leaving->IsTeacher()) {
        if (table_.teacher_state().blocked_by_teacher) {
            ApplyStudentBlock(false);
        }
        return;
    }
    // Outside teacher mode, any departure releases a blocked student.
    if (!table_.teacher_state().teacher_mode) {
        if (table_.teacher_state().blocked_by_teacher) {
            ApplyStudentBlock(false);
        }
        return;
    }
    // On the teacher's side the leaver's seat is counted as vacant without a recount. A teacher
    // holding control gives it back through the full ChangeTeacherControl path, which also
    // refreezes the window and arms the timer.
    ++vacant_seats_;
    const engine::KibitzMode mode = table_.OwnKibitzMode();
    if ((mode == engine::KibitzSeated || mode == engine::KibitzAll) && TeacherInControl()) {
        ChangeTeacherControl(false);
    }
}

void TeachingPart::GiveBackControlOnLeaving() {
    TableC* session = table_.Session();
    // Only the caption flag, the player's taken-control mark and the session's block are reset
    // here, with no timer or window changes; this runs from OnLeaveConfirmed.
    if (session == nullptr || !TeacherInControl()) {
        return;
    }
    take_control_caption_ = true;
    if (Player* me = session->GetMyPlayer()) {
        me->SetTakenControl(false);
    }
    session->BlockFromTeacher(false);
}

void TeachingPart::AskEducationBoard() {
    GameC* game = table_.Session() != nullptr ? table_.Session()->GetGame() : nullptr;
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    if (board == nullptr || table_.Dialogs().teacher_board == nullptr) {
        return;
    }
    const int current = board->GetBoardId();
    // The guard is taken before the modal dialog because messages keep being delivered while it is
    // open. Afterwards the table may be gone, and game may point at an ended game.
    const TableGuard guard = table_.Guard();
    const std::optional<int> typed = table_.Dialogs().teacher_board->Run(current);
    if (!guard.Alive()) {
        return;
    }
    table_.View().Focus(kChatEdit);
    // The dialog's loop may have ended the table or the game.
    if (!typed.has_value() || !guard.SameGame()) {
        return;
    }
    // At a table with an empty name, asking again for the current board is skipped; a named table
    // asks for it again.
    if (*typed == current && table_.Session()->GetTableName().empty()) {
        return;
    }
    // game is used only after SameGame has confirmed that it is still the table's game.
    game->GetEduBoard(*typed, table_.UserName());
}

void TeachingPart::SetAllHandsEnabled(bool enabled) {
    for (int position = 0; position < 4; ++position) {
        // Seats without a hand control are skipped.
        if (IHand* hand = table_.seats()[position].hand.get()) {
            hand->Enable(enabled ? 1 : 0);
        }
    }
}

void TeachingPart::SetLegalCallsFromAuction() {
    GameC* game = table_.Session() != nullptr ? table_.Session()->GetGame() : nullptr;
    // Legal calls are set only in bridge and with a bid box. The engine's 32-bit values are
    // narrowed to the bid box's 16-bit ones.
    if (game == nullptr || !table_.Edition().bridge() || table_.Dialogs().bid_box == nullptr) {
        return;
    }
    int32_t bid = 0;
    int32_t level = 0;
    int32_t doubling = 0;
    game->GetBidCollection().GetNextPossibleBid(bid, level, doubling);
    table_.Dialogs().bid_box->SetLegalBids(static_cast<int16_t>(bid), static_cast<int16_t>(level),
                                           static_cast<int16_t>(doubling));
}

// A teacher in control releases the students.
void TeachingPart::OnLeaveConfirmed() {
    GiveBackControlOnLeaving();
}

// The call of the director is forgotten.
void TeachingPart::OnPlaceGivenUp() {
    CancellCallForTD();
}

}  // namespace table
