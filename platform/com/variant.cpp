/*
 * Implements Variant over value_, a std::variant whose alternatives are set by the constructors:
 * bool, int16, int32, uint32, double, string, bytes, and ComPtrs to IDispatch or IUnknown. Every
 * getter rejects a null out pointer first. Bool, string and bytes then require the exact held type
 * through Exact. The integer getters accept any of the three integer alternatives when
 * std::in_range says the value fits, through FitInteger. GetDouble tries double, then int32, then
 * uint32. The interface getters hand out a new reference, converting between IUnknown and
 * IDispatch.
 */
#include "platform/com/variant.h"

#include <limits>
#include <type_traits>

#include "platform/com/dispatch.h"

namespace com {
namespace {

// Any integer value converted to `Target` when it fits.
template <class Target, class Value>
HRESULT FitInteger(const Value& value, Target* out) {
    // std::visit runs the lambda on whichever alternative is held, and if constexpr picks the
    // branch at compile time for each alternative.
    return std::visit(
        [out](const auto& held) -> HRESULT {
            using Held = std::decay_t<decltype(held)>;
            if constexpr (std::is_same_v<Held, int16_t> || std::is_same_v<Held, int32_t> ||
                          std::is_same_v<Held, uint32_t>) {
                // std::in_range compares values across signedness. So int32 -1 into uint32, and
                // uint32 0x80000000 into int32, both overflow instead of wrapping.
                if (!std::in_range<Target>(held)) {
                    return DISP_E_OVERFLOW;
                }
                *out = static_cast<Target>(held);
                return S_OK;
            } else {
                // Every non-integer alternative, bool and double included, is a mismatch.
                return DISP_E_TYPEMISMATCH;
            }
        },
        value);
}

// The value when it holds exactly a `Target`.
template <class Target, class Value>
HRESULT Exact(const Value& value, Target* out) {
    // get_if matches only the identical alternative, so no conversion takes place.
    const Target* held = std::get_if<Target>(&value);
    if (!held) {
        return DISP_E_TYPEMISMATCH;
    }
    *out = *held;
    return S_OK;
}

}  // namespace

Variant::Variant() = default;
Variant::Variant(bool value) : value_(value) {}
Variant::Variant(int16_t value) : value_(value) {}
Variant::Variant(int32_t value) : value_(value) {}
Variant::Variant(uint32_t value) : value_(value) {}
Variant::Variant(double value) : value_(value) {}
Variant::Variant(std::string value) : value_(std::move(value)) {}
// Without this overload a literal would pick the bool constructor, because pointer-to-bool is a
// standard conversion and beats the user-defined conversion to std::string.
Variant::Variant(const char* value) : value_(std::string(value)) {}
Variant::Variant(std::vector<uint8_t> value) : value_(std::move(value)) {}
// The ComPtr adds a reference that the Variant keeps until it is destroyed or reassigned.
Variant::Variant(IDispatch* value) : value_(ComPtr<IDispatch>(value)) {}
Variant::Variant(IUnknown* value) : value_(ComPtr<IUnknown>(value)) {}
Variant::Variant(const Variant& other) = default;
Variant::Variant(Variant&& other) noexcept = default;
Variant& Variant::operator=(const Variant& other) = default;
Variant& Variant::operator=(Variant&& other) noexcept = default;
Variant::~Variant() = default;

HRESULT Variant::GetBool(bool* out) const {
    return out ? Exact(value_, out) : E_POINTER;
}

HRESULT Variant::GetInt16(int16_t* out) const {
    return out ? FitInteger(value_, out) : E_POINTER;
}

HRESULT Variant::GetInt32(int32_t* out) const {
    return out ? FitInteger(value_, out) : E_POINTER;
}

HRESULT Variant::GetUInt32(uint32_t* out) const {
    return out ? FitInteger(value_, out) : E_POINTER;
}

HRESULT Variant::GetDouble(double* out) const {
    if (!out) {
        return E_POINTER;
    }
    // A held double is returned unchanged; the integer fallbacks run only when no double is held.
    if (Exact(value_, out) == S_OK) {
        return S_OK;
    }
    int32_t whole = 0;
    // int32 covers int16 values, int32 values and uint32 values up to 0x7FFFFFFF. Larger uint32
    // values fall to the next step, so 0xFFFFFFFF gives 4294967295.0.
    if (FitInteger(value_, &whole) == S_OK) {
        *out = whole;
        return S_OK;
    }
    uint32_t positive = 0;
    if (FitInteger(value_, &positive) == S_OK) {
        *out = positive;
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT Variant::GetString(std::string* out) const {
    return out ? Exact(value_, out) : E_POINTER;
}

HRESULT Variant::GetBytes(std::vector<uint8_t>* out) const {
    return out ? Exact(value_, out) : E_POINTER;
}

HRESULT Variant::GetDispatch(IDispatch** out) const {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (const auto* dispatch = std::get_if<ComPtr<IDispatch>>(&value_)) {
        *out = ComPtr<IDispatch>(*dispatch).Detach();
        return S_OK;
    }
    if (const auto* unknown = std::get_if<ComPtr<IUnknown>>(&value_)) {
        // A null IUnknown is answered as a null IDispatch rather than as a mismatch.
        if (!*unknown) {
            return S_OK;
        }
        // QueryInterface adds the reference on success. Any failure code is reported as
        // DISP_E_TYPEMISMATCH.
        return (*unknown)->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(out)) == S_OK
                   ? S_OK
                   : DISP_E_TYPEMISMATCH;
    }
    return DISP_E_TYPEMISMATCH;
}

HRESULT Variant::GetUnknown(IUnknown** out) const {
    if (!out) {
        return E_POINTER;
    }
    *out = nullptr;
    if (const auto* unknown = std::get_if<ComPtr<IUnknown>>(&value_)) {
        *out = ComPtr<IUnknown>(*unknown).Detach();
        return S_OK;
    }
    if (const auto* dispatch = std::get_if<ComPtr<IDispatch>>(&value_)) {
        *out = ComPtr<IUnknown>(dispatch->get()).Detach();
        return S_OK;
    }
    return DISP_E_TYPEMISMATCH;
}

}  // namespace com
