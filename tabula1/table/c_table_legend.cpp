#include <memory>

#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

// The Legend button: the legend of the edition and the room, then the chat takes the focus.

void CTable::OnLegend() {
    if (dialogs_.legend != nullptr) {
        const TableGuard guard = Guard();
        dialogs_.legend->Run(edition_.spades(), IsTournament());
        if (!guard.Alive()) {
            return;
        }
    }
    view_->Focus(table_ids::kChatEdit);
}
