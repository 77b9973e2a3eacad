#include "logging/logging.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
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

bool PlayPart::PlayAutomaticCard() {
    if (automatic_card_ == -1 || automatic_card_ == 0 || table_.HeldByTeacher()) {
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
    // A card came before the timer, the teacher's for this hand perhaps; or the user gave up
    // his seat, the deal not yet rebuilt for the watcher.
    const Playing& play = game->GetPlaying();
    if (play.GetNextPlayer() != automatic_card_seat_ || CardsPlayed(play) != automatic_card_turn_ ||
        table_.GrantedKibitzMode() != KibitzSeated) {
        table_.Log().Add(DebugStep,
                         "Tabula OnTimer - automatic card of a turn already taken dropped");
        return false;
    }
    table_.Log().Add(DebugNotice, "Tabula OnTimer - Playing automatic card ");
    game->PlayCard(card);
    return true;
}

void PlayPart::OnYourTurnTimer() {
    TableView& view = table_.View();
    view.KillTimer(kYourTurnTimer);
    // The table whose turn armed the timer ended meanwhile: the boxes still hold its session
    // until a deal of the next table gives them one.
    GameC* game = table_.Game();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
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
                              session->GetMyDirection() == auction_.next_bidder();
    if (!table_.TeacherControl() || teacher_acts) {
        if (table_.Edition().spades()) {
            spades_.ShowBetTurn();
        } else {
            auction_.ShowCallBox(true);
        }
    }
    // Marked shown even when the teacher's control keeps it hidden: it comes up on the unblock.
    auction_.MarkCallBoxShown();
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
