/*
 * Shows a GenericView as a QTableWidget and keeps the two in step. The constructor sends header
 * and cell clicks to the view and registers Refresh as the view's change hook, so every Changed()
 * rebuilds the table. Refresh rebuilds the headings, widths and items from the view, carrying the
 * selection and current cell over by table key, which each row stores in its first item. The strip
 * icons are cut from bitmap 205 once and shared.
 */
#include "controls/roomgrid/list_view_widget.h"

#include <set>
#include <vector>

#include <QEvent>
#include <QHeaderView>
#include <QIcon>
#include <QItemSelection>
#include <QSignalBlocker>

#include "platform/qtkit/template_style.h"
#include "sundrykit/bitmap.h"

namespace roomgrid {
namespace {

const QColor kBackground(204, 220, 204);
constexpr int kImageWidth = 11;
constexpr int kImageHeight = 10;
// Where a row keeps its table's key.
constexpr int kKeyRole = Qt::UserRole;

// The images of the strip (bitmap 205), loaded once.
const std::vector<QIcon>& StripImages() {
    // This runs on first call only. Image i is the 11 by 10 piece at x = i × 11, so image 3 starts
    // at x 33.
    static const std::vector<QIcon> images = [] {
        std::vector<QIcon> icons;
        const QPixmap strip = Bitmap(sundrykit::ModuleInstance{"roomgrid"}, 205).Load();
        for (int image = 0; image < GenericView::kStripImages; ++image) {
            icons.emplace_back(strip.copy(image * kImageWidth, 0, kImageWidth, kImageHeight));
        }
        return icons;
    }();
    return images;
}

}  // namespace

ListViewWidget::ListViewWidget(std::shared_ptr<RoomgridModel> model, GenericView& view,
                               QWidget* parent)
    : QTableWidget(parent), model_(std::move(model)), view_(view) {
    setObjectName("1000");
    setColumnCount(GenericView::kColumnCount);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setShowGrid(true);
    setIconSize(QSize(kImageWidth, kImageHeight));
    verticalHeader()->hide();
    horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    horizontalHeader()->setHighlightSections(false);
    qtkit::SetFixedGround(*this, kBackground);
    connect(horizontalHeader(), &QHeaderView::sectionClicked, this,
            [this](int column) { view_.OnColumnClick(column); });
    connect(this, &QTableWidget::cellClicked, this,
            [this](int row, int column) { view_.OnClick(row, column); });
    // From here on every Changed() in the view rebuilds this table, and the call below shows the
    // rows the view already holds.
    view_.SetChanged([this] { Refresh(); });
    Refresh();
}

void ListViewWidget::changeEvent(QEvent* event) {
    QTableWidget::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        // The heading does not follow its list's font by itself.
        horizontalHeader()->setFont(font());
        Refresh();
    }
}

void ListViewWidget::Refresh() {
    // The chosen rows and the current one are their tables': they follow them to their new rows.
    std::set<int32_t> chosen;
    // selectedRows() answers the first-column index of each fully selected row, the item that
    // carries the key.
    for (const QModelIndex& index : selectionModel()->selectedRows()) {
        chosen.insert(index.data(kKeyRole).toInt());
    }
    const QModelIndex current = currentIndex();
    const bool has_current = current.isValid();
    const int32_t current_key = has_current ? current.siblingAtColumn(0).data(kKeyRole).toInt() : 0;
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    const auto& columns = view_.columns();
    // Widths count capital W's: with a W 9 pixels wide, an 8-character seat column is 72 pixels
    // wide.
    const int w = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    for (int column = 0; column < GenericView::kColumnCount; ++column) {
        setHorizontalHeaderItem(
            column, new QTableWidgetItem(QString::fromStdString(columns[column].title)));
        setColumnWidth(column, columns[column].characters * w);
        setColumnHidden(column, columns[column].characters == 0);
    }
    const auto& rows = view_.rows();
    // Selection signals stay blocked while the rows are replaced, so listeners do not see the
    // clearing and reselecting.
    const QSignalBlocker quiet(selectionModel());
    clearSelection();
    setRowCount(static_cast<int>(rows.size()));
    const std::vector<QIcon>& images = StripImages();
    QItemSelection selection;
    QModelIndex new_current;
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < GenericView::kColumnCount; ++column) {
            const GenericView::Cell& cell = rows[row].cells[column];
            auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
            // An image outside the strip, including -1, leaves the item without an icon.
            if (cell.image >= 0 && cell.image < static_cast<int>(images.size())) {
                item->setIcon(images[cell.image]);
            }
            if (column == 0) {
                // The row's table, read from its first cell.
                item->setData(kKeyRole, rows[row].key);
            }
            setItem(row, column, item);
        }
        if (chosen.count(rows[row].key) != 0) {
            selection.select(model()->index(row, 0),
                             model()->index(row, GenericView::kColumnCount - 1));
        }
        if (has_current && current_key == rows[row].key) {
            new_current = model()->index(row, current.column());
        }
    }
    // NoUpdate moves the current cell without touching the selection; if the current table is
    // gone, the index is invalid and nothing is current.
    selectionModel()->setCurrentIndex(new_current, QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::Select);
    // The list's own repaint waits on the signals held back, which would also scroll.
    viewport()->update();
}

}  // namespace roomgrid
