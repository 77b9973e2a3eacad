/*
 * Checks that ThrowIfFailed throws only for failure codes, and that the ComError it throws carries
 * the result, the interface id and any text the object gives through IErrorText.
 */
#include "platform/com/com_error.h"

#include <gtest/gtest.h>

#include <optional>

#include "platform/com/com_object.h"
#include "platform/com/error_text.h"

namespace com {
namespace {

// The interface id that every check expects to see named in the error.
constexpr IID kCalled = GuidLiteral("{5D1C84F3-1D0B-4F70-9E47-0C0DB7E3B0E1}");

// An object that describes its last failure.
class Describer : public ComObject<IErrorText> {
  public:
    HRESULT GetErrorText(std::string* text) override {
        *text = "Nothing to Undo";
        return S_OK;
    }

  protected:
    void* FindInterface(const IID& iid) override {
        return iid == IID_IErrorText ? static_cast<IErrorText*>(this) : nullptr;
    }
};

// An object without words for its failures.
class Mute : public ComObject<IUnknown> {
  protected:
    void* FindInterface(const IID&) override { return nullptr; }
};

// What ThrowIfFailed threw, or nothing.
std::optional<ComError> Thrown(HRESULT hr, IUnknown* object) {
    // Turns the throw into a value so the test can compare its fields.
    try {
        ThrowIfFailed(hr, object, kCalled);
    } catch (const ComError& error) {
        return error;
    }
    return std::nullopt;
}

TEST(ComErrorTest, AFailureCarriesItsResultInterfaceAndTheObjectsText) {
    const ComPtr<Describer> describer = MakeObject<Describer>();
    const ComPtr<Mute> mute = MakeObject<Mute>();

    EXPECT_FALSE(Thrown(S_OK, describer->Identity()));
    // S_FALSE is a success code, so it throws nothing either.
    EXPECT_FALSE(Thrown(S_FALSE, describer->Identity()));

    const std::optional<ComError> described = Thrown(DISP_E_EXCEPTION, describer->Identity());
    ASSERT_TRUE(described);
    EXPECT_EQ(described->hr(), DISP_E_EXCEPTION);
    EXPECT_EQ(described->iid(), kCalled);
    EXPECT_EQ(described->text(), "Nothing to Undo");
    // The message shows the interface in braces, the result as eight hex digits and, after a
    // colon, the object's text.
    EXPECT_STREQ(described->what(),
                 "Call on interface {5D1C84F3-1D0B-4F70-9E47-0C0DB7E3B0E1} failed with "
                 "0x80020009: Nothing to Undo");

    // A null object and an object without IErrorText give the same result: empty text and no colon
    // part.
    for (IUnknown* object : {static_cast<IUnknown*>(nullptr), mute->Identity()}) {
        const std::optional<ComError> plain = Thrown(E_INVALIDARG, object);
        ASSERT_TRUE(plain);
        EXPECT_EQ(plain->text(), "");
        EXPECT_STREQ(plain->what(),
                     "Call on interface {5D1C84F3-1D0B-4F70-9E47-0C0DB7E3B0E1} failed with "
                     "0x80070057");
    }
}

}  // namespace
}  // namespace com
