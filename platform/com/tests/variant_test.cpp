/*
 * Tests Variant. The integer getters convert between int16, int32 and uint32 when the value fits,
 * and report DISP_E_OVERFLOW otherwise. GetDouble also accepts integers. Other type pairs give
 * DISP_E_TYPEMISMATCH, and a null out pointer gives E_POINTER. Strings and bytes keep embedded
 * zeros. Interface values hold their own reference.
 */
#include "platform/com/variant.h"

#include <gtest/gtest.h>

#include "platform/com/com_object.h"
#include "platform/com/dispatch.h"

namespace com {
namespace {

// A dispatch object that counts its references.
class Counted : public ComObject<IDispatch> {
  public:
    HRESULT Invoke(DISPID, const std::vector<Variant>&, Variant*) override { return S_OK; }
    // Release returns the count left, so AddRef followed by Release reads the count without
    // changing it.
    uint32_t references() {
        AddRef();
        return Release();
    }

  protected:
    void* FindInterface(const IID& iid) override {
        return iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
    }
};

TEST(Variant, IntegersConvertBetweenWidthsWhenTheValueFits) {
    int16_t narrow = 0;
    int32_t whole = 0;
    uint32_t positive = 0;
    double real = 0;

    EXPECT_EQ(Variant(int32_t{-5}).GetInt16(&narrow), S_OK);
    EXPECT_EQ(narrow, -5);
    // 40000 exceeds int16_t's maximum of 32767.
    EXPECT_EQ(Variant(int32_t{40000}).GetInt16(&narrow), DISP_E_OVERFLOW);
    EXPECT_EQ(Variant(int32_t{-1}).GetUInt32(&positive), DISP_E_OVERFLOW);
    // 0x80000000 is one above int32_t's maximum.
    EXPECT_EQ(Variant(uint32_t{0x80000000}).GetInt32(&whole), DISP_E_OVERFLOW);
    EXPECT_EQ(Variant(uint32_t{7}).GetInt32(&whole), S_OK);
    EXPECT_EQ(whole, 7);
    EXPECT_EQ(Variant(int16_t{-3}).GetInt32(&whole), S_OK);
    EXPECT_EQ(whole, -3);
    EXPECT_EQ(Variant(uint32_t{0xFFFFFFFF}).GetDouble(&real), S_OK);
    // A double holds every 32-bit integer exactly, so 0xFFFFFFFF becomes exactly 4294967295.0.
    EXPECT_EQ(real, 4294967295.0);
    EXPECT_EQ(Variant(int32_t{-2}).GetDouble(&real), S_OK);
    EXPECT_EQ(real, -2.0);
}

TEST(Variant, OtherMismatchesAreRefused) {
    int32_t whole = 0;
    bool flag = false;
    std::string text;
    std::vector<uint8_t> bytes;
    IDispatch* dispatch = nullptr;

    EXPECT_EQ(Variant(2.5).GetInt32(&whole), DISP_E_TYPEMISMATCH);
    // bool and double are not integers to these getters, and int32 1 is not a bool.
    EXPECT_EQ(Variant(true).GetInt32(&whole), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Variant(int32_t{1}).GetBool(&flag), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Variant("12").GetInt32(&whole), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Variant(std::vector<uint8_t>{1}).GetString(&text), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Variant("x").GetBytes(&bytes), DISP_E_TYPEMISMATCH);
    EXPECT_EQ(Variant().GetDispatch(&dispatch), DISP_E_TYPEMISMATCH);
    // The out pointer is checked before the type, so even an empty Variant gives E_POINTER.
    EXPECT_EQ(Variant().GetString(nullptr), E_POINTER);
    EXPECT_TRUE(Variant().empty());
}

TEST(Variant, TextsAndBytesKeepEveryByte) {
    // The explicit length of 7 keeps the zero byte and the x after it.
    const std::string text("caf\xc3\xa9\0x", 7);
    const std::vector<uint8_t> bytes = {0, 255, 10};
    std::string text_out;
    std::vector<uint8_t> bytes_out;
    EXPECT_EQ(Variant(text).GetString(&text_out), S_OK);
    EXPECT_EQ(text_out, text);
    EXPECT_EQ(Variant(bytes).GetBytes(&bytes_out), S_OK);
    EXPECT_EQ(bytes_out, bytes);
    EXPECT_EQ(Variant(text).type(), Variant::Type::String);
    EXPECT_EQ(Variant(bytes).type(), Variant::Type::Bytes);
}

TEST(Variant, HoldsAReferenceToAnInterface) {
    ComPtr<Counted> object = MakeObject<Counted>();
    IDispatch* raw = object.get();
    {
        Variant held(raw);
        // held adds one reference to object's own, making 2.
        EXPECT_EQ(object->references(), 2u);
        Variant copy = held;
        // Copying the Variant adds another reference.
        EXPECT_EQ(object->references(), 3u);
        EXPECT_EQ(copy, held);

        IDispatch* out = nullptr;
        ASSERT_EQ(copy.GetDispatch(&out), S_OK);
        EXPECT_EQ(out, raw);
        // GetDispatch hands out a reference that the caller must release.
        EXPECT_EQ(object->references(), 4u);
        out->Release();

        IUnknown* unknown = nullptr;
        ASSERT_EQ(copy.GetUnknown(&unknown), S_OK);
        unknown->Release();
    }
    // Leaving the scope released held and copy, so only object's own reference remains.
    EXPECT_EQ(object->references(), 1u);

    // An IUnknown value is asked for IDispatch.
    Variant as_unknown(static_cast<IUnknown*>(raw));
    IDispatch* out = nullptr;
    // The stored IUnknown is asked for IDispatch through QueryInterface, which adds the reference
    // released below.
    ASSERT_EQ(as_unknown.GetDispatch(&out), S_OK);
    EXPECT_EQ(out, raw);
    out->Release();
}

}  // namespace
}  // namespace com
