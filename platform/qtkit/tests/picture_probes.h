#pragma once

#include <QEvent>
#include <QObject>
#include <QPixmap>

namespace qtkit {

// A new 8 x 8 picture of one colour.
inline QPixmap Filled(Qt::GlobalColor colour) {
    QPixmap picture(8, 8);
    picture.fill(colour);
    return picture;
}

// Counts the paint events of the widgets it is installed on.
class PaintCounter : public QObject {
  public:
    bool eventFilter(QObject*, QEvent* event) override {
        count += event->type() == QEvent::Paint ? 1 : 0;
        return false;
    }
    int count = 0;
};

}  // namespace qtkit
