#pragma once

#include <string>

#include <QColor>
#include <QString>

// What the files of the table window share.
namespace window {

// The ink of the table's own texts on the felt, where an item does not ask for white.
inline const QColor kFeltText(0xf4, 0xee, 0xd8);
// The property of a list box that keeps its lines in the order they are added.
inline constexpr const char* kLineList = "lineList";

// A text of the table, UTF-8, as Qt holds it.
inline QString FromUtf8(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace window
