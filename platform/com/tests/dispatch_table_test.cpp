/*
 * Tests DispatchTable<Sample>, which maps dispatch ids to Method, Property or Refuse entries.
 * Invoke converts the Variant arguments to the parameter types of the chosen member and calls it
 * on the Sample it is given. It then writes a method's out-parameter or a getter's value to
 * result. The cases cover conversion, refusal before any call, out-parameters on success and
 * failure, plain, indexed and object properties, and reference counts.
 */
#include "platform/com/dispatch_table.h"

#include <gtest/gtest.h>

#include "platform/com/com_object.h"

namespace com {
namespace {

// Does nothing when invoked; it serves only as the value of the object property so that its
// reference count can be checked.
class Picture : public ComObject<IDispatch> {
  public:
    HRESULT Invoke(DISPID, const std::vector<Variant>&, Variant*) override { return S_OK; }

  protected:
    void* FindInterface(const IID& iid) override {
        return iid == IID_IDispatch ? static_cast<IDispatch*>(this) : nullptr;
    }
};

// An object with one member of every shape a table routes; each call is written to `calls`.
class Sample {
  public:
    HRESULT Place(int16_t card, int32_t slot, const std::string& owner) {
        calls.push_back("Place " + std::to_string(card) + " " + std::to_string(slot) + " " + owner);
        // Returns S_FALSE so the test can see that the method's own HRESULT comes back from
        // Invoke.
        return S_FALSE;
    }
    HRESULT Clear() {
        calls.push_back("Clear");
        return S_OK;
    }
    // Writes card + 1 into *slot. A negative card fails with E_INVALIDARG before *slot is written,
    // which shows that the answer is dropped on failure.
    HRESULT Find(int16_t card, int16_t* slot) {
        calls.push_back("Find " + std::to_string(card));
        if (card < 0) {
            return E_INVALIDARG;
        }
        *slot = static_cast<int16_t>(card + 1);
        return S_OK;
    }
    HRESULT get_Colour(uint32_t* colour) {
        *colour = colour_;
        return S_OK;
    }
    HRESULT put_Colour(uint32_t colour) {
        colour_ = colour;
        return S_OK;
    }
    // seat % 4 picks one of the four names, so seat 6 reads the same name as seat 2.
    HRESULT get_Name(int16_t seat, std::string* name) {
        *name = names_[seat % 4];
        return S_OK;
    }
    HRESULT put_Name(int16_t seat, const std::string& name) {
        names_[seat % 4] = name;
        return S_OK;
    }
    HRESULT get_Picture(IDispatch** picture) {
        *picture = ComPtr<IDispatch>(picture_).Detach();
        return S_OK;
    }
    HRESULT putref_Picture(IDispatch* picture) {
        // The ComPtr assignment keeps a reference to the object in picture_.
        picture_ = picture;
        return S_OK;
    }

    std::vector<std::string> calls;

  private:
    uint32_t colour_ = 0x00FF00;
    std::string names_[4];
    ComPtr<IDispatch> picture_;
};

// The ids count up from 1, so kDraw is 7.
enum : DISPID { kPlace = 1, kClear, kFind, kColour, kName, kPicture, kDraw };

// Built once as a function-local static and shared by every test; the Sample to call is passed to
// each Invoke. kDraw is routed to Refuse, which answers DISP_E_TYPEMISMATCH.
const DispatchTable<Sample>& Table() {
    static const DispatchTable<Sample> table{
        {kPlace, Method<&Sample::Place>},
        {kClear, Method<&Sample::Clear>},
        {kFind, Method<&Sample::Find>},
        {kColour, Property<&Sample::get_Colour, &Sample::put_Colour>},
        {kName, Property<&Sample::get_Name, &Sample::put_Name>},
        {kPicture, Property<&Sample::get_Picture, &Sample::putref_Picture>},
        {kDraw, Refuse<Sample, DISP_E_TYPEMISMATCH>},
    };
    return table;
}

class DispatchTableTest : public ::testing::Test {
  protected:
    HRESULT Invoke(DISPID dispid, const std::vector<Variant>& args, Variant* result = nullptr) {
        return Table().Invoke(sample_, dispid, args, result);
    }

    Sample sample_;
};

TEST_F(DispatchTableTest, AMethodGetsItsArgumentsByItsParameterTypes) {
    // Place takes int16, int32 and string. The int32 7 narrows to the int16 card and the int16 2
    // widens to the int32 slot, giving "Place 7 2 North".
    EXPECT_EQ(Invoke(kPlace, {Variant(int32_t{7}), Variant(int16_t{2}), Variant("North")}),
              S_FALSE);
    EXPECT_EQ(Invoke(kClear, {}), S_OK);
    EXPECT_EQ(sample_.calls, (std::vector<std::string>{"Place 7 2 North", "Clear"}));
}

TEST_F(DispatchTableTest, ArgumentsThatDoNotFitAreRefusedBeforeTheCall) {
    struct Case {
        const char* label;
        DISPID dispid;
        std::vector<Variant> args;
        HRESULT hr;
    };
    // kColour takes zero arguments to read or one to write, so two match neither form. kName needs
    // its index to read. 70000 does not fit Find's int16. No entry has id 99.
    const Case cases[] = {
        {"too few", kPlace, {Variant(int16_t{1}), Variant(int16_t{2})}, DISP_E_BADPARAMCOUNT},
        {"too many", kClear, {Variant(int16_t{1})}, DISP_E_BADPARAMCOUNT},
        {"wrong type",
         kPlace,
         {Variant(int16_t{1}), Variant("two"), Variant("x")},
         DISP_E_TYPEMISMATCH},
        {"too large", kFind, {Variant(int32_t{70000})}, DISP_E_OVERFLOW},
        {"getter or setter, neither",
         kColour,
         {Variant(int16_t{1}), Variant(int16_t{2})},
         DISP_E_BADPARAMCOUNT},
        {"indexed property without its index", kName, {}, DISP_E_BADPARAMCOUNT},
        {"unknown dispid", 99, {}, DISP_E_MEMBERNOTFOUND},
        {"not callable by dispatch", kDraw, {}, DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Starts at -1 so each refused call can be seen to leave result untouched.
        Variant result(int16_t{-1});
        EXPECT_EQ(Invoke(c.dispid, c.args, &result), c.hr);
        EXPECT_EQ(result, Variant(int16_t{-1}));
    }
    // No refused case reached a Sample member, which shows that every check happens before the
    // call.
    EXPECT_TRUE(sample_.calls.empty());
}

TEST_F(DispatchTableTest, AnOutParameterIsTheAnswerUnlessTheCallFails) {
    Variant result;
    EXPECT_EQ(Invoke(kFind, {Variant(int16_t{4})}, &result), S_OK);
    EXPECT_EQ(result, Variant(int16_t{5}));
    // Without a result pointer the out value is dropped and the call still succeeds.
    EXPECT_EQ(Invoke(kFind, {Variant(int16_t{4})}), S_OK);

    result = Variant("unchanged");
    EXPECT_EQ(Invoke(kFind, {Variant(int16_t{-1})}, &result), E_INVALIDARG);
    // Find failed, so its out-parameter is not copied and result keeps its earlier value.
    EXPECT_EQ(result, Variant("unchanged"));
}

TEST_F(DispatchTableTest, APropertyReadsWithTheGettersArgumentsAndWritesWithMore) {
    Variant result;
    // With no arguments the property reads through the getter; one argument more than the getter
    // takes writes through the setter.
    EXPECT_EQ(Invoke(kColour, {}, &result), S_OK);
    EXPECT_EQ(result, Variant(uint32_t{0x00FF00}));
    EXPECT_EQ(Invoke(kColour, {Variant(uint32_t{0x123456})}), S_OK);
    EXPECT_EQ(Invoke(kColour, {}, &result), S_OK);
    EXPECT_EQ(result, Variant(uint32_t{0x123456}));

    // kName's getter takes the seat, so two arguments write and one argument reads.
    EXPECT_EQ(Invoke(kName, {Variant(int16_t{2}), Variant("South")}), S_OK);
    EXPECT_EQ(Invoke(kName, {Variant(int16_t{2})}, &result), S_OK);
    EXPECT_EQ(result, Variant("South"));
    EXPECT_EQ(Invoke(kName, {Variant(int16_t{1})}, &result), S_OK);
    // Seat 1 was never set, so its name is the empty default.
    EXPECT_EQ(result, Variant(""));
}

TEST_F(DispatchTableTest, AnObjectPropertyKeepsItsReferencesRight) {
    ComPtr<Picture> picture = MakeObject<Picture>();
    EXPECT_EQ(Invoke(kPicture, {Variant(static_cast<IDispatch*>(picture.get()))}), S_OK);
    Variant result;
    EXPECT_EQ(Invoke(kPicture, {}, &result), S_OK);
    ComPtr<IDispatch> back;
    EXPECT_EQ(result.GetDispatch(back.Put()), S_OK);
    EXPECT_EQ(back.get(), static_cast<IDispatch*>(picture.get()));
    // Drops the references held by back and result before counting.
    back = nullptr;
    result = Variant();
    // Held now by the sample and by `picture` alone.
    picture->AddRef();
    // AddRef followed by Release returns the current count. A count of 2 means the sample's
    // reference and picture's reference remain, and the setter and getter left no extra one.
    EXPECT_EQ(picture->Release(), 2u);
}

}  // namespace
}  // namespace com
