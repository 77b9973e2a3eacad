/*
 * Implements the bidding box control. Each dispatch call updates the shared BiddingBoxModel, then
 * refreshes the window if one exists. The window's signals come back as events fired to connected
 * sinks. The model and the BitmapStore are shared with the window that MakeWidget builds, so a
 * model change shows on the next Refresh.
 */
#include "controls/callpad/callpad2.h"

#include "platform/com/dispatch_table.h"

namespace callpad {

using com::Variant;

Callpad2::Callpad2()
    : EventControl(IID_ICallpad2, DIID__ICallpad2Events),
      model_(std::make_shared<BiddingBoxModel>()),
      store_(std::make_shared<controls::BitmapStore>(
          sundrykit::ModuleInstance{QStringLiteral("callpad")})) {}

HRESULT Callpad2::EnableUndo() {
    // EnableUndo is true only on its first call, so the UNDO pictures are added to the store once.
    if (model_->EnableUndo()) {
        const PictureEntry undo = BiddingBoxModel::UndoPictures();
        store_->Add(undo.key, undo.normal, undo.alternate);
    }
    Refresh();
    return S_OK;
}

HRESULT Callpad2::SetLegalBids(int16_t bid, int16_t level, int16_t Double) {
    model_->SetLegalBids(bid, level, Double);
    Refresh();
    return S_OK;
}

HRESULT Callpad2::ClearTextExplanation() {
    model_->ClearTextExplanation();
    // Before the window is made there is no field to reset.
    if (widget()) {
        widget()->ResetExplanation();
    }
    return S_OK;
}

HRESULT Callpad2::SetTeacher() {
    model_->SetTeacher();
    return S_OK;
}

HRESULT Callpad2::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    static const com::DispatchTable<Callpad2> table{
        {kDispidEnableUndo, com::Method<&Callpad2::EnableUndo>},
        {kDispidSetLegalBids, com::Method<&Callpad2::SetLegalBids>},
        {kDispidClearTextExplanation, com::Method<&Callpad2::ClearTextExplanation>},
        {kDispidSetTeacher, com::Method<&Callpad2::SetTeacher>},
    };
    return table.Invoke(*this, dispid, args, result);
}

BiddingBoxWidget* Callpad2::MakeWidget() {
    auto* widget = new BiddingBoxWidget(model_, store_);
    // Each connection uses context(), so it ends with the control and its lambda never runs on a
    // freed this.
    QObject::connect(widget, &BiddingBoxWidget::OkButNoBid, context(),
                     [this] { Fire(callpad_events::kOnOkButNoBid, {}); });
    QObject::connect(widget, &BiddingBoxWidget::UndoClicked, context(),
                     [this] { Fire(callpad_events::kUndo, {}); });
    QObject::connect(
        widget, &BiddingBoxWidget::BidExplanationSelected, context(),
        [this](CallCodes call, short alert, const QString& explanation) {
            // The arguments follow the event's order: bid, level and Isdouble, then the alert as
            // Int16, then the explanation as a string.
            Fire(callpad_events::kOnBidExplanationSelected,
                 {Variant(call.bid), Variant(call.level), Variant(call.isdouble),
                  Variant(static_cast<int16_t>(alert)), Variant(explanation.toStdString())});
        });
    return widget;
}

void Callpad2::Refresh() {
    if (widget()) {
        widget()->Refresh();
    }
}

}  // namespace callpad
