#pragma once

class QLabel;
class QPixmap;

namespace qtkit {

// Shows `picture` on the label. The pixmap it already shows (a copy of the same one) leaves it
// alone: no new layout, no redraw. A null picture always clears the label, text and all.
void ShowPicture(QLabel& label, const QPixmap& picture);

}  // namespace qtkit
