#pragma once

#include <QProxyStyle>
#include <QSize>

namespace window {

// The look of a tab bar whose tabs are as wide as their captions and the padding on both
// sides, with no least width of their own; the rest is the application's style.
class TabPaddingStyle : public QProxyStyle {
  public:
    // Padding in pixels, across and down, on each side of a caption.
    void SetPadding(QSize padding) { padding_ = padding; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option,
                    const QWidget* widget) const override;

  private:
    // A table window's side tab starts with 7 x 5.
    QSize padding_{7, 5};
};

}  // namespace window
