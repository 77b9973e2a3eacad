/*
 * Sets a label's pixmap unless a non-null picture with the same cache key is already shown.
 */
#include "platform/qtkit/label_picture.h"

#include <QLabel>
#include <QPixmap>

namespace qtkit {

void ShowPicture(QLabel& label, const QPixmap& picture) {
    if (!picture.isNull() && label.pixmap().cacheKey() == picture.cacheKey()) {
        return;
    }
    label.setPixmap(picture);
}

}  // namespace qtkit
