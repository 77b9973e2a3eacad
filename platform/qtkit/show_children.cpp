/*
 * Calls `show` on each direct child of the window, not on deeper descendants.
 */
#include "platform/qtkit/show_children.h"

#include <QWidget>

namespace qtkit {

void ShowChildren(QWidget& window) {
    for (QWidget* child : window.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        child->show();
    }
}

}  // namespace qtkit
