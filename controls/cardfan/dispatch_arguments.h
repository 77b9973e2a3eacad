#pragma once

#include <cstdint>
#include <vector>

#include "platform/com/variant.h"

// Reads the arguments of an IDispatch::Invoke call in their documented order. A wrong count or
// type sticks as the first failure; the values read after it are 0.
class DispatchArguments {
  public:
    DispatchArguments(const std::vector<com::Variant>& args, size_t count)
        : args_(args), hr_(args.size() == count ? S_OK : DISP_E_BADPARAMCOUNT) {}

    int16_t Short(size_t index) { return Read<int16_t>(index, &com::Variant::GetInt16); }
    int32_t Long(size_t index) { return Read<int32_t>(index, &com::Variant::GetInt32); }
    uint32_t Colour(size_t index) { return Read<uint32_t>(index, &com::Variant::GetUInt32); }
    double Double(size_t index) { return Read<double>(index, &com::Variant::GetDouble); }

    HRESULT hr() const { return hr_; }
    bool ok() const { return SUCCEEDED(hr_); }

  private:
    template <class T>
    T Read(size_t index, HRESULT (com::Variant::*get)(T*) const) {
        T value{};
        if (ok()) {
            hr_ = (args_[index].*get)(&value);
        }
        return ok() ? value : T{};
    }

    const std::vector<com::Variant>& args_;
    HRESULT hr_;
};
