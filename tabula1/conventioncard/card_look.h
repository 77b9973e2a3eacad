#pragma once

#include <QColor>
#include <QGroupBox>
#include <QMargins>
#include <QString>

#include "platform/qtkit/template_style.h"

class QPalette;
class QWidget;

// How the card's frames and boxes are drawn, the same under every style and theme: in the
// desktop's colours, but always with their borders, and at the template's sizes.
namespace conventioncard {

// A group box as the template draws it: an etched rectangle whose top line runs through the
// middle of its caption. Its rows go into `Inside()`, which keeps to the frame's inner area.
class CardFrame : public QGroupBox {
  public:
    CardFrame(const QString& caption, QWidget* parent);

    QWidget* Inside() const { return inside_; }
    // Room between the frame's edges and its inner area.
    QMargins Margins() const;
    // How wide the frame must be to show its caption whole.
    int CaptionWidth() const;
    // Moves the frame, and its inner area with it.
    void Place(const QRect& place);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QRect CaptionRect() const;

    QWidget* inside_;
};

// The template style, with a sunken border of two lines around every edit box and note, where
// some styles draw a box of a template's height flat, or in colours that vanish on a dark ground,
// and check marks and radio marks of the template's size.
class CardBoxStyle : public qtkit::TemplateStyle {
  public:
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
};

// The shadow line of a frame or a box's border: halfway from the window's ground to its ink, so
// that it stands out on a light ground and on a dark one.
QColor FrameEdge(const QPalette& palette);

// A check box or radio button of the template, 9 x 8 dialog units, in pixels.
QSize MarkSize();

}  // namespace conventioncard
