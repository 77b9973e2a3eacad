/*
 * Tests ReadArgs and Answer. ReadArgs converts each Variant into the type of the matching out
 * pointer, in order. It refuses a count mismatch, a wrong type or an overflow. Answer writes the
 * value only when a result pointer is given.
 */
#include "platform/com/dispatch_args.h"

#include <gtest/gtest.h>

namespace com {
namespace {

TEST(DispatchArgs, ReadsEachArgumentInItsOrder) {
    int16_t slot = 0;
    int32_t count = 0;
    uint32_t colour = 0;
    double space = 0;
    std::string name;
    ComPtr<IDispatch> picture;
    // Each argument converts by its target type: int32 12 narrows into int16, int16 -4 widens into
    // int32, int16 3 becomes the double 3.0, and a null IDispatch becomes an empty ComPtr.
    ASSERT_EQ(
        ReadArgs({Variant(int32_t{12}), Variant(int16_t{-4}), Variant(uint32_t{0xFF00FF}),
                  Variant(int16_t{3}), Variant("North"), Variant(static_cast<IDispatch*>(nullptr))},
                 &slot, &count, &colour, &space, &name, &picture),
        S_OK);
    EXPECT_EQ(slot, 12);
    EXPECT_EQ(count, -4);
    EXPECT_EQ(colour, 0xFF00FFu);
    EXPECT_EQ(space, 3.0);
    EXPECT_EQ(name, "North");
    EXPECT_FALSE(picture);
    EXPECT_EQ(ReadArgs({}), S_OK);
}

TEST(DispatchArgs, AWrongCountOrTypeIsRefused) {
    int16_t first = 7;
    int16_t second = 7;
    EXPECT_EQ(ReadArgs({Variant(int16_t{1})}, &first, &second), DISP_E_BADPARAMCOUNT);
    EXPECT_EQ(ReadArgs({Variant(int16_t{1})}), DISP_E_BADPARAMCOUNT);
    // A refused count leaves the outputs unchanged.
    EXPECT_EQ(first, 7);
    EXPECT_EQ(ReadArgs({Variant("one"), Variant(int16_t{2})}, &first, &second),
              DISP_E_TYPEMISMATCH);
    EXPECT_EQ(second, 7);
    // 70000 exceeds int16_t's range, so the result is an overflow rather than a type mismatch.
    EXPECT_EQ(ReadArgs({Variant(int16_t{1}), Variant(int32_t{70000})}, &first, &second),
              DISP_E_OVERFLOW);
}

TEST(DispatchArgs, AnswerGivesTheValueWhenWanted) {
    Variant result;
    EXPECT_EQ(Answer(&result, std::string("Hand")), S_OK);
    EXPECT_EQ(result, Variant("Hand"));
    // A null result means no value is wanted, and Answer still succeeds.
    EXPECT_EQ(Answer(nullptr, int32_t{3}), S_OK);
}

}  // namespace
}  // namespace com
