#pragma once

#include <QPixmap>
#include <functional>

#include "platform/qtkit/owner_draw_button.h"

namespace qtkit {

// The pictures of a picture button: up while released, down while held, off while disabled. A
// null down or off picture falls back to the up picture.
struct ButtonPictures {
    QPixmap up;
    QPixmap down;
    QPixmap off;
    // The same pixmaps (copies of one another), not merely the same pixels.
    bool operator==(const ButtonPictures& other) const;
};

// Gives a button's pictures when it first needs them.
using ButtonPictureSource = std::function<ButtonPictures()>;

// An owner-drawn button that shows one of its pictures stretched over the whole button.
class PictureButton : public OwnerDrawButton {
  public:
    PictureButton(int id, const QString& text, ButtonPictures pictures, QWidget* parent);
    // The pictures are asked of `source` once, when the button is first drawn: a button that is
    // never shown decodes none.
    PictureButton(int id, const QString& text, ButtonPictureSource source, QWidget* parent);

    // Pictures equal to those the button holds (the same pixmaps) leave it alone: no redraw.
    void SetPictures(const ButtonPictures& pictures);
    // Shows the look named `look` (not negative), whose pictures are asked of `source` when the
    // button is next drawn; the look the button already shows leaves it alone.
    void SetLook(int look, ButtonPictureSource source);
    // The picture the button shows now.
    const QPixmap& Current() const;

  private:
    mutable ButtonPictureSource source_;
    mutable ButtonPictures pictures_;
    // The look the pictures were set by; -1 for pictures set by themselves.
    int look_ = -1;
};

}  // namespace qtkit
