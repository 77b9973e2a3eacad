#pragma once

#include <memory>

#include "controls/common/button_panel.h"

namespace controls {
class BitmapStore;
}  // namespace controls

namespace revealpad {

inline constexpr int kDoubleNilButton = 201;
inline constexpr int kShowCardsButton = 202;

// The show-cards window: the background with the "Double NIL" and "Show Cards" buttons.
class ShowCardsWidget : public controls::ButtonPanel {
    Q_OBJECT

  public:
    // Registers the button pictures in `store`, which the window shares with its control.
    explicit ShowCardsWidget(std::shared_ptr<controls::BitmapStore> store,
                             QWidget* parent = nullptr);

  signals:
    void DoubleNilClicked();
    void ShowCardsClicked();

  protected:
    void DrawButton(QPainter& painter, int id, bool down) override;

  private:
    std::shared_ptr<controls::BitmapStore> store_;
};

}  // namespace revealpad
