#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Betpad module: the spades bet box.

inline constexpr GUID LIBID_BETPADLib = com::GuidLiteral("{C2DE1D69-EED7-11D5-BE1D-00508B5B80ED}");

inline constexpr CLSID CLSID_SpadeBox2 = com::GuidLiteral("{C2DE1D77-EED7-11D5-BE1D-00508B5B80ED}");
inline constexpr IID IID_ISpadeBox2 = com::GuidLiteral("{C2DE1D76-EED7-11D5-BE1D-00508B5B80ED}");
inline constexpr IID DIID__ISpadeBox2Events =
    com::GuidLiteral("{C2DE1D78-EED7-11D5-BE1D-00508B5B80ED}");

inline constexpr CLSID CLSID_SpadeBoxVerCheck =
    com::GuidLiteral("{C2DE1D7A-EED7-11D5-BE1D-00508B5B80ED}");
inline constexpr IID IID_ISpadeBoxVerCheck =
    com::GuidLiteral("{C2DE1D79-EED7-11D5-BE1D-00508B5B80ED}");

// The spades bet box: bets nil (0) and 1 to 13. Each method returns S_OK.
class ISpadeBox2 : public IDispatch {
  public:
    static constexpr DISPID kDispidSetLegalBet = 1;
    static constexpr DISPID kDispidRefresh = 2;

    // Bets above `bet` are not available.
    virtual HRESULT SetLegalBet(int16_t bet) = 0;
    // Every bet is available again.
    virtual HRESULT Refresh() = 0;

  protected:
    ~ISpadeBox2() = default;
};

// Events of the bet box, raised through IDispatch::Invoke; short arguments as Int16.
namespace betpad_events {
// An available bet n was clicked: (0, n, 1 when n is 0 else 0, 0).
inline constexpr DISPID kOnBidSelected = 1;
// Declared, never raised.
inline constexpr DISPID kOnShowCards = 2;
}  // namespace betpad_events
