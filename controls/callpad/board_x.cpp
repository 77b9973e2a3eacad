/*
 * Implements the board information control. Set stores the four values in the model it shares with
 * the window and then repaints. Invoke routes kDispidSet to Set.
 */
#include "controls/callpad/board_x.h"

#include "platform/com/dispatch_table.h"

namespace callpad {

BoardX::BoardX() : WidgetControl(IID_IBoardX), model_(std::make_shared<BoardInfoModel>()) {}

HRESULT BoardX::Set(int16_t Vun, int16_t Dealer, int32_t BoardID, int32_t MoneyMode) {
    model_->Set(Vun, Dealer, BoardID, MoneyMode);
    // The window reads the model only when it paints, so the new values show after this repaint.
    Repaint();
    return S_OK;
}

HRESULT BoardX::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant* result) {
    static const com::DispatchTable<BoardX> table{
        {kDispidSet, com::Method<&BoardX::Set>},
    };
    return table.Invoke(*this, dispid, args, result);
}

BoardInfoWidget* BoardX::MakeWidget() {
    // The window gets model_ itself, so later Set calls reach it.
    return new BoardInfoWidget(model_);
}

}  // namespace callpad
