#pragma once

#include <QPointer>

// Runs the dialog `make` builds modally over the table window and reads its answer with
// `read(dialog, result)`. One runs at a time: while `open` holds a dialog the answer is `none`
// at once. `open` holds the dialog while it runs, so it can be ended from outside; a dialog
// deleted while it ran (its window ended) also answers `none`.
template <typename Widget, typename Answer, typename Make, typename Read>
Answer RunOneModal(QPointer<Widget>& open, Answer none, Make make, Read read) {
    if (open != nullptr) {
        return none;
    }
    QPointer<Widget> dialog = make();
    open = dialog;
    dialog->raise();
    const int result = dialog->exec();
    if (dialog == nullptr) {
        return none;
    }
    Answer answer = read(*dialog, result);
    delete dialog;
    return answer;
}
