#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QSize>
#include <QString>

namespace art {

// The looks of a button picture: normal, chosen (pressed, selected or switched on), or not
// available.
enum class ButtonLook { Normal, Chosen, Greyed };

// A bid button of the bidding box: the suit (0 clubs to 3 spades) or "NT" (suit 4); greyed
// buttons show no symbol, so one picture serves several columns.
QImage BidButton(int denomination_suit, ButtonLook look);

// A button with a caption; normal buttons take their own colour, chosen ones are gold and
// greyed ones grey.
QImage CaptionButton(QSize size, const QString& caption, const QColor& colour, ButtonLook look);
// The same with the caption in `font`.
QImage CaptionButton(QSize size, const QString& caption, const QColor& colour, ButtonLook look,
                     const QFont& font);
// The width a caption may take on a button of `width` pixels.
int CaptionWidth(int width);

// The colours of the buttons that carry a caption.
namespace button_colour {
inline const QColor kPass(0x2e, 0x8b, 0x3e);
inline const QColor kDouble(0xc0, 0x26, 0x26);
inline const QColor kRedouble(0x1e, 0x5a, 0xb0);
inline const QColor kPlain(0xec, 0xe7, 0xd6);
inline const QColor kAlert(0xf0, 0x9a, 0x1a);
}  // namespace button_colour

}  // namespace art
