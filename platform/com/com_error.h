#pragma once

#include <stdexcept>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"

namespace com {

// Thrown by a host's wrapper when a method of an embedded control fails: the failed result and
// the identifier of the interface called.
class ComError : public std::runtime_error {
  public:
    ComError(HRESULT hr, const IID& iid);

    HRESULT hr() const { return hr_; }
    const IID& iid() const { return iid_; }

  private:
    HRESULT hr_;
    IID iid_;
};

// Throws ComError{hr, iid} when `hr` is a failure.
void ThrowIfFailed(HRESULT hr, const IID& iid);

}  // namespace com
