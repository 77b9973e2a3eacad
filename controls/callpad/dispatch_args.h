#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/com/variant.h"

// Reading the arguments of IDispatch::Invoke in the small controls.
namespace controls {

inline HRESULT ReadArg(const com::Variant& arg, int16_t* out) {
    return arg.GetInt16(out);
}
inline HRESULT ReadArg(const com::Variant& arg, int32_t* out) {
    return arg.GetInt32(out);
}
inline HRESULT ReadArg(const com::Variant& arg, std::string* out) {
    return arg.GetString(out);
}

// Reads the arguments, in order, into `out...`: DISP_E_BADPARAMCOUNT for a wrong number, the
// variant's refusal for a wrong type.
template <class... T>
HRESULT ReadArgs(const std::vector<com::Variant>& args, T*... out) {
    if (args.size() != sizeof...(T)) {
        return DISP_E_BADPARAMCOUNT;
    }
    HRESULT hr = S_OK;
    size_t index = 0;
    ((hr = SUCCEEDED(hr) ? ReadArg(args[index++], out) : hr), ...);
    return hr;
}

// Gives `value` as the result of a property read, when the caller wants it.
template <class T>
HRESULT Answer(com::Variant* result, T value) {
    if (result) {
        *result = com::Variant(std::move(value));
    }
    return S_OK;
}

}  // namespace controls
