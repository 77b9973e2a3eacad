// The pages of the side tab: what each index shows, and how money tables fold their tabs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"
#include "tabula1/table/tests/results_fixtures.h"
#include "tabula1/table/tests/table_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;

using SidePagesTest = TableFixture;

constexpr int kPageWindows[] = {table::kKibitzersWindow,
                                table::kLastTrickWindow,
                                table::kRubberScoreSheet,
                                table::kSecondLastTrickWindow,
                                table::kShowLastTrickDialog,
                                table::kBiddingHistory,
                                table::kResults,
                                table::kRank,
                                table::kBoardWinners};

TEST_F(SidePagesTest, EachIndexShowsItsPage) {
    struct Case {
        int16_t room_flags;
        int16_t spades;
        int16_t rubber;
        int page;
        std::vector<int> shown;
    };
    const int16_t money = table::kMoneyRoom;
    const int16_t money_tournament = table::kMoneyRoom | table::kTournamentRoom;
    const std::vector<Case> cases = {
        {0, 0, 0, 0, {table::kBiddingHistory}},
        {0, 1, 0, 0, {table::kShowLastTrickDialog, table::kBiddingHistory}},
        {0, 0, 0, 1, {table::kLastTrickWindow}},
        {0, 0, 0, 2, {table::kKibitzersWindow}},
        {0, 0, 0, 3, {table::kResults}},
        {0, 0, 1, 3, {table::kRubberScoreSheet}},
        {0, 1, 1, 3, {table::kResults}},
        {0, 0, 0, 4, {table::kRank}},
        {0, 0, 0, 5, {table::kBoardWinners}},
        {money, 0, 0, 2, {table::kResults}},
        {money, 0, 0, 3, {table::kBoardWinners}},
        {money, 0, 0, 4, {table::kBoardWinners}},
        {money_tournament, 0, 0, 2, {table::kKibitzersWindow}},
        {money_tournament, 0, 0, 4, {table::kRank}},
        {0, 0, 0, 9, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.room_flags << " spades " << c.spades << " rubber "
                                        << c.rubber << " page " << c.page);
        table_->Init("Main Room", c.room_flags, "ann", "10.0.0.5", 0, "", "", c.spades, 0, 0,
                     c.rubber);
        view_.lines.clear();
        for (const int id : kPageWindows) {
            view_.Show(id, false);
        }
        table_->ShowSidePage(c.page);
        std::vector<int> shown;
        for (const int id : kPageWindows) {
            if (view_.Shown(id)) {
                shown.push_back(id);
            }
        }
        EXPECT_EQ(shown, c.shown);
        EXPECT_THAT(view_.lines, ElementsAre("Focus(209)"));
    }
}

TEST_F(SidePagesTest, TheSelectedTabChoosesThePage) {
    struct Case {
        int16_t room_flags;
        const char* tab;
        int shown;
    };
    const Case cases[] = {
        {0, "Kibitzers", table::kKibitzersWindow},
        {0, "Results", table::kResults},
        {table::kTournamentRoom, "Rank", table::kRank},
        {table::kMoneyRoom, "Results", table::kResults},
        {table::kMoneyRoom, "Board winners", table::kBoardWinners},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tab);
        // A table of its own: the tabs are set up once in the life of a table.
        gui_testing::RecordingTableView view;
        CTable::Services services;
        services.hand_over = &hand_over_;
        services.sounds = &sounds_;
        const auto table = com::MakeObject<CTable>(services);
        table->OnInitTable(view, {});
        table->Init("Main Room", c.room_flags, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
        view.SelectItem(table::kSideTab, c.tab);
        table->ShowSidePage();
        std::vector<int> shown;
        for (const int id : kPageWindows) {
            if (view.controls.count(id) != 0 && view.Shown(id)) {
                shown.push_back(id);
            }
        }
        EXPECT_THAT(shown, ElementsAre(c.shown));
        table->OnDestroy();
    }
}

// At a hearts table the first tab reads "Sum" once the table is shown; the tabs after it keep
// their pages, and selecting the bids selects "Sum".
TEST_F(SidePagesTest, AHeartsTableNamesItsFirstTabSum) {
    table_->Init("Main Room", 0, "ann", "10.0.0.5", 0, "", "", 0, 0, 1, 0);
    view_.SelectItem(table::kSideTab, "Results");
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    EXPECT_THAT(view_.Items(table::kSideTab),
                ElementsAre("Sum", "Last Trick", "Kibitzers", "Results"));
    EXPECT_EQ(view_.SelectedItem(table::kSideTab), "Sum");
    EXPECT_TRUE(view_.Shown(table::kBiddingHistory));
    EXPECT_FALSE(view_.Shown(table::kResults));

    view_.SelectItem(table::kSideTab, "Results");
    table_->ShowSidePage();
    EXPECT_TRUE(view_.Shown(table::kResults));
    EXPECT_FALSE(view_.Shown(table::kBiddingHistory));

    table_->core().parts().results.SelectSidePage("Bids");
    EXPECT_EQ(view_.SelectedItem(table::kSideTab), "Sum");
    EXPECT_TRUE(view_.Shown(table::kBiddingHistory));
    EXPECT_FALSE(view_.Shown(table::kResults));
}

TEST_F(SidePagesTest, BoardWinnersNotYetDeterminedSayWhy) {
    InitTable();
    table_->ShowSidePage(5);
    table_->ShowSidePage(5);
    EXPECT_THAT(
        view_.Items(table::kBoardWinners),
        ElementsAre("", "", "", "", "", "", "", "", "  The winner for this board has not been  ",
                    "                 determined yet."));
}

TEST_F(SidePagesTest, AMoneyTablesResultsPageTurnsReplayOff) {
    auto result = com::MakeObject<results_test::FakeResult>();
    view_.hosted[table::kResults] = result.get();
    table_->Init("Main Room", table::kMoneyRoom, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 0);
    table_->NewTable("3-12", 0, 0);
    Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
    result->lines.clear();
    table_->ShowSidePage(2);
    EXPECT_THAT(result->lines, ElementsAre("SetReplayOff()"));
}

}  // namespace
}  // namespace table_control_test

namespace table_control_test {
namespace {

class LastTrickTest : public DealFixture {
  protected:
    // The user sits South and the first trick of a deal of the edition is played: led by East
    // after North's spade contract, by East after the spades bets, by West's two of clubs in
    // hearts.
    void PlayFirstTrick(Game game) {
        Sit(South, 0, game);
        if (game == Game::kBridge) {
            BidOneSpadeByNorth();
        } else if (game == Game::kSpades) {
            ReceiveAll({game_test::BoardMessage(), game_test::BidMessage(North, 4, 3),
                        game_test::BidMessage(East, 4, 3), game_test::BidMessage(South, 4, 3),
                        game_test::BidMessage(West, 4, 3)});
        } else {
            ReceiveAll({game_test::PassStatusMessage(3, true, true), game_test::BoardMessage()});
        }
        ReceiveAll(TrickLedBy(game == Game::kHearts ? West : East, 2));
    }
    // Its cards at the bottom, left, top and right.
    static std::vector<int> FirstTrickFromSouth() {
        return {game_test::CardOf(South, 2), game_test::CardOf(West, 2),
                game_test::CardOf(North, 2), game_test::CardOf(East, 2)};
    }
    // The cards the places show, by screen position: bottom, left, top, right.
    std::vector<int> CardsAt(const int (&places)[4]) {
        std::vector<int> cards;
        for (const int place : places) {
            cards.push_back(view_.controls[place].card);
        }
        return cards;
    }
};

// The user sits East: East's card lies at the bottom, South's at the left, West's at the top and
// North's at the right. The page keeps the last complete trick while the next is under way, and
// a new deal empties it.
TEST_F(LastTrickTest, ThePageShowsTheLastCompleteTrickBySeat) {
    Sit(East);
    BidOneSpadeByNorth();
    table_->ShowSidePage(1);
    EXPECT_THAT(CardsAt(table::kLastTrickCards), ElementsAre(0, 0, 0, 0));
    EXPECT_TRUE(view_.Shown(table::kLastTrickWindow));

    ReceiveAll(TrickLedBy(East, 2));
    const std::vector<int> first = {game_test::CardOf(East, 2), game_test::CardOf(South, 2),
                                    game_test::CardOf(West, 2), game_test::CardOf(North, 2)};
    EXPECT_EQ(CardsAt(table::kLastTrickCards), first);
    Receive(game_test::CardMessage(North, game_test::CardOf(North, 3)));
    EXPECT_EQ(CardsAt(table::kLastTrickCards), first);
    ReceiveAll({game_test::CardMessage(East, game_test::CardOf(East, 3)),
                game_test::CardMessage(South, game_test::CardOf(South, 3)),
                game_test::CardMessage(West, game_test::CardOf(West, 3))});
    EXPECT_EQ(CardsAt(table::kLastTrickCards),
              (std::vector<int>{game_test::CardOf(East, 3), game_test::CardOf(South, 3),
                                game_test::CardOf(West, 3), game_test::CardOf(North, 3)}));

    Receive(game_test::BoardMessage(2, 702));
    EXPECT_THAT(CardsAt(table::kLastTrickCards), ElementsAre(0, 0, 0, 0));
}

// At spades and hearts tables page 0 holds the button until the player asks for the last
// trick; then the second page shows it until the next deal.
TEST_F(LastTrickTest, ASpadesOrHeartsPlayerAsksForTheLastTrick) {
    for (const Game game : {Game::kSpades, Game::kHearts}) {
        SCOPED_TRACE(game == Game::kSpades ? "spades" : "hearts");
        PlayFirstTrick(game);
        table_->ShowSidePage(0);
        EXPECT_TRUE(view_.Shown(table::kShowLastTrickDialog));
        EXPECT_FALSE(view_.Shown(table::kSecondLastTrickWindow));

        table_->OnCommand(table::kShowLastTrick, 0);
        EXPECT_TRUE(table_->core().parts().results.last_trick_requested());
        EXPECT_TRUE(view_.Shown(table::kBiddingHistory));
        EXPECT_TRUE(view_.Shown(table::kSecondLastTrickWindow));
        EXPECT_FALSE(view_.Shown(table::kShowLastTrickDialog));
        EXPECT_EQ(CardsAt(table::kSecondLastTrickCards), FirstTrickFromSouth());

        Receive(game_test::BoardMessage(2, 702));
        EXPECT_FALSE(table_->core().parts().results.last_trick_requested());
        EXPECT_THAT(CardsAt(table::kSecondLastTrickCards), ElementsAre(0, 0, 0, 0));
        table_->ShowSidePage(0);
        EXPECT_TRUE(view_.Shown(table::kShowLastTrickDialog));
    }
}

// Clearing the table empties both pages in every edition.
TEST_F(LastTrickTest, ClearingTheTableEmptiesThePages) {
    for (const Game game : {Game::kBridge, Game::kSpades, Game::kHearts}) {
        SCOPED_TRACE(static_cast<int>(game));
        PlayFirstTrick(game);
        EXPECT_EQ(CardsAt(table::kLastTrickCards), FirstTrickFromSouth());
        if (game != Game::kBridge) {
            EXPECT_EQ(CardsAt(table::kSecondLastTrickCards), FirstTrickFromSouth());
        }
        table_->ClearTable(false, false);
        EXPECT_THAT(CardsAt(table::kLastTrickCards), ElementsAre(0, 0, 0, 0));
        EXPECT_THAT(CardsAt(table::kSecondLastTrickCards), ElementsAre(0, 0, 0, 0));
    }
}

// The same trick shown again after the seats turned moves with them.
TEST_F(LastTrickTest, TheTrickShownAgainFollowsATurnOfTheSeats) {
    PlayFirstTrick(Game::kBridge);
    EXPECT_EQ(CardsAt(table::kLastTrickCards), FirstTrickFromSouth());
    table_->RotateSeats(East);
    table_->ShowSidePage(1);
    EXPECT_EQ(CardsAt(table::kLastTrickCards),
              (std::vector<int>{game_test::CardOf(East, 2), game_test::CardOf(South, 2),
                                game_test::CardOf(West, 2), game_test::CardOf(North, 2)}));
}

}  // namespace
}  // namespace table_control_test
