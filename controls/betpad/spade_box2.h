#pragma once

#include <memory>

#include "controls/betpad/bet_box_model.h"
#include "controls/betpad/bet_box_widget.h"
#include "controls/betpad/betpad_interfaces.h"
#include "controls/common/bitmap_store.h"
#include "controls/common/event_control.h"

namespace betpad {

// The spades bet box control: the highest legal bet, the button pictures and the window, whose
// bets it raises as _ISpadeBox2Events.
class SpadeBox2 : public controls::EventControl<ISpadeBox2, BetBoxWidget> {
  public:
    SpadeBox2();

    HRESULT SetLegalBet(int16_t bet) override;
    HRESULT Refresh() override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    BetBoxWidget* MakeWidget() override;

  private:
    void Redraw();

    std::shared_ptr<BetBoxModel> model_;
    std::shared_ptr<controls::BitmapStore> store_;
};

}  // namespace betpad
