#pragma once

class QWidget;

namespace qtkit {

// Shows the direct children of `window`. Qt shows a window's children with it only when they
// exist then: a window that makes its parts while shown shows them with this.
void ShowChildren(QWidget& window);

}  // namespace qtkit
