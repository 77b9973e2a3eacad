#include "controls/cardfan/card_x.h"

#include "controls/cardfan/cardfan_ids.h"
#include "controls/cardfan/dispatch_arguments.h"
#include "controls/cardfan/trick_card_widget.h"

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
    using namespace card_x_dispid;
    switch (dispid) {
        case kSetTrickCard:
        case kShowCtrlWindow: {
            DispatchArguments in(args, 1);
            const int16_t value = in.Short(0);
            if (!in.ok()) {
                return in.hr();
            }
            return dispid == kSetTrickCard ? SetTrickCard(value) : ShowCtrlWindow(value);
        }
        case kShowCtrl: {
            DispatchArguments in(args, 1);
            const int32_t visible = in.Long(0);
            return in.ok() ? ShowCtrl(visible) : in.hr();
        }
        case kClear:
            return args.empty() ? Clear() : DISP_E_BADPARAMCOUNT;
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
