#pragma once

#include <string>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Seatcard module as the table control calls them: the
// player's picture.

inline constexpr GUID LIBID_SEATCARDLib =
    com::GuidLiteral("{A451DDD1-F5CB-11D3-A80D-0090272CFC5F}");

inline constexpr CLSID CLSID_SeatcardCtl =
    com::GuidLiteral("{A451DDDE-F5CB-11D3-A80D-0090272CFC5F}");
inline constexpr IID IID_ISeatcardCtl = com::GuidLiteral("{A451DDDD-F5CB-11D3-A80D-0090272CFC5F}");
inline constexpr IID DIID__ISeatcardCtlEvents =
    com::GuidLiteral("{A451DDDF-F5CB-11D3-A80D-0090272CFC5F}");

inline constexpr CLSID CLSID_ScVerCheck =
    com::GuidLiteral("{EE3BC8E7-238C-11D5-B2E7-00D0B70E739B}");
inline constexpr IID IID_IScVerCheck = com::GuidLiteral("{EE3BC8E6-238C-11D5-B2E7-00D0B70E739B}");

// The player's picture of one seat.
class ISeatcardCtl : public IDispatch {
  public:
    static constexpr DISPID kDispidSetPicture = 4;
    static constexpr DISPID kDispidPlayerLeft = 5;

    // Keeps a byte copy of the picture file carried in the text and shows it.
    virtual HRESULT SetPicture(std::string* picture) = 0;
    // Drops the picture: nothing is shown any more.
    virtual HRESULT PlayerLeft() = 0;

  protected:
    ~ISeatcardCtl() = default;
};

// Events of the player's picture, raised through IDispatch::Invoke.
namespace seatcard_events {
// (x, y) in the control's client coordinates.
inline constexpr DISPID kClickPicture = 1;
}  // namespace seatcard_events
