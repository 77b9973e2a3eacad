#pragma once

#include <cstdint>

#include "platform/com/unknown.h"

inline constexpr IID IID_IConnectionPointContainer =
    com::GuidLiteral("{F3D7053D-E5C6-4C75-8A2C-2E20B7EECA70}");
inline constexpr IID IID_IConnectionPoint =
    com::GuidLiteral("{5CC3F3A9-5A91-411C-9D11-E792F966CF85}");

// One outgoing (event) interface of an object: sinks connect to it and get a cookie.
class IConnectionPoint : public IUnknown {
  public:
    // The sink must answer the point's event interface (an IDispatch); CONNECT_E_CANNOTCONNECT
    // otherwise.
    virtual HRESULT Advise(IUnknown* sink, uint32_t* cookie) = 0;
    // CONNECT_E_NOCONNECTION for a cookie that is not connected.
    virtual HRESULT Unadvise(uint32_t cookie) = 0;

  protected:
    ~IConnectionPoint() = default;
};

// An object that raises events: finds its connection point for an event interface.
class IConnectionPointContainer : public IUnknown {
  public:
    // CONNECT_E_NOCONNECTION when the object has no such event interface.
    virtual HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) = 0;

  protected:
    ~IConnectionPointContainer() = default;
};
