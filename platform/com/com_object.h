#pragma once

#include <atomic>
#include <tuple>
#include <utility>

#include "platform/com/com_ptr.h"
#include "platform/com/module_lock.h"
#include "platform/com/unknown.h"

namespace com {

// Reference counting and QueryInterface for an object that implements `Interfaces...`. The
// object names the interfaces it answers (besides IUnknown) in FindInterface. Objects are made
// with MakeObject and freed by their last Release.
template <class... Interfaces>
class ComObject : public Interfaces... {
  public:
    ComObject() { module_lock::Increment(); }
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() { module_lock::Decrement(); }

    HRESULT QueryInterface(const IID& iid, void** out) override {
        if (!out) {
            return E_POINTER;
        }
        *out = iid == IID_IUnknown ? Identity() : FindInterface(iid);
        if (!*out) {
            return E_NOINTERFACE;
        }
        AddRef();
        return S_OK;
    }

    uint32_t AddRef() override { return ++references_; }

    uint32_t Release() override {
        uint32_t left = --references_;
        if (left == 0) {
            delete this;
        }
        return left;
    }

    // The one IUnknown pointer that stands for the object.
    IUnknown* Identity() {
        using First = std::tuple_element_t<0, std::tuple<Interfaces...>>;
        return static_cast<First*>(this);
    }

  protected:
    // The object's pointer for the interface `iid` (cast to that interface), or null.
    virtual void* FindInterface(const IID& iid) = 0;

  private:
    std::atomic<uint32_t> references_{0};
};

// A new object of type T holding its first reference.
template <class T, class... Args>
ComPtr<T> MakeObject(Args&&... args) {
    return ComPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace com
