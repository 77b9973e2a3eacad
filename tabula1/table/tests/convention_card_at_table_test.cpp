#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/table/convention_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

class ConventionCardAtTableTest : public DealFixture {
  protected:
    FakeCardDialog& Dialog() { return card_dialogs_.dialog; }

    // The command texts of the last menu of the CC button.
    std::vector<std::string> MenuTexts() {
        std::vector<std::string> texts;
        if (!view_.menus.empty()) {
            EXPECT_EQ(view_.menus.back().first, table::kCc);
            for (const auto& [command, text] : view_.menus.back().second) {
                texts.push_back(std::to_string(command) + " " + text);
            }
        }
        return texts;
    }
    // The card text of a sent 320 or 341.
    static std::string SentCard(const Bytes& message) {
        return std::string(message.begin() + 63, message.end() - 1);
    }
    bool ChatFocused() const {
        return std::find(view_.lines.begin(), view_.lines.end(), "Focus(209)") != view_.lines.end();
    }
};

// The menu of the CC button by role: a watcher's items name the seats; the fixed cards are
// offered in money rooms only, and there not to a player whose partner is a robot outside
// tournaments.
TEST_F(ConventionCardAtTableTest, TheMenuFollowsTheRole) {
    const std::vector<std::string> ours = {"118 Our Convention Card", "119 Their Convention Card"};
    const std::vector<std::string> fixed = {"118 Our Convention Card", "119 Their Convention Card",
                                            "126 Set Sayc Convention Card",
                                            "127 Set 2/1 Convention Card"};
    const int16_t money = table::kMoneyRoom;
    const int16_t money_tournament = table::kMoneyRoom | table::kTournamentRoom;
    const Direction none = engine::kNoSeat;
    const struct {
        const char* role;
        int16_t flags;
        int watch;        // a kibitz mode, or -1 to sit South
        Direction robot;  // the seat of a robot, or none
        std::vector<std::string> items;
    } cases[] = {
        {"player", 0, -1, none, ours},
        {"player beside a robot", 0, -1, North, ours},
        {"watcher",
         0,
         engine::KibitzNorth,
         none,
         {"118 NS Convention Card", "119 EW Convention Card"}},
        {"money player", money, -1, none, fixed},
        {"money player with a robot partner", money, -1, North, ours},
        {"money player with a robot opponent", money, -1, East, fixed},
        {"money tournament player with a robot partner", money_tournament, -1, North, fixed},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        if (c.watch >= 0) {
            Watch(static_cast<engine::KibitzMode>(c.watch), c.flags);
        } else {
            Sit(South, c.flags, Game::kBridge, c.robot);
        }
        view_.lines.clear();
        table_->OnCommand(table::kCc, 0);
        EXPECT_EQ(MenuTexts(), c.items);
        // Nothing chosen: the dialog is made but not shown, and the focus stays.
        EXPECT_EQ(card_dialogs_.created, 1);
        EXPECT_FALSE(Dialog().visible);
        EXPECT_THAT(view_.lines, IsEmpty());
    }
}

// The card chosen is shown with the caption and the buttons of the role; the chat edit takes
// the focus after.
TEST_F(ConventionCardAtTableTest, TheChosenCardIsShownForTheRole) {
    const Direction none = engine::kNoSeat;
    const struct {
        const char* role;
        int16_t flags;
        int watch;
        bool teacher;
        Direction robot;
        int choice;
        const char* caption;
        bool buttons;
    } cases[] = {
        {"player, ours", 0, -1, false, none, 118, "Our convention card", true},
        {"player, theirs", 0, -1, false, none, 119, "Opponent convention card", false},
        {"watcher, ours", 0, engine::KibitzNorth, false, none, 118, "NS convention card", false},
        {"watcher, theirs", 0, engine::KibitzAll, false, none, 119, "EW convention card", false},
        {"teacher watching all", table::kTeachingRoom, engine::KibitzAll, true, none, 118,
         "Our convention card", true},
        {"money player", table::kMoneyRoom, -1, false, none, 118, "Our convention card", false},
        {"player with a robot partner", 0, -1, false, North, 118, "Our convention card", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.role);
        if (c.watch >= 0) {
            Watch(static_cast<engine::KibitzMode>(c.watch), c.flags);
            table_->core().Session()->GetMyPlayer()->SetTeacher(c.teacher);
            Receive(game_test::BoardMessage());
            ASSERT_EQ(table_->core().teacher_state().teacher_mode, c.teacher);
        } else {
            Sit(South, c.flags, Game::kBridge, c.robot);
        }
        Dialog().visible = false;
        view_.lines.clear();
        view_.menu_choices = {c.choice};
        table_->OnCommand(table::kCc, 0);
        EXPECT_TRUE(Dialog().visible);
        EXPECT_EQ(Dialog().model.caption(), c.caption);
        EXPECT_EQ(Dialog().model.CardButtonsEnabled(), c.buttons);
        EXPECT_EQ(view_.lines, std::vector<std::string>{"Focus(209)"});
    }
    EXPECT_EQ(card_dialogs_.created, 1);
}

// The fixed cards go out as their short names through DistributeCC, as 341 from a money room;
// elsewhere a card goes out as 320. DistributeCC answers the request's result.
TEST_F(ConventionCardAtTableTest, CardsAreSentAs341InMoneyRoomsAnd320Elsewhere) {
    Sit(South, table::kMoneyRoom);
    sent_.clear();
    view_.menu_choices = {table::ConventionPart::kSaycCardCommand,
                          table::ConventionPart::kTwoOverOneCardCommand};
    table_->OnCommand(table::kCc, 0);
    table_->OnCommand(table::kCc, 0);
    ASSERT_EQ(SentTypes(), (std::vector<int32_t>{341, 341}));
    EXPECT_EQ(SentCard(sent_[0]), "sayc");
    EXPECT_EQ(SentCard(sent_[1]), "2_1");
    EXPECT_THAT(view_.lines, Contains("Focus(209)"));
    EXPECT_FALSE(Dialog().visible);

    Sit(South);
    sent_.clear();
    EXPECT_EQ(table_->DistributeCC("our card"), 0u);
    ASSERT_EQ(SentTypes(), std::vector<int32_t>{320});
    EXPECT_EQ(SentCard(sent_[0]), "our card");
    refusal_ = 0x80000003;
    EXPECT_EQ(table_->DistributeCC("our card"), 0x80000003u);
}

// A received card is stored as ours when it comes from our side, as theirs otherwise, and a
// teacher's card as both; the dialog is made for it but nothing is shown.
TEST_F(ConventionCardAtTableTest, AReceivedCardIsStoredAsOursTheirsOrBoth) {
    const struct {
        int sender;
        bool teacher;
        const char* ours;
        const char* theirs;
    } cases[] = {
        {North, false, "card", ""}, {South, false, "card", ""},   {East, false, "", "card"},
        {West, false, "", "card"},  {East, true, "card", "card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sender);
        Sit(South);
        Dialog().model.SetBothCardTexts("");
        Deliver(table_test::Notice(416, 68)
                    .Text(41, "bob")
                    .U8(54, c.teacher ? 1 : 0)
                    .I32(55, c.sender)
                    .I32(59, 68)
                    .Text(63, "card"));
        EXPECT_EQ(Dialog().model.OurCardText(), c.ours);
        EXPECT_EQ(Dialog().model.TheirCardText(), c.theirs);
        EXPECT_FALSE(Dialog().visible);
        EXPECT_EQ(Dialog().shown_cards, 0);
    }
    EXPECT_EQ(card_dialogs_.created, 1);
}

// The teacher's "Set Convention Card" shows our card, with seat captions while the teacher
// watches one seat.
TEST_F(ConventionCardAtTableTest, TheTeachersCardNamesTheSeatsOnlyWhileOneSeatIsWatched) {
    const struct {
        int watch;
        const char* caption;
    } cases[] = {
        {engine::KibitzNorth, "NS convention card"},
        {engine::KibitzAll, "Our convention card"},
        {-1, "Our convention card"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.watch);
        if (c.watch >= 0) {
            Watch(static_cast<engine::KibitzMode>(c.watch), table::kTeachingRoom);
        } else {
            Sit(South, table::kTeachingRoom);
        }
        Dialog().visible = false;
        view_.lines.clear();
        table_->TeacherShowConventionCard();
        EXPECT_TRUE(Dialog().visible);
        EXPECT_EQ(Dialog().model.caption(), c.caption);
        EXPECT_TRUE(Dialog().model.CardButtonsEnabled() == (c.watch != engine::KibitzNorth));
        EXPECT_EQ(view_.lines, std::vector<std::string>{"Focus(209)"});
    }
}

// While the card dialog is shown a played card and a trick count leave the focus where it is.
TEST_F(ConventionCardAtTableTest, TheShownCardKeepsTheFocusThroughThePlay) {
    for (const bool shown : {false, true}) {
        SCOPED_TRACE(shown);
        Sit(West);
        BidOneSpadeByNorth();
        table_->CreateConventionCardDlg();
        Dialog().visible = shown;
        view_.lines.clear();
        Receive(game_test::CardMessage(East, engine_test::H(2)));
        table_->UpdateTrickScore(North, 1);
        if (shown) {
            EXPECT_THAT(view_.lines, Not(Contains("Focus(209)")));
        } else {
            EXPECT_THAT(view_.lines, ElementsAre("Focus(209)", "Focus(209)"));
        }
    }
}

// The dialog is hidden when the table ends, and a table window without the dialog shows none.
TEST_F(ConventionCardAtTableTest, TheDialogIsHiddenWhenTheTableEnds) {
    Sit(South);
    view_.menu_choices = {table::ConventionPart::kOurCardCommand};
    table_->OnCommand(table::kCc, 0);
    ASSERT_TRUE(Dialog().visible);
    table_->NewTable("3-13", 0, 0);
    EXPECT_FALSE(Dialog().visible);

    // A table that ends inside its notice.
    Sit(South);
    Dialog().visible = true;
    Deliver(table_test::Notice(410, 41));
    EXPECT_EQ(table_->core().Session(), nullptr);
    EXPECT_FALSE(Dialog().visible);
}

TEST_F(ConventionCardAtTableTest, WithoutTheDialogNothingIsShown) {
    table_->OnDestroy();
    table_->OnInitTable(view_, {});
    Sit(South);
    view_.menu_choices = {table::ConventionPart::kOurCardCommand};
    table_->OnCommand(table::kCc, 0);
    table_->SetConvention("card", true);
    table_->TeacherShowConventionCard();
    EXPECT_EQ(card_dialogs_.created, 0);
    EXPECT_FALSE(Dialog().visible);
}

}  // namespace
}  // namespace table_control_test
