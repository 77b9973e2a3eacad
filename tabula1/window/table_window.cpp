/*
 * Builds the fixed-size table window from the layout tables and turns its users' actions into
 * OnCommand and OnNotify reports to the events object, each carrying a control id and a code. The
 * constructor makes the plain controls first, then the hosted COM controls, then the tooltips. It
 * reports OnInitTable last, so the events object can find every control by id. Reports from edits,
 * lists and the side tab are held back while quiet_ is set, so only the user's changes get
 * through. controls_ maps ids to widgets for Find, and hosts_ keeps each hosted control's host
 * until the window ends.
 */
#include "tabula1/window/table_window.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QScopedValueRollback>
#include <QTabBar>
#include <QTreeWidget>

#include "platform/qtkit/limited_input.h"
#include "platform/qtkit/plain_text.h"
#include "platform/qtkit/template_style.h"
#include "sundrykit/ql_font.h"
#include "tabula1/window/chat_rows.h"
#include "tabula1/window/tab_padding_style.h"
#include "tabula1/window/table_window_shared.h"
#include "tabula1/window/window_layout.h"

// The window made: its controls by id, the hosted ones in their places; its timers, message
// boxes, menus and wait cursor.

namespace window {

namespace {

// The chat list's background.
const QColor kChatBackground(204, 220, 204);

}  // namespace

// Timer ids fire back through events_.OnTimer; boxes_ comes from the options when given.
TableWindow::TableWindow(TableWindowEvents& events, Options options, QWidget* parent)
    : QWidget(parent),
      events_(events),
      options_(std::move(options)),
      boxes_(options_.boxes),
      timers_([this](int id) { events_.OnTimer(id); }, this) {
    log_.SetClassName("TableWindow");
    // With no message-box provider in the options, the window makes and owns a Qt one.
    if (boxes_ == nullptr) {
        own_boxes_ = std::make_unique<qtkit::QtMessageBoxes>();
        boxes_ = own_boxes_.get();
    }
    setObjectName(QStringLiteral("103"));
    setFixedSize(window::kWidth, window::kHeight);
    setFocusPolicy(Qt::StrongFocus);
    setFont(TemplateFont().GetFont());
    // Build runs before CreateHosted because hosted controls are placed on pages that Build makes.
    // The tooltips come after both, so they can reach hosted controls too.
    Build();
    MarkPrivateTarget(false);
    CreateHosted();
    for (const window::ToolTip& tip : window::ToolTips()) {
        SetToolTip(tip.id, tip.text);
    }
    events_.OnInitTable(*this);
}

TableWindow::~TableWindow() {
    // Timers are killed before OnDestroy, so none fires into the events object after it has heard
    // of the end.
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

// A control on a page needs that page's entry earlier in Controls(). ParentOf finds the page in
// controls_, which fills only as this loop goes, and would otherwise get null.
void TableWindow::Build() {
    side_pages_ = new QWidget(this);
    side_pages_->setGeometry(window::kSidePageArea);

    // Picture buttons whose id has no entry here get an empty picture source.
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
                    // The pictures are loaded through Picture each time the button asks for them,
                    // not once here.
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
                // What is typed goes to the wire.
                qtkit::LimitedInput::Attach(edit, qtkit::WireCharacters());
                // Only the user's edits are reported, not the table's own text.
                QObject::connect(edit, &QPlainTextEdit::textChanged, this, [this, id = control.id] {
                    if (!quiet_) {
                        events_.OnCommand(id, window::kEditChange);
                    }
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
                // The property records which of the two kinds this list is, for code that reads it
                // later.
                list->setProperty(kLineList, control.kind == Kind::LineList);
                if (control.kind == Kind::LineList) {
                    // Lines laid out in columns of blanks, over the page's whole width, in the
                    // window's font; one too long wraps at a blank.
                    list->setFrameShape(QFrame::NoFrame);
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
                // The template's box: its frame, its arrow and its text whole on any style.
                auto* style = new qtkit::TemplateStyle();
                style->setParent(combo);
                combo->setStyle(style);
                combo->lineEdit()->setStyle(style);
                // One name, which goes to the wire.
                qtkit::LimitedInput::Attach(combo->lineEdit(),
                                            qtkit::SingleLine(qtkit::WireCharacters()));
                QObject::connect(
                    combo->lineEdit(), &QLineEdit::textEdited, this,
                    [this, id = control.id] { events_.OnCommand(id, window::kEditUpdate); });
                QObject::connect(combo, &QComboBox::activated, this, [this, id = control.id] {
                    // target_chosen_ is true only while this OnCommand runs; the rollback restores
                    // the old value afterwards, even if the call throws.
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
                // Parented to the tab bar, so the style is deleted along with it.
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
            // continue skips the steps below, so the id has no controls_ entry until CreateHosted
            // embeds its control.
            case Kind::Hosted:
                // The place stays empty until its control is made.
                continue;
        }
        widget->setObjectName(QString::number(control.id));
        widget->setGeometry(control.rect);
        // A static on the window itself stays hidden whatever `shown` says; every other control
        // takes `shown`.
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
    // The window place, and any other, gives the window itself; the const_cast is needed only
    // because this method is const.
    return const_cast<TableWindow*>(this);
}

void TableWindow::CreateHosted() {
    std::map<int, const window::Control*> places;
    for (const window::Control& control : window::Controls()) {
        places[control.id] = &control;
    }
    for (const window::HostedControl& hosted : window::HostedControls()) {
        qtkit::ControlHost& host = hosts_[hosted.id];
        // hosts_[hosted.id] has already made an entry, so a host that failed stays in hosts_ while
        // its id is left out of controls_.
        if (FAILED(host.Create(hosted.clsid))) {
            log_.Add(DebugError, "TableWindow - Cannot load %s control %d: its place stays empty",
                     hosted.name, hosted.id);
            continue;
        }
        // at() throws if a hosted id has no entry in Controls(), so every hosted control needs a
        // layout entry.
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

// Null for an unknown id, and for a hosted control that failed to load or embed.
QWidget* TableWindow::Find(int id) const {
    const auto found = controls_.find(id);
    return found == controls_.end() ? nullptr : found->second;
}

// Null when no host exists for the id; otherwise returns whatever the host's control() gives.
IUnknown* TableWindow::Control(int id) {
    const auto found = hosts_.find(id);
    return found == hosts_.end() ? nullptr : found->second.control();
}

void TableWindow::SetTimer(int id, int milliseconds) {
    timers_.Set(id, milliseconds);
}

void TableWindow::KillTimer(int id) {
    timers_.Kill(id);
}

int TableWindow::MessageBox(const std::string& text, const std::string& caption, Buttons buttons) {
    using Box = qtkit::MessageBoxes::Buttons;
    // Ok and OkCancel map directly; any other value becomes YesNo.
    const Box kind = buttons == Buttons::Ok         ? Box::Ok
                     : buttons == Buttons::OkCancel ? Box::OkCancel
                                                    : Box::YesNo;
    return boxes_->Show(this, text, caption, kind);
}

int TableWindow::PopupMenu(int id, const MenuItems& items, const std::vector<int>& greyed) {
    // Not a child of the window: the window may end while the menu runs its loop.
    QMenu menu;
    for (const auto& [command, text] : items) {
        QAction* action = menu.addAction(FromUtf8(text));
        action->setData(command);
        // A command listed in `greyed` is shown but cannot be chosen.
        action->setEnabled(std::find(greyed.begin(), greyed.end(), command) == greyed.end());
    }
    const QWidget* button = Find(id);
    // Anchored at the button's bottom-right corner and shifted left by half the menu's width. For
    // example, a 80 by 20 button at global 300,500 with a 120-wide menu opens at 320,520. With no
    // button the menu opens at the window's top-left corner.
    const QPoint corner = button != nullptr
                              ? button->mapToGlobal(QPoint(button->width(), button->height()))
                              : mapToGlobal(QPoint(0, 0));
    const QAction* chosen = menu.exec(corner - QPoint(menu.sizeHint().width() / 2, 0));
    // 0 means the menu was dismissed, so a command id of 0 cannot be told apart from no choice.
    return chosen != nullptr ? chosen->data().toInt() : 0;
}

void TableWindow::SetWaitCursor(bool waiting) {
    // A repeat of the current state does nothing. There is no count, so one false undoes any
    // number of trues.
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

}  // namespace window
