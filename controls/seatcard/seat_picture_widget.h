#pragma once

#include <memory>

#include <QWidget>

namespace seatcard {

class SeatPicture;

// The picture drawn at its own size in the top-left corner, made from new bytes at the paint; a
// left press on it is reported.
class SeatPictureWidget : public QWidget {
    Q_OBJECT

  public:
    explicit SeatPictureWidget(std::shared_ptr<SeatPicture> picture, QWidget* parent = nullptr);

  signals:
    void Clicked(int x, int y);

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

  private:
    std::shared_ptr<SeatPicture> picture_;
};

}  // namespace seatcard
