#include "tabula1/table/table_context.h"

#include "tabula1/engine/session/table_c.h"

namespace table {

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

KibitzMode TableContext::OwnKibitzMode() {
    TableC* session = Session();
    if (session == nullptr) {
        return KibitzNone;
    }
    Player* me = session->GetMyPlayer();
    return me != nullptr ? me->GetKibitzMode() : session->GetKibitzMode();
}

}  // namespace table
