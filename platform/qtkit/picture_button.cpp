#include "platform/qtkit/picture_button.h"

#include <QPainter>

namespace qtkit {

PictureButton::PictureButton(int id, const QString& text, ButtonPictures pictures, QWidget* parent)
    : OwnerDrawButton(
          id, text,
          [this](QPainter& painter, int, bool) {
              const QPixmap& picture = Current();
              if (!picture.isNull()) {
                  painter.drawPixmap(rect(), picture);
              }
          },
          parent),
      pictures_(std::move(pictures)) {}

void PictureButton::SetPictures(ButtonPictures pictures) {
    pictures_ = std::move(pictures);
    update();
}

const QPixmap& PictureButton::Current() const {
    if (!isEnabled() && !pictures_.off.isNull()) {
        return pictures_.off;
    }
    if (isDown() && !pictures_.down.isNull()) {
        return pictures_.down;
    }
    return pictures_.up;
}

}  // namespace qtkit
