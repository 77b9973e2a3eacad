#pragma once

#include <QProxyStyle>
#include <QSize>

namespace window {

// The look of a tab bar whose tabs are as wide as their captions and the padding on both
// sides, with no least width or margins of their own, under any style; the rest is the
// application's style.
class TabPaddingStyle : public QProxyStyle {
  public:
    // Over the application's style as it is now, however it was chosen.
    TabPaddingStyle();

    // Padding in pixels, across and down, on each side of a caption.
    void SetPadding(QSize padding) { padding_ = padding; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override;
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;

  private:
    // A table window's side tab starts with 7 x 5.
    QSize padding_{7, 5};
};

}  // namespace window
