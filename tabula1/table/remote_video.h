#pragma once

#include <cstdint>

#include "platform/com/dispatch.h"
#include "platform/com/guid.h"

namespace table {

// The outside video control that links two partners' computers. It is not part of the program:
// the table creates it by its ProgID when a conferencing set-up registered it.

inline constexpr const char* kRemoteVideoProgId = "RemoteVideoCtl.RemoteVideoCtlInterface";
inline constexpr IID IID_IRemoteVideo = com::GuidLiteral("{A781DA9F-0A2E-11D4-8EAC-00A0C9E7A297}");

class IRemoteVideo : public IDispatch {
  public:
    // The picture's rectangle in the control: left, top, width, height.
    virtual HRESULT Place(int32_t left, int32_t top, int32_t width, int32_t height) = 0;
    // Connects to the partner's computer at the dotted address.
    virtual HRESULT Connect(const char* address) = 0;
    virtual HRESULT Disconnect() = 0;

  protected:
    ~IRemoteVideo() = default;
};

}  // namespace table
