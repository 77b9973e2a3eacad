#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

class QPainter;

// The component interfaces of the Cardfan module: the hand control and the trick-card control.

inline constexpr GUID LIBID_CARDFANLib = com::GuidLiteral("{725A19C6-DD5E-11D3-B350-00A0C9E7A297}");

inline constexpr CLSID CLSID_Cardfan = com::GuidLiteral("{725A19D3-DD5E-11D3-B350-00A0C9E7A297}");
inline constexpr IID IID_IHand = com::GuidLiteral("{725A19D2-DD5E-11D3-B350-00A0C9E7A297}");
inline constexpr IID DIID__IHandEvents = com::GuidLiteral("{725A19D4-DD5E-11D3-B350-00A0C9E7A297}");

inline constexpr CLSID CLSID_CardX = com::GuidLiteral("{74108822-DCB0-11D4-8894-00508B5BA7F5}");
inline constexpr IID IID_ICardX = com::GuidLiteral("{74108821-DCB0-11D4-8894-00508B5BA7F5}");

inline constexpr CLSID CLSID_CardfanVerCheck =
    com::GuidLiteral("{EE3BC8D4-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_ICardfanVerCheck =
    com::GuidLiteral("{EE3BC8D3-238C-11D5-B2E7-00D0B70E739B}");

// An OLE colour: 0x00BBGGRR.
using OLE_COLOR = uint32_t;

// The hand control's dual interface; its methods keep this order after the IDispatch members.
// Cards are 0 to 51 (-1 an empty slot), slots 0 to 12; FindCard alone takes the engine's value
// 1 to 52. Refusals of AddCard, RemoveCard and UndoCard are DISP_E_EXCEPTION with an error text
// (IErrorText); a slot outside 0 to 12 given to AddSpace, GetCard or SetHeartsStatusPassing is
// E_INVALIDARG.
class IHand : public IDispatch {
  public:
    static constexpr DISPID kDispidBackColor = -501;
    static constexpr DISPID kDispidFillColor = -510;
    static constexpr DISPID kDispidForeColor = -513;
    static constexpr DISPID kDispidPicture = -523;
    static constexpr DISPID kDispidShowCards = 1;
    static constexpr DISPID kDispidAddCard = 2;
    static constexpr DISPID kDispidRemoveCard = 3;
    static constexpr DISPID kDispidAddSpace = 4;
    static constexpr DISPID kDispidSetVerticalMode = 5;
    static constexpr DISPID kDispidGetCard = 6;
    static constexpr DISPID kDispidShowCtrl = 7;
    static constexpr DISPID kDispidSetCardSpacing = 8;
    static constexpr DISPID kDispidEnable = 9;
    static constexpr DISPID kDispidFindCard = 10;
    static constexpr DISPID kDispidGetCardResource = 11;
    static constexpr DISPID kDispidGetCardBitmap = 12;
    static constexpr DISPID kDispidSetDirection = 13;
    static constexpr DISPID kDispidUndoCard = 14;
    static constexpr DISPID kDispidSetCardsSize = 15;
    static constexpr DISPID kDispidChangeSuitSpace = 16;
    static constexpr DISPID kDispidDrawCard = 17;
    static constexpr DISPID kDispidSetTeacher = 18;
    static constexpr DISPID kDispidSetHeartsStatusPassing = 19;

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

// Events of the hand, raised through IDispatch::Invoke with (long x, long y, short slot).
namespace cardfan_events {
inline constexpr DISPID kCardSelect = 1;
inline constexpr DISPID kCardClick = 2;
}  // namespace cardfan_events

// The trick-card control's dual interface; its methods keep this order after the IDispatch
// members.
class ICardX : public IDispatch {
  public:
    static constexpr DISPID kDispidSetTrickCard = 1;
    static constexpr DISPID kDispidShowCtrl = 2;
    static constexpr DISPID kDispidShowCtrlWindow = 3;
    static constexpr DISPID kDispidClear = 4;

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
