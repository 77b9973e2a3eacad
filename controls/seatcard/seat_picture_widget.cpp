/*
 * Draws the shared SeatPicture at the widget's top-left at its own size on every paint. A left
 * press is turned into Clicked with its point only when the picture reports that point as a hit.
 */
#include "controls/seatcard/seat_picture_widget.h"

#include <QMouseEvent>
#include <QPainter>

#include "controls/seatcard/seat_picture.h"

namespace seatcard {

SeatPictureWidget::SeatPictureWidget(std::shared_ptr<SeatPicture> picture, QWidget* parent)
    : QWidget(parent), picture_(std::move(picture)) {
    setAttribute(Qt::WA_TranslucentBackground);
}

void SeatPictureWidget::paintEvent(QPaintEvent*) {
    const QImage* picture = picture_->Paint();
    if (picture == nullptr) {
        return;
    }
    QPainter painter(this);
    painter.drawImage(QPoint(0, 0), *picture);
}

void SeatPictureWidget::mousePressEvent(QMouseEvent* event) {
    const QPoint at = event->position().toPoint();
    // Other buttons are ignored, and the picture alone decides whether the point counts, so a
    // press outside the place it reports sends nothing.
    if (event->button() == Qt::LeftButton && picture_->Hits(at.x(), at.y())) {
        emit Clicked(at.x(), at.y());
    }
}

}  // namespace seatcard
