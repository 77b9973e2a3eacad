#pragma once

#include <QPixmap>

#include "platform/qtkit/owner_draw_button.h"

namespace qtkit {

// The pictures of a picture button: up while released, down while held, off while disabled. A
// null down or off picture falls back to the up picture.
struct ButtonPictures {
    QPixmap up;
    QPixmap down;
    QPixmap off;
};

// An owner-drawn button that shows one of its pictures stretched over the whole button.
class PictureButton : public OwnerDrawButton {
  public:
    PictureButton(int id, const QString& text, ButtonPictures pictures, QWidget* parent);

    void SetPictures(ButtonPictures pictures);
    // The picture the button shows now.
    const QPixmap& Current() const;

  private:
    ButtonPictures pictures_;
};

}  // namespace qtkit
