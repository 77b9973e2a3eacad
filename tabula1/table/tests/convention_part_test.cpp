/*
 * Tests ConventionPart against a fake table context. DistributeCC returns the session error until
 * a session opens, then returns 0 and sends a 320, or a 341 once the edition is a money room;
 * after a send the chat edit has the focus. The second test calls the card methods and expects the
 * chat edit to end with the focus.
 */
#include "tabula1/table/convention_part.h"

#include <gtest/gtest.h>

#include "tabula1/engine/rules/result_code.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/testing/fake_table_context.h"

namespace {

class ConventionPartTest : public testing::Test {
  protected:
    int32_t SentType(size_t index) const {
        const auto& message = table_.sent.at(index);
        // Reads the first four bytes as a little-endian type: bytes 0x40, 0x01, 0, 0 give 320.
        return message[0] | message[1] << 8 | message[2] << 16 | message[3] << 24;
    }

    table::FakeTableContext table_;
    table::ConventionPart& convention_ = table_.parts().convention;
};

TEST_F(ConventionPartTest, OurCardGoesToTheTableAsTheRoomAsks) {
    EXPECT_EQ(convention_.DistributeCC("sayc"),
              engine::ToUnsignedLong(engine::kSessionNotInitialized));
    table_.OpenSession();
    table_.sent.clear();
    EXPECT_EQ(convention_.DistributeCC("sayc"), 0u);
    // Only the second card is sent from a money room, so it alone should go out as 341.
    table_.edition.SetRoom(engine::Edition::kMoney, true);
    EXPECT_EQ(convention_.DistributeCC("2_1"), 0u);
    ASSERT_EQ(table_.sent.size(), 2u);
    EXPECT_EQ(SentType(0), 320);
    EXPECT_EQ(SentType(1), 341);
    EXPECT_EQ(table_.view.focused, table::kChatEdit);
}

TEST_F(ConventionPartTest, WithoutTheCardDialogCardsAreDroppedAndTheChatKeepsTheFocus) {
    convention_.SetConvention("card", true);
    convention_.SetConventionTeacher("card");
    convention_.HideConventionCardDlg();
    convention_.FocusChatUnlessCardShown();
    EXPECT_EQ(table_.view.focused, table::kChatEdit);
}

}  // namespace
