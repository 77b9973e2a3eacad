#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/dispatch.h"
#include "platform/com/variant.h"

// Reading the arguments of IDispatch::Invoke in the order of the method's parameters, and answering
// a property read.
namespace com {

inline HRESULT ReadArg(const Variant& arg, int16_t* out) {
    return arg.GetInt16(out);
}
inline HRESULT ReadArg(const Variant& arg, int32_t* out) {
    return arg.GetInt32(out);
}
inline HRESULT ReadArg(const Variant& arg, uint32_t* out) {
    return arg.GetUInt32(out);
}
inline HRESULT ReadArg(const Variant& arg, double* out) {
    return arg.GetDouble(out);
}
inline HRESULT ReadArg(const Variant& arg, std::string* out) {
    return arg.GetString(out);
}
inline HRESULT ReadArg(const Variant& arg, ComPtr<IDispatch>* out) {
    return arg.GetDispatch(out->Put());
}

// Reads the arguments, in order, into `out...`: DISP_E_BADPARAMCOUNT for a wrong number, else
// the variant's refusal of the first argument of a wrong type (the outputs from it on are left
// as they were).
template <class... T>
HRESULT ReadArgs(const std::vector<Variant>& args, T*... out) {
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
HRESULT Answer(Variant* result, T value) {
    if (result) {
        *result = Variant(std::move(value));
    }
    return S_OK;
}

}  // namespace com
