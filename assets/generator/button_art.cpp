/*
 * Draws button pictures. Tile paints a rounded, shaded body whose fill, shade and edge depend on
 * the look. BidButton and CaptionButton then paint a suit symbol, "NT" or a caption on top. FillOf
 * replaces the button's own colour with gold when chosen and grey when greyed, and TextOn picks
 * white or dark text from the fill's lightness.
 */
#include "assets/generator/button_art.h"

#include "assets/generator/paint_helpers.h"
#include "assets/generator/suit_shapes.h"
#include "platform/qtkit/dialog_units.h"

#include <QLinearGradient>
#include <QPainter>

namespace art {
namespace {

const QColor kChosen(0xff, 0xd4, 0x4a);
const QColor kChosenEdge(0x8a, 0x62, 0x00);
const QColor kGreyed(0x9c, 0xa5, 0x9e);
const QColor kGreyedText(0x74, 0x7c, 0x76);
const QColor kEdge(0x4a, 0x4a, 0x4a);
const QColor kDarkText(0x1a, 0x1a, 0x1a);

QColor FillOf(const QColor& colour, ButtonLook look) {
    switch (look) {
        case ButtonLook::Chosen:
            return kChosen;
        case ButtonLook::Greyed:
            return kGreyed;
        case ButtonLook::Normal:
            break;
    }
    return colour;
}

QColor TextOn(const QColor& fill) {
    // Lightness is (max + min) / 2 on a 0 to 255 scale. The pass green gives (139 + 46) / 2 = 92,
    // so its text is white; the plain cream gives (236 + 214) / 2 = 225, so its text is dark.
    return fill.lightness() < 150 ? Qt::white : kDarkText;
}

// A rounded tile with a soft top-to-bottom shade; a chosen tile has a heavy edge so that it
// reads as pressed.
QImage Tile(QSize size, const QColor& fill, ButtonLook look) {
    QImage image = NewPicture(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    const bool chosen = look == ButtonLook::Chosen;
    const qreal edge = chosen ? 2.0 : 1.0;
    // The body is inset by half the pen width plus half a pixel, so the 2-pixel chosen edge stays
    // inside the image. A 1-pixel edge gets an inset of 1.
    const QRectF body =
        QRectF(0, 0, size.width(), size.height())
            .adjusted(edge / 2 + 0.5, edge / 2 + 0.5, -edge / 2 - 0.5, -edge / 2 - 0.5);
    QLinearGradient shade(body.topLeft(), body.bottomLeft());
    if (look == ButtonLook::Greyed) {
        shade.setColorAt(0, fill);
        shade.setColorAt(1, fill);
    } else {
        // The chosen shade runs darker at the top and lighter at the bottom, the reverse of the
        // normal shade.
        shade.setColorAt(0, chosen ? fill.darker(108) : fill.lighter(118));
        shade.setColorAt(1, chosen ? fill.lighter(110) : fill.darker(112));
    }
    painter.setPen(QPen(chosen ? kChosenEdge : kEdge, edge));
    painter.setBrush(shade);
    painter.drawRoundedRect(body, 3, 3);
    return image;
}

}  // namespace

QImage BidButton(int denomination_suit, ButtonLook look) {
    const QSize size = qtkit::DialogUnits::Size(18, 15);
    const QColor plain(0xf7, 0xf3, 0xe3);
    QImage image = Tile(size, FillOf(plain, look), look);
    // A greyed bid button stops here, before any suit or "NT" is painted.
    if (look == ButtonLook::Greyed) {
        return image;
    }
    QPainter painter(&image);
    const QRectF middle(0, 0, size.width(), size.height());
    if (denomination_suit < kSuits) {
        // The suit symbol is 60% of the button height, and its box is 0.9 of that in width,
        // centred on the button.
        const qreal symbol = size.height() * 0.6;
        const QPointF centre = middle.center();
        PaintSuit(
            painter, denomination_suit,
            QRectF(centre.x() - symbol * 0.45, centre.y() - symbol / 2, symbol * 0.9, symbol));
    } else {
        PaintFittedText(painter, middle.adjusted(3, 0, -3, 0), "NT",
                        ArtFont("DejaVu Sans Condensed", 13, QFont::Bold), kDarkText);
    }
    return image;
}

QImage CaptionButton(QSize size, const QString& caption, const QColor& colour, ButtonLook look) {
    // The font size is the button height less 9, capped at 13: a 20-pixel-high button gets 11
    // pixels, and a 28-pixel-high button gets 13.
    const int pixels = std::min(13, size.height() - 9);
    return CaptionButton(size, caption, colour, look, ArtFont("DejaVu Sans", pixels, QFont::Bold));
}

QImage CaptionButton(QSize size, const QString& caption, const QColor& colour, ButtonLook look,
                     const QFont& font) {
    const QColor fill = FillOf(colour, look);
    QImage image = Tile(size, fill, look);
    QPainter painter(&image);
    const QColor text = look == ButtonLook::Greyed ? kGreyedText : TextOn(fill);
    // CaptionWidth takes 8 pixels, so the margin is 4 pixels on each side, whatever the width.
    const int margin = (size.width() - CaptionWidth(size.width())) / 2;
    PaintFittedText(painter,
                    QRectF(0, 0, size.width(), size.height()).adjusted(margin, 0, -margin, 0),
                    caption, font, text);
    return image;
}

int CaptionWidth(int width) {
    return width - 8;
}

}  // namespace art
