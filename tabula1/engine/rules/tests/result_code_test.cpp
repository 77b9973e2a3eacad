/*
 * Checks that ResultCodeName gives the catalogue name of a code, or an empty name for a value
 * outside the catalogue, and that ToUnsignedLong keeps a code's 32 bits.
 */
#include "tabula1/engine/rules/result_code.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(ResultCode, NamesForLogLines) {
    const struct {
        ResultCode code;
        std::string_view name;
    } cases[] = {
        {kSuccess, "Success"},
        {kSeatTaken, "SeatTaken"},
        {kLeaveForMoney, "LeaveForMoney"},
        {kPlayIsFull, "PlayIsFull"},
        // A value with several meanings gives the first name of the catalogue.
        {kChatSendFailed, "SessionNotInitialized"},
        {kIllegalCall, "IllegalPlay"},
        {8204, ""},
        {-1, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ResultCodeName(c.code), c.name) << c.code;
    }
}

TEST(ResultCode, TheDocumentedUnsignedLongResultKeepsThe32Bits) {
    // The expected values fit in 32 bits, so a code with the top bit set must not be sign-extended
    // past them in an unsigned long.
    EXPECT_EQ(ToUnsignedLong(kSessionNotInitialized), 0x80000003UL);
    EXPECT_EQ(ToUnsignedLong(kInvalidDirection), 0x80070057UL);
    EXPECT_EQ(ToUnsignedLong(kSuccess), 0UL);
}

}  // namespace
}  // namespace engine
