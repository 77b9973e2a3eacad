#include "logging/logging.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The timers of the table window that run the play's work on the window thread: the automatic
// card from the main work timer, and the trick shown.

namespace table {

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
        table_.GrantedKibitzMode() != engine::KibitzSeated) {
        table_.Log().Add(DebugStep,
                         "Tabula OnTimer - automatic card of a turn already taken dropped");
        return false;
    }
    table_.Log().Add(DebugNotice, "Tabula OnTimer - Playing automatic card ");
    game->PlayCard(card);
    return true;
}

void PlayPart::OnTrickShownTimer() {
    TableView& view = table_.View();
    view.KillTimer(kTrickShownTimer);
    for (int position = 0; position < 4; ++position) {
        view.Show(table_.seats()[position].played_card, false);
    }
}

}  // namespace table
