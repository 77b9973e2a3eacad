// The replay of a board at the table: the server's answer is kept and the dialog opened from
// timer 20, never while the message is delivered.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/bytes/byte_writer.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/tests/table_fixture.h"
#include "wirelink/protocol/message_type.h"

namespace table_control_test {
namespace {

using testing::IsEmpty;

// Message 415 of a dealt board with the given identifier and no calls.
Bytes GameInfo(int32_t board_id) {
    GameInfoMessageSt game;
    game.message_type = FuncTableC_AcceptGameInfo;
    game.board.board_number = 3;
    game.board.board_id = board_id;
    for (int seat = 0; seat < 4; ++seat) {
        for (int slot = 0; slot < 13; ++slot) {
            game.board.hands[seat].cards[slot] = seat * 13 + slot + 1;
        }
        game.board.hands[seat].count = 13;
    }
    bytes::ByteWriter writer;
    game.Write(writer);
    return writer.Take();
}

// Message 438 with the pass direction `value` and every seat passing its three lowest cards.
Bytes HeartsPasses(int32_t value) {
    ByteBuilder message(HeartsGameAdditionalInfoSt::kSize);
    message.I32(0, FuncTableC_HeartsGameAdditionalInfo).I32(41, value);
    for (int seat = 0; seat < 4; ++seat) {
        const size_t item = 45 + 57 * static_cast<size_t>(seat);
        message.I32(item + 41, seat * 13 + 1).I32(item + 45, seat * 13 + 2);
        message.I32(item + 49, seat * 13 + 3).I32(item + 53, seat);
    }
    return message.bytes();
}

class ReplayAtTableTest : public TableFixture {
  protected:
    void Open(bool hearts = false) {
        table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, hearts, 0);
        table_->NewTable("3-12", 0, 0);
        Deliver(table_test::TableInfo({"bob", "ann", "cat", "dan"}));
    }
    void Receive(const Bytes& message) {
        table_->core().Session()->OnReceive("server", message.data(), message.size());
    }
    bool ReplayTimerRunning() const { return view_.timers.contains(table::kReplayTimer); }
};

TEST_F(ReplayAtTableTest, TheAnswerOpensTheReplayOnlyWhenTimer20Fires) {
    Open();
    table_->OnReplay(812, 9001);
    Receive(GameInfo(812));
    EXPECT_THAT(replays_.runs, IsEmpty());
    ASSERT_TRUE(ReplayTimerRunning());
    EXPECT_EQ(view_.timers.at(table::kReplayTimer), 200);
    // A second answer before the timer replaces the first.
    Receive(GameInfo(813));

    table_->OnTimer(table::kReplayTimer);
    EXPECT_FALSE(ReplayTimerRunning());
    ASSERT_EQ(replays_.runs.size(), 1u);
    const RecordingReplayDialogs::Run& run = replays_.runs[0];
    EXPECT_EQ(run.board_id, 813);
    EXPECT_EQ(run.user_name, "ann");
    EXPECT_EQ(run.own_direction, East);
    EXPECT_FALSE(run.has_hearts_info);
    EXPECT_EQ(view_.lines.back(), "Focus(209)");

    // The kept board went with the dialog: the timer alone opens nothing more.
    table_->OnTimer(table::kReplayTimer);
    EXPECT_EQ(replays_.runs.size(), 1u);
}

// The request only asks: nothing waits for its answer, and a refused request is dropped.
TEST_F(ReplayAtTableTest, TheRequestOnlyAsks) {
    Open();
    table_->OnReplay(812, 812);
    EXPECT_EQ(SentTypes().back(), FuncTableS_GetGameInfo);
    EXPECT_FALSE(ReplayTimerRunning());
    EXPECT_FALSE(view_.waiting);
    refusal_ = 0x80004005;
    table_->OnReplay(814, 814);
    EXPECT_FALSE(ReplayTimerRunning());
}

TEST_F(ReplayAtTableTest, AShortOrBadAnswerOpensNothing) {
    Open();
    Bytes short_answer = GameInfo(812);
    short_answer.resize(short_answer.size() - 1);
    Bytes bad_card = GameInfo(812);
    bad_card[41 + 332] = 60;
    for (const Bytes& message : {short_answer, bad_card}) {
        Receive(message);
        EXPECT_FALSE(ReplayTimerRunning());
    }
    table_->OnTimer(table::kReplayTimer);
    EXPECT_THAT(replays_.runs, IsEmpty());
}

TEST_F(ReplayAtTableTest, AHeartsTableHandsOverItsPassesOnce) {
    Open(true);
    Receive(HeartsPasses(1));
    Receive(GameInfo(812));
    table_->OnTimer(table::kReplayTimer);
    ASSERT_EQ(replays_.runs.size(), 1u);
    EXPECT_TRUE(replays_.runs[0].hearts);
    EXPECT_TRUE(replays_.runs[0].has_hearts_info);
    EXPECT_EQ(replays_.runs[0].pass_direction, 1);

    Receive(GameInfo(814));
    table_->OnTimer(table::kReplayTimer);
    ASSERT_EQ(replays_.runs.size(), 2u);
    EXPECT_FALSE(replays_.runs[1].has_hearts_info);
}

TEST_F(ReplayAtTableTest, ATableEndedDuringTheReplayIsNotTouchedAfterIt) {
    Open();
    Receive(GameInfo(812));
    replays_.during = [this] {
        table_->OnDestroy();
        view_.lines.clear();
    };
    table_->OnTimer(table::kReplayTimer);
    ASSERT_EQ(replays_.runs.size(), 1u);
    EXPECT_THAT(view_.lines, IsEmpty());
}

}  // namespace
}  // namespace table_control_test
