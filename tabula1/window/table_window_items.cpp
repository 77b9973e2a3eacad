#include <string>

#include <QComboBox>
#include <QListWidget>
#include <QTabBar>
#include <QTreeWidget>

#include "tabula1/table/list_matching.h"
#include "tabula1/window/table_window.h"
#include "tabula1/window/table_window_shared.h"

// The entries of the list boxes, the chat target box and the side tab, and the chat list's rows
// counted, chosen and cleared.

namespace window {

namespace {

// The first entry of list `id` that `text` names (table::ItemMatches); -1 when none. `entry`
// gives the text of an entry by its row.
template <typename Entry>
int FindRow(int id, int count, Entry entry, const std::string& text) {
    for (int row = 0; row < count; ++row) {
        if (table::ItemMatches(id, entry(row).toStdString(), text)) {
            return row;
        }
    }
    return -1;
}

int FindRow(int id, const QListWidget& list, const std::string& text) {
    return FindRow(
        id, list.count(), [&](int row) { return list.item(row)->text(); }, text);
}

int FindRow(int id, const QComboBox& combo, const std::string& text) {
    return FindRow(
        id, combo.count(), [&](int row) { return combo.itemText(row); }, text);
}

int FindRow(int id, const QTabBar& tab, const std::string& text) {
    return FindRow(
        id, tab.count(), [&](int row) { return tab.tabText(row); }, text);
}

// Keeps the window quiet while the table itself changes a list or the tab: only the user's
// choices are reported.
class Quiet {
  public:
    explicit Quiet(bool& quiet) : quiet_(quiet), was_(quiet) { quiet_ = true; }
    ~Quiet() { quiet_ = was_; }
    Quiet(const Quiet&) = delete;
    Quiet& operator=(const Quiet&) = delete;

  private:
    bool& quiet_;
    bool was_;
};

}  // namespace

void TableWindow::AddItem(int id, const std::string& text) {
    const Quiet quiet(quiet_);
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // Sorted without regard to case, as the list boxes are, but for lists of lines.
        int row = list->property(kLineList).toBool() ? list->count() : 0;
        while (row < list->count() &&
               table::CompareNoCase(list->item(row)->text().toStdString(), text) <= 0) {
            ++row;
        }
        list->insertItem(row, FromUtf8(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A box with no chosen entry keeps what it reads; Qt would choose the first entry.
        const bool none_chosen = combo->currentIndex() < 0;
        const QString shown = combo->currentText();
        combo->addItem(FromUtf8(text));
        if (none_chosen) {
            combo->setCurrentIndex(-1);
            combo->setEditText(shown);
        }
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        side_tab_->addTab(FromUtf8(text));
    }
}

void TableWindow::RemoveItem(int id, const std::string& text) {
    const Quiet quiet(quiet_);
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const int row = FindRow(id, *list, text);
        if (row >= 0) {
            delete list->takeItem(row);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The chosen entry's going leaves the box reading it with no entry chosen, rather than
        // choosing another.
        const int row = FindRow(id, *combo, text);
        if (row >= 0 && row == combo->currentIndex()) {
            const QString shown = combo->currentText();
            combo->removeItem(row);
            combo->setCurrentIndex(-1);
            combo->setEditText(shown);
        } else if (row >= 0) {
            combo->removeItem(row);
        }
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        const int row = FindRow(id, *side_tab_, text);
        if (row >= 0) {
            side_tab_->removeTab(row);
        }
    }
}

bool TableWindow::HasItem(int id, const std::string& text) {
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        return FindRow(id, *list, text) >= 0;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return FindRow(id, *combo, text) >= 0;
    }
    if (widget == side_tab_ && side_tab_ != nullptr) {
        return FindRow(id, *side_tab_, text) >= 0;
    }
    return false;
}

int TableWindow::ItemCount(int id) {
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        return list->count();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return combo->count();
    }
    if (widget == side_tab_ && side_tab_ != nullptr) {
        return side_tab_->count();
    }
    if (auto* chat = qobject_cast<QTreeWidget*>(widget)) {
        return chat->topLevelItemCount();
    }
    return 0;
}

std::string TableWindow::ItemText(int id, int index) {
    QWidget* widget = Find(id);
    QString text;
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        text = list->item(index) != nullptr ? list->item(index)->text() : QString();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        text = combo->itemText(index);
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        text = side_tab_->tabText(index);
    }
    return text.toStdString();
}

void TableWindow::SelectItem(int id, const std::string& text) {
    const Quiet quiet(quiet_);
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->setCurrentRow(FindRow(id, *list, text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A box without the entry stays as it is.
        const int row = FindRow(id, *combo, text);
        if (row >= 0) {
            combo->setCurrentIndex(row);
        }
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        const int row = FindRow(id, *side_tab_, text);
        if (row >= 0) {
            side_tab_->setCurrentIndex(row);
        }
    }
}

std::string TableWindow::SelectedItem(int id) {
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const QList<QListWidgetItem*> chosen = list->selectedItems();
        return chosen.isEmpty() ? "" : chosen.first()->text().toStdString();
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The entry, not what was typed over it.
        return combo->currentIndex() >= 0 ? combo->itemText(combo->currentIndex()).toStdString()
                                          : "";
    }
    if (widget == side_tab_ && side_tab_ != nullptr) {
        return side_tab_->currentIndex() >= 0
                   ? side_tab_->tabText(side_tab_->currentIndex()).toStdString()
                   : "";
    }
    if (auto* chat = qobject_cast<QTreeWidget*>(widget)) {
        // A chat row as "prefix\ttext".
        const QTreeWidgetItem* row = chat->currentItem();
        return row != nullptr ? (row->text(0) + QLatin1Char('\t') + row->text(1)).toStdString()
                              : "";
    }
    return "";
}

void TableWindow::ClearItems(int id) {
    const Quiet quiet(quiet_);
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        list->clear();
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->clear();
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        while (side_tab_->count() > 0) {
            side_tab_->removeTab(side_tab_->count() - 1);
        }
    } else if (auto* chat = qobject_cast<QTreeWidget*>(widget)) {
        chat->clear();
    }
}

}  // namespace window
