#pragma once

namespace table {

class TableContext;
struct TableParts;

// The deal starts, or is rebuilt in the middle: the per-deal state reset and the table built
// from the session's game, each part taking its step in the order written there.
void StartGame(TableContext& table, TableParts& parts);

}  // namespace table
