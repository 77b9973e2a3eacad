/*
 * Paints a button with one of three pixmaps stretched over its whole rectangle, chosen by whether
 * it is disabled or held down. The owner-draw function handed to the base button is a lambda that
 * asks `Current` for the picture. Pictures come either as a ready set or from a source function
 * that `Current` calls on first need; `SetPictures` and `SetLook` replace one or the other and
 * schedule a repaint.
 */
#include "platform/qtkit/picture_button.h"

#include <QPainter>
#include <utility>

namespace qtkit {

bool ButtonPictures::operator==(const ButtonPictures& other) const {
    // Compares pixmap identity by cache key in all three slots, so a copy of the same pixmap is
    // equal and a new pixmap with equal pixels is not.
    return up.cacheKey() == other.up.cacheKey() && down.cacheKey() == other.down.cacheKey() &&
           off.cacheKey() == other.off.cacheKey();
}

PictureButton::PictureButton(int id, const QString& text, ButtonPictures pictures, QWidget* parent)
    : PictureButton(id, text, ButtonPictureSource(), parent) {
    // Delegates with an empty source, so `Current` finds no source and uses these pictures as
    // given.
    pictures_ = std::move(pictures);
}

PictureButton::PictureButton(int id, const QString& text, ButtonPictureSource source,
                             QWidget* parent)
    : OwnerDrawButton(
          id, text,
          [this](QPainter& painter, int, bool) {
              const QPixmap& picture = Current();
              // A null picture is skipped, leaving the button's area unpainted.
              if (!picture.isNull()) {
                  painter.drawPixmap(rect(), picture);
              }
          },
          parent),
      source_(std::move(source)) {}

void PictureButton::SetPictures(const ButtonPictures& pictures) {
    // Cleared even on the early return, so a later `SetLook` with any non-negative look always
    // applies.
    look_ = -1;
    // With a source pending, the held pictures are stale, so the new ones always replace them.
    if (!source_ && pictures == pictures_) {
        return;
    }
    source_ = nullptr;
    pictures_ = pictures;
    update();
}

void PictureButton::SetLook(int look, ButtonPictureSource source) {
    if (look == look_) {
        return;
    }
    look_ = look;
    source_ = std::move(source);
    update();
}

const QPixmap& PictureButton::Current() const {
    if (source_) {
        // `std::exchange` clears `source_` before the call, so the source runs once and later
        // paints reuse its pictures.
        pictures_ = std::exchange(source_, nullptr)();
    }
    if (!isEnabled() && !pictures_.off.isNull()) {
        return pictures_.off;
    }
    if (isDown() && !pictures_.down.isNull()) {
        return pictures_.down;
    }
    return pictures_.up;
}

}  // namespace qtkit
