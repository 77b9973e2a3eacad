/*
 * Carries out the view's calls on one control's own state: whether it is shown, whether it is
 * enabled, its text, its tip, the side tab's texts and padding, and its progress bar. Each call
 * looks the control up with Find and does nothing for an unknown id or for a widget of another
 * kind. Showing or hiding a control can move others: a button of the run closes up the run's shown
 * buttons, and a lower trick page refits the bids above it. Progress steps are kept in
 * progress_steps_ and used by StepProgress.
 */
#include <algorithm>
#include <span>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTextCursor>

#include "tabula1/window/tab_padding_style.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/table_window_shared.h"
#include "tabula1/window/window_layout.h"

// A control's own state: shown, enabled, its text and tip, the side tab's texts, a progress bar.

namespace window {

void TableWindow::Show(int id, bool shown) {
    QWidget* widget = Find(id);
    if (widget == nullptr || widget->isHidden() != shown) {
        // The same visibility: nothing to place anew.
        return;
    }
    widget->setVisible(shown);
    // Only the ids of the button run close up the run; other controls keep their places.
    const std::span<const int> run = window::ButtonRun();
    if (std::find(run.begin(), run.end(), id) != run.end()) {
        CloseUpButtonRun();
    }
    if (id == window::kSecondLastTrickPage || id == window::kShowLastTrickPage) {
        FitBidsAboveLowerPages();
    }
}

void TableWindow::CloseUpButtonRun() {
    const std::span<const int> run = window::ButtonRun();
    // The run's first button fixes where the run starts, even while that button is hidden.
    const QWidget* first = Find(run.front());
    if (first == nullptr) {
        return;
    }
    int x = first->x();
    for (const int id : run) {
        QWidget* button = Find(id);
        if (button == nullptr || button->isHidden()) {
            continue;
        }
        if (button->x() != x) {
            button->move(x, button->y());
        }
        // Each shown button takes the next slot and a hidden one takes none. With a step of 40 and
        // the first at x 10, hiding the second moves the third from 90 to 50.
        x += window::ButtonRunStep();
    }
}

void TableWindow::FitBidsAboveLowerPages() {
    QWidget* bids = Find(216);
    if (bids == nullptr) {
        return;
    }
    // The full height is measured once, on the first fit, so a shortened height is never taken as
    // the full one.
    if (bids_full_height_ < 0) {
        bids_full_height_ = bids->height();
    }
    // The bids reach the top of the highest shown lower page, or else their full height. Bids at y
    // 100 with a full height of 200 and a page at y 250 get 150; with both pages hidden they get
    // 200 again.
    int bottom = bids->y() + bids_full_height_;
    for (const int id : {window::kSecondLastTrickPage, window::kShowLastTrickPage}) {
        const QWidget* page = Find(id);
        if (page != nullptr && !page->isHidden()) {
            bottom = std::min(bottom, page->y());
        }
    }
    bids->resize(bids->width(), bottom - bids->y());
}

void TableWindow::Enable(int id, bool enabled) {
    if (QWidget* widget = Find(id)) {
        widget->setEnabled(enabled);
    }
}

void TableWindow::SetText(int id, const std::string& text) {
    QWidget* widget = Find(id);
    if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
        button->setText(FromUtf8(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        // A label given text no longer shows its card, so a later SetCardPicture with that card
        // draws it again.
        place_cards_.erase(id);
        label->setText(FromUtf8(text));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        // quiet_ is restored when the block ends, and the cursor goes to the end so typing follows
        // the text set.
        const QScopedValueRollback<bool> quiet(quiet_, true);
        edit->setPlainText(FromUtf8(text));
        edit->moveCursor(QTextCursor::End);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setEditText(FromUtf8(text));
    }
}

std::string TableWindow::GetText(int id) {
    QWidget* widget = Find(id);
    if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        return edit->toPlainText().toStdString();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->currentText().toStdString();
    }
    // Any other kind of control, and an unknown id, reads as empty.
    return "";
}

void TableWindow::SetToolTip(int id, const std::string& text) {
    QWidget* widget = Find(id);
    if (widget == nullptr) {
        return;
    }
    // Qt tells the widget of every tip set, even the one it has.
    if (!QAnyStringView::equal(widget->toolTip(), QUtf8StringView(text))) {
        widget->setToolTip(FromUtf8(text));
    }
}

void TableWindow::SetTabText(int id, int index, const std::string& text) {
    // Only the side tab takes tab texts, and an index outside its tabs is ignored.
    if (Find(id) == side_tab_ && side_tab_ != nullptr && index >= 0 && index < side_tab_->count()) {
        side_tab_->setTabText(index, FromUtf8(text));
    }
}

void TableWindow::SetTabPadding(int id, int across, int down) {
    if (Find(id) == side_tab_ && side_tab_ != nullptr) {
        side_tab_style_->SetPadding(QSize(across, down));
        // The tab measures its tabs again.
        QEvent changed(QEvent::StyleChange);
        QApplication::sendEvent(side_tab_, &changed);
    }
}

void TableWindow::SetProgressRange(int id, int low, int high) {
    if (auto* bar = qobject_cast<QProgressBar*>(Find(id))) {
        bar->setRange(low, high);
    }
}

void TableWindow::SetProgressStep(int id, int step) {
    // Stored for any id, bar or not; an id never given a step steps by 0.
    progress_steps_[id] = step;
}

void TableWindow::SetProgressPosition(int id, int position) {
    if (auto* bar = qobject_cast<QProgressBar*>(Find(id))) {
        bar->setValue(position);
    }
}

void TableWindow::StepProgress(int id) {
    if (auto* bar = qobject_cast<QProgressBar*>(Find(id))) {
        // A bar never set reads one below its range.
        const int from = std::max(bar->value(), bar->minimum());
        // The value never passes the maximum. With range 0 to 10 and step 3, 9 becomes 10; a bar
        // never set starts from 0 and goes to 3.
        bar->setValue(std::min(from + progress_steps_[id], bar->maximum()));
    }
}

}  // namespace window
