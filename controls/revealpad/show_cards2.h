#pragma once

#include <memory>

#include "controls/common/bitmap_store.h"
#include "controls/common/event_control.h"
#include "controls/revealpad/revealpad_interfaces.h"
#include "controls/revealpad/show_cards_widget.h"

namespace revealpad {

// The show-cards control: offers double nil or looking at the cards, raised as
// _IShowCards2Events.
class ShowCards2 : public controls::EventControl<IShowCards2, ShowCardsWidget> {
  public:
    ShowCards2();

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    ShowCardsWidget* MakeWidget() override;

  private:
    std::shared_ptr<controls::BitmapStore> store_;
};

}  // namespace revealpad
