/*
 * Drives a CTable through the table fixture: InitTable sets the room flags and server address,
 * then NewTable or JoinTable opens a session. The checks read the fake channel's init text, the
 * types of the messages sent, the recording view's controls and the captured log. Setting refusal_
 * to a nonzero code makes a join fail, and that code reaches the caller's result. Most tests use
 * the fixture's table; the side-page test builds a fresh table and view for each case.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/table_fixture.h"
#include "testing/log_capture.h"

namespace table_control_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

using OpeningTest = TableFixture;

TEST_F(OpeningTest, AnEmptyServerAddressIsTheLocalHost) {
    // An empty address becomes "localhost" in the init text, which then gives "Table" with the
    // table id and "ann"; the second InitTable puts a literal address in its place.
    InitTable(0, "");
    table_->NewTable("3-12", 0, 0);
    EXPECT_THAT(channel_->init, HasSubstr("localhost Table3-12 ann"));
    InitTable(0, "10.0.0.5");
    table_->NewTable("3-12", 0, 0);
    EXPECT_THAT(channel_->init, HasSubstr("10.0.0.5 Table3-12 ann"));
}

// The fifth side-tab page: "Rank" in a tournament or outside money rooms, "Board winners" in
// a money room (which then loses "Kibitzers"); a tournament money room gets none.
TEST_F(OpeningTest, RoomFlagsDecideTheSidePages) {
    struct Case {
        int16_t flags;
        std::vector<std::string> pages;
    };
    const Case cases[] = {
        {0x21, {"Bids", "Last Trick", "Kibitzers", "Results"}},
        {0x20, {"Bids", "Last Trick", "Results", "Board winners"}},
        {0x01, {"Bids", "Last Trick", "Kibitzers", "Results", "Rank"}},
        {0x00, {"Bids", "Last Trick", "Kibitzers", "Results"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.flags);
        gui_testing::RecordingTableView view;
        // A new table and view per case keep one case's pages from leaking into the next.
        auto table = com::MakeObject<CTable>(CTable::Services{&hand_over_, &sounds_, {}, {}});
        table->OnInitTable(view, {});
        table->Init("Room", c.flags, "ann", "", 0, "", "", 0, 0, 0, 0);
        // Init runs twice, so the expected lists also show that a second Init adds no page again.
        table->Init("Room", c.flags, "ann", "", 0, "", "", 0, 0, 0, 0);
        EXPECT_EQ(view.Items(table::kSideTab), c.pages);
        // With bit 0x20 set, the lobby button is hidden and "Lobby" is left out of the chat
        // targets; without it, both are present.
        EXPECT_EQ(view.Shown(table::kViewLobby), (c.flags & 0x20) == 0);
        EXPECT_EQ(view.HasItem(table::kChatTargets, "Lobby"), (c.flags & 0x20) == 0);
    }
}

TEST_F(OpeningTest, NewTableOpensAsNorthAndAsksForTheTable) {
    InitTable();
    // The seat is always North, but the reconnect direction is the South passed here; only a
    // Refresh goes out, and Leave stays disabled with no waiting shown.
    table_->NewTable("3-12", 1, South);
    ASSERT_NE(table_->core().Session(), nullptr);
    EXPECT_EQ(table_->core().Session()->GetKibitzMode(), engine::KibitzSeated);
    EXPECT_EQ(table_->core().Session()->GetMyDirection(), North);
    EXPECT_TRUE(table_->core().Session()->IsReconnectPlayer());
    EXPECT_EQ(table_->core().Session()->GetReconnectDirection(), South);
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_Refresh}));
    EXPECT_FALSE(view_.Enabled(table::kLeave));
    EXPECT_FALSE(view_.waiting);
}

// Opening over an open table ends the old session and its channel first.
TEST_F(OpeningTest, OpeningAgainEndsTheOpenSession) {
    testing_support::LogCapture log;
    InitTable();
    table_->NewTable("3-12", 0, 0);
    int32_t result = -1;
    // The Refresh from the first session stays in the sent list ahead of the new join request, and
    // the channel is set up again for the new table id.
    table_->JoinTable("4-1", North, 1, &result);
    EXPECT_EQ(result, 0);
    EXPECT_TRUE(log.Contains("Tabula - a table session is open: it is ended first"));
    EXPECT_THAT(channel_->init, HasSubstr("Table4-1"));
    EXPECT_EQ(SentTypes(), (std::vector<int32_t>{FuncTableS_Refresh, FuncTableS_JoinAsPlayerReq}));
}

TEST_F(OpeningTest, JoiningAsAPlayer) {
    struct Case {
        const char* name;
        int16_t flags;
        std::vector<int32_t> sent;
        bool waiting_line;
    };
    const Case cases[] = {
        {"asks the seated players", 0, {FuncTableS_JoinAsPlayerReq}, true},
        {"teaching room sits at once", table::kTeachingRoom, {FuncTableS_Sit}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Clearing the sent messages and chat list lets each case check only its own output.
        sent_.clear();
        view_.ClearItems(table::kChatList);
        InitTable(c.flags);
        int32_t result = -1;
        table_->JoinTable("3-12", East, 1, &result);
        EXPECT_EQ(result, 0);
        EXPECT_EQ(SentTypes(), c.sent);
        EXPECT_EQ(testing::Value(view_.Items(table::kChatList),
                                 Contains("\t***   Waiting for seating approval   ***")),
                  c.waiting_line);
        // Sitting at once starts the seating, which holds the Leave button.
        EXPECT_EQ(view_.Enabled(table::kLeave), c.waiting_line);
        ASSERT_NE(table_->core().Session(), nullptr);
    }
}

TEST_F(OpeningTest, AFailedJoinEndsTheSessionAndReportsTheResult) {
    testing_support::LogCapture log;
    InitTable();
    // A nonzero refusal is passed through as the result, the session is dropped, and Leave is
    // enabled again.
    refusal_ = 0x1234;
    int32_t result = 0;
    table_->JoinTable("3-12", East, 1, &result);
    EXPECT_EQ(result, 0x1234);
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_TRUE(log.Contains("JoinTable - failed to join table - cancell Joining... in lobby"));
    EXPECT_TRUE(view_.Enabled(table::kLeave));
}

TEST_F(OpeningTest, AKibitzerAlwaysReportsZero) {
    InitTable(table::kDirectorRoom);
    refusal_ = 0x1234;
    int32_t result = -1;
    // A KibitzAll join reports 0 and keeps its session even though a refusal is set.
    table_->JoinTable("3-12", North, engine::KibitzAll, &result);
    EXPECT_EQ(result, 0);
    ASSERT_NE(table_->core().Session(), nullptr);
    refusal_ = 0;
    // Once the refusal is cleared, the kibitz mode change reaches the open session.
    table_->SetKibitzMode(engine::KibitzEast);
    EXPECT_EQ(table_->core().Session()->GetKibitzMode(), engine::KibitzEast);
}

TEST_F(OpeningTest, ChatFromOutsideAndTheFocus) {
    table_->SetKibitzMode(engine::KibitzEast);
    // No InitTable comes first here, yet the chat is still listed as "name :\ttext".
    table_->ChatMsg("hello", "bob", "Lobby");
    EXPECT_THAT(view_.Items(table::kChatList), Contains("bob :\thello"));
    table_->SetFocusChat();
    EXPECT_THAT(view_.lines, ElementsAre("Focus(209)"));
}

}  // namespace
}  // namespace table_control_test
