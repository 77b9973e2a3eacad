#include <memory>

#include "tabula1/table/c_table.h"
#include "tabula1/table/gui_table.h"

// The GUI object each session reports to, which forwards to the control's operations.

std::unique_ptr<BaseTableGui> CTable::MakeGui() {
    return std::make_unique<GuiTable>(this);
}
