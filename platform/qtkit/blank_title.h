#pragma once

class QWidget;

namespace qtkit {

// Gives a window whose caption bar carries no title a title that shows as none. An empty title
// is not enough: Qt hands the desktop the program's name for it, which a narrow window's
// caption shows cut short.
void SetBlankTitle(QWidget& window);

}  // namespace qtkit
