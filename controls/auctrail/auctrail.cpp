/*
 * Auctrail is a dispatch control over a bidding history. Each property and method handler forwards
 * to the BiddingHistoryModel and, for most changes, calls Refresh to repaint the widget if one
 * exists. Invoke maps dispatch ids to those handlers through one static table. MakeWidget builds
 * the widget over the same shared model and turns its hover and explanation signals into fired
 * events.
 */
#include "controls/auctrail/auctrail.h"

#include "platform/com/dispatch_table.h"

namespace auctrail {

using com::Variant;

// The model exists from construction, so handlers work before any widget is made; the widget later
// shares it through model_.
Auctrail::Auctrail()
    : EventControl(IID_IAuctrail, DIID__IAuctrailEvents),
      model_(std::make_shared<BiddingHistoryModel>()) {}

HRESULT Auctrail::get_Dealer(int16_t* dealer) {
    if (!dealer) {
        return E_POINTER;
    }
    *dealer = model_->dealer();
    return S_OK;
}

HRESULT Auctrail::put_Dealer(int16_t dealer) {
    // The repaint happens even when the model reports failure, and the model's HRESULT is passed
    // back unchanged.
    return Refresh(model_->SetDealer(dealer));
}

HRESULT Auctrail::AddBid(int16_t bid, int16_t level, int16_t Alert) {
    model_->AddBid(bid, level, Alert);
    return Refresh();
}

HRESULT Auctrail::Undo() {
    return Refresh(model_->Undo());
}

HRESULT Auctrail::get_HighlightNextBid(int32_t* highlight) {
    if (!highlight) {
        return E_POINTER;
    }
    *highlight = static_cast<int32_t>(model_->highlight_next_bid());
    return S_OK;
}

HRESULT Auctrail::put_HighlightNextBid(int32_t highlight) {
    model_->SetHighlightNextBid(highlight);
    return Refresh();
}

HRESULT Auctrail::get_HoverText(int16_t BidNumber, std::string* text) {
    // A null out pointer gives E_POINTER before the model is touched.
    return text ? model_->GetHoverText(BidNumber, text) : E_POINTER;
}

HRESULT Auctrail::put_HoverText(int16_t BidNumber, const std::string& text) {
    // Unlike the other setters, this returns without a Refresh.
    return model_->SetHoverText(BidNumber, text);
}

HRESULT Auctrail::SetColor(int16_t Red, int16_t Green, int16_t Blue) {
    model_->SetColor(Red, Green, Blue);
    return Refresh();
}

HRESULT Auctrail::get_UserName(int16_t Direction, std::string* name) {
    return name ? model_->GetUserName(Direction, name) : E_POINTER;
}

HRESULT Auctrail::put_UserName(int16_t Direction, const std::string& name) {
    return Refresh(model_->SetUserName(Direction, name));
}

// This setter is registered below as a plain method, not as a property.
HRESULT Auctrail::put_MyDirection(int16_t seat) {
    model_->SetMyDirection(seat);
    return Refresh();
}

HRESULT Auctrail::popup_HoverText(int16_t BidNumber, int16_t numSeconds) {
    Tip tip;
    // The tip is shown only when the model succeeds and a widget exists; the model's result is
    // returned either way.
    const HRESULT hr = model_->Popup(BidNumber, &tip);
    if (SUCCEEDED(hr) && widget()) {
        widget()->ShowPopup(tip, numSeconds);
    }
    return hr;
}

HRESULT Auctrail::SetSpades() {
    model_->SetSpades();
    return Refresh();
}

HRESULT Auctrail::SetMoneyPlay(int32_t bMoneyPlay, int16_t nDirection) {
    model_->SetMoneyPlay(bMoneyPlay, nDirection);
    return Refresh();
}

HRESULT Auctrail::SetHearts() {
    model_->SetHearts();
    return Refresh();
}

HRESULT Auctrail::AddHeartsScore(int16_t Direction, int32_t nScore) {
    return Refresh(model_->AddHeartsScore(Direction, nScore));
}

HRESULT Auctrail::Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    using com::Method;
    using com::Property;
    // The table is built once and shared by every Auctrail; DispatchTable converts the arguments
    // and calls the matching handler.
    static const com::DispatchTable<Auctrail> table{
        {kDispidDealer, Property<&Auctrail::get_Dealer, &Auctrail::put_Dealer>},
        {kDispidAddBid, Method<&Auctrail::AddBid>},
        {kDispidUndo, Method<&Auctrail::Undo>},
        {kDispidHighlightNextBid,
         Property<&Auctrail::get_HighlightNextBid, &Auctrail::put_HighlightNextBid>},
        {kDispidHoverText, Property<&Auctrail::get_HoverText, &Auctrail::put_HoverText>},
        {kDispidSetColor, Method<&Auctrail::SetColor>},
        {kDispidUserName, Property<&Auctrail::get_UserName, &Auctrail::put_UserName>},
        {kDispidMyDirection, Method<&Auctrail::put_MyDirection>},
        {kDispidPopupHoverText, Method<&Auctrail::popup_HoverText>},
        {kDispidSetSpades, Method<&Auctrail::SetSpades>},
        {kDispidSetMoneyPlay, Method<&Auctrail::SetMoneyPlay>},
        {kDispidSetHearts, Method<&Auctrail::SetHearts>},
        {kDispidAddHeartsScore, Method<&Auctrail::AddHeartsScore>},
    };
    return table.Invoke(*this, dispid, args, result);
}

BiddingHistoryWidget* Auctrail::MakeWidget() {
    auto* widget = new BiddingHistoryWidget(model_);
    // Because context() is the receiver, the lambda runs in that object's thread, and Qt drops the
    // connection when that object is destroyed.
    QObject::connect(widget, &BiddingHistoryWidget::Hovered, context(), [this](short call) {
        Fire(auctrail_events::kOnHover, {Variant(static_cast<int16_t>(call))});
    });
    QObject::connect(
        widget, &BiddingHistoryWidget::ExplanationRequested, context(), [this](short call) {
            Fire(auctrail_events::kOnExplanationRequested, {Variant(static_cast<int16_t>(call))});
        });
    return widget;
}

// Returns hr unchanged, so a handler can wrap a model call in Refresh and still report that call's
// result.
HRESULT Auctrail::Refresh(HRESULT hr) {
    if (widget()) {
        widget()->Refresh();
    }
    return hr;
}

}  // namespace auctrail
