#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "controls/testing/event_log.h"
#include "tabula1/engine/game/testing/game_fixtures.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/table_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

class TableWindowTest : public TableFixture {
  protected:
    // The user watches the table in `mode`; the own record (401) comes before the table (400).
    void Watch(engine::KibitzMode mode, const std::array<std::string, 4>& players,
               bool teacher = false) {
        int32_t result = 0;
        table_->JoinTable("3-12", North, static_cast<int16_t>(mode), &result);
        table_->SetKibitzMode(mode);
        ByteBuilder own = table_test::Notice(401, 508);
        table_test::WriteFullPlayer(own, 0, "ann");
        Deliver(own);
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = mode;
        table_->core().Session()->GetMyPlayer()->SetTeacher(teacher);
        Deliver(table_test::TableInfo({players[0], players[1], players[2], players[3]}));
    }
};

TEST_F(TableWindowTest, HandsAreSetUpFacingTheMiddle) {
    struct Expected {
        table::ScreenPosition position;
        int direction;
        int vertical;
        double spacing;
        int large_cards;
    };
    // The settings' card size reaches the top and bottom hands only.
    const Expected seats[] = {{table::kBottom, 2, 0, 0.32, 1},
                              {table::kLeft, 3, 1, 0.16, -1},
                              {table::kTop, 0, 0, 0.32, 1},
                              {table::kRight, 1, 1, 0.16, -1}};
    for (const Expected& seat : seats) {
        SCOPED_TRACE(seat.position);
        const FakeHand& hand = *hands_[seat.position];
        EXPECT_EQ(hand.direction, seat.direction);
        EXPECT_EQ(hand.vertical, seat.vertical);
        EXPECT_DOUBLE_EQ(hand.spacing, seat.spacing);
        EXPECT_EQ(hand.cards_shown, 0);
        EXPECT_EQ(hand.large_cards, seat.large_cards);
        EXPECT_EQ(table_->core().seats()[seat.position].picture.get(),
                  static_cast<ISeatcardCtl*>(pictures_[seat.position].get()));
    }
    EXPECT_TRUE(view_.lines.empty());
    EXPECT_EQ(table_->core().seats()[table::kBottom].trick_count_position, 289);

    // A hearts table takes the bottom hand out of card passing and counts in two places.
    table_->Init("Main Room", 0, "ann", "", 0, "", "", 0, 0, 1, 0);
    EXPECT_THAT(hands_[table::kBottom]->passing, ElementsAre("0,0,0,0"));
    EXPECT_EQ(table_->core().seats()[table::kBottom].trick_count_position, 454);
    EXPECT_EQ(table_->core().seats()[table::kBottom].second_count_position, 450);
}

// Hands are bound bottom, right, left, top: a missing top hand leaves the other three bound and
// is reported once; nothing later reaches for the missing controls.
TEST_F(TableWindowTest, AMissingHandIsReportedAndTheTableGoesOn) {
    gui_testing::RecordingTableView view;
    PlaceControls(view);
    view.hosted.erase(217);
    view.hosted.erase(262);
    view.hosted.erase(216);
    table_->OnDestroy();
    hands_[table::kLeft]->direction = -1;
    hands_[table::kLeft]->vertical = 0;
    table_->OnInitTable(view, {});
    EXPECT_THAT(view.lines, ElementsAre("MessageBox(,Cannot load hand control)"));
    EXPECT_EQ(table_->core().seats()[table::kTop].hand.get(), nullptr);
    EXPECT_NE(table_->core().seats()[table::kLeft].hand.get(), nullptr);
    // The hands bound before the missing one are set up.
    EXPECT_EQ(hands_[table::kLeft]->direction, 3);
    EXPECT_EQ(hands_[table::kLeft]->vertical, 1);

    InitTable();
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "", "bob", ""}));
    table_->OnCommand(table::kSit[table::kTop], 0);
    hands_[table::kBottom]->Raise(
        cardfan_events::kCardSelect,
        {com::Variant(int32_t{1}), com::Variant(int32_t{2}), com::Variant(int16_t{0})});
    EXPECT_EQ(hands_[table::kBottom]->shown, 0);
    table_->OnDestroy();
    EXPECT_EQ(hands_[table::kBottom]->sinks(), 0u);
    table_->OnInitTable(view_, {});
}

// ShowTable hides every hand and picture, tells the pictures the players left and gives the
// bidding history the bottom seat and the seated names.
TEST_F(TableWindowTest, ShowTableResetsTheSeatsAndNamesTheHistory) {
    InitTable();
    table_->NewTable("3-12", 0, 0);
    for (const auto& hand : hands_) {
        hand->shown = 1;
        hand->spacing = 0;
    }
    Deliver(table_test::TableInfo({"ann", "Robot7", "", "dan"}));
    for (int position = 0; position < 4; ++position) {
        SCOPED_TRACE(position);
        EXPECT_EQ(hands_[position]->shown, 0);
        EXPECT_DOUBLE_EQ(hands_[position]->spacing, 0.16);
        EXPECT_EQ(hands_[position]->teacher, 0);
        EXPECT_EQ(pictures_[position]->left, 1);
    }
    EXPECT_EQ(history_->my_direction, North);
    EXPECT_THAT(history_->names, ElementsAre("ann", "Robot7", "", "dan"));
    // A robot's name is no chat target.
    EXPECT_FALSE(view_.HasItem(table::kChatTargets, "Robot7"));
    EXPECT_TRUE(view_.HasItem(table::kChatTargets, "dan"));
}

TEST_F(TableWindowTest, AWatcherOutsideMoneyRoomsSeesTheHistoryFromSouth) {
    InitTable();
    Watch(engine::KibitzEast, {"bob", "", "cat", ""});
    EXPECT_EQ(table_->core().seat_map().DirectionAt(table::kBottom), East);
    EXPECT_EQ(history_->my_direction, South);
}

// A teacher in a teaching room takes control of the table: the hands let him act for every seat.
TEST_F(TableWindowTest, ATeacherInATeachingRoomTakesControl) {
    InitTable(table::kTeachingRoom);
    Watch(engine::KibitzAll, {"bob", "", "cat", ""}, true);
    EXPECT_TRUE(table_->core().teacher_state().teacher_mode);
    EXPECT_TRUE(table_->core().Session()->GetMyPlayer()->HasTakenControl());
    for (const auto& hand : hands_) {
        EXPECT_EQ(hand->teacher, 1);
    }
    EXPECT_EQ(view_.controls[table::kTeacher].text, "Take control");
    EXPECT_TRUE(view_.Shown(table::kTeacher));
    EXPECT_FALSE(view_.Enabled(table::kTeacher));

    InitTable();
    Watch(engine::KibitzAll, {"bob", "", "cat", ""}, true);
    EXPECT_FALSE(table_->core().teacher_state().teacher_mode);
    EXPECT_EQ(hands_[table::kBottom]->teacher, 0);
}

// The Sit buttons stand at bottom 336, left 338, top 339 and right 337; pressing one sits at the
// direction shown there and clears the table.
TEST_F(TableWindowTest, ASitButtonClearsTheTableForTheNewSeat) {
    InitTable();
    Watch(engine::KibitzSouth, {"bob", "", "", ""});
    // South at the bottom: West at the left, North (bob) at the top, East at the right.
    EXPECT_TRUE(view_.Shown(336));
    EXPECT_TRUE(view_.Shown(338));
    EXPECT_FALSE(view_.Shown(339));
    EXPECT_TRUE(view_.Shown(337));
    table_->core().kibitzers().Add("kim");
    for (const auto& picture : pictures_) {
        picture->left = 0;
    }
    view_.lines.clear();

    table_->OnCommand(338, 0);
    EXPECT_TRUE(table_->core().Session()->IsSitRequested());
    EXPECT_TRUE(table_->core().kibitzers().names().empty());
    for (const int sit : {336, 337, 338, 339}) {
        EXPECT_FALSE(view_.Shown(sit)) << sit;
    }
    for (int position = 0; position < 4; ++position) {
        EXPECT_EQ(hands_[position]->shown, 0);
        EXPECT_EQ(pictures_[position]->left, 1);
        EXPECT_FALSE(view_.Shown(table_->core().seats()[position].played_card));
    }
    EXPECT_TRUE(table_->core().paint_items().Items().empty());
    EXPECT_THAT(view_.lines, ElementsAre("Focus(209)"));
}

// The user (North, at the bottom) declares 1NT; after East's lead he plays the dummy's card
// in the top hand: the card the hand reports in that slot, plus 1, goes to the server.
TEST_F(TableWindowTest, AChosenCardIsPlayedAsTheHandReportsIt) {
    using namespace game_test;
    InitTable();
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    Deliver(table_test::Notice(411, 41));
    ASSERT_NE(table_->core().Session()->GetGame(), nullptr);
    for (const Bytes& message :
         {BoardMessage(), BidMessage(North, engine::kStrainNoTrump, 1),
          BidMessage(East, engine::kCallPass, 0), BidMessage(South, engine::kCallPass, 0),
          BidMessage(West, engine::kCallPass, 0), CardMessage(East, H(2))}) {
        table_->core().Session()->OnReceive("server", message.data(), message.size());
    }
    hands_[table::kTop]->cards[4] = static_cast<int16_t>(D(6) - 1);
    sent_.clear();

    hands_[table::kTop]->Raise(
        cardfan_events::kCardSelect,
        {com::Variant(int32_t{30}), com::Variant(int32_t{5}), com::Variant(int16_t{4})});
    ASSERT_EQ(SentTypes(), (std::vector<int32_t>{602}));
    const Bytes& played = sent_.back();
    EXPECT_EQ(played[41], South);
    EXPECT_EQ(played[45], D(6));
}

// Commands reach their entries: Minimize raises its event, Help opens the help page, a notice of
// the side tab moves the focus to the chat, keys and the focus arriving do the same.
TEST_F(TableWindowTest, MessagesReachTheirHandlers) {
    controls_test::EventLog events(static_cast<ITabula2*>(table_.get()), DIID__ITabula2Events,
                                   {tabula1_events::kOnRequestToMinimize});
    table_->OnCommand(table::kMinimize, 0);
    table_->OnCommand(table::kHelp, 0);
    EXPECT_THAT(events.Take(), ElementsAre("7()"));
    EXPECT_THAT(opened_pages_, ElementsAre(testing::EndsWith("/help/table.asp")));
    view_.lines.clear();
    table_->OnNotify(table::kSideTab, -551);
    table_->OnNotify(table::kSideTab, 4912);
    table_->OnNotify(table::kSideTab, -2);
    table_->OnFocusRequest();
    EXPECT_THAT(view_.lines, ElementsAre("Focus(209)", "Focus(209)", "Focus(209)"));
}

TEST(ContractPictureTest, LayersOfTheContract) {
    table::ContractPicture picture;
    const auto& shown =
        picture.ShowContract(Contract(engine::kStrainHearts, 4, 0, engine::kRedoubled));
    EXPECT_EQ(shown.canvas(), 578);
    ASSERT_EQ(shown.layers().size(), 3u);
    const int expected[3][4] = {{574, 0, 12, 14}, {581, 12, 17, 14}, {586, 29, 17, 14}};
    for (size_t layer = 0; layer < 3; ++layer) {
        const table::ContractPicture::Layer& drawn = shown.layers()[layer];
        EXPECT_EQ(drawn.picture, expected[layer][0]);
        EXPECT_EQ(drawn.x, expected[layer][1]);
        EXPECT_EQ(drawn.width, expected[layer][2]);
        EXPECT_EQ(drawn.height, expected[layer][3]);
    }
    EXPECT_EQ(shown.doubling(), 2);

    picture.ShowContract(Contract(engine::kStrainNoTrump, 1, 0, engine::kUndoubled));
    ASSERT_EQ(picture.layers().size(), 2u);
    EXPECT_EQ(picture.layers()[1].picture, 582);

    picture.ShowContract(Contract());
    EXPECT_EQ(picture.level(), 0);
    EXPECT_EQ(picture.strain(), 0);
    EXPECT_EQ(picture.doubling(), 0);
    EXPECT_TRUE(picture.layers().empty());
}

TEST_F(TableWindowTest, TheContractPictureIsKeptByTheTable) {
    EXPECT_EQ(table_->core().parts().hands.contract_picture(), nullptr);
    const table::ContractPicture& first =
        table_->ShowContract(Contract(engine::kStrainSpades, 2, 0, engine::kDoubled));
    const table::ContractPicture& second =
        table_->ShowContract(Contract(engine::kStrainClubs, 3, 0, engine::kUndoubled));
    EXPECT_EQ(&first, &second);
    EXPECT_EQ(table_->core().parts().hands.contract_picture()->layers().front().picture, 573);
}

}  // namespace
}  // namespace table_control_test
