#pragma once

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

// Identifiers of the test component module "Comtest".
namespace comtest {

inline constexpr GUID kTypeLibrary = com::GuidLiteral("{00961F79-8299-4781-A550-3960D393A478}");
inline constexpr CLSID CLSID_Pinger = com::GuidLiteral("{95F867BE-8B96-40D2-A680-A9441F8A66A0}");
inline constexpr IID IID_IPinger = com::GuidLiteral("{9FCC8BE6-A79C-428E-81B9-33A5E3CFF93B}");
inline constexpr IID DIID__IPingerEvents =
    com::GuidLiteral("{A4481F0D-DEDB-492F-A703-6F7A58B5BD00}");
inline constexpr CLSID CLSID_ComtestVerCheck =
    com::GuidLiteral("{7417A163-C99E-4A1E-87F4-2A51619FEF0B}");
inline constexpr IID IID_IComtestVerCheck =
    com::GuidLiteral("{CBCBE73A-BAD1-442D-8910-5832878C43FA}");

// IPinger: Ring(text, count) raises OnRing(text, count); SinkCount answers the connected sinks.
inline constexpr DISPID kDispidRing = 1;
inline constexpr DISPID kDispidSinkCount = 2;
// _IPingerEvents.
inline constexpr DISPID kDispidOnRing = 7;

}  // namespace comtest
