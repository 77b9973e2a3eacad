#include "controls/callpad/board_x.h"

#include "controls/callpad/board_info_widget.h"
#include "controls/callpad/control_lifetime.h"
#include "platform/com/dispatch_args.h"

BoardX::BoardX() : model_(std::make_shared<callpad::BoardInfoModel>()) {}

BoardX::~BoardX() {
    controls::DisposeWidget(widget_);
}

HRESULT BoardX::Set(int16_t Vun, int16_t Dealer, int32_t BoardID, int32_t MoneyMode) {
    model_->Set(Vun, Dealer, BoardID, MoneyMode);
    if (widget_) {
        widget_->update();
    }
    return S_OK;
}

HRESULT BoardX::Invoke(DISPID dispid, const std::vector<com::Variant>& args, com::Variant*) {
    if (dispid != kDispidSet) {
        return DISP_E_MEMBERNOTFOUND;
    }
    int16_t vulnerability = 0;
    int16_t dealer = 0;
    int32_t board = 0;
    int32_t money = 0;
    const HRESULT hr = com::ReadArgs(args, &vulnerability, &dealer, &board, &money);
    return FAILED(hr) ? hr : Set(vulnerability, dealer, board, money);
}

QWidget* BoardX::GetWidget() {
    if (!widget_) {
        widget_ = new callpad::BoardInfoWidget(model_);
    }
    return widget_;
}

void* BoardX::FindInterface(const IID& iid) {
    if (iid == IID_IBoardX || iid == IID_IDispatch) {
        return static_cast<IBoardX*>(this);
    }
    if (iid == IID_IControlWidget) {
        return static_cast<IControlWidget*>(this);
    }
    return nullptr;
}
