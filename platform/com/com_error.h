#pragma once

#include <stdexcept>
#include <string>

#include "platform/com/guid.h"
#include "platform/com/hresult.h"
#include "platform/com/unknown.h"

namespace com {

// Thrown by a host's wrapper when a method of an embedded control fails: the failed result, the
// identifier of the interface called and the control's text for the failure ("" for none).
class ComError : public std::runtime_error {
  public:
    ComError(HRESULT hr, const IID& iid, std::string text = {});

    HRESULT hr() const { return hr_; }
    const IID& iid() const { return iid_; }
    const std::string& text() const { return text_; }

  private:
    HRESULT hr_;
    IID iid_;
    std::string text_;
};

// Throws ComError{hr, iid} when `hr` is a failure.
void ThrowIfFailed(HRESULT hr, const IID& iid);
// The same for a call on `object`, with the text the object gives for the failure through
// IErrorText when it answers that interface.
void ThrowIfFailed(HRESULT hr, IUnknown* object, const IID& iid);

}  // namespace com
