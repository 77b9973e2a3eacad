/*
 * Implements the bet-box control. It owns the model and the picture store and shares both with the
 * window it makes. Dispatch calls are routed to SetLegalBet and Refresh, and the window's
 * BetSelected is raised as OnBidSelected with four arguments. Each setter first changes the model,
 * then redraws the buttons when a window exists.
 */
#include "controls/betpad/spade_box2.h"

#include "platform/com/dispatch_table.h"

namespace betpad {

using com::Variant;

SpadeBox2::SpadeBox2()
    : EventControl(IID_ISpadeBox2, DIID__ISpadeBox2Events),
      model_(std::make_shared<BetBoxModel>()),
      store_(std::make_shared<controls::BitmapStore>(
          sundrykit::ModuleInstance{QStringLiteral("betpad")})) {}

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

HRESULT SpadeBox2::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    static const com::DispatchTable<SpadeBox2> table{
        {kDispidSetLegalBet, com::Method<&SpadeBox2::SetLegalBet>},
        {kDispidRefresh, com::Method<&SpadeBox2::Refresh>},
    };
    return table.Invoke(*this, dispid, args, result);
}

BetBoxWidget* SpadeBox2::MakeWidget() {
    auto* widget = new BetBoxWidget(model_, store_);
    QObject::connect(widget, &BetBoxWidget::BetSelected, context(), [this](BetCodes bet) {
        Fire(betpad_events::kOnBidSelected,
             {Variant(bet.bid), Variant(bet.level), Variant(bet.isdouble), Variant(bet.alert)});
    });
    return widget;
}

void SpadeBox2::Redraw() {
    // Before the window exists there is nothing to redraw, because the window reads the model when
    // it first paints.
    if (widget()) {
        widget()->RedrawButtons();
    }
}

}  // namespace betpad
