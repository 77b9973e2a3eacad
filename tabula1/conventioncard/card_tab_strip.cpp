/*
 * A tab bar held at a fixed caption height along the top, with the rest of the widget as the
 * display area, whose border the strip paints itself. resizeEvent keeps the bar across the full
 * width, and paintEvent draws the area's light left and top edges and its frame-edge bottom and
 * right.
 */
#include "tabula1/conventioncard/card_tab_strip.h"

#include <QPainter>
#include <QTabBar>

#include "tabula1/conventioncard/card_look.h"

namespace conventioncard {

namespace {

// Tabs as high as the strip gives them, whatever the style would make them.
class FixedTabs : public QTabBar {
  public:
    FixedTabs(int height, QWidget* parent) : QTabBar(parent), height_(height) {}

  protected:
    QSize tabSizeHint(int index) const override {
        return QSize(QTabBar::tabSizeHint(index).width(), height_);
    }
    // The minimum is the full hint, so the bar has no smaller tab size to fall back to.
    QSize minimumTabSizeHint(int index) const override { return tabSizeHint(index); }

  private:
    int height_;
};

}  // namespace

CardTabStrip::CardTabStrip(int caption_height, QWidget* parent)
    : QWidget(parent), tabs_(new FixedTabs(caption_height, this)), caption_height_(caption_height) {
    // Tabs keep their hinted widths, draw no base line of their own (paintEvent draws the top
    // edge), and get no scroll buttons.
    tabs_->setExpanding(false);
    tabs_->setDrawBase(false);
    tabs_->setUsesScrollButtons(false);
}

QRect CardTabStrip::DisplayArea() const {
    return rect().adjusted(0, caption_height_, 0, 0);
}

void CardTabStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    tabs_->setGeometry(0, 0, width(), caption_height_);
}

void CardTabStrip::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    const QRect area = DisplayArea();
    // The top line stops under the current tab, which opens into the area.
    const QRect current = tabs_->tabRect(tabs_->currentIndex());
    painter.setPen(palette().color(QPalette::Light));
    painter.drawLine(area.topLeft(), area.bottomLeft());
    // With no current tab, tabRect answers an invalid rectangle, so the top line is drawn
    // unbroken.
    if (current.isValid()) {
        painter.drawLine(area.topLeft(), QPoint(current.left(), area.top()));
        painter.drawLine(QPoint(current.right(), area.top()), area.topRight());
    } else {
        painter.drawLine(area.topLeft(), area.topRight());
    }
    painter.setPen(FrameEdge(palette()));
    painter.drawLine(area.bottomLeft(), area.bottomRight());
    painter.drawLine(area.topRight(), area.bottomRight());
}

}  // namespace conventioncard
