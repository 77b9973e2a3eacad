#include <QApplication>
#include <QKeyEvent>

#include "tabula1/window/table_window.h"
#include "tabula1/window/window_layout.h"

// The keyboard: which control has it, the chat edit's giving way to a target being typed, and
// the window's keys and focus handed to the table.

namespace window {

void TableWindow::Focus(int id) {
    QWidget* widget = Find(id);
    if (widget == nullptr) {
        return;
    }
    // The table gives the chat edit the keyboard after every call, card and button: a name being
    // typed into the target box keeps it, until the user chooses an entry of the box's list.
    if (id == window::kChatEdit && !target_chosen_ && TypingTarget()) {
        return;
    }
    // A control of the table takes the focus back from the table's own modeless dialogs (the
    // bidding box), never from a modal one or from another window of the program.
    QWidget* active = QApplication::activeWindow();
    if (active != nullptr && active != window() && QApplication::activeModalWidget() == nullptr &&
        OwnsDialog(active)) {
        activateWindow();
    }
    widget->setFocus();
}

bool TableWindow::OwnsDialog(const QWidget* dialog) const {
    for (const QWidget* parent = dialog->parentWidget(); parent != nullptr;
         parent = parent->parentWidget()) {
        if (parent == this) {
            return true;
        }
    }
    return false;
}

bool TableWindow::HasFocus(int id) {
    const QWidget* widget = Find(id);
    const QWidget* focused = QApplication::focusWidget();
    return widget != nullptr && focused != nullptr &&
           (focused == widget || widget->isAncestorOf(focused));
}

bool TableWindow::TypingTarget() const {
    const QWidget* box = Find(window::kChatTargets);
    const QWidget* focused = QApplication::focusWidget();
    return box != nullptr && focused != nullptr && (focused == box || box->isAncestorOf(focused));
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
    events_.OnFocusRequest();
    event->accept();
}

void TableWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    events_.OnFocusRequest();
}

}  // namespace window
