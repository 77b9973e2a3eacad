#pragma once

#include "platform/com/com_object.h"
#include "platform/com/connection_point.h"
#include "platform/com/dispatch.h"

namespace comtest {

// The test module's control: a dispatch object that raises OnRing when asked to Ring.
class Pinger : public com::ComObject<IDispatch, IConnectionPointContainer> {
  public:
    Pinger();

    HRESULT Invoke(DISPID dispid, const std::vector<com::Variant>& args,
                   com::Variant* result) override;
    HRESULT FindConnectionPoint(const IID& iid, IConnectionPoint** point) override;

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    com::ComPtr<com::ConnectionPoint> events_;
};

}  // namespace comtest
