/*
 * Sets a window's title to a single space, so its caption bar shows no text.
 */
#include "platform/qtkit/blank_title.h"

#include <QWidget>

namespace qtkit {

void SetBlankTitle(QWidget& window) {
    window.setWindowTitle(QStringLiteral(" "));
}

}  // namespace qtkit
