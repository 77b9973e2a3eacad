/*
 * Table test of CheckedInteger for int32 and int16 at once: fractions cut toward zero, NaN becomes
 * 0, and infinities or values past either end clamp to that end of the type.
 */
#include "platform/bytes/checked_integer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace bytes {
namespace {

constexpr double kInfinity = std::numeric_limits<double>::infinity();
constexpr double kNan = std::numeric_limits<double>::quiet_NaN();

TEST(CheckedInteger, CutsTowardZeroAndClampsWhatIsOutOfRange) {
    struct Case {
        double value;
        int32_t as_int32;
        int16_t as_int16;
        const char* what;
    };
    // 2147483647.5 is at least INT32_MAX as a double, so it clamps instead of reaching the cast;
    // -32768.5 clamps to INT16_MIN by the same test.
    const Case cases[] = {
        {7.9, 7, 7, "a fraction is cut"},
        {-7.9, -7, -7, "toward zero"},
        {kNan, 0, 0, "not a number"},
        {3e9, INT32_MAX, INT16_MAX, "a rating beyond 32 bits"},
        {-3e9, INT32_MIN, INT16_MIN, "below"},
        {kInfinity, INT32_MAX, INT16_MAX, "infinity"},
        {-kInfinity, INT32_MIN, INT16_MIN, "minus infinity"},
        {2147483647.5, INT32_MAX, INT16_MAX, "just past the largest int32"},
        {-2147483648.9, INT32_MIN, INT16_MIN, "just past the smallest int32"},
        {40000, 40000, INT16_MAX, "beyond 16 bits only"},
        {-32768.5, -32768, INT16_MIN, "the smallest int16, cut"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CheckedInteger<int32_t>(c.value), c.as_int32) << c.what;
        EXPECT_EQ(CheckedInteger<int16_t>(c.value), c.as_int16) << c.what;
    }
    // INT64_MAX as a double rounds up to 2^63, and 1e19 is above even that, so it clamps.
    EXPECT_EQ(CheckedInteger<int64_t>(1e19), INT64_MAX);
    // For uint8_t the minimum is 0, so -1.0 clamps to 0.
    EXPECT_EQ(CheckedInteger<uint8_t>(-1.0), 0);
}

}  // namespace
}  // namespace bytes
