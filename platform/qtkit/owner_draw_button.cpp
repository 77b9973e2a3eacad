/*
 * A button that leaves all of its painting to a callback, which gets the button's id and whether
 * it is pressed.
 */
#include "platform/qtkit/owner_draw_button.h"

#include <QPainter>

namespace qtkit {

OwnerDrawButton::OwnerDrawButton(int id, const QString& text, Draw draw, QWidget* parent)
    : QAbstractButton(parent), id_(id), draw_(std::move(draw)) {
    setText(text);
    // The id also becomes the object name, as its decimal text.
    setObjectName(QString::number(id));
}

void OwnerDrawButton::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    draw_(painter, id_, isDown());
}

}  // namespace qtkit
