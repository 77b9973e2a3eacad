#pragma once

#include <string>

#include "platform/com/unknown.h"

inline constexpr IID IID_IErrorText = com::GuidLiteral("{3F3D952C-3102-43B1-88EE-5346279769C6}");

// Answered by an object that describes its failures in words: the text of its last failed call,
// "" when that failure has none. A host asks right after the failure, as com::ThrowIfFailed
// does; the text lives in the object, so modules share no state for it.
class IErrorText : public IUnknown {
  public:
    virtual HRESULT GetErrorText(std::string* text) = 0;

  protected:
    ~IErrorText() = default;
};
