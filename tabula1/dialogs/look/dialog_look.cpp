/*
 * Draws and places the table window's dialogs. DialogLook is a frameless QDialog with a ClientArea
 * child inset by the frame width. ClientArea's paint calls back into PaintClient for background
 * and caption, while DialogLook paints the frame rings round it. Picture-button clicks, Enter,
 * Escape and closing all go through Command to handlers given by OnCommand. The placement chosen
 * by SetParentWnd or PlaceBottomRight is applied by Place on show and, through an event filter on
 * the table's top window, whenever that window moves or resizes.
 */
#include "tabula1/dialogs/look/dialog_look.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QFont>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPainter>
#include <QScreen>

#include <algorithm>
#include <utility>

#include "platform/qtkit/dialog_units.h"
#include "platform/qtkit/picture_button.h"
#include "platform/qtkit/plain_text.h"
#include "platform/qtkit/template_style.h"
#include "sundrykit/ql_font.h"

namespace dialogs {

namespace {

const sundrykit::ModuleInstance kTableModule{QStringLiteral("tabula1")};

}  // namespace

QPixmap TablePicture(int id) {
    // Id 0 gives a null pixmap without a lookup.
    return id == 0 ? QPixmap() : Bitmap(kTableModule, id).Load();
}

QLabel* PlainLabel(QWidget* parent, const QString& text, QRect place, Qt::Alignment alignment) {
    QLabel* label = qtkit::PlainLabel(parent, text);
    label->setAlignment(alignment);
    label->setGeometry(place);
    return label;
}

QLabel* PlainLabel(QWidget* parent, const std::string& text, QRect place, Qt::Alignment alignment) {
    return PlainLabel(parent, QString::fromStdString(text), place, alignment);
}

void JoinInLine(const std::vector<QWidget*>& pieces, QRect line) {
    std::vector<int> widths;
    int total = 0;
    // First pass: widths and their total. A label is measured from its text, e.g. text 40 px wide
    // with margin 0 gives 41, plus a space's width when another piece follows and the text does
    // not end in a blank.
    for (size_t at = 0; at < pieces.size(); ++at) {
        QWidget* piece = pieces[at];
        int width = piece->width();
        const auto* label = qobject_cast<QLabel*>(piece);
        if (label != nullptr) {
            // One pixel more than the text keeps the last letter whole on any face.
            width = label->fontMetrics().horizontalAdvance(label->text()) + 2 * label->margin() + 1;
            if (at + 1 < pieces.size() && !label->text().endsWith(QLatin1Char(' '))) {
                width += label->fontMetrics().horizontalAdvance(QLatin1Char(' '));
            }
        }
        widths.push_back(width);
        total += width;
    }
    // Centred across: in a 200 px line, pieces totalling 150 start 25 px in. When they are wider
    // than the line, the start clamps to the left edge and the pieces run past the right.
    int x = line.left() + std::max(0, (line.width() - total) / 2);
    for (size_t at = 0; at < pieces.size(); ++at) {
        QWidget* piece = pieces[at];
        if (auto* label = qobject_cast<QLabel*>(piece)) {
            // The text starts at the left of its measured box, which was sized to fit it.
            label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        }
        const int height = piece->height();
        // Each piece is centred down by its own height; fields keep their height.
        piece->setGeometry(x, line.top() + (line.height() - height) / 2, widths[at], height);
        x += widths[at];
    }
}

QFont HeavyFont(const QFont& font, int height) {
    // A font's own size is its letters' height, which the kit's font class takes negative.
    const int letters = font.pixelSize() > 0 ? font.pixelSize() : QFontInfo(font).pixelSize();
    return QLfont(height > 0 ? height : -letters, 900, font.family()).GetFont();
}

namespace {

// The client area of a dialog: it paints what its dialog gives it.
class ClientArea : public QWidget {
  public:
    ClientArea(QWidget* dialog, std::function<void(QPainter&)> paint)
        : QWidget(dialog), paint_(std::move(paint)) {}

  protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        paint_(painter);
    }

  private:
    std::function<void(QPainter&)> paint_;
};

// The modal frame's colours, as a dialog frame of the classic desktop draws them whatever the
// desktop's own.
const QColor kFrameLight(0xdf, 0xdf, 0xdf);
const QColor kFrameHighlight(0xff, 0xff, 0xff);
const QColor kFrameShadow(0x80, 0x80, 0x80);
const QColor kFrameDarkShadow(0x00, 0x00, 0x00);
const QColor kFrameFace(0xc0, 0xc0, 0xc0);

// One ring of a frame, one pixel wide, `inset` pixels in from the rectangle's edge: `top_left`
// along the top and left, `bottom_right` along the bottom and right.
void Ring(QPainter& painter, const QRect& rect, int inset, const QColor& top_left,
          const QColor& bottom_right) {
    // right() and bottom() are the ring's last pixels inside, e.g. a 100 px wide rect at inset 1
    // has its right edge at x 98.
    const QRect ring = rect.adjusted(inset, inset, -inset, -inset);
    painter.fillRect(QRect(ring.left(), ring.top(), ring.width(), 1), top_left);
    painter.fillRect(QRect(ring.left(), ring.top(), 1, ring.height()), top_left);
    painter.fillRect(QRect(ring.left(), ring.bottom(), ring.width(), 1), bottom_right);
    painter.fillRect(QRect(ring.right(), ring.top(), 1, ring.height()), bottom_right);
}

}  // namespace

DialogLook::DialogLook(int background, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::FramelessWindowHint),
      client_(new ClientArea(this, [this](QPainter& painter) { PaintClient(painter); })),
      background_(kTableModule, background),
      has_background_(background != 0) {
    setFont(TemplateFont().GetFont());
    // Static texts are drawn over the background picture; on its dark cloth they read in light
    // ink.
    QPalette palette = this->palette();
    palette.setColor(QPalette::WindowText, QColor(0xf2, 0xf2, 0xf2));
    setPalette(palette);
    // Without a background the client area is 0×0 until a derived dialog sets the template size.
    QSize size(0, 0);
    if (has_background_) {
        int width = 0;
        int height = 0;
        background_.GetSize(width, height);
        size = QSize(width, height);
    }
    SetTemplateSize(size);
}

void DialogLook::SetTemplateSize(QSize size) {
    // The client sits inside the frame: a 200×100 template with the modal frame of 3 gives a
    // 206×106 window.
    client_->setGeometry(QRect(QPoint(frame_, frame_), size));
    setFixedSize(size + QSize(2 * frame_, 2 * frame_));
}

void DialogLook::UseThinBorder() {
    // The client keeps its size while the frame shrinks, so 206×106 becomes 202×102.
    const QSize size = client_->size();
    frame_ = kThinBorder;
    SetTemplateSize(size);
}

void DialogLook::SetCaption(const std::string& caption, int x, int y) {
    // "Verdona" of a 14-pixel cell, normal weight.
    caption_font_ = QLfont(14, 400, QStringLiteral("Verdona")).GetFont();
    caption_ = caption;
    caption_at_ = QPoint(x, y);
    // Only the client area repaints, since the caption is drawn there.
    client_->update();
}

qtkit::PictureButton* DialogLook::AddPictureButton(int id, int normal, int pressed, int x, int y,
                                                   int width, int height) {
    qtkit::ButtonPictures pictures{TablePicture(normal), TablePicture(pressed), {}};
    auto* button = new qtkit::PictureButton(id, QString(), pictures, client_);
    // The id as object name lets keyPressEvent find the OK button.
    button->setObjectName(QString::number(id));
    // Both width and height must be positive; otherwise the normal picture's size is used.
    const QSize size = width > 0 && height > 0 ? QSize(width, height)
                                               : pictures.up.deviceIndependentSize().toSize();
    button->setGeometry(QRect(QPoint(x, y), size));
    connect(button, &QAbstractButton::clicked, this, [this, id] { Command(id); });
    return button;
}

void DialogLook::OnCommand(int id, std::function<void()> handler) {
    // A later handler for the same id replaces the earlier one.
    commands_[id] = std::move(handler);
}

void DialogLook::Command(int id) {
    const auto found = commands_.find(id);
    // An unknown id and an empty function both do nothing.
    if (found != commands_.end() && found->second) {
        found->second();
    }
}

void DialogLook::reject() {
    // QDialog calls reject for Escape and for closing the window, so both become kIdCancel; the
    // dialog closes only if that handler closes it.
    Command(kIdCancel);
}

void DialogLook::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Without an OK button, Enter still gives kIdOk.
        const auto* ok = client_->findChild<QAbstractButton*>(QString::number(kIdOk));
        if (ok == nullptr || ok->isEnabled()) {
            Command(kIdOk);
        }
        // Enter is consumed so QDialog's default-button handling does not act on it too.
        return;
    }
    QDialog::keyPressEvent(event);
}
void DialogLook::SetParentWnd(QWidget* table_window, int anchor) {
    // The filter moves from the old window to the new, so only one top window drives Place; the
    // QPointer reads null once that window is gone.
    if (table_window_) {
        table_window_->window()->removeEventFilter(this);
    }
    table_window_ = table_window;
    anchor_ = anchor;
    placement_ = Placement::Anchor;
    if (table_window_) {
        table_window_->window()->installEventFilter(this);
    }
}

void DialogLook::PlaceBottomRight(int right, int bottom) {
    placement_ = Placement::BottomRight;
    right_ = right;
    bottom_ = bottom;
}

void DialogLook::PlaceAtTemplatePosition(QWidget* owner, int x, int y) {
    if (owner != nullptr) {
        move(owner->mapToGlobal(qtkit::DialogUnits::Point(x, y)));
    }
}

void DialogLook::ShowPlacedOver(QWidget* table_window, int anchor, bool teacher) {
    SetParentWnd(table_window, anchor);
    // A teacher's dialog sits 20 px from the screen's right edge and 1 px from its bottom.
    if (teacher) {
        PlaceBottomRight(20, 1);
    }
    show();
    Place();
    raise();
    // A question the table asks meanwhile stays above the dialog.
    if (QWidget* question = QApplication::activeModalWidget();
        question != nullptr && question != this) {
        question->raise();
    }
}

void DialogLook::Place() {
    switch (placement_) {
        case Placement::Anchor: {
            if (!table_window_) {
                return;
            }
            // Anchor controls are found by an object name equal to their number; a missing anchor
            // leaves the dialog where it is.
            const QWidget* anchor = table_window_->findChild<QWidget*>(QString::number(anchor_));
            if (anchor != nullptr) {
                move(anchor->mapToGlobal(QPoint(0, 0)));
            }
            return;
        }
        case Placement::BottomRight: {
            const QScreen* screen =
                this->screen() ? this->screen() : QGuiApplication::primaryScreen();
            if (screen != nullptr) {
                const QRect area = screen->geometry();
                // On a 1920×1080 screen at the origin, a 206×106 dialog with right 20 and bottom 1
                // goes to (1694, 973).
                move(area.right() + 1 - width() - right_, area.bottom() + 1 - height() - bottom_);
            }
            return;
        }
        case Placement::Opener:
            return;
    }
}

void DialogLook::PaintClient(QPainter& painter) {
    if (has_background_) {
        background_.Draw(painter, 0, 0);
    }
    if (!caption_.empty()) {
        painter.setFont(caption_font_);
        painter.setPen(Qt::white);
        // drawText takes the baseline, so the ascent is added to put the letters' top at
        // caption_at_.
        painter.drawText(caption_at_ + QPoint(0, QFontMetrics(caption_font_).ascent()),
                         QString::fromStdString(caption_));
    }
}

void DialogLook::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect window = rect();
    if (frame_ == kThinBorder) {
        // The thin border is a single black ring.
        Ring(painter, window, 0, kFrameDarkShadow, kFrameDarkShadow);
        return;
    }
    // The modal frame is three rings inward: light over dark shadow, highlight over shadow, then
    // face grey all round.
    Ring(painter, window, 0, kFrameLight, kFrameDarkShadow);
    Ring(painter, window, 1, kFrameHighlight, kFrameShadow);
    Ring(painter, window, 2, kFrameFace, kFrameFace);
}

void DialogLook::showEvent(QShowEvent* event) {
    Place();
    // The template's boxes keep their labels' light ink and their texts' room on any style.
    qtkit::UseTemplateStyle(*this);
    QDialog::showEvent(event);
}

bool DialogLook::eventFilter(QObject* watched, QEvent* event) {
    // Only moves and resizes of the table's top-level window count, and only while this dialog is
    // shown.
    if (table_window_ && watched == table_window_->window() &&
        (event->type() == QEvent::Move || event->type() == QEvent::Resize) && isVisible()) {
        Place();
    }
    // The event is passed on, never consumed.
    return QDialog::eventFilter(watched, event);
}

}  // namespace dialogs
