#include "controls/auctrail/auctrail.h"

#include "platform/com/dispatch_args.h"

using auctrail::BiddingHistoryWidget;
using com::Answer;
using com::ReadArgs;
using com::Variant;

Auctrail::Auctrail()
    : EventControl(IID_IAuctrail, DIID__IAuctrailEvents),
      model_(std::make_shared<auctrail::BiddingHistoryModel>()) {}

HRESULT Auctrail::get_Dealer(int16_t* dealer) {
    if (!dealer) {
        return E_POINTER;
    }
    *dealer = model_->dealer();
    return S_OK;
}

HRESULT Auctrail::put_Dealer(int16_t dealer) {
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
    return text ? model_->GetHoverText(BidNumber, text) : E_POINTER;
}

HRESULT Auctrail::put_HoverText(int16_t BidNumber, const std::string& text) {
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

HRESULT Auctrail::put_MyDirection(int16_t seat) {
    return Refresh(model_->SetMyDirection(seat));
}

HRESULT Auctrail::popup_HoverText(int16_t BidNumber, int16_t numSeconds) {
    auctrail::Tip tip;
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
    int16_t a = 0;
    int16_t b = 0;
    int16_t c = 0;
    int32_t number = 0;
    HRESULT hr = S_OK;
    switch (dispid) {
        case kDispidDealer:
        case kDispidHighlightNextBid:
        case kDispidHoverText:
        case kDispidUserName:
            return InvokeProperty(dispid, args, result);
        case kDispidAddBid:
            hr = ReadArgs(args, &a, &b, &c);
            return FAILED(hr) ? hr : AddBid(a, b, c);
        case kDispidSetColor:
            hr = ReadArgs(args, &a, &b, &c);
            return FAILED(hr) ? hr : SetColor(a, b, c);
        case kDispidMyDirection:
            hr = ReadArgs(args, &a);
            return FAILED(hr) ? hr : put_MyDirection(a);
        case kDispidPopupHoverText:
            hr = ReadArgs(args, &a, &b);
            return FAILED(hr) ? hr : popup_HoverText(a, b);
        case kDispidSetMoneyPlay:
            hr = ReadArgs(args, &number, &a);
            return FAILED(hr) ? hr : SetMoneyPlay(number, a);
        case kDispidAddHeartsScore:
            hr = ReadArgs(args, &a, &number);
            return FAILED(hr) ? hr : AddHeartsScore(a, number);
        case kDispidUndo:
        case kDispidSetSpades:
        case kDispidSetHearts:
            hr = ReadArgs(args);
            if (FAILED(hr)) {
                return hr;
            }
            return dispid == kDispidUndo        ? Undo()
                   : dispid == kDispidSetSpades ? SetSpades()
                                                : SetHearts();
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

HRESULT Auctrail::InvokeProperty(DISPID dispid, const std::vector<Variant>& args, Variant* result) {
    int16_t index = 0;
    int32_t number = 0;
    std::string text;
    HRESULT hr = S_OK;
    switch (dispid) {
        case kDispidDealer:
            if (args.empty()) {
                return Answer(result, model_->dealer());
            }
            hr = ReadArgs(args, &index);
            return FAILED(hr) ? hr : put_Dealer(index);
        case kDispidHighlightNextBid:
            if (args.empty()) {
                return Answer(result, static_cast<int32_t>(model_->highlight_next_bid()));
            }
            hr = ReadArgs(args, &number);
            return FAILED(hr) ? hr : put_HighlightNextBid(number);
        case kDispidHoverText:
        case kDispidUserName: {
            const bool hover = dispid == kDispidHoverText;
            if (args.size() == 1) {
                hr = ReadArgs(args, &index);
                if (SUCCEEDED(hr)) {
                    hr = hover ? get_HoverText(index, &text) : get_UserName(index, &text);
                }
                return FAILED(hr) ? hr : Answer(result, std::move(text));
            }
            hr = ReadArgs(args, &index, &text);
            if (FAILED(hr)) {
                return hr;
            }
            return hover ? put_HoverText(index, text) : put_UserName(index, text);
        }
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

BiddingHistoryWidget* Auctrail::MakeWidget() {
    auto* widget = new BiddingHistoryWidget(model_);
    QObject::connect(widget, &BiddingHistoryWidget::Hovered, context(), [this](short call) {
        Fire(auctrail_events::kOnHover, {Variant(static_cast<int16_t>(call))});
    });
    QObject::connect(
        widget, &BiddingHistoryWidget::ExplanationRequested, context(), [this](short call) {
            Fire(auctrail_events::kOnExplanationRequested, {Variant(static_cast<int16_t>(call))});
        });
    return widget;
}

HRESULT Auctrail::Refresh(HRESULT hr) {
    if (widget()) {
        widget()->Refresh();
    }
    return hr;
}
