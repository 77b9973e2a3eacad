/*
 * Puts a trick-card model behind the ICardX dispatch interface. Each setter changes the model,
 * shared with the window made by MakeWidget, and then repaints. Invoke routes dispids through a
 * static table.
 */
#include "controls/cardfan/card_x.h"

#include "platform/com/dispatch_table.h"

namespace cardfan {

CardX::CardX() : WidgetControl(IID_ICardX), model_(std::make_shared<TrickCardModel>()) {}

HRESULT CardX::SetTrickCard(int16_t nCard) {
    model_->SetTrickCard(nCard);
    Repaint();
    return S_OK;
}

HRESULT CardX::ShowCtrl(int32_t bVisible) {
    model_->ShowCtrl(bVisible != 0);
    Repaint();
    return S_OK;
}

// Answers with the earlier visibility instead of S_OK: 1 if the window was visible before, 0 if it
// was hidden.
HRESULT CardX::ShowCtrlWindow(int16_t nShow) {
    QWidget* window = GetWidget();
    const bool was_visible = !window->isHidden();
    window->setVisible(nShow != 0);
    return was_visible ? 1 : 0;
}

HRESULT CardX::Clear() {
    model_->Clear();
    Repaint();
    return S_OK;
}

HRESULT CardX::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant* result) {
    // Static, so the table is built once on the first call and serves every instance.
    static const com::DispatchTable<CardX> table{
        {kDispidSetTrickCard, com::Method<&CardX::SetTrickCard>},
        {kDispidShowCtrl, com::Method<&CardX::ShowCtrl>},
        {kDispidShowCtrlWindow, com::Method<&CardX::ShowCtrlWindow>},
        {kDispidClear, com::Method<&CardX::Clear>},
    };
    return table.Invoke(*this, dispid, args, result);
}

TrickCardWidget* CardX::MakeWidget() {
    return new TrickCardWidget(model_);
}

}  // namespace cardfan
