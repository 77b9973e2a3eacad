#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Callpad module: the bidding box and the board information.

inline constexpr GUID LIBID_CALLPADLib = com::GuidLiteral("{EC362115-F980-11D3-831E-00902775BB4D}");

inline constexpr CLSID CLSID_Callpad2 = com::GuidLiteral("{EC362122-F980-11D3-831E-00902775BB4D}");
inline constexpr IID IID_ICallpad2 = com::GuidLiteral("{EC362121-F980-11D3-831E-00902775BB4D}");
inline constexpr IID DIID__ICallpad2Events =
    com::GuidLiteral("{EC362123-F980-11D3-831E-00902775BB4D}");

inline constexpr CLSID CLSID_BoardX = com::GuidLiteral("{D3D0CD72-0E1B-11D4-B21E-0050BAD30298}");
inline constexpr IID IID_IBoardX = com::GuidLiteral("{D3D0CD71-0E1B-11D4-B21E-0050BAD30298}");

inline constexpr CLSID CLSID_CallpadVerCheck =
    com::GuidLiteral("{EE3BC8DF-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_ICallpadVerCheck =
    com::GuidLiteral("{EE3BC8DE-238C-11D5-B2E7-00D0B70E739B}");

// The bidding box. Each method returns S_OK.
class ICallpad2 : public IDispatch {
  public:
    static constexpr DISPID kDispidEnableUndo = 1;
    static constexpr DISPID kDispidSetLegalBids = 2;
    static constexpr DISPID kDispidClearTextExplanation = 3;
    static constexpr DISPID kDispidSetTeacher = 4;

    // Shows the UNDO button in the place of ALERT.
    virtual HRESULT EnableUndo() = 0;
    // `bid` and `level`: the lowest contract bid still possible (bid 8: none); `Double` 6 shows
    // Double, 7 Redouble, anything else neither. Clears the selection and the alert.
    virtual HRESULT SetLegalBids(int16_t bid, int16_t level, int16_t Double) = 0;
    // Empties the kept explanation and puts the prompt into the explanation field.
    virtual HRESULT ClearTextExplanation() = 0;
    // No confirmation of high bids from now on.
    virtual HRESULT SetTeacher() = 0;

  protected:
    ~ICallpad2() = default;
};

// Events of the bidding box, raised through IDispatch::Invoke; short arguments as Int16.
namespace callpad_events {
// (bid, level, Isdouble, alert): declared, never raised.
inline constexpr DISPID kOnBidSelected = 1;
// UNDO was clicked.
inline constexpr DISPID kUndo = 2;
// OK was clicked with no call chosen.
inline constexpr DISPID kOnOkButNoBid = 3;
// OK confirmed a call: (bid, level, Isdouble, alert, bsExplanation).
inline constexpr DISPID kOnBidExplanationSelected = 4;
}  // namespace callpad_events

// The board information: vulnerability picture, board number and dealer. No events.
class IBoardX : public IDispatch {
  public:
    static constexpr DISPID kDispidSet = 1;

    // Vun 0 none, 1 North-South, 2 East-West, 3 both; Dealer 0 North to 3 West; MoneyMode
    // non-zero hides the number. Returns S_OK.
    virtual HRESULT Set(int16_t Vun, int16_t Dealer, int32_t BoardID, int32_t MoneyMode) = 0;

  protected:
    ~IBoardX() = default;
};
