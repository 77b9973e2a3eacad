#pragma once

#include <functional>
#include <new>

#include "platform/com/com_object.h"
#include "platform/com/unknown.h"

inline constexpr IID IID_IClassFactory = com::GuidLiteral("{FAF47FF8-8478-4209-95B0-F2F29E8D5CFE}");

// Makes the objects of one class of a component module.
class IClassFactory : public IUnknown {
  public:
    // `outer` is the aggregating object, null when the new object stands alone.
    virtual HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) = 0;
    // Keeps the module loaded while locked.
    virtual HRESULT LockServer(bool lock) = 0;

  protected:
    ~IClassFactory() = default;
};

namespace com {

// Makes one object of a class and hands out its interface `iid`.
using CreateFunction = std::function<HRESULT(IUnknown* outer, const IID& iid, void** out)>;

// The creation function of a class T made by `T(args...)`; aggregation is refused.
template <class T, class... Args>
HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out, Args&&... args) {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (outer) {
        return CLASS_E_NOAGGREGATION;
    }
    ComPtr<T> object = MakeObject<T>(std::forward<Args>(args)...);
    return object->QueryInterface(iid, out);
}

// The class factory of any class, from its creation function. Exceptions of the creation are
// answered as results (E_OUTOFMEMORY, E_FAIL) and logged, never passed to the caller's module.
class ClassFactory : public ComObject<IClassFactory> {
  public:
    explicit ClassFactory(CreateFunction create) : create_(std::move(create)) {}

    HRESULT CreateInstance(IUnknown* outer, const IID& iid, void** out) override;
    HRESULT LockServer(bool lock) override;

  protected:
    void* FindInterface(const IID& iid) override;

  private:
    CreateFunction create_;
};

}  // namespace com
