#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/dispatch.h"

class QPainter;

// An OLE colour: 0x00BBGGRR.
using OLE_COLOR = uint32_t;

// The hand control's dual interface, in its documented order after the IDispatch members.
// Cards are 0 to 51 (-1 an empty slot), slots 0 to 12; FindCard alone takes the engine's value
// 1 to 52. Refusals of AddCard, RemoveCard and UndoCard are DISP_E_EXCEPTION with an error text
// (IErrorText); a slot outside 0 to 12 given to AddSpace, GetCard or SetHeartsStatusPassing is
// E_INVALIDARG.
class IHand : public IDispatch {
  public:
    virtual HRESULT put_BackColor(OLE_COLOR colour) = 0;
    virtual HRESULT get_BackColor(OLE_COLOR* colour) = 0;
    virtual HRESULT put_FillColor(OLE_COLOR colour) = 0;
    virtual HRESULT get_FillColor(OLE_COLOR* colour) = 0;
    virtual HRESULT put_ForeColor(OLE_COLOR colour) = 0;
    virtual HRESULT get_ForeColor(OLE_COLOR* colour) = 0;
    virtual HRESULT putref_Picture(IDispatch* picture) = 0;
    virtual HRESULT put_Picture(IDispatch* picture) = 0;
    virtual HRESULT get_Picture(IDispatch** picture) = 0;
    virtual HRESULT ShowCards(int32_t show) = 0;
    virtual HRESULT AddCard(int16_t nCard, int16_t nPos) = 0;
    virtual HRESULT RemoveCard(int16_t nPos) = 0;
    virtual HRESULT AddSpace(int16_t nPos, float nSpace) = 0;
    virtual HRESULT SetVerticalMode(int16_t nVertical) = 0;
    virtual HRESULT GetCard(int16_t nCardPos, int16_t* pCardNo) = 0;
    virtual HRESULT ShowCtrl(int32_t bShow) = 0;
    virtual HRESULT SetCardSpacing(double nCardSpacing) = 0;
    virtual HRESULT Enable(int32_t bEnable) = 0;
    virtual HRESULT FindCard(int16_t nCard, int16_t* pCardPos) = 0;
    virtual HRESULT GetCardResource(int16_t nCard, int32_t* pInstance, int32_t* pResId) = 0;
    virtual HRESULT GetCardBitmap(int16_t nCard, std::vector<uint8_t>* bitmap) = 0;
    virtual HRESULT SetDirection(int16_t nDirection) = 0;
    virtual HRESULT UndoCard() = 0;
    virtual HRESULT SetCardsSize(int32_t bLarge) = 0;
    virtual HRESULT ChangeSuitSpace(double nSuitSpace) = 0;
    // Draws the small face of a card at (x, y) of the painter's surface.
    virtual HRESULT DrawCard(QPainter* hDC, int32_t x, int32_t y, int32_t nCardNum) = 0;
    virtual HRESULT SetTeacher(int32_t bTeacher) = 0;
    virtual HRESULT SetHeartsStatusPassing(int32_t bPassing, int16_t nPos1, int16_t nPos2,
                                           int16_t nPos3) = 0;

  protected:
    ~IHand() = default;
};
