#include "tabula1/dialogs/look/framed_dialog_look.h"

#include <QPainter>

namespace dialogs {

namespace {

// The edge of the dialogs' background pictures.
const QColor kEdge(0x9a, 0x7c, 0x39);

}  // namespace

void FramedDialogLook::paintEvent(QPaintEvent* event) {
    DialogLook::paintEvent(event);
    QPainter painter(this);
    painter.setPen(QPen(kEdge, 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(1, 1, width() - 2, height() - 2));
}

}  // namespace dialogs
