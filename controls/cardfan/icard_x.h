#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"

// The trick-card control's dual interface, in its documented order after the IDispatch members.
class ICardX : public IDispatch {
  public:
    // A card 0 to 51, -1 for nothing, -999 for the empty card.
    virtual HRESULT SetTrickCard(int16_t nCard) = 0;
    virtual HRESULT ShowCtrl(int32_t bVisible) = 0;
    // Hides the window for show command 0 and shows it for any other; answers 1 when it was
    // visible before, else 0.
    virtual HRESULT ShowCtrlWindow(int16_t nShow) = 0;
    virtual HRESULT Clear() = 0;

  protected:
    ~ICardX() = default;
};
