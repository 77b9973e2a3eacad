#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "tabula1/table/chat_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/teaching_part.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using game_test::BoardMessage;
using testing::ElementsAre;
using testing::IsEmpty;

class ExposeTest : public DealFixture {
  protected:
    // The user sits South of a table whose seats hold `seats` (an empty name: a vacant seat),
    // with a board dealt.
    void SitSouth(std::array<std::string, 4> seats, int16_t flags = 0) {
        OpenTable(flags, Game::kBridge);
        table_->core().Session()->SetMyDirection(South);
        SendOwnRecord(engine::KibitzSeated);
        seats[South] = "ann";
        Deliver(table_test::TableInfo(seats));
        Deliver(table_test::Notice(411, 41));
        Receive(BoardMessage());
    }

    FakeHand& HandOf(Direction direction) {
        return *hands_[static_cast<size_t>(table_->core().seat_map().PositionOf(direction))];
    }

    // Forgets what the hands were told, so a test sees which are laid out again.
    void ForgetHands() {
        for (auto& hand : hands_) {
            hand->cards.fill(-1);
            hand->cards_shown = -1;
        }
    }

    std::vector<std::string> Chat() { return view_.controls[table::kChatList].items; }
    bool ChatMentions(const std::string& text) {
        for (const std::string& row : Chat()) {
            if (row.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
};

// A student's table announces the teacher's change and lays the hands out again from North on,
// up to the first vacant seat: with East vacant only North's hand changes.
TEST_F(ExposeTest, TheHandsAreLaidOutUpToTheFirstVacantSeat) {
    SitSouth({"bob", "", "", "eve"});
    ForgetHands();
    table_->core().gui()->AcceptExposeAll(true);
    EXPECT_TRUE(table_->core().parts().teaching.exposed_all());
    EXPECT_TRUE(ChatMentions("The teacher has exposed all the hands so you can see all the cards"));
    EXPECT_EQ(HandOf(North).cards_shown, 1);
    EXPECT_NE(HandOf(North).cards[0], -1);
    for (const Direction other : {East, South, West}) {
        EXPECT_EQ(HandOf(other).cards_shown, -1) << other;
        EXPECT_EQ(HandOf(other).cards[0], -1) << other;
    }

    table_->core().gui()->AcceptExposeAll(false);
    EXPECT_FALSE(table_->core().parts().teaching.exposed_all());
    EXPECT_TRUE(
        ChatMentions("The teacher has returned to normal play - the hands are no longer exposed."));
    EXPECT_EQ(HandOf(North).cards_shown, 0);
}

// At a full table every other hand shows its faces while exposed.
TEST_F(ExposeTest, AFullTableShowsEveryHand) {
    SitSouth({"bob", "cat", "", "eve"});
    table_->core().gui()->AcceptExposeAll(true);
    for (const Direction seat : {North, East, South, West}) {
        EXPECT_EQ(HandOf(seat).cards_shown, 1) << seat;
    }
}

// A new deal keeps the exposed state: a seated student sees every hand at once, without a new
// announcement, and the teacher sees the notice.
TEST_F(ExposeTest, ANewDealKeepsTheExposedState) {
    SitSouth({"bob", "cat", "", "eve"}, table::kTeachingRoom);
    table_->core().gui()->PutExposeAll(true);
    const size_t lines = Chat().size();
    Receive(BoardMessage(2, 701));
    for (const Direction seat : {North, East, West}) {
        EXPECT_EQ(HandOf(seat).cards_shown, 1) << seat;
    }
    for (size_t row = lines; row < Chat().size(); ++row) {
        EXPECT_EQ(Chat()[row].find("teacher"), std::string::npos) << Chat()[row];
    }

    SitSouth({"bob", "cat", "", "eve"}, table::kTeachingRoom);
    table_->core().Session()->GetMyPlayer()->SetTeacher(true);
    table_->core().gui()->PutExposeAll(true);
    Receive(BoardMessage(3, 702));
    ASSERT_TRUE(table_->core().teacher_state().teacher_mode);
    EXPECT_THAT(TextsAt(table::kExposedText), ElementsAre("Hands are exposed."));
    table_->core().gui()->PutExposeAll(false);
    Receive(BoardMessage(4, 703));
    EXPECT_THAT(TextsAt(table::kExposedText), IsEmpty());
}

// The teacher's own table ignores the students' notice.
TEST_F(ExposeTest, TheTeacherIgnoresTheStudentsNotice) {
    SitSouth({"bob", "cat", "", "eve"}, table::kTeachingRoom);
    table_->core().Session()->GetMyPlayer()->SetTeacher(true);
    Receive(BoardMessage(2, 701));
    ASSERT_TRUE(table_->core().teacher_state().teacher_mode);
    const size_t lines = Chat().size();
    table_->core().gui()->AcceptExposeAll(true);
    EXPECT_FALSE(table_->core().parts().teaching.exposed_all());
    EXPECT_EQ(Chat().size(), lines);
}

}  // namespace
}  // namespace table_control_test
