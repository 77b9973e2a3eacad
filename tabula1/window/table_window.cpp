#include "tabula1/window/table_window.h"

#include <algorithm>
#include <utility>

#include <QApplication>
#include <QBitmap>
#include <QComboBox>
#include <QEvent>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTreeWidget>

#include "platform/com/control_widget.h"
#include "platform/qtkit/fixed_width_font.h"
#include "platform/qtkit/label_picture.h"
#include "platform/qtkit/picture_button.h"
#include "platform/qtkit/plain_text.h"
#include "sundrykit/ql_font.h"
#include "tabula1/engine/rules/card_number.h"
#include "tabula1/table/contract_picture.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/window/chat_rows.h"
#include "tabula1/window/tab_padding_style.h"
#include "tabula1/window/window_layout.h"

namespace window {

namespace {

using window::Kind;

const ModuleInstance kTableModule{QStringLiteral("tabula1")};
// The property of a list box that keeps its lines in the order they are added.
constexpr const char* kLineList = "lineList";

// The ink of the table's own texts on the felt, where an item does not ask for white.
const QColor kFeltText(0xf4, 0xee, 0xd8);
// The chat list's background.
const QColor kChatBackground(204, 220, 204);
// The chat edit's text and the target box's ground while the target is a person.
const QColor kPrivateTarget(255, 0, 255);
// The chat list's images: a strip of 16 x 16 pictures.
constexpr int kChatIconCount = 15;
// The columns a list of lines is made to show: the widest row of the board winners, another
// table's row with a prize of two digits (a name of 12 characters takes 49); their heading and
// underline take 42.
constexpr int kLineListColumns = 52;

QString Text(const std::string& text) {
    return QString::fromStdString(text);
}

bool SameText(const QString& a, const std::string& b) {
    return a.compare(Text(b), Qt::CaseInsensitive) == 0;
}

// The first row of a list whose text equals `text` without regard to case; -1 when none.
int FindRow(const QListWidget& list, const std::string& text) {
    for (int row = 0; row < list.count(); ++row) {
        if (SameText(list.item(row)->text(), text)) {
            return row;
        }
    }
    return -1;
}

int FindRow(const QComboBox& combo, const std::string& text) {
    for (int row = 0; row < combo.count(); ++row) {
        if (SameText(combo.itemText(row), text)) {
            return row;
        }
    }
    return -1;
}

int FindRow(const QTabBar& tab, const std::string& text) {
    for (int row = 0; row < tab.count(); ++row) {
        if (SameText(tab.tabText(row), text)) {
            return row;
        }
    }
    return -1;
}

// The fixed-width font at the largest pixel size at which `columns` characters fit `width`
// pixels.
QFont FixedFontFitting(int columns, int width) {
    QFont font = qtkit::FixedWidthFont();
    const QString line(columns, QLatin1Char('x'));
    constexpr int kProbe = 100;
    font.setPixelSize(kProbe);
    int pixels = static_cast<int>(kProbe * width / QFontMetricsF(font).horizontalAdvance(line)) + 1;
    for (; pixels > 1; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetricsF(font).horizontalAdvance(line) <= width) {
            break;
        }
    }
    return font;
}

// The width a list's lines have inside its frame and the margins its rows leave at each side.
int LineWidth(const QListWidget& list, int width) {
    const int margin = list.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &list) + 1;
    return width - 2 * (list.frameWidth() + margin);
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

TableWindow::TableWindow(TableWindowEvents& events, Options options, QWidget* parent)
    : QWidget(parent),
      events_(events),
      options_(std::move(options)),
      boxes_(options_.boxes),
      timers_([this](int id) { events_.OnTimer(id); }, this) {
    log_.SetClassName("TableWindow");
    if (boxes_ == nullptr) {
        own_boxes_ = std::make_unique<qtkit::QtMessageBoxes>();
        boxes_ = own_boxes_.get();
    }
    setObjectName(QStringLiteral("103"));
    setFixedSize(window::kWidth, window::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setFont(TemplateFont().GetFont());
    Build();
    MarkPrivateTarget(false);
    CreateHosted();
    for (const window::ToolTip& tip : window::ToolTips()) {
        SetToolTip(tip.id, tip.text);
    }
    events_.OnInitTable(*this);
}

TableWindow::~TableWindow() {
    timers_.KillAll();
    events_.OnDestroy();
    // The hosted windows are their controls': they leave this window before it goes.
    for (auto& [id, host] : hosts_) {
        if (QWidget* widget = Find(id)) {
            widget->hide();
            widget->setParent(nullptr);
        }
        host.Release();
    }
}

void TableWindow::Build() {
    side_pages_ = new QWidget(this);
    side_pages_->setGeometry(window::kSidePageArea);

    std::map<int, const window::ButtonPictures*> pictures;
    for (const window::ButtonPictures& entry : window::ButtonPictureTable()) {
        pictures[entry.id] = &entry;
    }
    for (const window::Control& control : window::Controls()) {
        QWidget* parent = ParentOf(control.place);
        QWidget* widget = nullptr;
        switch (control.kind) {
            case Kind::Static: {
                QLabel* label = qtkit::PlainLabel(parent);
                label->hide();
                widget = label;
                break;
            }
            case Kind::PictureButton: {
                qtkit::ButtonPictureSource looks;
                if (const auto found = pictures.find(control.id); found != pictures.end()) {
                    looks = [this, entry = found->second] {
                        return qtkit::ButtonPictures{Picture(entry->up), Picture(entry->down),
                                                     Picture(entry->off)};
                    };
                }
                auto* button = new qtkit::PictureButton(control.id, control.caption, looks, parent);
                picture_buttons_[control.id] = button;
                QObject::connect(button, &QAbstractButton::clicked, this, [this, id = control.id] {
                    events_.OnCommand(id, window::kClicked);
                });
                widget = button;
                break;
            }
            case Kind::PushButton: {
                auto* button = new QPushButton(control.caption, parent);
                QObject::connect(button, &QAbstractButton::clicked, this, [this, id = control.id] {
                    events_.OnCommand(id, window::kClicked);
                });
                widget = button;
                break;
            }
            case Kind::ChatEdit: {
                auto* edit = new QPlainTextEdit(parent);
                QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this, id = control.id] {
                    events_.OnCommand(id, window::kEditChange);
                });
                widget = edit;
                break;
            }
            case Kind::ChatList: {
                auto* list = new QTreeWidget(parent);
                window::MakeChatList(*list, kChatBackground);
                QObject::connect(list, &QTreeWidget::itemClicked, this, [this, id = control.id] {
                    events_.OnNotify(id, window::kListClick);
                });
                widget = list;
                break;
            }
            case Kind::ListBox:
            case Kind::LineList: {
                auto* list = new QListWidget(parent);
                list->setProperty(kLineList, control.kind == Kind::LineList);
                if (control.kind == Kind::LineList) {
                    // Lines laid out in columns of blanks, over the page's whole width; one too
                    // long wraps at a blank.
                    list->setFrameShape(QFrame::NoFrame);
                    list->setFont(
                        FixedFontFitting(kLineListColumns, LineWidth(*list, control.rect.width())));
                    list->setWordWrap(true);
                }
                // A change of the chosen row, never of the current one alone: a list that takes
                // the keyboard with none chosen makes its first row current by itself.
                QObject::connect(list, &QListWidget::itemSelectionChanged, this,
                                 [this, id = control.id] {
                                     if (!quiet_) {
                                         events_.OnCommand(id, window::kSelectionChange);
                                     }
                                 });
                widget = list;
                break;
            }
            case Kind::ChatTargets: {
                auto* combo = new QComboBox(parent);
                combo->setEditable(true);
                combo->setInsertPolicy(QComboBox::NoInsert);
                QObject::connect(
                    combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, id = control.id] { events_.OnCommand(id, window::kEditUpdate); });
                QObject::connect(combo, &QComboBox::activated, this, [this, id = control.id] {
                    const QScopedValueRollback<bool> chosen(target_chosen_, true);
                    events_.OnCommand(id, window::kSelectionChange);
                });
                widget = combo;
                break;
            }
            case Kind::SideTab: {
                side_tab_ = new QTabBar(parent);
                side_tab_->setExpanding(false);
                side_tab_->setDrawBase(false);
                side_tab_style_ = new window::TabPaddingStyle();
                side_tab_style_->setParent(side_tab_);
                side_tab_->setStyle(side_tab_style_);
                QObject::connect(side_tab_, &QTabBar::currentChanged, this,
                                 [this, id = control.id] {
                                     if (!quiet_) {
                                         events_.OnNotify(id, window::kTabSelectionChanged);
                                     }
                                 });
                widget = side_tab_;
                break;
            }
            case Kind::Progress: {
                auto* bar = new QProgressBar(parent);
                bar->setTextVisible(false);
                widget = bar;
                break;
            }
            case Kind::Frame: {
                auto* frame = new QFrame(parent);
                frame->setFrameStyle(QFrame::Box | QFrame::Plain);
                QPalette palette = frame->palette();
                palette.setColor(QPalette::WindowText, kFeltText);
                frame->setPalette(palette);
                widget = frame;
                break;
            }
            case Kind::Page:
                widget = new QWidget(parent);
                break;
            case Kind::Hosted:
                // The place stays empty until its control is made.
                continue;
        }
        widget->setObjectName(QString::number(control.id));
        widget->setGeometry(control.rect);
        if (control.kind != Kind::Static || control.place != window::Place::Window) {
            widget->setVisible(control.shown);
        }
        controls_[control.id] = widget;
    }
}

QWidget* TableWindow::ParentOf(window::Place place) const {
    switch (place) {
        case window::Place::SidePage:
            return side_pages_;
        case window::Place::KibitzersPage:
            return Find(window::kKibitzersPage);
        case window::Place::LastTrickPage:
            return Find(window::kLastTrickPage);
        case window::Place::SecondLastTrickPage:
            return Find(window::kSecondLastTrickPage);
        case window::Place::ShowLastTrickPage:
            return Find(window::kShowLastTrickPage);
        case window::Place::Window:
            break;
    }
    return const_cast<TableWindow*>(this);
}

void TableWindow::CreateHosted() {
    std::map<int, const window::Control*> places;
    for (const window::Control& control : window::Controls()) {
        places[control.id] = &control;
    }
    for (const window::HostedControl& hosted : window::HostedControls()) {
        qtkit::ControlHost& host = hosts_[hosted.id];
        if (FAILED(host.Create(hosted.clsid))) {
            log_.Add(DebugError, "TableWindow - Cannot load %s control %d: its place stays empty",
                     hosted.name, hosted.id);
            continue;
        }
        const window::Control& place = *places.at(hosted.id);
        QWidget* widget = host.Embed(ParentOf(place.place), place.rect);
        if (widget == nullptr) {
            log_.Add(DebugError, "TableWindow - %s control %d has no window", hosted.name,
                     hosted.id);
            continue;
        }
        widget->setObjectName(QString::number(hosted.id));
        widget->setVisible(place.shown);
        // The window's own buttons (the Sit buttons over the hands) lie above hosted controls.
        widget->lower();
        controls_[hosted.id] = widget;
    }
}

QWidget* TableWindow::Find(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

void TableWindow::Show(int id, bool shown) {
    QWidget* widget = Find(id);
    if (widget == nullptr || widget->isHidden() != shown) {
        // The same visibility: nothing to place anew.
        return;
    }
    widget->setVisible(shown);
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
        x += window::ButtonRunStep();
    }
}

void TableWindow::FitBidsAboveLowerPages() {
    QWidget* bids = Find(216);
    if (bids == nullptr) {
        return;
    }
    if (bids_full_height_ < 0) {
        bids_full_height_ = bids->height();
    }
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
        button->setText(Text(text));
    } else if (auto* label = qobject_cast<QLabel*>(widget)) {
        place_cards_.erase(id);
        label->setText(Text(text));
    } else if (auto* edit = qobject_cast<QPlainTextEdit*>(widget)) {
        edit->setPlainText(Text(text));
        edit->moveCursor(QTextCursor::End);
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        combo->setEditText(Text(text));
    }
}

void TableWindow::SetPicture(int id, int picture) {
    if (const auto found = picture_buttons_.find(id); found != picture_buttons_.end()) {
        found->second->SetLook(picture, [this, id, picture] { return ButtonLooks(id, picture); });
    } else if (auto* label = qobject_cast<QLabel*>(Find(id))) {
        place_cards_.erase(id);
        qtkit::ShowPicture(*label, Picture(picture));
    }
}

void TableWindow::SetCardPicture(int id, int card) {
    auto* label = qobject_cast<QLabel*>(Find(id));
    if (label == nullptr) {
        return;
    }
    const QPixmap& face = CardFace(card);
    const int shown = face.isNull() ? 0 : card;
    if (const auto [known, added] = place_cards_.try_emplace(id, shown); !added) {
        if (known->second != shown) {
            known->second = shown;
            label->setPixmap(face);
        }
        return;
    }
    if (face.isNull() && label->pixmap().isNull() && label->text().isEmpty()) {
        // Already blank.
        return;
    }
    qtkit::ShowPicture(*label, face);
}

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

void TableWindow::SetToolTip(int id, const std::string& text) {
    QWidget* widget = Find(id);
    if (widget == nullptr) {
        return;
    }
    // Qt tells the widget of every tip set, even the one it has.
    if (!QAnyStringView::equal(widget->toolTip(), QUtf8StringView(text))) {
        widget->setToolTip(Text(text));
    }
}

void TableWindow::AddItem(int id, const std::string& text) {
    const Quiet quiet(quiet_);
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        // Sorted without regard to case, as the list boxes are, but for lists of lines.
        int row = list->property(kLineList).toBool() ? list->count() : 0;
        while (row < list->count() &&
               list->item(row)->text().compare(Text(text), Qt::CaseInsensitive) <= 0) {
            ++row;
        }
        list->insertItem(row, Text(text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A box with no chosen entry keeps what it reads; Qt would choose the first entry.
        const bool none_chosen = combo->currentIndex() < 0;
        const QString shown = combo->currentText();
        combo->addItem(Text(text));
        if (none_chosen) {
            combo->setCurrentIndex(-1);
            combo->setEditText(shown);
        }
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        side_tab_->addTab(Text(text));
    }
}

void TableWindow::RemoveItem(int id, const std::string& text) {
    const Quiet quiet(quiet_);
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        const int row = FindRow(*list, text);
        if (row >= 0) {
            delete list->takeItem(row);
        }
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // The chosen entry's going leaves the box reading it with no entry chosen, rather than
        // choosing another.
        const int row = FindRow(*combo, text);
        if (row >= 0 && row == combo->currentIndex()) {
            const QString shown = combo->currentText();
            combo->removeItem(row);
            combo->setCurrentIndex(-1);
            combo->setEditText(shown);
        } else if (row >= 0) {
            combo->removeItem(row);
        }
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        const int row = FindRow(*side_tab_, text);
        if (row >= 0) {
            side_tab_->removeTab(row);
        }
    }
}

bool TableWindow::HasItem(int id, const std::string& text) {
    QWidget* widget = Find(id);
    if (auto* list = qobject_cast<QListWidget*>(widget)) {
        return FindRow(*list, text) >= 0;
    }
    if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        return FindRow(*combo, text) >= 0;
    }
    if (widget == side_tab_ && side_tab_ != nullptr) {
        return FindRow(*side_tab_, text) >= 0;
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
        list->setCurrentRow(FindRow(*list, text));
    } else if (auto* combo = qobject_cast<QComboBox*>(widget)) {
        // A box without the entry stays as it is.
        const int row = FindRow(*combo, text);
        if (row >= 0) {
            combo->setCurrentIndex(row);
        }
    } else if (widget == side_tab_ && side_tab_ != nullptr) {
        const int row = FindRow(*side_tab_, text);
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

void TableWindow::AddChatRow(int id, const std::string& prefix, const std::string& text, int icon,
                             bool into_view) {
    auto* chat = qobject_cast<QTreeWidget*>(Find(id));
    if (chat == nullptr) {
        return;
    }
    // The row is whole before it joins the list, which then lays itself out once.
    auto* row = new QTreeWidgetItem({Text(prefix), Text(text)});
    row->setIcon(0, ChatIcon(icon));
    row->setData(0, kChatIconRole, icon);
    window::PlaceChatRow(*chat, row);
    if (into_view) {
        chat->scrollToItem(row);
    }
}

int TableWindow::RowsBelowView(int id) {
    auto* chat = qobject_cast<QTreeWidget*>(Find(id));
    if (chat == nullptr || chat->topLevelItemCount() == 0) {
        return 0;
    }
    const QRect view = chat->viewport()->rect();
    const QModelIndex last = chat->indexAt(QPoint(view.left() + 1, view.bottom()));
    if (!last.isValid()) {
        return 0;
    }
    return chat->topLevelItemCount() - 1 - last.row();
}

void TableWindow::ScrollToLastRow(int id) {
    if (auto* chat = qobject_cast<QTreeWidget*>(Find(id))) {
        chat->scrollToBottom();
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
    return "";
}

void TableWindow::MarkPrivateTarget(bool private_target) {
    // The edit writes black on white, magenta for a private target; the target box lies on
    // white, or magenta for a private target. Both whatever the desktop's colours.
    if (auto* edit = qobject_cast<QPlainTextEdit*>(Find(window::kChatEdit))) {
        QPalette palette = edit->palette();
        palette.setColor(QPalette::Text, private_target ? kPrivateTarget : QColor(Qt::black));
        palette.setColor(QPalette::Base, Qt::white);
        edit->setPalette(palette);
    }
    if (auto* combo = qobject_cast<QComboBox*>(Find(window::kChatTargets))) {
        QPalette palette = combo->palette();
        const QColor ground = private_target ? kPrivateTarget : QColor(Qt::white);
        palette.setColor(QPalette::Base, ground);
        palette.setColor(QPalette::Button, ground);
        palette.setColor(QPalette::Text, Qt::black);
        palette.setColor(QPalette::ButtonText, Qt::black);
        combo->setPalette(palette);
        combo->lineEdit()->setPalette(palette);
    }
}

QIcon TableWindow::ChatIcon(int icon) {
    if (icon < 0 || icon >= kChatIconCount) {
        // Every value without a picture shares one blank.
        icon = -1;
    }
    if (const auto made = chat_icons_.find(icon); made != chat_icons_.end()) {
        return made->second;
    }
    const auto blank = [] {
        QPixmap none(window::kChatIconSize, window::kChatIconSize);
        none.fill(Qt::transparent);
        return QIcon(none);
    };
    if (icon < 0) {
        return chat_icons_.emplace(icon, blank()).first->second;
    }
    // Without its strip a picture is not kept.
    const QPixmap strip = Picture(window::kChatIcons);
    if (strip.isNull()) {
        return blank();
    }
    QPixmap image =
        strip.copy(icon * window::kChatIconSize, 0, window::kChatIconSize, window::kChatIconSize);
    image.setMask(image.createMaskFromColor(QColor(255, 0, 255), Qt::MaskInColor));
    return chat_icons_.emplace(icon, QIcon(image)).first->second;
}

void TableWindow::SetTabText(int id, int index, const std::string& text) {
    if (Find(id) == side_tab_ && side_tab_ != nullptr && index >= 0 && index < side_tab_->count()) {
        side_tab_->setTabText(index, Text(text));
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
        bar->setValue(std::min(from + progress_steps_[id], bar->maximum()));
    }
}

void TableWindow::SetTimer(int id, int milliseconds) {
    timers_.Set(id, milliseconds);
}

void TableWindow::KillTimer(int id) {
    timers_.Kill(id);
}

int TableWindow::MessageBox(const std::string& text, const std::string& caption, Buttons buttons) {
    using Box = qtkit::MessageBoxes::Buttons;
    const Box kind = buttons == Buttons::Ok         ? Box::Ok
                     : buttons == Buttons::OkCancel ? Box::OkCancel
                                                    : Box::YesNo;
    return boxes_->Show(this, text, caption, kind);
}

int TableWindow::PopupMenu(int id, const MenuItems& items, const std::vector<int>& greyed) {
    // Not a child of the window: the window may end while the menu runs its loop.
    QMenu menu;
    for (const auto& [command, text] : items) {
        QAction* action = menu.addAction(Text(text));
        action->setData(command);
        action->setEnabled(std::find(greyed.begin(), greyed.end(), command) == greyed.end());
    }
    const QWidget* button = Find(id);
    const QPoint corner = button != nullptr
                              ? button->mapToGlobal(QPoint(button->width(), button->height()))
                              : mapToGlobal(QPoint(0, 0));
    const QAction* chosen = menu.exec(corner - QPoint(menu.sizeHint().width() / 2, 0));
    return chosen != nullptr ? chosen->data().toInt() : 0;
}

void TableWindow::SetWaitCursor(bool waiting) {
    if (waiting == waiting_) {
        return;
    }
    waiting_ = waiting;
    if (waiting) {
        setCursor(Qt::WaitCursor);
    } else {
        unsetCursor();
    }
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

void TableWindow::Invalidate(int x, int y, int width, int height) {
    const QRect area(x, y, width, height);
    if (area.isEmpty() ||
        std::any_of(pending_areas_.begin(), pending_areas_.end(),
                    [&area](const QRect& pending) { return pending.contains(area); })) {
        return;
    }
    if (pending_areas_.size() >= kPendingAreasKept) {
        // A window that is not painted (minimized) keeps no list without end.
        pending_areas_.clear();
    }
    pending_areas_.push_back(area);
    update(area);
}

void TableWindow::ControlOrigin(int id, int& x, int& y) {
    x = y = 0;
    if (const QWidget* widget = Find(id)) {
        const QPoint corner = widget->mapTo(this, QPoint(0, 0));
        x = corner.x();
        y = corner.y();
        return;
    }
    for (const window::Control& control : window::Controls()) {
        if (control.id == id) {
            // A hosted place left empty keeps its position.
            x = control.rect.x();
            y = control.rect.y();
            return;
        }
    }
}

void TableWindow::PictureSize(int picture, int& width, int& height) {
    BitmapOf(picture).GetSize(width, height);
}

void TableWindow::TextExtent(const std::string& text, int height, int weight, int& width,
                             int& text_height) {
    auto key = std::make_tuple(height, weight, text);
    auto found = text_extents_.find(key);
    if (found == text_extents_.end()) {
        if (text_extents_.size() >= kTextExtentsKept) {
            text_extents_.clear();
        }
        const QFontMetrics metrics(PaintFont(false, height, weight));
        found = text_extents_
                    .emplace(std::move(key),
                             QSize(metrics.horizontalAdvance(Text(text)), metrics.height()))
                    .first;
    }
    width = found->second.width();
    text_height = found->second.height();
}

IUnknown* TableWindow::Control(int id) {
    const auto found = hosts_.find(id);
    return found == hosts_.end() ? nullptr : found->second.control();
}

Bitmap& TableWindow::BitmapOf(int id) {
    auto found = bitmaps_.find(id);
    if (found == bitmaps_.end()) {
        found = bitmaps_.emplace(id, Bitmap(kTableModule, id)).first;
    }
    return found->second;
}

QPixmap TableWindow::Picture(int id) {
    return id == 0 ? QPixmap() : BitmapOf(id).Load();
}

const qtkit::ButtonPictures& TableWindow::ButtonLooks(int id, int picture) {
    const auto [found, added] = button_looks_.try_emplace({id, picture});
    if (added) {
        qtkit::ButtonPictures& looks = found->second;
        looks.up = Picture(picture);
        looks.down = looks.up;
        for (const window::ButtonPictures& entry : window::ButtonPictureTable()) {
            if (entry.id == id && entry.off != 0) {
                looks.off = Picture(entry.off);
            }
        }
    }
    return found->second;
}

const QPixmap& TableWindow::CardFace(int card) {
    const bool valid = engine::IsCardValue(card);
    QPixmap& face = card_faces_[valid ? card : 0];
    if (valid && face.isNull()) {
        const QPixmap sheet = BitmapOf(window::kCardFaces).Load();
        const int width = sheet.width() / 13;
        const int height = sheet.height() / 4;
        const int control_card = engine::ControlCardOfValue(card);
        face = sheet.copy((control_card % 13) * width, (control_card / 13) * height, width, height);
    }
    return face;
}

void TableWindow::paintEvent(QPaintEvent*) {
    pending_areas_.clear();
    QPainter painter(this);
    BitmapOf(options_.background ? options_.background() : window::kBridgeBackground)
        .Draw(painter, 0, 0);
    OnPaintItems* items = options_.paint_items ? options_.paint_items() : nullptr;
    if (items == nullptr) {
        return;
    }
    // A copy taken under the list's lock: painting never holds it while drawing.
    const std::vector<OnPaintItemData> shown = items->Items();
    const table::ContractPicture* contract = options_.contract ? options_.contract() : nullptr;
    for (const OnPaintItemData& item : shown) {
        if (item.picture == 0) {
            continue;
        }
        BitmapOf(item.picture).Draw(painter, item.x, item.y);
        if (item.picture == table::ContractPicture::kCanvas && contract != nullptr) {
            for (const table::ContractPicture::Layer& layer : contract->layers()) {
                BitmapOf(layer.picture).Draw(painter, item.x + layer.x, item.y);
            }
        }
    }
    for (const OnPaintItemData& item : shown) {
        if (item.text.empty()) {
            continue;
        }
        const QFont& font = PaintFont(item.card_font != 0, item.height, item.weight);
        painter.setFont(font);
        painter.setPen(item.white_text != 0 ? QColor(Qt::white) : kFeltText);
        const QPoint at =
            item.offset ? QPoint(item.x + item.dx, item.y + item.dy) : QPoint(item.x, item.y);
        const QFontMetrics metrics(font);
        painter.drawText(at + QPoint(0, metrics.ascent()), Text(item.text));
    }
}

const QFont& TableWindow::PaintFont(bool card, int height, int weight) {
    const auto [found, added] = paint_fonts_.try_emplace({card, height, weight});
    if (added) {
        found->second =
            card ? CardFont(height, weight).GetFont() : TextFont(height, weight).GetFont();
    }
    return found->second;
}

void TableWindow::keyPressEvent(QKeyEvent* event) {
    events_.OnFocusRequest();
    event->accept();
}

void TableWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (!fonts_loaded_) {
        fonts_loaded_ = true;
        // Posted, it comes before any message that arrives once the window is shown.
        QMetaObject::invokeMethod(this, &TableWindow::LoadFonts, Qt::QueuedConnection);
    }
}

void TableWindow::LoadFonts() {
    QString ascii;
    for (char printable = ' '; printable <= '~'; ++printable) {
        ascii += QLatin1Char(printable);
    }
    for (const auto& [height, weight] : options_.text_fonts) {
        QFontMetrics(PaintFont(false, height, weight)).horizontalAdvance(ascii);
    }
}

void TableWindow::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    events_.OnFocusRequest();
}

}  // namespace window
