#pragma once

#include <cstddef>
#include <utility>

#include "platform/com/unknown.h"

namespace com {

// Holds one reference to a component interface (or object) and releases it when it goes.
template <class T>
class ComPtr {
  public:
    ComPtr() = default;
    ComPtr(std::nullptr_t) {}
    // Adds a reference of its own; use Adopt for a pointer whose reference is handed over.
    ComPtr(T* pointer) : pointer_(pointer) {
        if (pointer_) {
            pointer_->AddRef();
        }
    }
    ComPtr(const ComPtr& other) : ComPtr(other.pointer_) {}
    ComPtr(ComPtr&& other) noexcept : pointer_(std::exchange(other.pointer_, nullptr)) {}
    template <class U>
    ComPtr(const ComPtr<U>& other) : ComPtr(other.get()) {}
    ~ComPtr() { Reset(); }

    ComPtr& operator=(ComPtr other) noexcept {
        std::swap(pointer_, other.pointer_);
        return *this;
    }

    static ComPtr Adopt(T* pointer) {
        ComPtr adopted;
        adopted.pointer_ = pointer;
        return adopted;
    }

    T* get() const { return pointer_; }
    T* operator->() const { return pointer_; }
    T& operator*() const { return *pointer_; }
    explicit operator bool() const { return pointer_ != nullptr; }

    void Reset() {
        if (T* old = std::exchange(pointer_, nullptr)) {
            old->Release();
        }
    }
    // Gives up the reference without releasing it.
    T* Detach() { return std::exchange(pointer_, nullptr); }

    // Releases what it holds and gives the address of the empty pointer, for out arguments.
    T** Put() {
        Reset();
        return &pointer_;
    }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }

    // Asks the held object for the interface `iid`, which must be a U.
    template <class U>
    HRESULT As(const IID& iid, ComPtr<U>* out) const {
        if (!pointer_) {
            return E_POINTER;
        }
        return pointer_->QueryInterface(iid, out->PutVoid());
    }

    friend bool operator==(const ComPtr& a, const ComPtr& b) { return a.pointer_ == b.pointer_; }

  private:
    T* pointer_ = nullptr;
};

}  // namespace com
