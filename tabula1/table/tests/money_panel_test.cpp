#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "controls/testing/event_log.h"
#include "tabula1/dialogs/models/leave_countdown_dialog.h"
#include "tabula1/dialogs/models/money_spades_sheet_dialog.h"
#include "tabula1/dialogs/models/rubber_score_sheet.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;
using testing::EndsWith;
using testing::StartsWith;

constexpr int32_t kNextBoardReply = 342;

// The countdown answers `leave` unless ended meanwhile; `during` runs inside its loop.
class FakeCountdown : public dialogs::LeaveCountdownDialog {
  public:
    std::vector<int> durations;
    std::vector<std::string> texts;
    std::function<bool()> take_restart;
    std::function<void()> during;
    bool leave = false;
    int ended = 0;

    bool Run(int duration, std::function<bool()> take) override {
        durations.push_back(duration);
        take_restart = std::move(take);
        open_ = true;
        const int ended_before = ended;
        if (during) {
            auto run = std::move(during);
            run();
        }
        open_ = false;
        return ended == ended_before && leave;
    }
    void End() override {
        if (open_) {
            ++ended;
        }
    }
    void SetWaitText(const std::string& text) override { texts.push_back(text); }

  private:
    bool open_ = false;
};

class FakeMoneySheet : public dialogs::MoneySpadesSheetDialog {
  public:
    std::vector<dialogs::MoneySpadesScores> runs;
    std::function<void()> during;
    int Run(const dialogs::MoneySpadesScores& scores) override {
        runs.push_back(scores);
        if (during) {
            auto run = std::move(during);
            run();
        }
        return 2;
    }
};

class FakeRubberSheet : public dialogs::RubberScoreSheet {
  public:
    int resets = 0;
    void Init(Replay, bool) override {}
    void Reset() override { ++resets; }
    void SetPlayerNames(const std::array<std::string, 4>&) override {}
    void SetVulnerability(bool, bool) override {}
    void SetTotals(int, int) override {}
    void AddBoardResult(int, int, int, int, int, bool, bool, int32_t, int32_t) override {}
};

struct MoneyFakes {
    FakeCountdown countdown_;
    FakeMoneySheet money_sheet_;
    FakeRubberSheet rubber_sheet_;
};

// A money table whose browser and dialogs are the test's, with a log of its events. The user
// sits at South.
class MoneyPanelTest : protected MoneyFakes, public DealFixture {
  protected:
    void SitAt(int flags, Game game = Game::kBridge, bool rubber = false) {
        table_->OnDestroy();
        hand_over_.RunAll();
        CTable::Services services;
        services.hand_over = &hand_over_;
        services.sounds = &sounds_;
        services.open_page = [this](const std::string& address) -> std::optional<pid_t> {
            pages_.push_back(address);
            return std::nullopt;
        };
        services.prepare_session = [this](TableC& session) { UseTestChannel(session); };
        table_ = com::MakeObject<CTable>(services);
        dialogs::TableDialogs dialogs = Dialogs();
        dialogs.leave_countdown = &countdown_;
        dialogs.money_spades_sheet = &money_sheet_;
        dialogs.rubber_score_sheet = &rubber_sheet_;
        table_->OnInitTable(view_, dialogs);
        events_ = std::make_unique<controls_test::EventLog>(
            static_cast<ITabula2*>(table_.get()), DIID__ITabula2Events,
            std::initializer_list<DISPID>{tabula1_events::kOnLeaveTable,
                                          tabula1_events::kOnRequestToExit});
        table_->Init("Main Room", static_cast<int16_t>(flags), "ann", "10.0.0.5", 0, "", "",
                     game == Game::kSpades ? 1 : 0, 0, 0, rubber ? 1 : 0);
        table_->NewTable("3-12", 0, 0);
        table_->core().Session()->SetMyDirection(South);
        SendOwnRecord(engine::KibitzSeated);
        Deliver(table_test::TableInfo(Names(South)));
        Deliver(table_test::Notice(411, 41));
    }

    // The answers sent to the next-board question: (leave, continue).
    std::vector<std::pair<int, int>> Answers() const {
        std::vector<std::pair<int, int>> answers;
        for (const Bytes& reply : SentOf(kNextBoardReply)) {
            answers.emplace_back(reply[41], reply[42]);
        }
        return answers;
    }
    bool PanelShown() {
        for (const int id : {table::kMoneyFrame, table::kNextBoard, table::kMoneyLeave,
                             table::kAddMoney, table::kMoneyProgress}) {
            if (!view_.controls[id].shown) {
                return false;
            }
        }
        return !view_.controls[table::kMoneyPicture].shown &&
               !TextsAt(table::kMoneyConfirmText).empty();
    }
    bool PanelHidden() {
        for (const int id : {table::kMoneyFrame, table::kNextBoard, table::kMoneyLeave,
                             table::kAddMoney, table::kMoneyProgress}) {
            if (view_.controls[id].shown) {
                return false;
            }
        }
        return view_.controls[table::kMoneyPicture].shown &&
               TextsAt(table::kMoneyConfirmText).empty() &&
               TextsAt(table::kMoneyCashText).empty() && !Armed(table::kMoneyStepTimer) &&
               !Armed(table::kMoneyCloseTimer);
    }
    std::vector<std::string> Events() { return events_->Take(); }

    std::vector<std::string> pages_;
    std::unique_ptr<controls_test::EventLog> events_;
};

TEST_F(MoneyPanelTest, TheCategoryAndBalanceLinesReplaceTheirTexts) {
    SitAt(table::kMoneyRoom);
    table_->ShowMoneyCategoryInfo(5, 18, 3, 0, 1234.5);
    EXPECT_THAT(TextsAt(table::kTitle),
                ElementsAre("Table: pay $5.0 per board, winner takes $18.0, board is compared 3 "
                            "times."));
    EXPECT_THAT(TextsAt(table::kUserLine),
                ElementsAre("User: ann your current cash balance $1234.5"));
    table_->UpdateCashBalance4Money(0.1 + 0.2);
    EXPECT_THAT(TextsAt(table::kUserLine), ElementsAre("User: ann your current cash balance $0.3"));
    // Large amounts keep fixed notation.
    table_->ShowMoneyCategoryInfo(2.5, 123456, 12, 3, 98765432.1);
    EXPECT_THAT(TextsAt(table::kTitle),
                ElementsAre("Table: pay $2.5 per board, winner takes $123500.0, board is "
                            "compared 12 times."));
    EXPECT_THAT(TextsAt(table::kUserLine),
                ElementsAre("User: ann your current cash balance $98765400.0"));
}

// Without the question the answer goes half a second later; in an automatic-play room the
// question is answered at once, except at a rubber table, which shows the panel.
TEST_F(MoneyPanelTest, AnswersWithoutThePanel) {
    SitAt(table::kMoneyRoom);
    table_->ShowNextBoard4Money(120, 10, false);
    EXPECT_TRUE(Answers().empty());
    EXPECT_EQ(view_.timers[table::kMoneyAnswerTimer], 500);
    Fire(table::kMoneyAnswerTimer);
    EXPECT_THAT(Answers(), ElementsAre(std::pair{0, 1}));
    EXPECT_FALSE(Armed(table::kMoneyAnswerTimer));
    EXPECT_TRUE(TextsAt(table::kMoneyConfirmText).empty());
    EXPECT_FALSE(Armed(table::kMoneyCloseTimer));

    SitAt(table::kMoneyRoom | table::kAutomaticPlay);
    sent_.clear();
    table_->ShowNextBoard4Money(120, 10, true);
    EXPECT_THAT(Answers(), ElementsAre(std::pair{0, 1}));
    EXPECT_TRUE(TextsAt(table::kMoneyConfirmText).empty());

    SitAt(table::kMoneyRoom | table::kAutomaticPlay, Game::kBridge, true);
    sent_.clear();
    table_->ShowNextBoard4Money(120, 10, true);
    EXPECT_TRUE(Answers().empty());
    EXPECT_TRUE(PanelShown());
}

// The panel's texts, controls and timers: the bar takes a sixtieth of the countdown a step;
// under a minute it stands still, its timer still ticking each second, while the table closes
// after exactly the countdown.
TEST_F(MoneyPanelTest, ThePanelCountsDown) {
    SitAt(table::kMoneyRoom);
    struct Case {
        int seconds;
        int step_ms;
        int close_ms;
        int step;
    };
    for (const Case c : {Case{120, 2000, 120000, 2}, Case{600, 10000, 600000, 10},
                         Case{45, 1000, 45000, 0}, Case{0, 1000, 0, 0}}) {
        table_->ShowNextBoard4Money(c.seconds, 17.125, true);
        EXPECT_TRUE(PanelShown()) << c.seconds;
        EXPECT_EQ(view_.timers[table::kMoneyStepTimer], c.step_ms) << c.seconds;
        EXPECT_EQ(view_.timers[table::kMoneyCloseTimer], c.close_ms) << c.seconds;
        const auto& bar = view_.controls[table::kMoneyProgress];
        EXPECT_EQ(bar.high, c.seconds);
        EXPECT_EQ(bar.position, 0);
        Fire(table::kMoneyStepTimer);
        Fire(table::kMoneyStepTimer);
        EXPECT_EQ(view_.controls[table::kMoneyProgress].position, 2 * c.step) << c.seconds;
    }
    // Shown again, the panel keeps one of each text.
    EXPECT_THAT(TextsAt(table::kMoneyConfirmText), ElementsAre("All players must confirm"));
    EXPECT_THAT(TextsAt(table::kMoneyCloseText), ElementsAre("Time to table close"));
    EXPECT_THAT(TextsAt(table::kMoneyUnderline), ElementsAre("_______________________"));
    EXPECT_THAT(TextsAt(table::kMoneyCashText), ElementsAre("Your cash balance: $ 17.125"));
    EXPECT_EQ(view_.focused, table::kNextBoard);
    EXPECT_TRUE(Answers().empty());

    // The end of the countdown leaves the table and ends the client.
    Fire(table::kMoneyCloseTimer);
    EXPECT_FALSE(Armed(table::kMoneyStepTimer));
    EXPECT_FALSE(Armed(table::kMoneyCloseTimer));
    EXPECT_THAT(Events(), ElementsAre("1()", "3()"));
}

// Next board answers (false, true) and closes the panel; at a bridge rubber table it also
// empties the rubber sheet once its rubber is over, never in the middle of one.
TEST_F(MoneyPanelTest, NextBoardGoesOn) {
    SitAt(table::kMoneyRoom, Game::kBridge, true);
    const int resets = rubber_sheet_.resets;
    RubberBoardResultSt board;
    board.board_number = 1;
    for (const bool ends : {false, true}) {
        board.rubber_end_ew = ends;
        table_->core().gui()->UpdateRubberBoardResult(&board);
        table_->ShowNextBoard4Money(120, 5, true);
        table_->OnCommand(table::kNextBoard, 0);
        EXPECT_EQ(rubber_sheet_.resets, resets + (ends ? 1 : 0));
    }
    EXPECT_THAT(Answers(), ElementsAre(std::pair{0, 1}, std::pair{0, 1}));
    EXPECT_TRUE(PanelHidden());
    EXPECT_TRUE(Events().empty());

    SitAt(table::kMoneyRoom);
    const int plain_resets = rubber_sheet_.resets;
    table_->ShowNextBoard4Money(120, 5, true);
    table_->OnCommand(table::kNextBoard, 0);
    EXPECT_EQ(rubber_sheet_.resets, plain_resets);
}

// Leave answers (true, false) before the table is left.
TEST_F(MoneyPanelTest, LeaveAnswersThenLeaves) {
    SitAt(table::kMoneyRoom);
    table_->ShowNextBoard4Money(120, 5, true);
    sent_.clear();
    table_->OnCommand(table::kMoneyLeave, 0);
    EXPECT_THAT(Answers(), ElementsAre(std::pair{1, 0}));
    ASSERT_FALSE(SentTypes().empty());
    EXPECT_EQ(SentTypes().front(), kNextBoardReply);
    EXPECT_EQ(SentTypes().back(), FuncTableS_LeaveTableReq);
    EXPECT_THAT(Events(), ElementsAre("1()", "3()"));
    EXPECT_TRUE(PanelHidden());
}

// Add money answers (true, false), opens the purchase page of the edition's site and leaves
// half a second later.
TEST_F(MoneyPanelTest, AddMoneyOpensThePurchasePageThenLeavesWhateverArrives) {
    struct Case {
        Game game;
        const char* path;
    };
    for (const Case c : {Case{Game::kBridge, "/prizes/base/PurchaseSocialTicket.asp"},
                         Case{Game::kSpades, "/spades/base/PurchaseSocialTicket.asp"}}) {
        SitAt(table::kMoneyRoom, c.game);
        pages_.clear();
        table_->ShowNextBoard4Money(120, 5, true);
        table_->OnCommand(table::kAddMoney, 0);
        EXPECT_THAT(Answers(), ElementsAre(std::pair{1, 0}));
        ASSERT_EQ(pages_.size(), 1u);
        EXPECT_THAT(pages_[0], StartsWith("https://"));
        EXPECT_THAT(pages_[0], EndsWith(c.path));
        EXPECT_TRUE(Events().empty());
        EXPECT_EQ(view_.timers[table::kMoneyExitTimer], 500);
        // The table closed meanwhile takes nothing from the leave.
        Deliver(table_test::Notice(410, 41));
        hand_over_.RunAll();
        Fire(table::kMoneyExitTimer);
        EXPECT_THAT(Events(), ElementsAre("1()", "3()"));
        sent_.clear();
    }
}

// The end of the user's money session opens its exit page and, half a second later, leaves the
// table and the application: also after an earlier departure, and with the table closed
// meanwhile.
TEST_F(MoneyPanelTest, TheEndOfAMoneySessionLeavesAndExitsOnEveryPath) {
    const auto left = [this](Direction seat, int reason) {
        Deliver(table_test::Notice(408, 49).I32(41, seat).I32(45, reason));
    };
    struct Case {
        const char* name;
        std::function<void()> before;
        std::function<void()> meanwhile;
    };
    const Case cases[] = {
        {"alone", {}, {}},
        {"after another player left", [&] { left(West, engine::LeftTable); }, {}},
        {"the table closed meanwhile", {}, [&] { Deliver(table_test::Notice(410, 41)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SitAt(table::kMoneyRoom);
        if (c.before) {
            c.before();
        }
        pages_.clear();
        sent_.clear();
        Events();
        left(South, engine::LeftMoneySessionFirst);
        ASSERT_EQ(pages_.size(), 1u);
        EXPECT_THAT(pages_[0], EndsWith("/prizes/base/moneyfinished.asp?pname=ann"));
        EXPECT_TRUE(Events().empty());
        EXPECT_EQ(view_.timers[table::kMoneyExitTimer], 500);
        if (c.meanwhile) {
            c.meanwhile();
        }
        Fire(table::kMoneyExitTimer);
        EXPECT_EQ(SentOf(FuncTableS_LeaveTableReq).size(), 1u);
        EXPECT_THAT(Events(), ElementsAre("1()", "3()"));
        hand_over_.RunAll();
    }
}

// At a spades rubber table the group's sheet runs first, outside the notice, with the
// session's running scores and bags; the panel follows unless the table changed meanwhile.
TEST_F(MoneyPanelTest, SpadesRubberTablesShowTheGroupSheetFirst) {
    SitAt(table::kMoneyRoom, Game::kSpades, true);
    hand_over_.RunAll();
    TableC& session = *table_->core().Session();
    session.SetSpadesTotalNS(100);
    session.SetSpadesTotalEW(60);
    session.GetSpadesBagsNS() = 2;
    session.GetSpadesBagsEW() = 5;
    table_->ShowNextBoard4Money(120, 5, true);
    EXPECT_TRUE(money_sheet_.runs.empty());
    EXPECT_TRUE(TextsAt(table::kMoneyConfirmText).empty());
    hand_over_.RunAll();
    ASSERT_EQ(money_sheet_.runs.size(), 1u);
    const dialogs::MoneySpadesScores& scores = money_sheet_.runs[0];
    EXPECT_EQ(scores.ns_score, 100);
    EXPECT_EQ(scores.ew_score, 60);
    EXPECT_EQ(scores.ns_bags, 2);
    EXPECT_EQ(scores.ew_bags, 5);
    EXPECT_EQ(scores.group_number, 10);
    EXPECT_EQ(scores.my_direction, South);
    EXPECT_TRUE(PanelShown());

    table_->OnCommand(table::kNextBoard, 0);
    table_->ShowNextBoard4Money(120, 5, true);
    money_sheet_.during = [this] { table_->NewTable("4-1", 0, 0); };
    hand_over_.RunAll();
    EXPECT_EQ(money_sheet_.runs.size(), 2u);
    EXPECT_TRUE(TextsAt(table::kMoneyConfirmText).empty());
}

// Sitting at a money table posts the countdown with the duration the server set; it runs
// outside the notice, one at a time, and its leave ends the table.
TEST_F(MoneyPanelTest, TheCountdownRunsOnceAndItsLeaveEndsTheTable) {
    SitAt(table::kMoneyRoom);
    EXPECT_TRUE(countdown_.durations.empty());
    EXPECT_TRUE(table_->core().parts().money.leave_countdown_open());
    table_->core().gui()->SetDurationLeaveDlg4Money(120);
    countdown_.leave = true;
    countdown_.during = [this] {
        table_->ShowLeave4Money();
        hand_over_.RunAll();
        // A restart from the server is taken once, at the countdown's next step.
        table_->core().gui()->RefreshLeaveDlg4Money();
        EXPECT_TRUE(countdown_.take_restart());
        EXPECT_FALSE(countdown_.take_restart());
        table_->ShowMoneyCategoryInfo(5, 18, 2, 3, 100);
    };
    hand_over_.RunAll();
    EXPECT_THAT(countdown_.durations, ElementsAre(120));
    EXPECT_THAT(countdown_.texts, ElementsAre("Wait for robots to join"));
    EXPECT_FALSE(table_->core().parts().money.leave_countdown_open());
    EXPECT_THAT(Events(), ElementsAre("1()", "3()"));
    // Shut, the countdown takes no more texts.
    table_->ShowMoneyCategoryInfo(5, 18, 2, 0, 100);
    EXPECT_EQ(countdown_.texts.size(), 1u);
}

// A deal that starts ends the countdown without the leave, whether it runs or waits to run; a
// leave answered after the table changed its session leaves nothing.
TEST_F(MoneyPanelTest, ADealThatStartsEndsTheCountdown) {
    SitAt(table::kMoneyRoom);
    countdown_.leave = true;
    countdown_.during = [this] { table_->StartGame(); };
    hand_over_.RunAll();
    EXPECT_EQ(countdown_.ended, 1);
    EXPECT_TRUE(Events().empty());
    EXPECT_FALSE(table_->core().parts().money.leave_countdown_open());

    table_->ShowLeave4Money();
    table_->StartGame();
    hand_over_.RunAll();
    EXPECT_EQ(countdown_.durations.size(), 1u);
    EXPECT_FALSE(table_->core().parts().money.leave_countdown_open());

    table_->ShowLeave4Money();
    countdown_.leave = true;
    countdown_.during = [this] { table_->NewTable("4-1", 0, 0); };
    hand_over_.RunAll();
    EXPECT_EQ(countdown_.durations.size(), 2u);
    EXPECT_TRUE(Events().empty());
}

}  // namespace
}  // namespace table_control_test
