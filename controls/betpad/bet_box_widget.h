#pragma once

#include <memory>

#include "controls/betpad/bet_box_model.h"
#include "controls/common/button_panel.h"

namespace controls {
class BitmapStore;
}  // namespace controls

namespace betpad {

// The bet box's window: the background and the fourteen owner-drawn bet buttons. A click on an
// available bet comes out as a signal.
class BetBoxWidget : public controls::ButtonPanel {
    Q_OBJECT

  public:
    // Registers the button pictures in `store`. The window shares the model and the store with
    // its control, so that it may outlive the control by the call it is in.
    BetBoxWidget(std::shared_ptr<const BetBoxModel> model,
                 std::shared_ptr<controls::BitmapStore> store, QWidget* parent = nullptr);

  signals:
    void BetSelected(betpad::BetCodes bet);

  protected:
    void DrawButton(QPainter& painter, int id, bool down) override;

  private:
    std::shared_ptr<const BetBoxModel> model_;
    std::shared_ptr<controls::BitmapStore> store_;
};

}  // namespace betpad
