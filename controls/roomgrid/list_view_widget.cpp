#include "controls/roomgrid/list_view_widget.h"

#include <vector>

#include <QEvent>
#include <QHeaderView>
#include <QIcon>

#include "platform/qtkit/template_style.h"
#include "sundrykit/bitmap.h"

namespace roomgrid {
namespace {

const QColor kBackground(204, 220, 204);
constexpr int kImageWidth = 11;
constexpr int kImageHeight = 10;

// The images of the strip (bitmap 205), loaded once.
const std::vector<QIcon>& StripImages() {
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
    setSelectionMode(QAbstractItemView::SingleSelection);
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
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + 4);
    const auto& columns = view_.columns();
    const int w = fontMetrics().horizontalAdvance(QLatin1Char('W'));
    for (int column = 0; column < GenericView::kColumnCount; ++column) {
        setHorizontalHeaderItem(
            column, new QTableWidgetItem(QString::fromStdString(columns[column].title)));
        setColumnWidth(column, columns[column].characters * w);
        setColumnHidden(column, columns[column].characters == 0);
    }
    const auto& rows = view_.rows();
    setRowCount(static_cast<int>(rows.size()));
    const std::vector<QIcon>& images = StripImages();
    for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
        for (int column = 0; column < GenericView::kColumnCount; ++column) {
            const GenericView::Cell& cell = rows[row].cells[column];
            auto* item = new QTableWidgetItem(QString::fromStdString(cell.text));
            if (cell.image >= 0 && cell.image < static_cast<int>(images.size())) {
                item->setIcon(images[cell.image]);
            }
            setItem(row, column, item);
        }
    }
}

}  // namespace roomgrid
