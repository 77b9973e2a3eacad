/*
 * Implements the non-virtual helpers of the table context, each built only from the context's
 * virtual accessors: the session and its game, the own record, the teacher state, the edition and
 * the seat map. Each copes with a missing session or game by answering none, null or false.
 */
#include "tabula1/table/table_context.h"

#include <utility>

#include "platform/qtkit/hand_over.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_view.h"

namespace table {

// The window generation is always set; the session and game generations keep their defaults when
// there is no session.
TableGeneration GenerationOf(uint64_t window, const TableC* session) {
    TableGeneration generation;
    generation.window = window;
    if (session != nullptr) {
        generation.session = session->GetGeneration();
        generation.game = session->GetGameGeneration();
    }
    return generation;
}

GameC* TableContext::Game() {
    TableC* session = Session();
    return session != nullptr ? session->GetGame() : nullptr;
}

engine::KibitzMode TableContext::OwnKibitzMode() {
    TableC* session = Session();
    if (session == nullptr) {
        return engine::KibitzNone;
    }
    Player* me = session->GetMyPlayer();
    return me != nullptr ? me->GetKibitzMode() : session->GetKibitzMode();
}

engine::KibitzMode TableContext::GrantedKibitzMode() {
    TableC* session = Session();
    return session != nullptr ? session->GetKibitzMode() : engine::KibitzNone;
}

bool TableContext::TeacherControl() {
    if (!teacher_state().teacher_mode) {
        return teacher_state().blocked_by_teacher;
    }
    TableC* session = Session();
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    return me != nullptr && me->HasTakenControl();
}

// True only when not teaching and the block is set, since in teacher mode TeacherControl reports
// the user's own control.
bool TableContext::HeldByTeacher() {
    return TeacherControl() && !teacher_state().teacher_mode;
}

Direction TableContext::Dummy() {
    GameC* game = Game();
    return game != nullptr && Edition().bridge() ? static_cast<Direction>(game->GetDummy())
                                                 : engine::kNoSeat;
}

Direction TableContext::Partner(Direction seat) {
    return Edition().hearts() ? engine::kNoSeat : engine::PartnerOf(seat);
}

IHand* TableContext::HandOf(Direction direction) {
    const int position = seat_map().PositionOf(direction);
    return position >= 0 ? seats()[position].hand.get() : nullptr;
}

void TableContext::PostBox(std::string text, std::string caption) {
    // The text and caption move into the task, and the guard is taken now, so a box for a session
    // that ended before the task runs is dropped.
    HandOver().Post([this, guard = Guard(), text = std::move(text), caption = std::move(caption)] {
        if (guard.SameSession()) {
            View().MessageBox(text, caption, TableView::Buttons::Ok);
        }
    });
}

}  // namespace table
