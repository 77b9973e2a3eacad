#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <signal.h>

#include "controls/testing/event_log.h"
#include "sundrykit/process_start.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/opening_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/tests/results_fixtures.h"
#include "tabula1/table/undo_part.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

TEST(ClockTextTest, MinutesAndSeconds) {
    EXPECT_EQ(table::ClockText(0), "00:00");
    EXPECT_EQ(table::ClockText(59), "00:59");
    EXPECT_EQ(table::ClockText(60), "01:00");
    EXPECT_EQ(table::ClockText(6000), "100:00");
}

class EndOfDealTest : public DealFixture {
  protected:
    EndOfDealTest() {
        services_page_ = [this](const std::string& address) -> std::optional<pid_t> {
            pages_.push_back(address);
            return page_process_;
        };
    }
    void OpenWithPages(int16_t flags, Game game) {
        // A table control whose browser is the test's.
        table_->OnDestroy();
        hand_over_.RunAll();
        CTable::Services services;
        services.hand_over = &hand_over_;
        services.sounds = &sounds_;
        services.open_page = services_page_;
        services.prepare_session = [this](TableC& session) {
            session.SetChannelFactory([this](Communicating*, const Logging&) {
                return std::make_unique<table_test::FakeChannel>(sent_);
            });
        };
        table_ = com::MakeObject<CTable>(services);
        table_->OnInitTable(view_, Dialogs());
        OpenTable(flags, game);
    }
    std::vector<std::string> TrickCounts() {
        std::vector<std::string> counts;
        for (int position = 0; position < 4; ++position) {
            counts.push_back(
                view_.controls[table_->core().seats()[position].trick_count_position].text);
        }
        return counts;
    }

    table::ContentPage::Opener services_page_;
    std::vector<std::string> pages_;
    std::optional<pid_t> page_process_ = 4242;
};

// A passed-out deal (no declarer): the result reaches the results list, the hands go face down
// and the deal ends half a second later.
TEST_F(EndOfDealTest, APassedOutDealEnds) {
    const com::ComPtr<results_test::FakeResult> results =
        com::MakeObject<results_test::FakeResult>();
    view_.hosted[table::kResults] = results.get();
    Sit(South);
    ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 0, 0),
                game_test::BidMessage(East, 0, 0), game_test::BidMessage(South, 0, 0),
                game_test::BidMessage(West, 0, 0)});
    EXPECT_THAT(results->lines, testing::Contains("AddUs(700,1,All pass,0,0)"));
    EXPECT_TRUE(table_->core().parts().deal.deal_over());
    EXPECT_EQ(view_.timers[table::kMainWorkTimer], 500);
    for (const FakeHand* hand : {&HandAt(table::kBottom), &HandAt(table::kLeft),
                                 &HandAt(table::kTop), &HandAt(table::kRight)}) {
        EXPECT_EQ(hand->cards_shown, 0);
    }
    sent_.clear();
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(SentTypes(), ElementsAre(313));
    EXPECT_EQ(view_.SelectedItem(table::kSideTab), "Results");
}

// Clearing: bridge resets the North and West counts only, spades and hearts all four; spades
// shows "?" bets; only the leave form disables the chat.
TEST_F(EndOfDealTest, ClearingTheTableByEdition) {
    struct Case {
        Game game;
        std::vector<std::string> counts;
    };
    const Case cases[] = {{Game::kBridge, {"0", "0", "7", "0"}},
                          {Game::kSpades, {"0", "0", "0", "0"}},
                          {Game::kHearts, {"0", "0", "0", "0"}}};
    for (const Case& c : cases) {
        OpenTable(0, c.game);
        for (int position = 0; position < 4; ++position) {
            view_.controls[table_->core().seats()[position].trick_count_position].text = "7";
        }
        view_.Show(table::kSit[table::kLeft], true);
        table_->ClearTable(false, false);
        if (c.game == Game::kBridge) {
            // Bridge counts in one place per side: bottom and top share theirs.
            EXPECT_EQ(TrickCounts()[table::kBottom], "0");
            EXPECT_EQ(TrickCounts()[table::kLeft], "0");
        } else {
            EXPECT_EQ(TrickCounts(), c.counts);
        }
        EXPECT_FALSE(view_.Shown(table::kSit[table::kLeft]));
        EXPECT_FALSE(view_.Shown(table::kBoard));
        EXPECT_TRUE(view_.Enabled(table::kChatEdit));
        if (c.game == Game::kSpades) {
            EXPECT_EQ(table_->core().parts().spades.BetAtPosition(table::kTop), -1);
        }
    }
    table_->ClearTable(true, false);
    EXPECT_FALSE(view_.Enabled(table::kChatEdit));
    EXPECT_FALSE(view_.Enabled(table::kSendChat));
}

// A tournament director's Undo is enabled after clearing, except while watching all hands.
TEST_F(EndOfDealTest, TheDirectorsUndoAfterClearing) {
    Sit(South, table::kDirectorRoom | table::kTournamentRoom);
    table_->ClearTable(false, false);
    EXPECT_TRUE(view_.Enabled(table::kUndo));
    EXPECT_TRUE(table_->core().parts().undo.enabled());
    table_->core().Session()->GetMyPlayer()->GetKibitzMode() = engine::KibitzAll;
    table_->ClearTable(false, false);
    EXPECT_FALSE(view_.Enabled(table::kUndo));
}

// The content page opens once for a finished bridge round in a tournament room with 3 minutes
// or more left; never for other clearings, other editions, other rooms or less time.
TEST_F(EndOfDealTest, TheContentPageRules) {
    struct Case {
        const char* what;
        int16_t flags;
        Game game;
        int seconds_played;  // of a 14-minute round
        bool round_finished;
        bool opens;
    };
    const Case cases[] = {
        {"finished round, 9 minutes", table::kTournamentRoom, Game::kBridge, 300, true, true},
        {"no more boards", table::kTournamentRoom, Game::kBridge, 300, false, false},
        {"spades", table::kTournamentRoom, Game::kSpades, 300, true, false},
        {"hearts", table::kTournamentRoom, Game::kHearts, 300, true, false},
        {"outside tournaments", 0, Game::kBridge, 300, true, false},
        {"2 minutes", table::kTournamentRoom, Game::kBridge, 720, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        pages_.clear();
        OpenWithPages(c.flags, c.game);
        table_->UpdateTableRoundCounter(1, 4, c.seconds_played, 2);
        if (c.round_finished) {
            table_->core().gui()->FinishedRound();
        } else {
            table_->core().gui()->NoMoreBoardsAllowed();
        }
        EXPECT_EQ(pages_.size(), c.opens ? 1u : 0u);
        EXPECT_EQ(table_->core().parts().round.content_page_open(), c.opens);
        if (c.opens) {
            EXPECT_THAT(pages_, ElementsAre("https://bridge.quillory.example/content.asp"));
        }
    }
}

// The next deal ends the browser this program started while it still runs, and always clears
// the minutes left; a browser that is gone is left alone.
TEST_F(EndOfDealTest, TheNextDealClosesTheContentPage) {
    page_process_ = sundrykit::StartProcess({"sleep", "30"});
    ASSERT_TRUE(page_process_.has_value());
    OpenWithPages(table::kTournamentRoom, Game::kBridge);
    SendOwnRecord(engine::KibitzSeated);
    Deliver(table_test::TableInfo(Names(North)));
    Deliver(table_test::Notice(411, 41));
    table_->UpdateTableRoundCounter(1, 4, 300, 2);
    table_->core().gui()->FinishedRound();
    ASSERT_TRUE(table_->core().parts().round.content_page_open());
    Receive(game_test::BoardMessage());
    EXPECT_FALSE(table_->core().parts().round.content_page_open());
    EXPECT_EQ(table_->core().parts().round.minutes_left(), 0);
    // Ended and reaped: no such process any more.
    EXPECT_EQ(kill(*page_process_, 0), -1);
}

// A table that finished its round late names itself to the client program.
TEST_F(EndOfDealTest, ARoundFinishedLateNamesTheTable) {
    Sit(South, table::kTournamentRoom);
    controls_test::EventLog events(static_cast<ITabula2*>(table_.get()), DIID__ITabula2Events,
                                   {tabula1_events::kOnMoveToNextRound});
    table_->core().gui()->MoveToNextRound();
    EXPECT_THAT(events.Take(), ElementsAre("4(3-12)"));
}

// The game clock of a money table starts with the first deal at "00:00" and is stopped, and
// its text removed, when the table is cleared.
TEST_F(EndOfDealTest, TheGameClockOfAMoneyTable) {
    Sit(South, table::kMoneyRoom);
    Receive(game_test::BoardMessage());
    EXPECT_TRUE(table_->core().parts().round.game_clock_running());
    EXPECT_THAT(TextsAt(table::kClock), ElementsAre("00:00"));
    table_->ClearTable(false, false);
    EXPECT_FALSE(table_->core().parts().round.game_clock_running());
    EXPECT_TRUE(TextsAt(table::kClock).empty());

    // The next deal starts it again; the window going away stops it.
    Receive(game_test::BoardMessage(2, 702));
    EXPECT_TRUE(table_->core().parts().round.game_clock_running());
    table_->OnDestroy();
    EXPECT_FALSE(table_->core().parts().round.game_clock_running());
    table_->OnInitTable(view_, Dialogs());
}

}  // namespace
}  // namespace table_control_test
