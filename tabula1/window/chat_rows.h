#pragma once

#include <QColor>

class QTreeWidget;
class QTreeWidgetItem;

// The rows of the table's chat list: a picture and the prefix in the first column, the text in
// the second, both wrapped at their column's width. The prefix column grows to the widest
// prefix, up to a name's width. A row without a prefix (the table's own lines) writes its text
// across both columns, and the stars around a notice stay on the line of the words they enclose.
namespace window {

// The chat list's pictures are 16 x 16.
inline constexpr int kChatIconSize = 16;

// Makes `list` a chat list writing black on `background`.
void MakeChatList(QTreeWidget& list, const QColor& background);

// Adds `row`, not yet in a list, laid out to the list's columns, and lays out the rows before it
// again when it widens the prefix column. The list takes `row`.
void PlaceChatRow(QTreeWidget& list, QTreeWidgetItem* row);

}  // namespace window
