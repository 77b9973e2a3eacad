#pragma once

namespace table {

struct TableParts;

// The window's main work timer: the first step that is due, one a tick.
void OnMainWorkTimer(TableParts& parts);

}  // namespace table
