#pragma once

#include <QWidget>

class QTabBar;

namespace conventioncard {

// The dialog's tab strip: a row of tab captions of a fixed height over the display area the
// pages stand in, whose raised border is drawn the same under every style.
class CardTabStrip : public QWidget {
  public:
    // Captions `caption_height` pixels high.
    CardTabStrip(int caption_height, QWidget* parent);

    QTabBar* Tabs() const { return tabs_; }
    // The display area below the captions, in the strip's own coordinates.
    QRect DisplayArea() const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

  private:
    QTabBar* tabs_;
    int caption_height_;
};

}  // namespace conventioncard
