/*
 * Draws the replay window from a shared read-only ReplayModel. The constructor builds the child
 * controls: a play table, a hidden read-only commentary box, four mark labels, a pass-arrow label
 * and a picture close button. paintEvent draws the background bitmap, the panel fills, the seat
 * letters, the names, and a lower panel chosen by the game kind. Refresh is the entry point after
 * model changes: it sets up the play table's columns once the model reports the list ready, syncs
 * the cells, updates the child pictures through ShowPictures, and schedules a repaint. The close
 * button only emits CloseClicked.
 */
#include "controls/tallyview/replay_widget.h"

#include <string>
#include <vector>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/owner_draw_button.h"
#include "platform/qtkit/template_style.h"
#include "sundrykit/bitmap.h"
#include "sundrykit/ql_font.h"

namespace tallyview {
namespace {

const sundrykit::ModuleInstance kModule{"tallyview"};
// The same RGB values ReplayX gives the hosted history as its colour.
const QColor kPlayListColour(200, 216, 200);
const QColor kPanelColour(120, 152, 120);
const QColor kPanelText(200, 248, 184);
constexpr int kBackground = 204;
// Mark statics by slot (top, bottom, left, right), and their places in dialog units.
constexpr int kMarkIds[4] = {226, 227, 225, 224};
// Dialog-unit origins, turned into pixels with DialogUnits in the constructor; the mark size below
// is in dialog units too.
constexpr QPoint kMarkPlaces[4] = {{357, 26}, {29, 224}, {29, 26}, {357, 224}};
constexpr QSize kMarkSize(15, 13);
// Picture for each mark value 0 to 2; ShowPictures hides a slot's mark for any other value.
constexpr int kMarkPictures[3] = {223, 225, 224};
// Each seat's letter by slot, in a corner of the table picture. The names stand beside the
// letters: the bottom and left ones after them, the top and right ones before them.
const QRect kLetterPlaces[4] = {
    QRect(QPoint(553, 10), QPoint(591, 35)), QRect(QPoint(0, 384), QPoint(32, 420)),
    QRect(QPoint(10, 10), QPoint(32, 35)), QRect(QPoint(553, 384), QPoint(591, 420))};
// Pixels between a letter's box and its name; kNameWidening is how far a bottom or left name box
// runs past the shifted letter box.
constexpr int kNameShift = 40;
constexpr int kNameWidening = 200;
// Panel boxes in widget pixels, drawn straight by the painter with no dialog-unit conversion.
const QRect kLowerPanel(QPoint(0, 421), QPoint(589, 519));
const QRect kResultPlace(QPoint(590, 470), QPoint(789, 510));
const char* const kSeatLetters[4] = {"N", "E", "S", "W"};

// Each bitmap is a function-local static, so it is loaded on first use and then shared by every
// widget and every paint of the close button.
Bitmap& ClosePicture(bool pressed) {
    static Bitmap normal(kModule, 208);
    static Bitmap down(kModule, 209);
    return pressed ? down : normal;
}

// Panel lines end in a carriage return, which breaks the line.
QString PanelText(const std::string& text) {
    // For example "3S\r-1" becomes two lines, 3S over -1.
    return QString::fromStdString(text).replace('\r', '\n');
}

// Where a slot's name is written, and how it is aligned there.
QRect NamePlace(int slot, Qt::Alignment& alignment) {
    QRect place = kLetterPlaces[slot];
    // Traced: the bottom box (0,384)-(32,420) moves to (40,384)-(72,420) and widens to a right
    // edge of 272. The left box first loses 10 px on the left, becoming (0,10)-(32,35), then
    // becomes (40,10)-(272,35). Top and right boxes move 40 px left and stretch to x = 0, so
    // right-aligned text ends just before the letter.
    if (slot == ReplayModel::kBottom || slot == ReplayModel::kLeft) {
        if (slot == ReplayModel::kLeft) {
            place.setLeft(place.left() - 10);
        }
        alignment = Qt::AlignLeft;
        return place.translated(kNameShift, 0).adjusted(0, 0, kNameWidening, 0);
    }
    alignment = Qt::AlignRight;
    place.translate(-kNameShift, 0);
    place.setLeft(0);
    return place;
}

// Takes exclusive right and bottom edges, while QRect stores inclusive ones: Ltrb(5, 425, 115,
// 520) spans x 5 to 114 and y 425 to 519, which is 110 by 95 pixels.
QRect Ltrb(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// One block of the lower panel: its text, where it is written and how it is aligned there.
struct PanelBlock {
    QRect place;
    // Qt alignment flags; DrawPanel adds Qt::TextDontClip to them.
    int flags;
    std::string text;
};

// Draws the blocks of a panel. A line the substitute of Tahoma makes wider than its block runs
// on past it rather than losing its end.
void DrawPanel(QPainter& painter, const std::vector<PanelBlock>& blocks) {
    for (const PanelBlock& block : blocks) {
        // Blocks are drawn in vector order with the painter's current font and pen, which the
        // caller sets.
        painter.drawText(block.place, block.flags | Qt::TextDontClip, PanelText(block.text));
    }
}

}  // namespace

ReplayWidget::ReplayWidget(std::shared_ptr<const ReplayModel> model, QWidget* parent)
    : QWidget(parent),
      model_(std::move(model)),
      letter_font_(TextFont(20, 700).GetFont()),
      name_font_(TextFont(15, 700).GetFont()),
      panel_font_(TextFont(15, 400).GetFont()) {
    using qtkit::DialogUnits;
    // The template font is only the default; the three fonts above are set explicitly where each
    // is used.
    setFont(TemplateFont().GetFont());
    // Fixed size in dialog units, matching the dialog-unit places of the children and of the
    // hosted controls.
    setFixedSize(DialogUnits::Size(519, 313));

    plays_ = new QTableWidget(this);
    // Each child is named by its control id in decimal, so it can be looked up by that id.
    plays_->setObjectName(QString::number(kPlayList));
    plays_->setGeometry(DialogUnits::Rect(393, 110, 126, 142));
    plays_->setFont(panel_font_);
    plays_->verticalHeader()->hide();
    plays_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plays_->setFocusPolicy(Qt::NoFocus);
    plays_->setSelectionMode(QAbstractItemView::NoSelection);
    plays_->setShowGrid(true);
    plays_->setWordWrap(false);
    plays_->setTextElideMode(Qt::ElideNone);
    plays_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Always on, because SetUpPlayList subtracts the scroll bar's width from the list width, which
    // is only right while the bar is shown.
    plays_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plays_->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px; }"));
    // The headings are the list's own: in its font, from the left.
    plays_->horizontalHeader()->setFont(panel_font_);
    plays_->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    // Lets the fixed column widths from SetUpPlayList go below the header's default minimum.
    plays_->horizontalHeader()->setMinimumSectionSize(1);
    // Row height is the font's line height plus 2 pixels.
    plays_->verticalHeader()->setDefaultSectionSize(QFontMetrics(plays_->font()).height() + 2);
    qtkit::SetFixedGround(*plays_, kPlayListColour);

    commentary_ = new QPlainTextEdit(this);
    commentary_->setObjectName(QString::number(kCommentary));
    commentary_->setGeometry(DialogUnits::Rect(2, 263, 389, 44));
    commentary_->setReadOnly(true);
    commentary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    commentary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    qtkit::SetFixedGround(*commentary_, Qt::white);
    // Hidden until ShowPictures finds commentary to show outside spades and hearts.
    commentary_->hide();

    for (int slot = 0; slot < 4; ++slot) {
        marks_[slot] = new QLabel(this);
        marks_[slot]->setObjectName(QString::number(kMarkIds[slot]));
        marks_[slot]->setGeometry(
            QRect(DialogUnits::Point(kMarkPlaces[slot].x(), kMarkPlaces[slot].y()),
                  DialogUnits::Size(kMarkSize.width(), kMarkSize.height())));
        marks_[slot]->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Marks start hidden, which agrees with shown_marks_ starting at 0, the no-picture id.
        marks_[slot]->hide();
    }
    arrow_ = new QLabel(this);
    arrow_->setObjectName(QString::number(kPassArrow));
    // Placed in dialog units but sized 43 by 43 pixels.
    arrow_->setGeometry(QRect(DialogUnits::Point(180, 156), QSize(43, 43)));
    arrow_->hide();

    auto* close = new qtkit::OwnerDrawButton(
        kReplayClose, "Close",
        [](QPainter& painter, int, bool down) { ClosePicture(down).DrawThroughDC(painter); }, this);
    close->setObjectName(QString::number(kReplayClose));
    int width = 0;
    int height = 0;
    // The button takes the normal picture's size in pixels.
    ClosePicture(false).GetSize(width, height);
    close->setGeometry(QRect(DialogUnits::Point(444, 265), QSize(width, height)));
    // Forwarded as the widget's own signal; the widget does not close itself.
    connect(close, &QAbstractButton::clicked, this, &ReplayWidget::CloseClicked);
}

void ReplayWidget::SetUpPlayList() {
    const bool money = model_->money();
    plays_->setColumnCount(5);
    const QStringList seats =
        money ? QStringList{" ", " ", " ", " "} : QStringList{"North", "East", "South", "West"};
    plays_->setHorizontalHeaderLabels(QStringList{"#"} + seats);
    plays_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    // The number column fits the text "13" plus 7 pixels.
    const int first = QFontMetrics(plays_->font()).horizontalAdvance("13") + 7;
    plays_->setColumnWidth(0, first);
    // Width inside the frame and the vertical scroll bar. For example, a 200-pixel list with a
    // 1-pixel frame, a 17-pixel bar and a 22-pixel first column leaves (181 - 22) / 4 = 39 pixels
    // per seat column, with 3 pixels left unused.
    const int client = plays_->width() - 2 * plays_->frameWidth() -
                       plays_->verticalScrollBar()->sizeHint().width();
    const int rest = (client - first) / 4;
    for (int column = 1; column <= 4; ++column) {
        plays_->setColumnWidth(column, rest);
    }
    // Marks the set-up as done, so Refresh runs it only once, the first time the model reports the
    // list ready.
    play_list_set_up_ = true;
}

void ReplayWidget::Refresh() {
    if (model_->play_list_ready() && !play_list_set_up_) {
        SetUpPlayList();
    }
    if (play_list_set_up_) {
        const auto& rows = model_->play_rows();
        // Changing the row count keeps the items of the rows that remain, so cells are reused
        // across refreshes.
        plays_->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int column = 0; column < 5; ++column) {
                // Each row must hold at least five strings: the number and one per seat column.
                const QString text = QString::fromStdString(rows[row][column]);
                QTableWidgetItem* item = plays_->item(row, column);
                if (item == nullptr) {
                    auto* cell = new QTableWidgetItem(text);
                    cell->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);
                    plays_->setItem(row, column, cell);
                } else if (item->text() != text) {
                    item->setText(text);
                }
            }
        }
    }
    // Child pictures are set before update() schedules the paint.
    ShowPictures();
    update();
}

// The marks, the pass arrow and the commentary are windows of their own: they are set here, when
// the data changes, since setting them while painting would ask for another paint.
void ReplayWidget::ShowPictures() {
    for (int slot = 0; slot < 4; ++slot) {
        // Slots are screen places; DirectionAt maps a slot to the seat shown there, and that
        // seat's mark picks the picture.
        const int mark = model_->mark(model_->DirectionAt(slot));
        ShowPicture(*marks_[slot], shown_marks_[slot],
                    mark >= 0 && mark <= 2 ? kMarkPictures[mark] : 0);
    }
    // Hearts shows the pass arrow; otherwise, outside spades, a non-empty commentary fills and
    // shows the text box.
    if (model_->hearts()) {
        ShowPicture(*arrow_, shown_arrow_, model_->PassArrow());
    } else if (!model_->spades() && !model_->commentary().empty()) {
        const QString text = QString::fromStdString(model_->commentary());
        // Setting the same text again would reset the box and its scroll position.
        if (commentary_->toPlainText() != text) {
            commentary_->setPlainText(text);
        }
        commentary_->show();
    }
}

void ReplayWidget::ShowPicture(QLabel& label, int& shown, int picture) {
    // shown caches the picture id, so a repeated call with the same id leaves the label alone; 0
    // means hidden.
    if (picture == shown) {
        return;
    }
    shown = picture;
    if (picture == 0) {
        label.hide();
        return;
    }
    // The bitmap is loaded from the module each time the picture changes.
    label.setPixmap(Bitmap(kModule, picture).Load());
    label.show();
}

void ReplayWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // Background bitmap first, at the origin; everything after it paints over it.
    Bitmap(kModule, kBackground).Draw(painter, 0, 0);
    const QRect list = plays_->geometry();
    // A 200-pixel-high strip under the play list; QRect::bottom() is inclusive, so +2 leaves one
    // pixel row between them.
    painter.fillRect(QRect(list.left(), list.bottom() + 2, list.width(), 200), kPanelColour);
    painter.fillRect(kLowerPanel, kPanelColour);
    // Seat letters are drawn only outside money play, or in a tournament.
    if (!model_->money() || model_->tournament()) {
        painter.setFont(letter_font_);
        painter.setPen(Qt::black);
        for (int slot = 0; slot < 4; ++slot) {
            // DirectionAt must give 0 to 3 here, since it indexes kSeatLetters.
            painter.drawText(kLetterPlaces[slot], Qt::AlignCenter | Qt::TextSingleLine,
                             kSeatLetters[model_->DirectionAt(slot)]);
        }
    }
    PaintNames(painter);
    PaintLowerPanel(painter);
}

void ReplayWidget::PaintNames(QPainter& painter) {
    painter.setFont(name_font_);
    painter.setPen(Qt::black);
    for (int slot = 0; slot < 4; ++slot) {
        Qt::Alignment alignment;
        // NamePlace gives both the box and the side to align to; the names share the rows of the
        // letter boxes.
        const QRect place = NamePlace(slot, alignment);
        painter.drawText(place, alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                         QString::fromStdString(model_->name(model_->DirectionAt(slot))));
    }
}

void ReplayWidget::PaintLowerPanel(QPainter& painter) {
    painter.setFont(panel_font_);
    painter.setPen(kPanelText);
    // Spades fills five blocks, hearts one, and any other game one centred result block.
    if (model_->spades()) {
        const ReplayModel::SpadesPanel panel = model_->Spades();
        DrawPanel(painter, {{Ltrb(5, 425, 115, 520), Qt::AlignLeft, panel.bids},
                            {Ltrb(125, 425, 270, 520), Qt::AlignHCenter, panel.scores},
                            {Ltrb(280, 425, 390, 520), Qt::AlignHCenter, panel.bonuses},
                            {Ltrb(400, 425, 510, 520), Qt::AlignHCenter, panel.penalties},
                            {Ltrb(520, 425, 630, 520), Qt::AlignHCenter, panel.bags}});
    } else if (model_->hearts()) {
        DrawPanel(painter, {{Ltrb(25, 425, 240, 520), Qt::AlignLeft, model_->PassedCards()}});
    } else {
        // Rubber scoring shows line1 alone; otherwise line2 follows line1 with nothing between
        // them, so any break must come from a carriage return in the text.
        const std::string lines =
            model_->rubber() ? model_->line1() : model_->line1() + model_->line2();
        DrawPanel(painter, {{kResultPlace, Qt::AlignCenter, lines}});
    }
}

}  // namespace tallyview
