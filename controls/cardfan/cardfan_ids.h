/*
 * Identifiers of the Cardfan module: the type library, the hand control with its interface and
 * event interface, the trick-card control, and the version-check object, then the dispatch ids
 * that Invoke calls and raised events carry. The values are the same as those in
 * cardfan_interfaces.h, where IHand and ICardX keep them as their kDispid constants.
 */
#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// Identifiers of the Cardfan module: the hand control, the trick-card control and the
// version-check object.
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

// IHand.
namespace hand_dispid {
// The four ids below zero are the standard OLE stock-property ids for back, fill and fore colour
// and picture; the methods are numbered from 1 in IHand's declared order.
inline constexpr DISPID kBackColor = -501;
inline constexpr DISPID kFillColor = -510;
inline constexpr DISPID kForeColor = -513;
inline constexpr DISPID kPicture = -523;
inline constexpr DISPID kShowCards = 1;
inline constexpr DISPID kAddCard = 2;
inline constexpr DISPID kRemoveCard = 3;
inline constexpr DISPID kAddSpace = 4;
inline constexpr DISPID kSetVerticalMode = 5;
inline constexpr DISPID kGetCard = 6;
inline constexpr DISPID kShowCtrl = 7;
inline constexpr DISPID kSetCardSpacing = 8;
inline constexpr DISPID kEnable = 9;
inline constexpr DISPID kFindCard = 10;
inline constexpr DISPID kGetCardResource = 11;
inline constexpr DISPID kGetCardBitmap = 12;
inline constexpr DISPID kSetDirection = 13;
inline constexpr DISPID kUndoCard = 14;
inline constexpr DISPID kSetCardsSize = 15;
inline constexpr DISPID kChangeSuitSpace = 16;
inline constexpr DISPID kDrawCard = 17;
inline constexpr DISPID kSetTeacher = 18;
inline constexpr DISPID kSetHeartsStatusPassing = 19;
}  // namespace hand_dispid

// _IHandEvents: (long x, long y, short slot) each.
namespace hand_event {
// CardClick comes from a click in multi-card selection, and CardSelect from the choice of a card.
inline constexpr DISPID kCardSelect = 1;
inline constexpr DISPID kCardClick = 2;
}  // namespace hand_event

// ICardX.
namespace card_x_dispid {
// Numbered from 1 in ICardX's declared order.
inline constexpr DISPID kSetTrickCard = 1;
inline constexpr DISPID kShowCtrl = 2;
inline constexpr DISPID kShowCtrlWindow = 3;
inline constexpr DISPID kClear = 4;
}  // namespace card_x_dispid
