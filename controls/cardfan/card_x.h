#pragma once

#include <memory>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/cardfan/trick_card_model.h"
#include "controls/cardfan/trick_card_widget.h"
#include "controls/common/widget_control.h"

namespace cardfan {

// The trick-card control ("Cardfan.CardX"): ICardX over a TrickCardModel and the
// TrickCardWidget it hands its host. It raises no events.
class CardX : public controls::WidgetControl<ICardX, TrickCardWidget> {
  public:
    CardX();

    HRESULT SetTrickCard(int16_t nCard) override;
    HRESULT ShowCtrl(int32_t bVisible) override;
    HRESULT ShowCtrlWindow(int16_t nShow) override;
    HRESULT Clear() override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    TrickCardWidget* MakeWidget() override;

  private:
    // Shared with the window, which may outlive the control by the call it is in.
    std::shared_ptr<TrickCardModel> model_;
};

}  // namespace cardfan
