#pragma once

#include <cstdint>
#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Auctrail module: the bidding history.

inline constexpr GUID LIBID_AUCTRAILLib =
    com::GuidLiteral("{B2FEF453-0016-11D4-B218-0050BAD30298}");

inline constexpr CLSID CLSID_Auctrail = com::GuidLiteral("{B2FEF463-0016-11D4-B218-0050BAD30298}");
inline constexpr IID IID_IAuctrail = com::GuidLiteral("{B2FEF462-0016-11D4-B218-0050BAD30298}");
inline constexpr IID DIID__IAuctrailEvents =
    com::GuidLiteral("{B2FEF464-0016-11D4-B218-0050BAD30298}");

inline constexpr CLSID CLSID_AuctrailVerCheck =
    com::GuidLiteral("{EE3BC8E1-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_IAuctrailVerCheck =
    com::GuidLiteral("{EE3BC8E0-238C-11D5-B2E7-00D0B70E739B}");

// The bidding history. Calls are numbered from 1; call codes 0 pass, 1 to 5 clubs to no
// trump, 6 double, 7 redouble. Methods return S_OK unless stated.
class IAuctrail : public IDispatch {
  public:
    // A property read and write share their DISPID; through Invoke a write has one argument
    // more than the read.
    static constexpr DISPID kDispidDealer = 1;
    static constexpr DISPID kDispidAddBid = 2;
    static constexpr DISPID kDispidUndo = 3;
    static constexpr DISPID kDispidHighlightNextBid = 4;
    static constexpr DISPID kDispidHoverText = 5;
    static constexpr DISPID kDispidSetColor = 6;
    static constexpr DISPID kDispidUserName = 7;
    static constexpr DISPID kDispidMyDirection = 8;
    static constexpr DISPID kDispidPopupHoverText = 9;
    static constexpr DISPID kDispidSetSpades = 10;
    static constexpr DISPID kDispidSetMoneyPlay = 11;
    static constexpr DISPID kDispidSetHearts = 12;
    static constexpr DISPID kDispidAddHeartsScore = 13;

    virtual HRESULT get_Dealer(int16_t* dealer) = 0;
    // Clears the grid; E_INVALIDARG outside 0 to 3.
    virtual HRESULT put_Dealer(int16_t dealer) = 0;
    virtual HRESULT AddBid(int16_t bid, int16_t level, int16_t Alert) = 0;
    // E_FAIL with no calls.
    virtual HRESULT Undo() = 0;
    virtual HRESULT get_HighlightNextBid(int32_t* highlight) = 0;
    // 1 shows "?" in the next cell; any other value clears it.
    virtual HRESULT put_HighlightNextBid(int32_t highlight) = 0;
    // E_INVALIDARG when the call has no explanation.
    virtual HRESULT get_HoverText(int16_t BidNumber, std::string* text) = 0;
    // E_INVALIDARG for a call not made.
    virtual HRESULT put_HoverText(int16_t BidNumber, const std::string& text) = 0;
    virtual HRESULT SetColor(int16_t Red, int16_t Green, int16_t Blue) = 0;
    // E_INVALIDARG for a direction outside 0 to 3.
    virtual HRESULT get_UserName(int16_t Direction, std::string* name) = 0;
    virtual HRESULT put_UserName(int16_t Direction, const std::string& name) = 0;
    // Rotates the columns so that the seat is last; E_INVALIDARG outside 0 to 3.
    virtual HRESULT put_MyDirection(int16_t seat) = 0;
    // Shows the call's explanation for numSeconds seconds; E_INVALIDARG for a call not made.
    virtual HRESULT popup_HoverText(int16_t BidNumber, int16_t numSeconds) = 0;
    virtual HRESULT SetSpades() = 0;
    virtual HRESULT SetMoneyPlay(int32_t bMoneyPlay, int16_t nDirection) = 0;
    virtual HRESULT SetHearts() = 0;
    // E_INVALIDARG for a direction outside 0 to 3.
    virtual HRESULT AddHeartsScore(int16_t Direction, int32_t nScore) = 0;

  protected:
    ~IAuctrail() = default;
};

// Events of the bidding history, raised through IDispatch::Invoke with one Int16 argument.
namespace auctrail_events {
// The player clicked call BidNumber (never in spades mode).
inline constexpr DISPID kOnExplanationRequested = 1;
// The pointer entered call BidNumber.
inline constexpr DISPID kOnHover = 2;
}  // namespace auctrail_events
