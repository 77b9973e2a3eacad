/*
 * Paints the card's frames, edit boxes, notes, check boxes and radio buttons itself, so they look
 * alike under every style. CardFrame draws its etched rectangle and caption and places an inner
 * widget for its rows. CardBoxStyle overrides the primitives of edit boxes, scroll-area frames and
 * indicators, and takes the indicator size from MarkSize. DrawSunken and FrameEdge supply the
 * border both of them share.
 */
#include "tabula1/conventioncard/card_look.h"

#include <QAbstractScrollArea>
#include <QPainter>
#include <QStyleOption>

#include "platform/qtkit/dialog_units.h"

namespace conventioncard {

// A per-channel average; for example, a white ground (255) and black ink (0) give 127 in each
// channel.
QColor FrameEdge(const QPalette& palette) {
    const QColor ground = palette.color(QPalette::Window);
    const QColor ink = palette.color(QPalette::WindowText);
    return QColor((ground.red() + ink.red()) / 2, (ground.green() + ink.green()) / 2,
                  (ground.blue() + ink.blue()) / 2);
}

namespace {

// Room between a frame and what it holds, and before its caption.
constexpr int kFrameMargin = 2;
constexpr int kCaptionIndent = 6;
// Either side of the caption, the frame's line stops short of its letters.
constexpr int kCaptionPadding = 4;

// A box's sunken border of two lines: a shadow and a darker one above and to the left, a light
// one and the window's ground below and to the right.
void DrawSunken(QPainter& painter, const QRect& box, const QPalette& palette) {
    // For a 10-pixel box, the outer lines fall on rows and columns 0 and 8, and the inner ones on
    // 1 and 7.
    const QRect outer = box.adjusted(0, 0, -1, -1);
    const QRect inner = outer.adjusted(1, 1, -1, -1);
    // The lower colour is drawn last, so the top-right and bottom-left corners take it.
    const auto lines = [&painter](const QRect& r, const QColor& upper, const QColor& lower) {
        painter.setPen(upper);
        painter.drawLine(r.topLeft(), r.topRight());
        painter.drawLine(r.topLeft(), r.bottomLeft());
        painter.setPen(lower);
        painter.drawLine(r.bottomLeft(), r.bottomRight());
        painter.drawLine(r.topRight(), r.bottomRight());
    };
    // save and restore leave the caller's pen as it was.
    painter.save();
    lines(outer, FrameEdge(palette), palette.color(QPalette::Light));
    lines(inner, palette.color(QPalette::Shadow), palette.color(QPalette::Window));
    painter.restore();
}

}  // namespace

// inside_ is a child of the frame, so Qt deletes it with the frame.
CardFrame::CardFrame(const QString& caption, QWidget* parent)
    : QGroupBox(caption, parent), inside_(new QWidget(this)) {}

QMargins CardFrame::Margins() const {
    // The top margin is a full font height, so the rows start below the caption that sits on the
    // top line.
    return QMargins(kFrameMargin, fontMetrics().height(), kFrameMargin, kFrameMargin);
}

int CardFrame::CaptionWidth() const {
    // The indent counts on both sides; for example, a 60-pixel caption gives 12 + 64 = 76.
    return 2 * kCaptionIndent + CaptionRect().width();
}

QRect CardFrame::CaptionRect() const {
    // The padding widens the rectangle by 4 pixels, and the centred text leaves 2 on either side.
    return QRect(kCaptionIndent, 0, fontMetrics().horizontalAdvance(title()) + kCaptionPadding,
                 fontMetrics().height());
}

void CardFrame::Place(const QRect& place) {
    setGeometry(place);
    const QRect inner = QRect(QPoint(0, 0), place.size()).marginsRemoved(Margins());
    // When the margins are larger than the frame, the inner area becomes an empty rectangle
    // instead of an invalid one.
    inside_->setGeometry(inner.isValid() ? inner : QRect());
}

void CardFrame::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QFontMetrics metrics = fontMetrics();
    // Half a font height puts the line through the middle of the caption.
    const int top = metrics.height() / 2;
    // The etched line: its shadow, and its light one pixel in.
    const QRect edge(0, top, width() - 2, height() - top - 2);
    painter.setPen(palette().color(QPalette::Light));
    painter.drawRect(edge.translated(1, 1));
    painter.setPen(FrameEdge(palette()));
    painter.drawRect(edge);
    if (title().isEmpty()) {
        return;
    }
    const QRect caption = CaptionRect();
    // Filling with the window colour breaks the line where the caption goes.
    painter.fillRect(caption, palette().window());
    painter.setPen(palette().color(QPalette::WindowText));
    painter.drawText(caption, Qt::AlignCenter | Qt::TextSingleLine, title());
}

int CardBoxStyle::pixelMetric(PixelMetric metric, const QStyleOption* option,
                              const QWidget* widget) const {
    switch (metric) {
        case PM_IndicatorWidth:
        case PM_ExclusiveIndicatorWidth:
            // Check boxes and radio buttons share one size.
            return MarkSize().width();
        case PM_IndicatorHeight:
        case PM_ExclusiveIndicatorHeight:
            return MarkSize().height();
        default:
            return TemplateStyle::pixelMetric(metric, option, widget);
    }
}

void CardBoxStyle::drawPrimitive(PrimitiveElement element, const QStyleOption* option,
                                 QPainter* painter, const QWidget* widget) const {
    const QPalette& palette = option->palette;
    // A partly checked (NoChange) box is drawn with the tick as well.
    const bool checked = (option->state & (State_On | State_NoChange)) != 0;
    switch (element) {
        case PE_PanelLineEdit:
            painter->fillRect(option->rect, palette.base());
            DrawSunken(*painter, option->rect, palette);
            return;
        case PE_Frame:
            // Only scroll areas, such as a multi-line note, get the sunken border; other frames
            // fall through to the base style.
            if (qobject_cast<const QAbstractScrollArea*>(widget) != nullptr) {
                DrawSunken(*painter, option->rect, palette);
                return;
            }
            break;
        case PE_IndicatorCheckBox: {
            painter->fillRect(option->rect, palette.base());
            DrawSunken(*painter, option->rect, palette);
            if (checked) {
                // A tick inside the border.
                const QRectF inside = QRectF(option->rect).adjusted(3, 3, -3, -3);
                painter->save();
                painter->setRenderHint(QPainter::Antialiasing);
                painter->setPen(QPen(palette.color(QPalette::Text), 2));
                // The tick runs from the left middle down to a third of the way along the bottom,
                // then up to the top-right corner, inset 3 pixels.
                painter->drawPolyline(
                    QPolygonF({QPointF(inside.left(), inside.center().y()),
                               QPointF(inside.left() + inside.width() / 3, inside.bottom()),
                               QPointF(inside.right(), inside.top())}));
                painter->restore();
            }
            return;
        }
        case PE_IndicatorRadioButton: {
            // The half-pixel inset puts the 1-pixel antialiased pen on pixel centres.
            const QRectF ring = QRectF(option->rect).adjusted(0.5, 0.5, -0.5, -0.5);
            painter->save();
            painter->setRenderHint(QPainter::Antialiasing);
            painter->setPen(FrameEdge(palette));
            painter->setBrush(palette.base());
            painter->drawEllipse(ring);
            if (checked) {
                painter->setPen(Qt::NoPen);
                painter->setBrush(palette.color(QPalette::Text));
                // The dot's radius is a fifth of the ring; for example, 2.4 pixels in a 12-pixel
                // ring.
                painter->drawEllipse(ring.center(), ring.width() / 5, ring.height() / 5);
            }
            painter->restore();
            return;
        }
        default:
            break;
    }
    // Everything not handled above, including frames that are not scroll areas, is drawn by the
    // base style.
    TemplateStyle::drawPrimitive(element, option, painter, widget);
}

QSize MarkSize() {
    // qtkit::DialogUnits converts the 9 x 8 dialog units to pixels.
    return qtkit::DialogUnits::Size(9, 8);
}

}  // namespace conventioncard
