/*
 * Draws the lobby list's window. It is a fixed-size surface laid out in dialog units. The table
 * list's window is placed on the left by the control. The player tree is on the right and the
 * Close button sits under it. The player tree stays empty and has no columns until SetUpPlayers.
 * Refresh then adds tree items for any PlayerList rows not yet shown. The images and the Close
 * pictures are loaded once, on first use, and shared by every window.
 */
#include "controls/hallview/lobby_widget.h"

#include <vector>

#include <QBitmap>
#include <QHeaderView>
#include <QPainter>
#include <QTreeWidget>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/owner_draw_button.h"
#include "platform/qtkit/template_style.h"
#include "sundrykit/bitmap.h"
#include "sundrykit/ql_font.h"

namespace hallview {
namespace {

const QColor kRoomGreen(120, 152, 120);
const QColor kListGreen(204, 220, 204);
const sundrykit::ModuleInstance kModule{"hallview"};
constexpr int kCloseButton = 203;
constexpr int kImageSize = 16;

// The fifteen player images of bitmap 209, magenta left out.
const std::vector<QIcon>& PlayerImages() {
    // The strip is cut into 16-pixel squares from the left; when the picture cannot be loaded its
    // width is 0 and no image is made, so every later Image call gives the blank.
    static const std::vector<QIcon> images = [] {
        std::vector<QIcon> icons;
        QPixmap strip = Bitmap(kModule, 209).Load();
        if (!strip.isNull()) {
            // Magenta pixels become transparent before the strip is cut, so each piece keeps the
            // mask.
            strip.setMask(strip.createMaskFromColor(QColor(255, 0, 255)));
        }
        for (int image = 0; image * kImageSize < strip.width(); ++image) {
            icons.emplace_back(strip.copy(image * kImageSize, 0, kImageSize, kImageSize));
        }
        return icons;
    }();
    return images;
}

// The image of the strip, or a blank one, so that names line up beside the images.
QIcon Image(int index) {
    const std::vector<QIcon>& images = PlayerImages();
    if (index >= 0 && index < static_cast<int>(images.size())) {
        return images[index];
    }
    QPixmap blank(kImageSize, kImageSize);
    blank.fill(Qt::transparent);
    return QIcon(blank);
}

// The Close button's pictures, normal and pressed.
Bitmap& ClosePicture(bool pressed) {
    // Static, so the pictures are loaded once for every window and the button draws from the same
    // pixmaps each time.
    static Bitmap normal(kModule, 210);
    static Bitmap down(kModule, 207);
    return pressed ? down : normal;
}

}  // namespace

LobbyWidget::LobbyWidget(std::shared_ptr<const PlayerList> players, QWidget* parent)
    : QWidget(parent), players_(std::move(players)), list_(new QTreeWidget(this)) {
    using qtkit::DialogUnits;
    setFont(TemplateFont().GetFont());
    setFixedSize(DialogUnits::Size(501, 280));
    // The name "212" is how other code finds this tree.
    list_->setObjectName("212");
    list_->setGeometry(DialogUnits::Rect(321, 0, 176, 262));
    list_->setRootIsDecorated(false);
    list_->setIndentation(0);
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    // Without its columns the list shows no player.
    list_->setColumnCount(0);
    list_->header()->hide();

    // The button draws itself with the pressed or normal picture according to `down`; the id
    // argument is not needed because the button is the only one.
    auto* close = new qtkit::OwnerDrawButton(
        kCloseButton, "Close",
        [](QPainter& painter, int, bool down) { ClosePicture(down).DrawThroughDC(painter); }, this);
    close->setObjectName(QString::number(kCloseButton));
    int width = 0;
    int height = 0;
    // The button takes the picture's own size in pixels, while only its top-left corner is given
    // in dialog units.
    ClosePicture(false).GetSize(width, height);
    close->setGeometry(QRect(DialogUnits::Point(397, 264), QSize(width, height)));
    connect(close, &QAbstractButton::clicked, this, &LobbyWidget::CloseClicked);
}

QRect LobbyWidget::TablesPlace() {
    return qtkit::DialogUnits::Rect(0, 1, 318, 279);
}

void LobbyWidget::SetUpPlayers() {
    list_->setColumnCount(3);
    list_->setHeaderLabels({"", "Player", "Country"});
    list_->header()->show();
    list_->header()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    list_->header()->setStretchLastSection(false);
    list_->setColumnWidth(0, 18);
    list_->setColumnWidth(1, 90);
    list_->setColumnWidth(2, 90);
    list_->setIconSize(QSize(kImageSize, kImageSize));
    list_->setAllColumnsShowFocus(true);
    qtkit::SetFixedGround(*list_, kListGreen);
    // The emitted row is the item's index among the top-level items, which equals the PlayerList
    // row index because Refresh appends items in row order.
    connect(list_, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item, int) { emit Picked(list_->indexOfTopLevelItem(item)); });
    players_set_up_ = true;
    // Shows at once every player added before the window was set up.
    Refresh();
}

void LobbyWidget::Refresh() {
    // Before set-up the tree has no columns, so rows are not added and wait for SetUpPlayers.
    if (!players_set_up_) {
        return;
    }
    const auto& rows = players_->rows();
    // Starts at the number of items already shown and adds only newer rows; for example, with 3
    // items shown and 5 rows held, rows 3 and 4 are added. This works because PlayerList only ever
    // appends.
    for (int row = list_->topLevelItemCount(); row < static_cast<int>(rows.size()); ++row) {
        auto* item = new QTreeWidgetItem({"", QString::fromStdString(rows[row].name),
                                          QString::fromStdString(rows[row].country)});
        // The role icon goes in the first column only when there is a role, while the seat-mode
        // icon always goes beside the name, blank when there is none.
        if (rows[row].role != PlayerList::kNoImage) {
            item->setIcon(0, Image(rows[row].role));
        }
        item->setIcon(1, Image(rows[row].seat_mode));
        for (int column = 0; column < 3; ++column) {
            // Each cell gets the list green, in addition to the green background of the tree
            // itself.
            item->setBackground(column, kListGreen);
        }
        list_->addTopLevelItem(item);
    }
}

void LobbyWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), kRoomGreen);
}

}  // namespace hallview
