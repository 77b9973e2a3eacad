#pragma once

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

#include "platform/com/com_ptr.h"
#include "platform/com/hresult.h"

class IDispatch;

namespace com {

// A value passed to and from IDispatch::Invoke: empty, a bool, a 16-bit, 32-bit or unsigned
// 32-bit integer, a double, a UTF-8 text, a byte string, or a counted interface pointer.
// The getters check the type: integers convert between widths when the value fits
// (DISP_E_OVERFLOW otherwise) and to double; any other mismatch is DISP_E_TYPEMISMATCH.
class Variant {
  public:
    enum class Type { Empty, Bool, Int16, Int32, UInt32, Double, String, Bytes, Dispatch, Unknown };

    Variant();
    Variant(bool value);
    Variant(int16_t value);
    Variant(int32_t value);
    Variant(uint32_t value);
    Variant(double value);
    Variant(std::string value);
    Variant(const char* value);
    Variant(std::vector<uint8_t> value);
    // Both add a reference, released when the variant goes.
    Variant(IDispatch* value);
    Variant(IUnknown* value);
    Variant(const Variant& other);
    Variant(Variant&& other) noexcept;
    Variant& operator=(const Variant& other);
    Variant& operator=(Variant&& other) noexcept;
    ~Variant();

    Type type() const { return static_cast<Type>(value_.index()); }
    bool empty() const { return type() == Type::Empty; }

    HRESULT GetBool(bool* out) const;
    HRESULT GetInt16(int16_t* out) const;
    HRESULT GetInt32(int32_t* out) const;
    HRESULT GetUInt32(uint32_t* out) const;
    HRESULT GetDouble(double* out) const;
    HRESULT GetString(std::string* out) const;
    HRESULT GetBytes(std::vector<uint8_t>* out) const;
    // The interface with a reference added for the caller; an IUnknown value is asked for
    // IDispatch. A null pointer value gives null.
    HRESULT GetDispatch(IDispatch** out) const;
    HRESULT GetUnknown(IUnknown** out) const;

    friend bool operator==(const Variant&, const Variant&) = default;

  private:
    std::variant<std::monostate, bool, int16_t, int32_t, uint32_t, double, std::string,
                 std::vector<uint8_t>, ComPtr<IDispatch>, ComPtr<IUnknown>>
        value_;
};

}  // namespace com
