#include "controls/cardfan/card_x.h"

#include "controls/cardfan/trick_card_widget.h"
#include "platform/com/dispatch_args.h"

CardX::~CardX() {
    delete widget_.data();
}

HRESULT CardX::SetTrickCard(int16_t nCard) {
    model_.SetTrickCard(nCard);
    Repaint();
    return S_OK;
}

HRESULT CardX::ShowCtrl(int32_t bVisible) {
    model_.ShowCtrl(bVisible != 0);
    Repaint();
    return S_OK;
}

HRESULT CardX::ShowCtrlWindow(int16_t nShow) {
    QWidget* window = GetWidget();
    const bool was_visible = !window->isHidden();
    window->setVisible(nShow != 0);
    return was_visible ? 1 : 0;
}

HRESULT CardX::Clear() {
    model_.Clear();
    Repaint();
    return S_OK;
}

HRESULT CardX::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant*) {
    switch (dispid) {
        case kDispidSetTrickCard:
        case kDispidShowCtrlWindow: {
            int16_t value = 0;
            if (const HRESULT hr = com::ReadArgs(args, &value); FAILED(hr)) {
                return hr;
            }
            return dispid == kDispidSetTrickCard ? SetTrickCard(value) : ShowCtrlWindow(value);
        }
        case kDispidShowCtrl: {
            int32_t visible = 0;
            const HRESULT hr = com::ReadArgs(args, &visible);
            return FAILED(hr) ? hr : ShowCtrl(visible);
        }
        case kDispidClear: {
            const HRESULT hr = com::ReadArgs(args);
            return FAILED(hr) ? hr : Clear();
        }
        default:
            return DISP_E_MEMBERNOTFOUND;
    }
}

QWidget* CardX::GetWidget() {
    if (!widget_) {
        widget_ = new TrickCardWidget(model_);
    }
    return widget_;
}

void* CardX::FindInterface(const IID& iid) {
    if (iid == IID_ICardX || iid == IID_IDispatch) {
        return static_cast<ICardX*>(this);
    }
    if (iid == IID_IControlWidget) {
        return static_cast<IControlWidget*>(this);
    }
    return nullptr;
}

void CardX::Repaint() {
    if (widget_) {
        widget_->update();
    }
}
