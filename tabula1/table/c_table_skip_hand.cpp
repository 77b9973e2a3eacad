#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/table_ids.h"

using namespace table;

// The server skipped the hand because the table is not full: the table is cleared and a
// watcher is offered the empty seats.

void CTable::SkipHand() {
    log_.Add(DebugStep, "Tabula - SkipHand (table not full) %s", user_name_.c_str());
    Deal().ResetLeaveText();
    ClearTable(false, false);
    for (int position = 0; position < 4; ++position) {
        turn_indicators_.Hide(position, *paint_items_);
        paint_items_->RemoveBitmap(0, seats_[position].marker_position);
    }
    Play().set_previous_turn(-1);
    view_->KillTimer(kMainWorkTimer);
    const KibitzMode mode = OwnKibitzMode();
    if (session_ == nullptr || mode == KibitzSeated || mode == KibitzNone || IsTournament()) {
        return;
    }
    for (int direction = North; direction <= West; ++direction) {
        const int position = seat_map_.PositionOf(direction);
        if (position >= 0 && session_->GetPlayer(direction) == nullptr) {
            view_->Show(kSit[position], true);
        }
    }
}
