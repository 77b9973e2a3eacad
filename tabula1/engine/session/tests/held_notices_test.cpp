/*
 * Checks the hold and release rules of HeldNotices over a table of notices. Before Hold nothing is
 * kept. After Hold, a chat passes until a table-ending notice is kept, and from then on later
 * notices are kept too. After Release, the kept notices come back through Take in arrival order.
 */
#include "tabula1/engine/session/held_notices.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "tabula1/engine/rules/result_code.h"
#include "testing/byte_builder.h"
#include "wirelink/protocol/message_type.h"

namespace {

std::vector<uint8_t> Notice(int32_t type, int32_t result = 0) {
    // 41 bytes with the type at offset 0 and the result at offset 24.
    return testing_support::ByteBuilder(41).I32(0, type).I32(24, result).bytes();
}

// Only the notices that end the table start the wait; once one waits, every later one waits
// behind it, and they come back in order, each let through once.
TEST(HeldNotices, AnEndNoticeWaitsWithEveryNoticeAfterItInOrder) {
    struct Case {
        const char* what;
        std::vector<uint8_t> notice;
        bool ends;
    };
    const std::vector<Case> cases = {
        {"the seat taken (406)", Notice(FuncTableC_PlayerSeated, engine::kSeatTaken), true},
        {"the seat taken (402)", Notice(FuncTableC_AskJoinAsPlayer, engine::kSeatTaken), true},
        {"the join refused", Notice(FuncTableC_JoinRejected), true},
        {"the table closed", Notice(FuncTableC_TableClosed), true},
        {"watching refused", Notice(FuncTableC_KibitzingNotAllowed), true},
        {"a player seated", Notice(FuncTableC_PlayerSeated), false},
        {"a failed sit", Notice(FuncTableC_PlayerSeated, engine::kPlayerExcluded), false},
        {"a failed watching refusal", Notice(FuncTableC_KibitzingNotAllowed, 1), false},
        {"a player gone", Notice(FuncTableC_PlayerLeft), false},
        {"a header cut short", std::vector<uint8_t>{0x94, 0x01}, false},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        HeldNotices held;
        EXPECT_FALSE(held.Keep("server", each.notice));
        held.Hold();
        // Nothing waits yet, so the chat goes through even while held.
        EXPECT_FALSE(held.Keep("server", Notice(FuncChat_Message)));
        EXPECT_EQ(held.Keep("server", each.notice), each.ends);
        EXPECT_EQ(held.Keep("server", Notice(FuncChat_Message)), each.ends);
        held.Release();
        if (!each.ends) {
            EXPECT_FALSE(held.Take().has_value());
            continue;
        }
        // Still kept after Release because notices are waiting, so arrival order holds across the
        // release.
        EXPECT_TRUE(held.Keep("server", Notice(FuncTableC_PlayerLeft)));
        for (const std::vector<uint8_t>& expected :
             {each.notice, Notice(FuncChat_Message), Notice(FuncTableC_PlayerLeft)}) {
            const auto taken = held.Take();
            ASSERT_TRUE(taken.has_value());
            EXPECT_EQ(taken->bytes, expected);
            // A taken notice handed back in is let through, so it is never queued twice.
            EXPECT_FALSE(held.Keep("server", taken->bytes));
        }
        EXPECT_FALSE(held.Take().has_value());
        // Once the queue is empty and released, even an ending notice passes.
        EXPECT_FALSE(held.Keep("server", each.notice));
    }
}

}  // namespace
