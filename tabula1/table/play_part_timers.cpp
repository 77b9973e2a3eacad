#include "outside/logging/logging.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The timers of the table window that run the deal's work on the window thread.

namespace table {

namespace {

constexpr int kBidSoundDelay = 100;

}  // namespace

// One step a tick, the first that is due: an automatic call, an automatic pass, an automatic
// card, the end of the deal, the explanations asked of the user.
void PlayPart::OnMainWorkTimer() {
    if (MakeAutomaticCall()) {
        return;
    }
    if (hearts_.automatic_pass()) {
        hearts_.PassAutomatically();
        return;
    }
    if (PlayAutomaticCard() || EndDeal()) {
        return;
    }
    if (spades_.final_sheet_due()) {
        spades_.RunSpadesFinalSheet();
        return;
    }
    if (deal_.explanations_waiting()) {
        deal_.AnswerExplanationRequests();
    }
}

bool PlayPart::MakeAutomaticCall() {
    const int call = deal_.automatic_call();
    if (call != 1 && call != 2) {
        return false;
    }
    if (HeldByTeacher()) {
        return false;
    }
    const bool first = call == 1;
    deal_.TakeAutomaticCall();
    Logging& log = table_.Log();
    if (!AutomaticCallDue(first)) {
        log.Add(DebugStep, "Tabula OnTimer - automatic call of a turn already taken dropped");
        return false;
    }
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    if (table_.Edition().spades()) {
        log.Add(DebugNotice, "Tabula OnTimer - Making first bid, ShowCardsDlg - hide ");
        spades_.MarkOwnCardsShown();
        if (dialogs.show_cards != nullptr) {
            dialogs.show_cards->Show(false);
        }
        deal_.ShowMyCards();
        if (dialogs.spades_bet_box != nullptr) {
            dialogs.spades_bet_box->OnBidSelected(0, 3, 0, 0);
        }
    } else if (dialogs.bid_box != nullptr) {
        log.Add(DebugNotice, first ? "Tabula OnTimer - Making first bid "
                                   : "Tabula OnTimer - Making not first bid ");
        // Three diamonds as the first call, pass otherwise.
        dialogs.bid_box->OnBidSelected(first ? 2 : 0, first ? 3 : 0, 0, 0);
    }
    return true;
}

bool PlayPart::PlayAutomaticCard() {
    if (automatic_card_ == -1 || automatic_card_ == 0 || HeldByTeacher()) {
        return false;
    }
    const Card card(automatic_card_);
    automatic_card_ = -1;
    // A new game (a skipped hand, the next board) came before the timer.
    if (!automatic_card_game_ || !automatic_card_game_->SameGame()) {
        table_.Log().Add(DebugStep, "Tabula OnTimer - automatic card of an ended game dropped");
        return false;
    }
    GameC* game = table_.Game();
    if (game == nullptr) {
        return true;
    }
    // A card came before the timer, the teacher's for this hand perhaps.
    const Playing& play = game->GetPlaying();
    if (play.GetNextPlayer() != automatic_card_seat_ || CardsPlayed(play) != automatic_card_turn_) {
        table_.Log().Add(DebugStep,
                         "Tabula OnTimer - automatic card of a turn already taken dropped");
        return false;
    }
    table_.Log().Add(DebugNotice, "Tabula OnTimer - Playing automatic card ");
    game->PlayCard(card);
    return true;
}

bool PlayPart::HeldByTeacher() {
    return table_.TeacherControl() && !table_.teacher_state().teacher_mode;
}

bool PlayPart::AutomaticCallDue(bool first) {
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    if (session == nullptr || game == nullptr) {
        return false;
    }
    const BidCollection& auction = game->GetBidCollection();
    const auto dealer = static_cast<Direction>(game->GetDealer());
    return !auction.IsComplete() && auction.GetNextBidder(dealer) == session->GetMyDirection() &&
           (!first || auction.GetCallCount() == 0);
}

bool PlayPart::EndDeal() {
    if (!deal_.TakeDealOver()) {
        return false;
    }
    Logging& log = table_.Log();
    TableC* session = table_.Session();
    log.Add(DebugStep, "Tabula - OnTimer: ShowScore");
    if (session != nullptr) {
        log.Add(DebugStep, "Tabula - OnTimer: direction %s",
                DirectionName(session->GetMyDirection()));
        log.Add(DebugStep, "Tabula - OnTimer: kibitzMode %d",
                static_cast<int>(table_.GrantedKibitzMode()));
        log.Add(DebugNotice, "Tabula - OnTimer: Calling GameOver");
        session->GameOver();
    }
    results_.SelectSidePage("Results");
    round_.StopGameClock();
    const engine::Edition& edition = table_.Edition();
    const bool own_sheet = !edition.tournament() && !edition.money() && table_.Session() != nullptr;
    if (edition.spades() && own_sheet) {
        spades_.ShowSpadesTotals();
        spades_.RunSpadesBoardSheet();
    } else if (edition.hearts() && own_sheet) {
        hearts_.ShowHeartsScoreSheet();
    }
    return true;
}

void PlayPart::OnYourTurnTimer() {
    TableView& view = table_.View();
    view.KillTimer(kYourTurnTimer);
    // The box takes the focus when it comes up: a user typing a chat line keeps typing.
    const bool chatting = view.HasFocus(kChatEdit);
    if ((table_.RoomFlags() & kAutomaticPlay) != 0) {
        return;
    }
    table_.Fire(tabula1_events::kOnRequestToMaximize);
    view.SetTimer(kBidSoundTimer, kBidSoundDelay);
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    if (!table_.Edition().spades() && dialogs.bid_box != nullptr) {
        dialogs.bid_box->ClearTextExplanation();
    }
    TableC* session = table_.Session();
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    const bool teacher_acts = table_.teacher_state().teacher_mode && me != nullptr &&
                              me->GetKibitzMode() == KibitzSeated &&
                              session->GetMyDirection() == deal_.next_bidder();
    if (!table_.TeacherControl() || teacher_acts) {
        if (table_.Edition().spades()) {
            spades_.ShowBetTurn();
        } else {
            deal_.ShowCallBox(true);
        }
    }
    // Marked shown even when the teacher's control keeps it hidden: it comes up on the unblock.
    deal_.MarkCallBoxShown();
    if (chatting) {
        view.Focus(kChatEdit);
    }
}

void PlayPart::OnBidSoundTimer() {
    table_.View().KillTimer(kBidSoundTimer);
    table_.PlaySoundEvent("qlBid");
}

void PlayPart::OnTrickShownTimer() {
    TableView& view = table_.View();
    view.KillTimer(kTrickShownTimer);
    for (int position = 0; position < 4; ++position) {
        view.Show(table_.seats()[position].played_card, false);
    }
}

}  // namespace table
