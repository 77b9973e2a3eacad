#pragma once

#include <QWidget>

namespace controls {

// Ends a control's window: hidden at once and deleted once the window's own call, maybe the one
// that raised the event in which the host released the control, has returned. The window
// shares the control's model, so it stays whole until then.
inline void DisposeWidget(QWidget* widget) {
    if (widget) {
        widget->hide();
        widget->deleteLater();
    }
}

}  // namespace controls
