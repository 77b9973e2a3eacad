/*
 * Turns the bets that the spades bet box and the show-cards dialog report into calls in the
 * session's game. MakeBet builds the spades call and checks it against the game's bid collection.
 * It arms a one-time skip of the server's echo for a teacher, then adds the call. Both dialogs
 * tell the user "Illegal bid" only for an illegal bet; with no game or board they stay silent.
 * SpadeBoxDialog also caps the bet box by the partner's bet, which it reads from the table's GUI.
 */
#include "tabula1/dialogs/models/spades_bet_dialogs.h"

#include "platform/com/com_error.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/session/table_c.h"

namespace dialogs {

namespace {

constexpr int16_t kHighestBet = 13;

}  // namespace

BidSeq BetCall(int16_t bet, bool alert, int32_t board_id) {
    return BidSeq(engine::kStrainSpades, bet, alert, "", board_id);
}

// Example: a partner bet of 4 leaves 9. Nil (0), double nil (14) and no bet (-1) leave 13.
int16_t HighestBet(int partner_bet) {
    if (partner_bet > 0 && partner_bet < kDoubleNil) {
        return static_cast<int16_t>(kHighestBet - partner_bet);
    }
    return kHighestBet;
}

Outcome MakeBet(TableC* session, int16_t bet, bool alert, bool& teacher_call) {
    GameC* game = session != nullptr ? session->GetGame() : nullptr;
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return Outcome::kNoGame;
    }
    const BidSeq call = BetCall(bet, alert, game->GetCurrentBoard()->GetBoardId());
    // An illegal call returns here, before the teacher check, so no skip is armed for it.
    if (!game->GetBidCollection().IsLegalBid(call)) {
        return Outcome::kIllegal;
    }
    Player* me = session->GetMyPlayer();
    if (me != nullptr && me->IsTeacher()) {
        const engine::KibitzMode mode = me->GetKibitzMode();
        if (mode == engine::KibitzAll || (mode == engine::KibitzSeated && !me->HasTakenControl())) {
            teacher_call = true;
            // teacher_call is only ever set here; Init is what clears it.
            game->SetSkipNextBid(true);
        }
    }
    game->AddBid(call);
    return Outcome::kMade;
}

namespace {

bool IsTeacher(TableC* session) {
    const Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    return me != nullptr && me->IsTeacher();
}

}  // namespace

void SpadeBoxDialog::Init(TableC* session) {
    session_ = session;
    teacher_call_ = false;
    // The control is optional. If it is attached, a failed refresh goes to com::ThrowIfFailed.
    if (control_ != nullptr) {
        com::ThrowIfFailed(control_->Refresh(), IID_ISpadeBox2);
    }
}

void SpadeBoxDialog::OnShowCards() {
    if (session_ == nullptr || control_ == nullptr) {
        return;
    }
    // The partner is the seat opposite, two steps round from the user's own direction.
    const Direction partner = RotateDirection(session_->GetMyDirection(), 2);
    BaseTableGui* gui = session_->GetGui();
    // Without a GUI the partner counts as not having bet, so the full 13 is offered.
    const int partner_bet = gui != nullptr ? gui->GetBidDirection(static_cast<short>(partner)) : -1;
    com::ThrowIfFailed(control_->SetLegalBet(dialogs::HighestBet(partner_bet)), IID_ISpadeBox2);
}

// Only the level and the alert are used; the bid code and doubling are ignored.
void SpadeBoxDialog::OnBidSelected(int16_t, int16_t level, int16_t, int16_t alert) {
    if (dialogs::MakeBet(session_, level, alert != 0, teacher_call_) ==
        dialogs::Outcome::kIllegal) {
        window_.Message("Illegal bid");
    }
}

void SpadeBoxDialog::Show(bool shown) {
    if (shown) {
        window_.ShowPlaced(IsTeacher(session_));
    } else {
        window_.HideWindow();
    }
}

void ShowCardsDialog::Init(TableC* session) {
    session_ = session;
    teacher_call_ = false;
}

// Double nil is always made without an alert.
void ShowCardsDialog::BidDoubleNil() {
    if (dialogs::MakeBet(session_, dialogs::kDoubleNil, false, teacher_call_) ==
        dialogs::Outcome::kIllegal) {
        window_.Message("Illegal bid");
    }
}

void ShowCardsDialog::Show(bool shown) {
    if (shown) {
        window_.ShowPlaced(false);
    } else {
        window_.HideWindow();
    }
}

// Both buttons reveal the hand before telling the GUI the choice; neither one makes a bet.
void ShowCardsDialog::OnDoubleNilChosen() {
    if (BaseTableGui* gui = session_ != nullptr ? session_->GetGui() : nullptr) {
        gui->ShowMyCards();
        gui->SetDoubleNil();
    }
}

void ShowCardsDialog::OnShowCardsChosen() {
    if (BaseTableGui* gui = session_ != nullptr ? session_->GetGui() : nullptr) {
        gui->ShowMyCards();
        gui->SetShowCards();
    }
}

}  // namespace dialogs
