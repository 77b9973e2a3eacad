/*
 * Turns bidding-box events into calls on the session's game and passes the table's settings on to
 * the hosted box. Init comes first: it stores the session that every later event reads, and until
 * Attach gives a box the settings calls do nothing. Each event builds a call for the current board
 * with CallOfBidBox, and MakeCall checks it against the game's bids before adding it.
 */
#include "tabula1/dialogs/models/bid_box_dialog.h"

#include "platform/com/com_error.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/session/table_c.h"

namespace dialogs {

namespace {

// Every HRESULT from the box goes through here, so a failed call to it ends in com::ThrowIfFailed
// with the box's interface id.
void Check(HRESULT hr) {
    com::ThrowIfFailed(hr, IID_ICallpad2);
}

}  // namespace

BidSeq CallOfBidBox(int16_t bid, int16_t level, int16_t doubling, bool alert, int32_t board_id) {
    // Double and redouble arrive with bid kCallNone: the doubling code (6 or 7) takes the bid's
    // place, at level 0, while a pass (0, 0, 8) takes the other path.
    if (bid == engine::kCallNone) {
        return BidSeq(doubling, 0, alert, "", board_id);
    }
    return BidSeq(bid, level, alert, "", board_id);
}

bool BidBoxDialog::IsTeacher() const {
    // False without a session or without the user's own player.
    const Player* me = session_ != nullptr ? session_->GetMyPlayer() : nullptr;
    return me != nullptr && me->IsTeacher();
}

void BidBoxDialog::Init(TableC* session) {
    // The session and state are reset even when no box is attached yet.
    session_ = session;
    teacher_call_ = false;
    explanation_.clear();
    if (control_ == nullptr) {
        return;
    }
    Check(control_->ClearTextExplanation());
    if (IsTeacher()) {
        Check(control_->SetTeacher());
    }
}

void BidBoxDialog::SetLegalBids(int16_t bid, int16_t level, int16_t doubling) {
    if (control_ != nullptr) {
        Check(control_->SetLegalBids(bid, level, doubling));
    }
}

void BidBoxDialog::ClearTextExplanation() {
    if (control_ != nullptr) {
        Check(control_->ClearTextExplanation());
    }
}

void BidBoxDialog::Show(bool shown) {
    if (shown) {
        window_.ShowPlaced(IsTeacher());
    } else {
        window_.HideWindow();
    }
}

void BidBoxDialog::OnBidSelected(int16_t bid, int16_t level, int16_t doubling, int16_t alert) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    // Without a game or a current board the event is dropped, with no call and no message.
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    MakeCall(CallOfBidBox(bid, level, doubling, alert != 0, game->GetCurrentBoard()->GetBoardId()));
}

void BidBoxDialog::OnBidExplanationSelected(int16_t bid, int16_t level, int16_t doubling,
                                            int16_t alert, const std::string& explanation) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    BidSeq call =
        CallOfBidBox(bid, level, doubling, alert != 0, game->GetCurrentBoard()->GetBoardId());
    // Kept before the legality check, so it stays even when the call proves illegal.
    explanation_ = explanation;
    call.SetExplanation(explanation);
    MakeCall(call);
}

void BidBoxDialog::MakeCall(const BidSeq& call) {
    GameC* game = session_->GetGame();
    if (!game->GetBidCollection().IsLegalBid(call)) {
        window_.Message("Illegal bid");
        return;
    }
    // The teacher's own call comes back from the server: it is passed over once. Armed only
    // for a call that is made, or the next call of the server would be lost.
    Player* me = session_->GetMyPlayer();
    if (me != nullptr && me->IsTeacher()) {
        const engine::KibitzMode mode = me->GetKibitzMode();
        if (mode == engine::KibitzAll || (mode == engine::KibitzSeated && !me->HasTakenControl())) {
            teacher_call_ = true;
            game->SetSkipNextBid(true);
        }
    }
    game->AddBid(call);
}

void BidBoxDialog::OnUndo() {
    window_.Message("Undo");
}

void BidBoxDialog::OnOkButNoBid() {
    window_.Message("Please make a bid before pressing OK");
}

}  // namespace dialogs
