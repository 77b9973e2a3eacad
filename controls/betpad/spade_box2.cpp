#include "controls/betpad/spade_box2.h"

#include "platform/com/dispatch_args.h"

using betpad::BetBoxWidget;
using com::Variant;

SpadeBox2::SpadeBox2()
    : EventControl(IID_ISpadeBox2, DIID__ISpadeBox2Events),
      model_(std::make_shared<betpad::BetBoxModel>()),
      store_(std::make_shared<BitmapStore>(ModuleInstance{QStringLiteral("betpad")})) {}

HRESULT SpadeBox2::SetLegalBet(int16_t bet) {
    model_->SetLegalBet(bet);
    Redraw();
    return S_OK;
}

HRESULT SpadeBox2::Refresh() {
    model_->Refresh();
    Redraw();
    return S_OK;
}

HRESULT SpadeBox2::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant*) {
    switch (dispid) {
        case kDispidSetLegalBet: {
            int16_t bet = 0;
            const HRESULT hr = com::ReadArgs(args, &bet);
            return FAILED(hr) ? hr : SetLegalBet(bet);
        }
        case kDispidRefresh: {
            const HRESULT hr = com::ReadArgs(args);
            return FAILED(hr) ? hr : Refresh();
        }
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

BetBoxWidget* SpadeBox2::MakeWidget() {
    auto* widget = new BetBoxWidget(model_, store_);
    QObject::connect(widget, &BetBoxWidget::BetSelected, context(), [this](betpad::BetCodes bet) {
        Fire(betpad_events::kOnBidSelected,
             {Variant(bet.bid), Variant(bet.level), Variant(bet.isdouble), Variant(bet.alert)});
    });
    return widget;
}

void SpadeBox2::Redraw() {
    if (widget()) {
        widget()->RedrawButtons();
    }
}
