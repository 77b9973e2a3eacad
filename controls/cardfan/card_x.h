#pragma once

#include <QPointer>

#include "controls/cardfan/cardfan_interfaces.h"
#include "controls/cardfan/trick_card_model.h"
#include "platform/com/com_object.h"
#include "platform/com/control_widget.h"

class TrickCardWidget;

// The trick-card control ("Cardfan.CardX"): ICardX over a TrickCardModel and the
// TrickCardWidget it hands its host. It raises no events.
class CardX : public com::ComObject<ICardX, IControlWidget> {
  public:
    CardX() = default;
    ~CardX() override;

    HRESULT SetTrickCard(int16_t nCard) override;
    HRESULT ShowCtrl(int32_t bVisible) override;
    HRESULT ShowCtrlWindow(int16_t nShow) override;
    HRESULT Clear() override;

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;
    QWidget* GetWidget() override;

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    void Repaint();

    TrickCardModel model_;
    QPointer<TrickCardWidget> widget_;
};
