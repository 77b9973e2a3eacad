/*
 * Keeps exposed_all_ and the display in step for exposed hands. The teacher's ExposeHands sends
 * the stored state to the session and sets or clears the notice text. A student's table takes the
 * state in AcceptExposeAll, which may announce it, and lays each seated hand out open or closed.
 * ShowExposedState re-applies the state after the hands have been laid out again.
 */
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

using namespace table_ids;

// The teacher exposes all hands to the students and returns to normal play; the server tells
// the students, whose tables lay the hands out again.

namespace {

constexpr int kNoticeHeight = 16;
constexpr const char* kExposedNotice = "Hands are exposed.";

}  // namespace

void CTable::ExposeHands() {
    log_.Add(DebugStep, "Tabula - ExposeHands - Start");
    if (session_ == nullptr || session_->GetGame() == nullptr) {
        return;
    }
    session_->SetExposeHand(exposed_all_);
    ShowExposedNotice(exposed_all_);
}

// The notice is removed first and added back only when shown, so the one call both sets and clears
// it.
void CTable::ShowExposedNotice(bool shown) {
    paint_items_->RemoveText("", kExposedText, kBoldWeight, kNoticeHeight);
    if (shown) {
        paint_items_->AddText(kExposedNotice, kExposedText, kBoldWeight, kNoticeHeight);
    }
}

void CTable::ShowExposedState() {
    if (teacher_mode_) {
        ShowExposedNotice(exposed_all_);
    } else if (exposed_all_ && OwnKibitzMode() == KibitzSeated) {
        // SetHandCards laid the hands out for normal play already.
        AcceptExposeAll(exposed_all_, false);
    }
}

// Only stores the state; ExposeHands sends it later and the notice follows.
void CTable::PutExposeAll(bool exposed) {
    exposed_all_ = exposed;
}

void CTable::AcceptExposeAll(bool exposed, bool announce) {
    // Ignored on the teacher's own table.
    if (teacher_mode_) {
        return;
    }
    exposed_all_ = exposed;
    if (announce) {
        PostSystemLine(exposed
                           ? "The teacher has exposed all the hands so you can see all the cards"
                           : "The teacher has returned to normal play - the hands are no "
                             "longer exposed.");
    }
    if (session_ == nullptr) {
        return;
    }
    // Hands are laid out in direction order until the first empty seat, and the seats after it are
    // left unchanged.
    for (int direction = North; direction <= West; ++direction) {
        if (session_->GetPlayer(direction) == nullptr) {
            break;
        }
        SetSingleHand(static_cast<Direction>(direction), exposed);
    }
}

void CTable::AcceptExposeHand(const std::array<Direction, 4>&, const std::array<std::string, 4>&,
                              const std::array<bool, 4>&) {}
