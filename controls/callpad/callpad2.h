#pragma once

#include <memory>

#include "controls/callpad/bidding_box_model.h"
#include "controls/callpad/bidding_box_widget.h"
#include "controls/callpad/callpad_interfaces.h"
#include "controls/common/bitmap_store.h"
#include "controls/common/event_control.h"

namespace callpad {

// The bidding box control: the model of the calls, the button pictures and the window, whose
// choices it raises as _ICallpad2Events.
class Callpad2 : public controls::EventControl<ICallpad2, BiddingBoxWidget> {
  public:
    Callpad2();

    HRESULT EnableUndo() override;
    HRESULT SetLegalBids(int16_t bid, int16_t level, int16_t Double) override;
    HRESULT ClearTextExplanation() override;
    HRESULT SetTeacher() override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    BiddingBoxWidget* MakeWidget() override;

  private:
    void Refresh();

    std::shared_ptr<BiddingBoxModel> model_;
    std::shared_ptr<controls::BitmapStore> store_;
};

}  // namespace callpad
