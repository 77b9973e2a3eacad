#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"

// The table's reactions to the sessions whose Parts come later. Each issue that builds a Part
// fills its reactions here; until then the table ignores the call.

void CTable::UpdateCashBalance4Money(double) {}
void CTable::ShowLeave4Money() {}
void CTable::ShowMoneyCategoryInfo(double, double, int, int, double) {}
void CTable::ShowNextBoard4Money(int, double, bool) {}
void CTable::EnableLeave() {
    view_->Enable(table_ids::kLeave, true);
}

void CTable::OnNextBoard() {}
void CTable::OnMoneyLeave() {}
void CTable::OnAddMoney() {}
