/*
 * Shows the bidding history model in a QTableWidget placed below a band of player names that the
 * widget paints itself. Refresh compares the model with what was last shown (cells_, headings_,
 * names_, ground_) and touches only what changed, while CallDelegate paints every cell straight
 * from the model. An event filter on the grid's viewport turns pointer moves, leaves and presses
 * into PointerMoved and Clicked on the model, and it emits Hovered or ExplanationRequested with
 * the call number; tooltip events show the model's hover tip. ShowPopup shows a tip in a
 * tooltip-style label for some seconds, after which EndPopup hides it and tells the model the
 * popup is over.
 */
#include "controls/auctrail/bidding_history_widget.h"

#include <QApplication>
#include <QFontMetrics>
#include <QHeaderView>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QTextDocument>
#include <QTimer>
#include <QToolTip>

#include "platform/qtkit/template_style.h"
#include "sundrykit/bitmap.h"
#include "sundrykit/ql_font.h"

namespace auctrail {

namespace {

const sundrykit::ModuleInstance kModule{QStringLiteral("auctrail")};
constexpr int kSuitPictures = 201;
// Each suit fills a 20-pixel slice of the strip, and picture n starts at x = (n - 1) * 20, so
// hearts, picture 3, starts at 40.
constexpr int kSuitWidth = 20;
constexpr int kSuitPictureCount = 4;
// Where a call is drawn in its cell: its text from the left edge, its suit picture and the
// alert after a picture from the right edge.
constexpr int kTextLeft = 5;
// In a cell whose right edge is x = 99, a suit picture starts at 68 and its alert at 84.
constexpr int kSuitRight = 32;
constexpr int kAlertRight = 16;
const char* const kAlertText = " !";
const QColor kBandColor(136, 167, 136);
const QColor kNameColor(236, 240, 204);

QColor ToColor(Rgb rgb) {
    return QColor(rgb.red, rgb.green, rgb.blue);
}

// Draws each call from 5 pixels into its cell with its blanks ("1 " and the clubs picture,
// "2 NT", "Pass"): a suit picture 32 pixels before the cell's right edge with an alert's " !"
// 16 pixels before it, any other alerted call with " !" after its text. The "?" of the next call
// is drawn as a text.
class CallDelegate : public QStyledItemDelegate {
  public:
    CallDelegate(const BiddingHistoryModel& model, QObject* parent)
        : QStyledItemDelegate(parent),
          model_(model),
          suits_(kModule, kSuitPictures),
          font_(QLfont(22, 200, QStringLiteral("Arial"), 7).GetFont()) {}

    // The base class never paints, so the item text that ShowCell sets is not drawn as such: a
    // call is drawn from its entry, and a cell without one (the "?") is drawn from its text.
    void paint(QPainter* painter, const QStyleOptionViewItem& option,
               const QModelIndex& index) const override {
        const Cell cell{index.row(), index.column()};
        const CallEntry* entry = model_.EntryToDraw(cell);
        const std::string& marker = model_.CellText(cell);
        if (entry == nullptr && marker.empty()) {
            return;
        }
        painter->save();
        painter->setFont(font_);
        painter->setPen(Qt::black);
        const QRect area = option.rect;
        const bool suit = entry && entry->picture >= 1 && entry->picture <= kSuitPictureCount;
        QString text = QString::fromStdString(entry ? entry->text : marker);
        // A suit call puts its " !" after the picture instead; an alerted "2 NT" reads "2 NT !".
        if (entry && entry->alert && !suit) {
            text += QLatin1String(kAlertText);
        }
        DrawAt(*painter, area, area.left() + kTextLeft, text);
        if (suit) {
            const QPixmap suits = suits_.Load();
            // Copies the picture's slice at the strip's full height to the top of the cell.
            painter->drawPixmap(area.right() + 1 - kSuitRight, area.top(), suits,
                                (entry->picture - 1) * kSuitWidth, 0, kSuitWidth, suits.height());
            if (entry->alert) {
                DrawAt(*painter, area, area.right() + 1 - kAlertRight, QLatin1String(kAlertText));
            }
        }
        painter->restore();
    }

  private:
    static void DrawAt(QPainter& painter, const QRect& area, int left, const QString& text) {
        painter.drawText(QRect(left, area.top(), area.right() + 1 - left, area.height()),
                         Qt::AlignLeft | Qt::AlignTop | Qt::TextSingleLine, text);
    }

    // Read at paint time, so cells follow the model even when an item's text is unchanged.
    const BiddingHistoryModel& model_;
    // Decoded when a suit is first drawn.
    mutable Bitmap suits_;
    QFont font_;
};

}  // namespace

BiddingHistoryWidget::BiddingHistoryWidget(std::shared_ptr<BiddingHistoryModel> model,
                                           QWidget* parent)
    : QWidget(parent), model_(std::move(model)) {
    grid_ = new QTableWidget(this);
    grid_->setObjectName(QStringLiteral("105"));
    grid_->setItemDelegate(new CallDelegate(*model_, grid_));
    // The grid only displays: presses reach the model through eventFilter, not through selection
    // or editing.
    grid_->setSelectionMode(QAbstractItemView::NoSelection);
    grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // PlaceGrid sizes the columns to fill the viewport's width.
    grid_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    grid_->setFrameShape(QFrame::Panel);
    grid_->verticalHeader()->hide();
    grid_->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->verticalHeader()->setDefaultSectionSize(kRowHeight);
    grid_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    grid_->setShowGrid(false);
    // Without mouse tracking the viewport gets MouseMove only while a button is held, and Hovered
    // would not follow the pointer.
    grid_->viewport()->setMouseTracking(true);
    grid_->viewport()->installEventFilter(this);
    // The viewport filter sees pointer and tooltip events in viewport coordinates, as indexAt
    // needs; the grid filter sees focus.
    grid_->installEventFilter(this);

    // A top-level tooltip window, so ShowPopup places it in global coordinates.
    popup_ = new QLabel(this, Qt::ToolTip);
    popup_->setObjectName(QStringLiteral("popup"));
    popup_->setPalette(QToolTip::palette());
    popup_->setMargin(2);
    // Explanations are other players' texts: never taken as markup.
    popup_->setTextFormat(Qt::PlainText);
    popup_timer_ = new QTimer(this);
    popup_timer_->setSingleShot(true);
    connect(popup_timer_, &QTimer::timeout, this, &BiddingHistoryWidget::EndPopup);

    PlaceGrid();
    Refresh();
}

void BiddingHistoryWidget::Refresh() {
    const bool columns = model_->columns_inserted();
    const int column_count = columns ? BiddingHistoryModel::kColumns : 0;
    bool changed = false;
    // The grid has no columns until the model's SetMoneyPlay has inserted them.
    if (grid_->columnCount() != column_count) {
        grid_->setColumnCount(column_count);
        // The grid's cells and headings went or came with their columns.
        cells_.clear();
        headings_ = {};
        changed = true;
    }
    if (grid_->showGrid() != columns) {
        grid_->setShowGrid(columns);
    }
    for (int column = 0; column < column_count; ++column) {
        const std::string& heading = model_->headings()[column];
        if (headings_[column] == heading) {
            continue;
        }
        const QString text = QString::fromStdString(heading);
        if (QTableWidgetItem* item = grid_->horizontalHeaderItem(column)) {
            item->setText(text);
        } else {
            grid_->setHorizontalHeaderItem(column, new QTableWidgetItem(text));
        }
        headings_[column] = heading;
    }
    if (grid_->rowCount() != model_->RowCount()) {
        grid_->setRowCount(model_->RowCount());
        changed = true;
    }
    // Shrinking drops the cache of rows that went.
    cells_.resize(static_cast<size_t>(model_->RowCount()));
    for (int row = 0; row < model_->RowCount(); ++row) {
        for (int column = 0; column < column_count; ++column) {
            // ShowCell comes first so that it runs for every cell even once changed is true.
            changed = ShowCell(Cell{row, column}) || changed;
        }
    }
    // Names are painted by paintEvent above the grid, not held by it, so a change only asks for a
    // repaint.
    if (names_ != model_->names()) {
        names_ = model_->names();
        changed = true;
    }
    if (const QColor ground = ToColor(model_->color()); ground != ground_) {
        qtkit::SetFixedGround(*grid_, ground);
        // The seat row over the columns is the grid's header, in the desktop's colours as any
        // header.
        QHeaderView* header = grid_->horizontalHeader();
        QPalette desktop = QApplication::palette(header);
        // Its own, every role: the grid's fixed ground passes on none of its roles.
        desktop.setResolveMask(~QPalette::ResolveMask{0});
        header->setPalette(desktop);
        ground_ = ground;
        changed = true;
    }
    // PlaceGrid runs first so the layout is brought up to date on every Refresh. The whole
    // viewport is repainted because the delegate draws from the model, and the widget itself is
    // repainted for the names band.
    if (PlaceGrid() || changed) {
        grid_->viewport()->update();
        update();
    }
}

bool BiddingHistoryWidget::ShowCell(Cell cell) {
    ShownCell& shown = cells_[static_cast<size_t>(cell.row)][static_cast<size_t>(cell.column)];
    const std::string& text = model_->CellText(cell);
    const CallEntry* entry = model_->EntryToDraw(cell);
    // A copy, not a pointer into the model's map, since Undo can erase the entry while the cache
    // still has to compare with what was shown.
    const std::optional<CallEntry> drawn =
        entry != nullptr ? std::optional<CallEntry>(*entry) : std::nullopt;
    if (shown.text == text && shown.entry == drawn) {
        return false;
    }
    if (shown.text != text) {
        const QString item_text = QString::fromStdString(text);
        if (QTableWidgetItem* item = grid_->item(cell.row, cell.column)) {
            item->setText(item_text);
        } else {
            grid_->setItem(cell.row, cell.column, new QTableWidgetItem(item_text));
        }
        shown.text = text;
    }
    shown.entry = drawn;
    return true;
}

void BiddingHistoryWidget::ShowPopup(const Tip& tip, int seconds) {
    // Otherwise an earlier popup's timer would end this one early.
    popup_timer_->stop();
    QRect cell = TipRect(tip.cell);
    if (tip.cell.column == 0) {
        cell.setRight(cell.right() / 4);
    }
    popup_->setText(QString::fromStdString(tip.text));
    popup_->adjustSize();
    // One pixel right of and below the cell's lower-left corner, mapped to the screen since the
    // label is a top-level window.
    popup_->move(grid_->viewport()->mapToGlobal(QPoint(cell.left() + 1, cell.bottom() + 1)));
    // An empty explanation shows nothing, yet the timer still runs, so that cell gets no hover
    // tips until EndPopup.
    popup_->setVisible(!tip.text.empty());
    // Negative seconds count as 0: 5 gives 5000 ms, and -2 ends the popup as soon as the event
    // loop runs the timer.
    popup_timer_->start(std::max(0, seconds) * 1000);
}

QRect BiddingHistoryWidget::TipRect(Cell cell) const {
    const QModelIndex index = grid_->model()->index(cell.row, cell.column);
    if (cell.column != 0) {
        return grid_->visualRect(index);
    }
    // A first column's area stretches to the viewport's right edge: with a viewport 200 pixels
    // wide and the cell at x 0, the area is 200 wide.
    const QRect first = grid_->visualRect(index);
    return QRect(first.left(), first.top(), grid_->viewport()->width() - first.left(),
                 first.height());
}

bool BiddingHistoryWidget::eventFilter(QObject* watched, QEvent* event) {
    if (watched == grid_ && event->type() == QEvent::FocusIn) {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            // Focus entering the grid posts an F12 key press to every top-level window with that
            // name; returning false lets the grid take the focus as usual.
            if (window->objectName() == QLatin1String(kFrameName)) {
                QApplication::postEvent(
                    window, new QKeyEvent(QEvent::KeyPress, Qt::Key_F12, Qt::NoModifier));
            }
        }
        return false;
    }
    if (watched != grid_->viewport()) {
        return false;
    }
    switch (event->type()) {
        case QEvent::MouseMove:
            if (const auto call = model_->PointerMoved(
                    CellAt(static_cast<QMouseEvent*>(event)->position().toPoint()))) {
                emit Hovered(static_cast<short>(*call));
            }
            return false;
        case QEvent::Leave:
            // Forgets the hovered cell, so coming back to the same call reports it again.
            model_->PointerMoved(std::nullopt);
            return false;
        case QEvent::MouseButtonPress:
            if (const auto cell = CellAt(static_cast<QMouseEvent*>(event)->position().toPoint())) {
                if (const auto call = model_->Clicked(*cell)) {
                    emit ExplanationRequested(static_cast<short>(*call));
                }
            }
            return false;
        case QEvent::ToolTip: {
            const auto* help = static_cast<QHelpEvent*>(event);
            ShowHoverTip(help->pos(), help->globalPos());
            // Consumed, so the view does not handle the tooltip event itself.
            return true;
        }
        default:
            return false;
    }
}

void BiddingHistoryWidget::paintEvent(QPaintEvent*) {
    // With no columns inserted there is no band, and no names are shown.
    if (!model_->columns_inserted()) {
        return;
    }
    QPainter painter(this);
    painter.setFont(grid_->font());
    const QHeaderView* header = grid_->horizontalHeader();
    const int left = grid_->x() + header->x();
    for (int column = 0; column < BiddingHistoryModel::kColumns; ++column) {
        const bool last = column == BiddingHistoryModel::kColumns - 1;
        const QRect band(left + header->sectionViewportPosition(column), 0,
                         header->sectionSize(column) + (last ? 2 : -1), kNamesBand);
        painter.fillRect(band, kBandColor);
        const QString name = QString::fromStdString(model_->names()[column]);
        if (!name.isEmpty()) {
            painter.setPen(kNameColor);
            const QRect text = band.adjusted(1, 0, 0, 0);
            painter.drawText(text, Qt::AlignCenter,
                             painter.fontMetrics().elidedText(name, Qt::ElideRight, text.width()));
        }
    }
}

void BiddingHistoryWidget::resizeEvent(QResizeEvent*) {
    PlaceGrid();
}

std::optional<Cell> BiddingHistoryWidget::CellAt(const QPoint& position) const {
    const QModelIndex index = grid_->indexAt(position);
    if (!index.isValid()) {
        return std::nullopt;
    }
    return Cell{index.row(), index.column()};
}

bool BiddingHistoryWidget::PlaceGrid() {
    // The grid sits under the names band; a widget shorter than kNamesBand gives the grid a height
    // of 0.
    const QRect area(0, kNamesBand, width(), std::max(0, height() - kNamesBand));
    if (grid_->geometry() != area) {
        grid_->setGeometry(area);
    }
    bool moved = false;
    // Columns are sized only when all four exist, from the viewport's width, which excludes the
    // frame.
    if (grid_->columnCount() == BiddingHistoryModel::kColumns) {
        const auto widths = BiddingHistoryModel::ColumnWidths(grid_->viewport()->width());
        for (int column = 0; column < BiddingHistoryModel::kColumns; ++column) {
            if (grid_->columnWidth(column) != widths[column]) {
                grid_->setColumnWidth(column, widths[column]);
                moved = true;
            }
        }
    }
    // Reports only column width changes, which Refresh then repaints.
    return moved;
}

void BiddingHistoryWidget::ShowHoverTip(const QPoint& position, const QPoint& global_position) {
    const Tip& tip = model_->hover_tip();
    const QRect area = TipRect(tip.cell);
    // The model's tip may belong to a cell the pointer has left, since PointerMoved keeps it on
    // cells without an explanation, so it is shown only inside its own cell's area.
    if (tip.text.empty() || !area.contains(position)) {
        QToolTip::hideText();
        return;
    }
    // Converted from plain text so an explanation is never read as markup; passing the area makes
    // Qt hide the tip when the pointer leaves it.
    QToolTip::showText(global_position, Qt::convertFromPlainText(QString::fromStdString(tip.text)),
                       grid_->viewport(), area);
}

void BiddingHistoryWidget::EndPopup() {
    popup_->hide();
    // Lets hover tips return for the popped-up cell.
    model_->PopupEnded();
}

}  // namespace auctrail
