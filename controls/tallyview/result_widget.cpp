/*
 * Shows a ResultModel in a Qt panel made of two tables, a caption, totals labels and three
 * buttons. The children are built on the first show. After that, Refresh copies the model's texts,
 * visibility and enabled states into them. It updates each table by comparing the model's list
 * with the copy last shown, so only changed cells are touched. Positions are kept in dialog units,
 * and Layout scales them to the widget, giving any spare height to the two lists. Row selections
 * are re-emitted as the widget's own signals, and the deletion of the widget is held back while a
 * notice box is open.
 */
#include "controls/tallyview/result_widget.h"

#include <algorithm>
#include <vector>

#include <QEvent>
#include <QFontMetrics>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/message_boxes.h"
#include "platform/qtkit/show_children.h"
#include "platform/qtkit/template_style.h"
#include "sundrykit/bitmap.h"
#include "sundrykit/ql_font.h"

namespace tallyview {
namespace {

// Background of both tables, applied through SetFixedGround.
const QColor kListColour(204, 220, 204);
// The panel behind the lists and the light ink of its texts.
const QColor kPanelColour(0x2f, 0x29, 0x26);
const QColor kPanelText(0xf2, 0xf2, 0xf2);
// The template's size in dialog units and the heights of the two lists in it.
constexpr int kTemplateWidth = 135;
constexpr int kTemplateHeight = 156;
// Layout uses the two list tops to decide which widgets move down, and the two heights to share
// out spare height.
constexpr int kOurListTop = 8;
constexpr int kOurListHeight = 58;
constexpr int kOtherListTop = 85;
constexpr int kOtherListHeight = 50;
constexpr int kImageWidth = 11;
constexpr int kImageCount = 4;

// The row images of the other list (bitmap 202), loaded once.
const std::vector<QIcon>& RowImages() {
    // Built on the first call. The strip is cut into kImageCount icons, each kImageWidth pixels
    // wide, e.g. image 2 starts at x 22.
    static const std::vector<QIcon> images = [] {
        std::vector<QIcon> icons;
        const QPixmap strip = Bitmap(sundrykit::ModuleInstance{"tallyview"}, 202).Load();
        for (int image = 0; image < kImageCount; ++image) {
            icons.emplace_back(strip.copy(image * kImageWidth, 0, kImageWidth, strip.height()));
        }
        return icons;
    }();
    return images;
}

int SelectedRow(const QTableWidget* table) {
    const QList<QTableWidgetSelectionRange> ranges = table->selectedRanges();
    // Tables allow one row at a time, so the first range's top row is the selection; -1 when there
    // is none.
    return ranges.isEmpty() ? -1 : ranges.first().topRow();
}

// Whether the first cell of `row` shows whole, so that scrolling to it would leave the list where
// it is.
bool ShownWhole(const QTableWidget* table, int row) {
    const int top = table->rowViewportPosition(row);
    const int left = table->columnViewportPosition(0);
    return top >= 0 && top + table->rowHeight(row) <= table->viewport()->height() && left >= 0 &&
           left + table->columnWidth(0) <= table->viewport()->width();
}

}  // namespace

// Only the font, the panel colours and the template size are set here; the children wait for the
// first show.
ResultWidget::ResultWidget(std::shared_ptr<const ResultModel> model, QWidget* parent)
    : QWidget(parent), model_(std::move(model)) {
    using qtkit::DialogUnits;
    setFont(TemplateFont().GetFont());
    setAutoFillBackground(true);
    QPalette panel = palette();
    panel.setColor(QPalette::Window, kPanelColour);
    panel.setColor(QPalette::WindowText, kPanelText);
    setPalette(panel);
    resize(DialogUnits::Size(kTemplateWidth, kTemplateHeight));
}

void ResultWidget::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // ours_ stays null until Build has run, so Build runs only once however often the widget is
    // shown.
    if (ours_ == nullptr) {
        Build();
    }
}

void ResultWidget::Build() {
    // Labels with id -1 get no object name and are never looked up again. Every rectangle here is
    // in dialog units.
    AddLabel(-1, "Our Results", QRect(3, 0, 52, 8), Qt::AlignLeft);
    AddLabel(kCaption, "", QRect(55, 0, 76, 8), Qt::AlignRight);
    ours_ = AddList(kOurList, QRect(0, 8, 135, 58));
    // The totals line and the Total label share one row; Refresh shows or hides the Total label
    // and the four totals by totals_shown().
    AddLabel(kTotalsLine, "", QRect(1, 67, 134, 8), Qt::AlignLeft);
    AddLabel(kTotalLabel, "Total:", QRect(0, 67, 19, 8), Qt::AlignLeft);
    const QRect totals[4] = {{25, 67, 17, 8}, {52, 67, 12, 8}, {78, 67, 17, 8}, {107, 67, 11, 8}};
    for (int total = 0; total < 4; ++total) {
        AddLabel(kTotals[total], "", totals[total], Qt::AlignLeft);
    }
    AddLabel(-1, "Other results for board ", QRect(0, 76, 135, 8), Qt::AlignLeft);
    others_ = AddList(kOtherList, QRect(0, 85, 135, 50));
    others_->setIconSize(QSize(kImageWidth, kImageWidth));
    AddButton(kClearButton, "Clear", QRect(1, 138, 28, 16));
    AddButton(kReplayButton, "Replay", QRect(32, 138, 32, 16));
    AddButton(kInteractiveReplayButton, "Interactive Replay", QRect(67, 138, 64, 16));
    Layout();

    // ShowList blocks these signals, so a selection set from the model never comes back as a user
    // selection.
    connect(ours_, &QTableWidget::itemSelectionChanged, this,
            [this] { emit OurRowSelected(SelectedRow(ours_)); });
    connect(others_, &QTableWidget::itemSelectionChanged, this,
            [this] { emit OtherRowSelected(SelectedRow(others_)); });
    // Buttons are found by the object name made from their id in AddButton.
    connect(findChild<QPushButton*>(QString::number(kReplayButton)), &QPushButton::clicked, this,
            &ResultWidget::ReplayClicked);
    connect(findChild<QPushButton*>(QString::number(kClearButton)), &QPushButton::clicked, this,
            &ResultWidget::ClearClicked);
    connect(findChild<QPushButton*>(QString::number(kInteractiveReplayButton)),
            &QPushButton::clicked, this, &ResultWidget::InteractiveReplayClicked);
    // Shown first: Refresh then hides what the game and the room do not show.
    qtkit::ShowChildren(*this);
    Refresh();
}

QLabel* ResultWidget::AddLabel(int id, const QString& text, const QRect& units,
                               Qt::Alignment alignment) {
    auto* label = new QLabel(text, this);
    if (id >= 0) {
        label->setObjectName(QString::number(id));
    }
    // Texts are always centred vertically, whatever horizontal alignment is asked for.
    label->setAlignment(alignment | Qt::AlignVCenter);
    // Every child is recorded with its dialog-unit rectangle so that Layout can place it.
    places_.emplace_back(label, units);
    return label;
}

QPushButton* ResultWidget::AddButton(int id, const QString& text, const QRect& units) {
    auto* button = new QPushButton(text, this);
    button->setObjectName(QString::number(id));
    places_.emplace_back(button, units);
    return button;
}

QTableWidget* ResultWidget::AddList(int id, const QRect& units) {
    auto* table = new QTableWidget(this);
    table->setObjectName(QString::number(id));
    places_.emplace_back(table, units);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setShowGrid(true);
    table->setWordWrap(false);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->verticalHeader()->hide();
    table->verticalHeader()->setMinimumSectionSize(1);
    // Rows are the font height plus 2 pixels, and the header is the font height plus 4.
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 2);
    // The headings are the list's own, in its font whatever the desktop gives headers.
    table->horizontalHeader()->setFont(table->font());
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalHeader()->setHighlightSections(false);
    table->horizontalHeader()->setMinimumSectionSize(1);
    table->horizontalHeader()->setFixedHeight(table->fontMetrics().height() + 4);
    qtkit::SetFixedGround(*table, kListColour);
    return table;
}

void ResultWidget::Layout() {
    using qtkit::DialogUnits;
    const double across = static_cast<double>(width()) / DialogUnits::X(kTemplateWidth);
    // Height beyond the template is split between the lists in the ratio 58 to 50, e.g. 108 spare
    // pixels give 58 and 50. A widget smaller than the template gets no spare and no shrinking.
    const int spare = std::max(0, height() - DialogUnits::Y(kTemplateHeight));
    const int ours_spare = spare * kOurListHeight / (kOurListHeight + kOtherListHeight);
    const int others_spare = spare - ours_spare;
    for (const auto& [widget, units] : places_) {
        const QRect pixels = DialogUnits::Rect(units.x(), units.y(), units.width(), units.height());
        int top = pixels.top();
        int height = pixels.height();
        // Widgets below our list's top move down by its growth, and the list itself grows. The
        // same rule applies at the other list, so that list is moved by ours_spare and grown by
        // others_spare.
        if (units.y() > kOurListTop) {
            top += ours_spare;
        } else if (widget == ours_) {
            height += ours_spare;
        }
        if (units.y() > kOtherListTop) {
            top += others_spare;
        } else if (widget == others_) {
            height += others_spare;
        }
        // Each edge is scaled and rounded on its own, so neighbours that share an edge stay
        // touching.
        const int left = static_cast<int>(pixels.left() * across + 0.5);
        const int right = static_cast<int>((pixels.left() + pixels.width()) * across + 0.5);
        widget->setGeometry(left, top, right - left, height);
    }
}

void ResultWidget::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    Layout();
    // The columns' widths follow the lists' new width.
    if (ours_ != nullptr && others_ != nullptr) {
        ShowHeadings(ours_, ours_shown_);
        ShowHeadings(others_, others_shown_);
    }
}

void ResultWidget::Refresh() {
    // Does nothing before the panel is built; Build calls Refresh itself.
    if (ours_ == nullptr) {
        return;
    }
    const auto set_text = [this](int id, const std::string& text) {
        findChild<QLabel*>(QString::number(id))->setText(QString::fromStdString(text));
    };
    set_text(kCaption, model_->caption());
    set_text(kTotalsLine, model_->totals_line());
    findChild<QLabel*>(QString::number(kTotalLabel))->setVisible(model_->totals_shown());
    for (int total = 0; total < 4; ++total) {
        auto* label = findChild<QLabel*>(QString::number(kTotals[total]));
        label->setVisible(model_->totals_shown());
        label->setText(QString::fromStdString(model_->totals()[static_cast<size_t>(total)]));
    }
    auto* clear = findChild<QPushButton*>(QString::number(kClearButton));
    clear->setVisible(model_->clear_shown());
    clear->setEnabled(model_->clear_enabled());
    findChild<QPushButton*>(QString::number(kReplayButton))->setEnabled(model_->replay_enabled());
    findChild<QPushButton*>(QString::number(kInteractiveReplayButton))
        ->setEnabled(model_->interactive_enabled());
    ShowList(ours_, model_->ours(), ours_shown_);
    ShowList(others_, model_->others(), others_shown_);
}

void ResultWidget::ShowList(QTableWidget* table, const ResultList& list, ResultList& shown) {
    if (list == shown) {
        return;
    }
    // Blocks selection signals while rows and selection are set, so OurRowSelected and
    // OtherRowSelected report only the user's choices.
    const QSignalBlocker blocker(table);
    if (list.titles != shown.titles || list.widths != shown.widths) {
        ShowHeadings(table, list);
        // Cells of the columns before are not to be compared with the new ones.
        shown.items.clear();
        table->setRowCount(0);
    }
    ShowRows(table, list, shown);
    // The copy kept here is what the next call compares against.
    shown = list;
}

void ResultWidget::ShowHeadings(QTableWidget* table, const ResultList& list) {
    const int columns = static_cast<int>(list.titles.size());
    const std::vector<int> widths =
        ColumnWidths(list, table->width() - 2 * table->frameWidth(), [table](int characters) {
            return table->fontMetrics().horizontalAdvance(QString(characters, QLatin1Char('7')));
        });
    table->setColumnCount(columns);
    for (int column = 0; column < columns; ++column) {
        table->setHorizontalHeaderItem(
            column,
            new QTableWidgetItem(QString::fromStdString(list.titles[static_cast<size_t>(column)])));
        table->setColumnWidth(column, widths[static_cast<size_t>(column)]);
    }
}

void ResultWidget::ShowRows(QTableWidget* table, const ResultList& list, const ResultList& shown) {
    const std::vector<QIcon>& images = RowImages();
    const int columns = static_cast<int>(list.titles.size());
    const int rows = static_cast<int>(list.items.size());
    table->setRowCount(rows);
    for (int row = 0; row < rows; ++row) {
        const ResultItem& item = list.items[static_cast<size_t>(row)];
        const ResultItem* before = row < static_cast<int>(shown.items.size())
                                       ? &shown.items[static_cast<size_t>(row)]
                                       : nullptr;
        for (int column = 0; column < columns; ++column) {
            const std::string& text = item.cells[static_cast<size_t>(column)];
            // An image index outside the loaded strip shows no icon.
            const int image =
                item.image >= 0 && item.image < static_cast<int>(images.size()) ? item.image : -1;
            QTableWidgetItem* cell = table->item(row, column);
            // A cell is fresh when it is new or its row was not shown before; a fresh cell always
            // gets its text, and in column 0 its icon.
            const bool fresh = cell == nullptr || before == nullptr;
            if (cell == nullptr) {
                cell = new QTableWidgetItem();
                table->setItem(row, column, cell);
            }
            if (fresh || before->cells[static_cast<size_t>(column)] != text) {
                cell->setText(QString::fromStdString(text));
            }
            if (column == 0 && (fresh || before->image != item.image)) {
                cell->setIcon(image >= 0 ? images[static_cast<size_t>(image)] : QIcon());
            }
        }
    }
    const int selected = list.Selected();
    // The row is reselected when the model's selection changed or the table's own differs, e.g.
    // after the rows were cleared for new headings.
    if (selected != shown.Selected() || SelectedRow(table) != selected) {
        table->clearSelection();
        if (selected >= 0) {
            table->selectRow(selected);
            // Scrolling lays the list out at once; a row in view is left to the list's own
            // layout.
            if (!ShownWhole(table, selected)) {
                table->scrollToItem(table->item(selected, 0));
            }
        }
    }
}

void ResultWidget::ShowNotice(const QString& text) {
    // The message box waits for the user, and other events, deferred deletion among them, can run
    // meanwhile.
    notifying_ = true;
    qtkit::QtMessageBoxes().Show(this, text.toStdString(), "", qtkit::MessageBoxes::Buttons::Ok);
    notifying_ = false;
    // A deletion asked for during the notice is carried out after the box closes and the flag is
    // reset.
    if (ended_while_notifying_) {
        deleteLater();
    }
}

bool ResultWidget::event(QEvent* event) {
    // Swallowing the event keeps the widget alive until ShowNotice returns and schedules
    // deleteLater itself.
    if (event->type() == QEvent::DeferredDelete && notifying_) {
        ended_while_notifying_ = true;
        return true;
    }
    return QWidget::event(event);
}

}  // namespace tallyview
