#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/engine/records/tests/table_fixtures.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/table_fixture.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

using table_test::Notice;
using testing::Contains;
using testing::ElementsAre;

using SessionScenarioTest = TableFixture;

// The engine's own session on a fake channel: its notices reach the table through the GUI
// object.
TEST_F(SessionScenarioTest, NoticesReachTheTable) {
    InitTable();
    table_->NewTable("3-12", 0, 0);
    sent_.clear();
    Deliver(table_test::TableInfo({"ann", "bob", "", ""}));
    EXPECT_THAT(TextsAt(kNameLabel[table::kLeft]), ElementsAre("bob"));
    EXPECT_THAT(SentTypes(), Contains(FuncTableS_GetPlayerPicture));

    sent_.clear();
    Deliver(table_test::SeatedNotice("cat", South));
    EXPECT_THAT(SentTypes(), Contains(FuncTableS_GetPlayerPicture));
    table_->core().gui()->ShowTable();
    EXPECT_THAT(TextsAt(kNameLabel[table::kTop]), ElementsAre("cat"));

    sent_.clear();
    EXPECT_EQ(table_->core().ChatSession()->SendChatMessage("hello", "Table", ""), 0u);
    ASSERT_EQ(sent_.size(), 1u);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{500}));

    // A watcher's next 401 replaces the own record: the chat sends with the new one.
    table_->core().Session()->SetKibitzMode(engine::KibitzAll);
    ByteBuilder own = Notice(401, 508);
    table_test::WriteFullPlayer(own, 0, "ann");
    Deliver(own);
    ASSERT_NE(table_->core().ChatSession(), nullptr);
    EXPECT_EQ(table_->core().ChatSession()->SendChatMessage("as watcher", "Table", ""), 0u);
}

// A session that ends inside its own notice is freed once, after the notice, from the
// hand-over; the table's chat goes with the table, so nothing can send on the ended session.
TEST_F(SessionScenarioTest, ASessionEndedInItsNoticeIsFreedLater) {
    testing_support::LogCapture log;
    InitTable();
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "bob", "", ""}));
    ASSERT_NE(table_->core().ChatSession(), nullptr);
    sent_.clear();

    Deliver(Notice(410, 41));
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_TRUE(log.Contains("OnReceive - delete this "));
    EXPECT_EQ(hand_over_.pending(), 1u);
    EXPECT_EQ(table_->core().ChatSession(), nullptr);
    EXPECT_EQ(hand_over_.RunAll(), 1u);

    // The next table gets its own session; the ended one is gone for good.
    InitTable();
    table_->NewTable("3-13", 0, 0);
    EXPECT_EQ(hand_over_.RunAll(), 0u);
}

// Init replaces the GUI object while a session still reports to the earlier one: that one lives
// until the session is gone.
TEST_F(SessionScenarioTest, AnEarlierGuiLivesAsLongAsItsSession) {
    InitTable();
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "bob", "", ""}));
    InitTable();
    ASSERT_NE(table_->core().Session()->GetGui(), table_->core().gui());
    // The old GUI still serves the session's notices.
    Deliver(table_test::SeatedNotice("cat", South));
    Deliver(Notice(410, 41));
    hand_over_.RunAll();
    EXPECT_EQ(table_->core().Session(), nullptr);
}

}  // namespace
}  // namespace table_control_test
