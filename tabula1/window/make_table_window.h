#pragma once

#include <memory>

class CTable;
class QWidget;

namespace window {

// The window of a table control: a TableWindow that reports to `table` while `alive` holds.
QWidget* MakeTableWindow(CTable& table, std::weak_ptr<bool> alive);

}  // namespace window
