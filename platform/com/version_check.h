#pragma once

#include <cstdint>

#include "platform/com/com_object.h"
#include "platform/com/dispatch.h"

// The interface of a module's version-check object: after the dispatch methods, the read of
// its one property `Version` (DISPID 1).
class IVersionCheck : public IDispatch {
  public:
    virtual HRESULT get_Version(int32_t* version) = 0;

  protected:
    ~IVersionCheck() = default;
};

namespace com {

inline constexpr DISPID kDispidVersion = 1;
inline constexpr int32_t kModuleVersion = 3;

// The version-check object every component module serves ("<Module>VerCheck"): answers its
// module's interface `iid` and IDispatch; `Version` is always 3.
class VersionCheck : public ComObject<IVersionCheck> {
  public:
    explicit VersionCheck(const IID& iid) : iid_(iid) {}

    HRESULT get_Version(int32_t* version) override;
    HRESULT Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result) override;

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    IID iid_;
};

}  // namespace com
