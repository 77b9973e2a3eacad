#pragma once

#include <memory>

#include <QPointer>

#include "controls/callpad/board_info_model.h"
#include "controls/callpad/callpad_interfaces.h"
#include "platform/com/com_object.h"
#include "platform/com/control_widget.h"

namespace callpad {
class BoardInfoWidget;
}

// The board information control: vulnerability, board number and dealer of the current board.
class BoardX : public com::ComObject<IBoardX, IControlWidget> {
  public:
    BoardX();
    ~BoardX() override;

    HRESULT Set(int16_t Vun, int16_t Dealer, int32_t BoardID, int32_t MoneyMode) override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;
    // The window, made on the first call.
    QWidget* GetWidget() override;

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    std::shared_ptr<callpad::BoardInfoModel> model_;
    QPointer<callpad::BoardInfoWidget> widget_;
};
