#include "controls/tallyview/replay_widget.h"

#include <algorithm>

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTableWidget>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/owner_draw_button.h"
#include "sundrykit/bitmap.h"

namespace tallyview {
namespace {

const ModuleInstance kModule{"tallyview"};
const QColor kPlayListColour(200, 216, 200);
const QColor kPanelColour(120, 152, 120);
const QColor kPanelText(200, 248, 184);
constexpr int kBackground = 204;
// Mark statics by slot (top, bottom, left, right).
constexpr int kMarkIds[4] = {226, 227, 225, 224};
constexpr int kMarkPictures[3] = {223, 225, 224};
// Each seat's letter, name and mark stand on a plate of the background along the seat's hand:
// above the top hand, below the others. The letter takes the plate's left end, the mark its right.
constexpr int kPlateHeight = 24;
constexpr int kPlateGap = 2;
constexpr int kLetterWidth = 26;
constexpr int kMarkWidth = 18;
const QRect kLowerPanel(QPoint(0, 421), QPoint(589, 519));
const QRect kResultPlace(QPoint(590, 470), QPoint(789, 510));
const char* const kSeatLetters[4] = {"N", "E", "S", "W"};
constexpr int kSmallestPanelPixels = 9;

QFont Tahoma(int pixels, QFont::Weight weight) {
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(pixels);
    font.setWeight(weight);
    return font;
}

Bitmap& ClosePicture(bool pressed) {
    static Bitmap normal(kModule, 208);
    static Bitmap down(kModule, 209);
    return pressed ? down : normal;
}

// Panel lines end in a carriage return, which breaks the line.
QString PanelText(const std::string& text) {
    return QString::fromStdString(text).replace('\r', '\n');
}

QRect SeatPlate(int slot) {
    const QRect hand = kHandPlaces[static_cast<size_t>(slot)];
    const QRect pixels = qtkit::DialogUnits::Rect(hand.x(), hand.y(), hand.width(), hand.height());
    const int top = slot == ReplayModel::kTop ? pixels.top() - kPlateGap - kPlateHeight
                                              : pixels.bottom() + 1 + kPlateGap;
    return QRect(pixels.left(), top, pixels.width(), kPlateHeight);
}

QRect Ltrb(int left, int top, int right, int bottom) {
    return QRect(QPoint(left, top), QPoint(right - 1, bottom - 1));
}

// Draws a panel's text in its rectangle, within the window; the font is made smaller until the
// text fits, since the substitutes of Tahoma run wider than it.
void DrawPanelText(QPainter& painter, QRect place, int flags, const std::string& text,
                   int window_bottom) {
    place.setBottom(std::min(place.bottom(), window_bottom));
    const QString shown = PanelText(text);
    QFont font = painter.font();
    for (int pixels = font.pixelSize(); pixels > kSmallestPanelPixels; --pixels) {
        font.setPixelSize(pixels);
        const QRect needed = QFontMetrics(font).boundingRect(place, flags, shown);
        if (needed.width() <= place.width() && needed.height() <= place.height()) {
            break;
        }
    }
    painter.save();
    painter.setFont(font);
    painter.drawText(place, flags, shown);
    painter.restore();
}

}  // namespace

ReplayWidget::ReplayWidget(std::shared_ptr<const ReplayModel> model, QWidget* parent)
    : QWidget(parent), model_(std::move(model)) {
    using qtkit::DialogUnits;
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPixelSize(11);
    setFont(font);
    setFixedSize(DialogUnits::Size(519, 313));

    plays_ = new QTableWidget(this);
    plays_->setObjectName(QString::number(kPlayList));
    plays_->setGeometry(DialogUnits::Rect(393, 110, 126, 142));
    plays_->setFont(Tahoma(15, QFont::Normal));
    plays_->verticalHeader()->hide();
    plays_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    plays_->setFocusPolicy(Qt::NoFocus);
    plays_->setSelectionMode(QAbstractItemView::NoSelection);
    plays_->setShowGrid(true);
    plays_->setWordWrap(false);
    plays_->setTextElideMode(Qt::ElideNone);
    plays_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    plays_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    plays_->setStyleSheet(QStringLiteral("QTableWidget::item { padding: 0px; }"));
    plays_->horizontalHeader()->setFont(font);
    plays_->horizontalHeader()->setMinimumSectionSize(1);
    plays_->verticalHeader()->setDefaultSectionSize(QFontMetrics(plays_->font()).height() + 2);
    QPalette colours = plays_->palette();
    colours.setColor(QPalette::Base, kPlayListColour);
    colours.setColor(QPalette::Window, kPlayListColour);
    plays_->setPalette(colours);

    commentary_ = new QPlainTextEdit(this);
    commentary_->setObjectName(QString::number(kCommentary));
    commentary_->setGeometry(DialogUnits::Rect(2, 263, 389, 44));
    commentary_->setReadOnly(true);
    commentary_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    commentary_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    QPalette white = commentary_->palette();
    white.setColor(QPalette::Base, Qt::white);
    commentary_->setPalette(white);
    commentary_->hide();

    for (int slot = 0; slot < 4; ++slot) {
        marks_[slot] = new QLabel(this);
        marks_[slot]->setObjectName(QString::number(kMarkIds[slot]));
        const QRect plate = SeatPlate(slot);
        marks_[slot]->setGeometry(
            QRect(plate.right() + 1 - kMarkWidth, plate.top(), kMarkWidth, plate.height()));
        marks_[slot]->setAlignment(Qt::AlignCenter);
        marks_[slot]->hide();
    }
    arrow_ = new QLabel(this);
    arrow_->setObjectName(QString::number(kPassArrow));
    arrow_->setGeometry(QRect(DialogUnits::Point(180, 156), QSize(43, 43)));
    arrow_->hide();

    auto* close = new qtkit::OwnerDrawButton(
        kReplayClose, "Close",
        [](QPainter& painter, int, bool down) { ClosePicture(down).DrawThroughDC(painter); }, this);
    close->setObjectName(QString::number(kReplayClose));
    int width = 0;
    int height = 0;
    ClosePicture(false).GetSize(width, height);
    close->setGeometry(QRect(DialogUnits::Point(444, 265), QSize(width, height)));
    connect(close, &QAbstractButton::clicked, this, &ReplayWidget::CloseClicked);
}

void ReplayWidget::SetUpPlayList() {
    const bool money = model_->money();
    plays_->setColumnCount(5);
    const QStringList seats =
        money ? QStringList{" ", " ", " ", " "} : QStringList{"North", "East", "South", "West"};
    plays_->setHorizontalHeaderLabels(QStringList{"#"} + seats);
    plays_->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    const int first = QFontMetrics(plays_->font()).horizontalAdvance("13") + 7;
    plays_->setColumnWidth(0, first);
    const int client = plays_->width() - 2 * plays_->frameWidth() -
                       plays_->verticalScrollBar()->sizeHint().width();
    const int rest = (client - first) / 4;
    for (int column = 1; column <= 4; ++column) {
        plays_->setColumnWidth(column, rest);
    }
    play_list_set_up_ = true;
}

void ReplayWidget::Refresh() {
    if (model_->play_list_ready() && !play_list_set_up_) {
        SetUpPlayList();
    }
    if (play_list_set_up_) {
        const auto& rows = model_->play_rows();
        plays_->setRowCount(static_cast<int>(rows.size()));
        for (int row = 0; row < static_cast<int>(rows.size()); ++row) {
            for (int column = 0; column < 5; ++column) {
                const QString text = QString::fromStdString(rows[row][column]);
                QTableWidgetItem* item = plays_->item(row, column);
                if (item == nullptr) {
                    auto* cell = new QTableWidgetItem(text);
                    cell->setTextAlignment(Qt::AlignCenter);
                    plays_->setItem(row, column, cell);
                } else if (item->text() != text) {
                    item->setText(text);
                }
            }
        }
    }
    update();
}

void ReplayWidget::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    Bitmap(kModule, kBackground).Draw(painter, 0, 0);
    const QRect list = plays_->geometry();
    painter.fillRect(QRect(list.left(), list.bottom() + 2, list.width(), 200), kPanelColour);
    painter.fillRect(kLowerPanel, kPanelColour);
    if (!model_->money() || model_->tournament()) {
        painter.setFont(Tahoma(20, QFont::Bold));
        painter.setPen(Qt::black);
        for (int slot = 0; slot < 4; ++slot) {
            const QRect plate = SeatPlate(slot);
            painter.drawText(QRect(plate.topLeft(), QSize(kLetterWidth, plate.height())),
                             Qt::AlignCenter, kSeatLetters[model_->DirectionAt(slot)]);
        }
    }
    PaintNames(painter);
    PaintLowerPanel(painter);
}

void ReplayWidget::PaintNames(QPainter& painter) {
    painter.setFont(Tahoma(15, QFont::Bold));
    painter.setPen(Qt::black);
    const QFontMetrics metrics(painter.font());
    for (int slot = 0; slot < 4; ++slot) {
        const int direction = model_->DirectionAt(slot);
        const QRect plate = SeatPlate(slot);
        const QRect place = plate.adjusted(kLetterWidth + 2, 0, -kMarkWidth, 0);
        painter.drawText(place, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         metrics.elidedText(QString::fromStdString(model_->name(direction)),
                                            Qt::ElideRight, place.width()));
        const int mark = model_->mark(direction);
        if (mark >= 0 && mark <= 2) {
            marks_[slot]->setPixmap(Bitmap(kModule, kMarkPictures[mark]).Load());
            marks_[slot]->show();
        } else {
            marks_[slot]->hide();
        }
    }
}

void ReplayWidget::PaintLowerPanel(QPainter& painter) {
    painter.setFont(Tahoma(15, QFont::Normal));
    painter.setPen(kPanelText);
    // A host may show less of the window than its height.
    const int shown = parentWidget() != nullptr ? parentWidget()->height() - y() : height();
    const int bottom = std::min(height(), shown) - 1;
    if (model_->spades()) {
        const ReplayModel::SpadesPanel panel = model_->Spades();
        DrawPanelText(painter, Ltrb(5, 425, 115, 520), Qt::AlignLeft, panel.bids, bottom);
        DrawPanelText(painter, Ltrb(125, 425, 270, 520), Qt::AlignHCenter, panel.scores, bottom);
        DrawPanelText(painter, Ltrb(280, 425, 390, 520), Qt::AlignHCenter, panel.bonuses, bottom);
        DrawPanelText(painter, Ltrb(400, 425, 510, 520), Qt::AlignHCenter, panel.penalties, bottom);
        DrawPanelText(painter, Ltrb(520, 425, 630, 520), Qt::AlignHCenter, panel.bags, bottom);
    } else if (model_->hearts()) {
        DrawPanelText(painter, Ltrb(25, 425, 240, 520), Qt::AlignLeft, model_->PassedCards(),
                      bottom);
        const int arrow = model_->PassArrow();
        if (arrow != 0) {
            arrow_->setPixmap(Bitmap(kModule, arrow).Load());
            arrow_->show();
        } else {
            arrow_->hide();
        }
    } else {
        const std::string lines =
            model_->rubber() ? model_->line1() : model_->line1() + model_->line2();
        DrawPanelText(painter, kResultPlace, Qt::AlignCenter, lines, bottom);
        if (!model_->commentary().empty()) {
            const QString text = QString::fromStdString(model_->commentary());
            if (commentary_->toPlainText() != text) {
                commentary_->setPlainText(text);
            }
            commentary_->show();
        }
    }
}

}  // namespace tallyview
