#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/unknown.h"
#include "platform/com/variant.h"

using DISPID = int32_t;

inline constexpr IID IID_IDispatch = com::GuidLiteral("{B9B41CB6-16EB-466E-88DF-105FEDC985E2}");

// Late-bound calls by dispatch id: every dispatch interface and every event interface is
// callable through Invoke, with the arguments in the order of the interface's method.
class IDispatch : public IUnknown {
  public:
    // `result` may be null when the caller wants no result.
    virtual HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                           com::Variant* result) = 0;

  protected:
    ~IDispatch() = default;
};
