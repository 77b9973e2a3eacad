#pragma once

#include <cstdint>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

inline constexpr IID IID_IUnknown = com::GuidLiteral("{63EA76D9-FE06-436C-B4AF-1D26B5AEF62F}");

// Base of every component interface: reference counting and asking for another interface.
// Objects are freed by their last Release, never deleted through an interface.
class IUnknown {
  public:
    // On success `*out` holds the interface with a reference added; on failure null.
    virtual HRESULT QueryInterface(const IID& iid, void** out) = 0;
    virtual uint32_t AddRef() = 0;
    virtual uint32_t Release() = 0;

  protected:
    ~IUnknown() = default;
};
