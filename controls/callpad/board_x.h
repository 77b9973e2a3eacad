#pragma once

#include <memory>

#include "controls/callpad/board_info_model.h"
#include "controls/callpad/board_info_widget.h"
#include "controls/callpad/callpad_interfaces.h"
#include "controls/common/widget_control.h"

namespace callpad {

// The board information control: vulnerability, board number and dealer of the current board.
class BoardX : public controls::WidgetControl<IBoardX, BoardInfoWidget> {
  public:
    BoardX();

    HRESULT Set(int16_t Vun, int16_t Dealer, int32_t BoardID, int32_t MoneyMode) override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;

  protected:
    BoardInfoWidget* MakeWidget() override;

  private:
    // Shared with the window, which may outlive the control by the call it is in.
    std::shared_ptr<BoardInfoModel> model_;
};

}  // namespace callpad
