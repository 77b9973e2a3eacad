#pragma once

#include <QPointer>

namespace dialogs {

// Runs the dialog `make` builds modally over the table window and reads its answer with
// `read(dialog, result)`. `open` holds the dialog while it runs, so it can be ended from outside;
// a dialog deleted while it ran (its window ended) answers `none`. A dialog already open stays
// open under the new one.
template <typename Widget, typename Answer, typename Make, typename Read>
Answer RunModal(QPointer<Widget>& open, Answer none, Make make, Read read) {
    QPointer<Widget> dialog = make();
    open = dialog;
    dialog->raise();
    const int result = dialog->exec();
    if (dialog != nullptr) {
        none = read(*dialog, result);
        delete dialog;
    }
    return none;
}

// RunModal for dialogs of which one runs at a time: while `open` holds a dialog the answer is
// `none` at once.
template <typename Widget, typename Answer, typename Make, typename Read>
Answer RunOneModal(QPointer<Widget>& open, Answer none, Make make, Read read) {
    if (open == nullptr) {
        none = RunModal(open, none, make, read);
    }
    return none;
}

}  // namespace dialogs
