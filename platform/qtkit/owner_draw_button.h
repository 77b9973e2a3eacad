#pragma once

#include <functional>

#include <QAbstractButton>

namespace qtkit {

// A button that its owner draws: every paint asks the owner's function for the picture, given
// the button's identifier and whether it is held down.
class OwnerDrawButton : public QAbstractButton {
  public:
    using Draw = std::function<void(QPainter& painter, int id, bool down)>;

    OwnerDrawButton(int id, const QString& text, Draw draw, QWidget* parent);

    int id() const { return id_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    int id_;
    Draw draw_;
};

}  // namespace qtkit
