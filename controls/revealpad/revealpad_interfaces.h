#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// The component interfaces of the Revealpad module: the show-cards control.

inline constexpr GUID LIBID_REVEALPADLib =
    com::GuidLiteral("{9EF694C8-237D-11D6-9FF4-00508B5B80ED}");

inline constexpr CLSID CLSID_ShowCards2 =
    com::GuidLiteral("{9EF694D5-237D-11D6-9FF4-00508B5B80ED}");
inline constexpr IID IID_IShowCards2 = com::GuidLiteral("{9EF694D4-237D-11D6-9FF4-00508B5B80ED}");
inline constexpr IID DIID__IShowCards2Events =
    com::GuidLiteral("{9EF694D6-237D-11D6-9FF4-00508B5B80ED}");

inline constexpr CLSID CLSID_ShowCardsVerCheck =
    com::GuidLiteral("{9EF694D8-237D-11D6-9FF4-00508B5B80ED}");
inline constexpr IID IID_IShowCardsVerCheck =
    com::GuidLiteral("{9EF694D7-237D-11D6-9FF4-00508B5B80ED}");

// The show-cards control: no members of its own.
class IShowCards2 : public IDispatch {
  protected:
    ~IShowCards2() = default;
};

// Events of the show-cards control, raised through IDispatch::Invoke.
namespace revealpad_events {
// "Double NIL" was clicked: always (0, 14, 2, 0) as Int16.
inline constexpr DISPID kOnBidSelected = 1;
// "Show Cards" was clicked.
inline constexpr DISPID kOnShowCards = 2;
}  // namespace revealpad_events
