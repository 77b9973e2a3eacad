#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "tabula1/table/hearts_part.h"
#include "tabula1/table/hearts_passing.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_parts.h"
#include "tabula1/table/tests/deal_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;
using Scores = std::array<int32_t, 4>;

// The user "ann" at a hearts table; South holds the diamonds, West the clubs, North the spades
// and East the hearts.
class HeartsTest : public DealFixture {
  protected:
    // Seated at `me`, the deal dealt with passing to `pass`.
    void PassingAt(Direction me, int pass) {
        Sit(me, 0, Game::kHearts);
        Receive(game_test::PassStatusMessage(pass, false, false));
        Receive(game_test::BoardMessage());
    }

    // A click on the card in `slot` of the bottom hand, as its CardClick reports it.
    void Click(int16_t slot) { table_->OnPassingCardSelectBottom(0, 0, slot); }

    int ChatLinesWith(const std::string& text) {
        int count = 0;
        for (const std::string& line : view_.Items(table::kChatList)) {
            count += line.find(text) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    std::vector<int> PicturesAt(int anchor) const {
        std::vector<int> pictures;
        for (const OnPaintItemData& item : table_->core().paint_items().Items()) {
            if (item.anchor == anchor && item.picture != 0) {
                pictures.push_back(item.picture);
            }
        }
        return pictures;
    }

    // The board just played: its points listed, the running totals set, the deal over.
    void BoardScored(int board_number, const Scores& points, const Scores& totals) {
        TableC& session = *table_->core().Session();
        session.GetHeartsHands().push_back({board_number, points});
        session.SetHeartsTotals(totals[0], totals[1], totals[2], totals[3]);
        Logging log;
        table_->ShowScore(Contract(), North, 13, CScore(log, false));
    }
};

TEST(HeartsPassingTest, TheGiverByPassDirection) {
    struct Case {
        Direction receiver;
        int pass;
        Direction giver;
    };
    const Case cases[] = {
        {South, table::kPassLeft, East},
        {South, table::kPassRight, West},
        {South, table::kPassAcross, North},
        {South, table::kNoPass, South},
        {North, table::kPassLeft, West},
        {West, table::kPassRight, North},
        {South, 4, engine::kNoSeat},
        {static_cast<Direction>(4), table::kPassLeft, engine::kNoSeat},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table::Giver(c.receiver, c.pass), c.giver) << c.receiver << "/" << c.pass;
    }
}

// Automatic play passes the three highest cards, the earlier slot first among equal ranks.
TEST(HeartsPassingTest, TheAutomaticPass) {
    using Slots = std::array<int, 3>;
    struct Case {
        std::vector<int> held;
        std::optional<Slots> chosen;
    };
    const Case cases[] = {
        {{engine_test::C(2), engine_test::S(14), engine_test::H(9), engine_test::D(14),
          engine_test::C(10)},
         Slots{1, 3, 4}},
        {{engine_test::H(14), engine_test::S(14), engine_test::C(14), engine_test::D(14)},
         Slots{0, 1, 2}},
        {{-1, engine_test::D(5), -1, engine_test::H(3), engine_test::C(4)}, Slots{1, 3, 4}},
        {{engine_test::S(14), -1, engine_test::H(9)}, std::nullopt},
    };
    for (const Case& c : cases) {
        std::array<int16_t, table::kSlots> held;
        held.fill(-1);
        for (size_t slot = 0; slot < c.held.size(); ++slot) {
            held[slot] = static_cast<int16_t>(c.held[slot] == -1 ? -1 : c.held[slot] - 1);
        }
        EXPECT_EQ(table::AutomaticPass(held), c.chosen) << testing::PrintToString(c.held);
    }
}

// The arrow and the line by pass direction; a deal without a pass shows neither.
TEST_F(HeartsTest, PassingStartsWithTheArrowTheLineAndThePassButton) {
    struct Case {
        int pass;
        int anchor;
        int picture;
        const char* line;
    };
    const Case cases[] = {
        {table::kPassLeft, 394, 730, "Please pass 3 cards to your left."},
        {table::kPassRight, 388, 728, "Please pass 3 cards to your right."},
        {table::kPassAcross, 389, 729, "Please pass 3 cards across."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        PassingAt(South, c.pass);
        EXPECT_THAT(PicturesAt(c.anchor), ElementsAre(c.picture));
        EXPECT_EQ(ChatLinesWith(c.line), 1);
        EXPECT_EQ(ChatLinesWith("New deal has started."), 1);
        EXPECT_TRUE(view_.Shown(table::kPassCards));
        EXPECT_EQ(HandAt(table::kBottom).passing.back(), "0,0,0,0");
        EXPECT_EQ(HandAt(table::kBottom).enabled, 1);
        EXPECT_EQ(HandAt(table::kBottom).Held().size(), 13u);
        EXPECT_FALSE(view_.Enabled(table::kUndo));
        // The next start replaces the arrow rather than adding one.
        table_->StartHeartsPassing();
        EXPECT_THAT(PicturesAt(c.anchor), ElementsAre(c.picture));
    }
    Sit(South, 0, Game::kHearts);
    Receive(game_test::PassStatusMessage(table::kNoPass, false, false));
    table_->StartHeartsPassing();
    for (const int anchor : table::kPassArrows) {
        EXPECT_TRUE(PicturesAt(anchor).empty());
    }
}

// From the deal on, before the pass, the Sum page shows every player's name and running total.
TEST_F(HeartsTest, TheSumPageShowsNamesAndTotalsWhilePassing) {
    Sit(South, 0, Game::kHearts);
    table_->core().Session()->SetHeartsTotals(12, 0, 7, 30);
    Receive(game_test::PassStatusMessage(table::kPassLeft, false, false));
    Receive(game_test::BoardMessage());
    for (const std::string& name : history_->names) {
        EXPECT_FALSE(name.empty());
    }
    EXPECT_THAT(history_->hearts_scores, ElementsAre(12, 0, 7, 30));
}

// A new round of passing starts the history afresh: nothing of the last deal stays in it.
TEST_F(HeartsTest, PassingStartsFromAnEmptyHistory) {
    Sit(South, 0, Game::kHearts);
    Receive(game_test::PassStatusMessage(table::kPassLeft, false, false));
    history_->dealer = 2;
    history_->calls = {"12"};
    table_->StartHeartsPassing();
    EXPECT_EQ(history_->dealer, 0);
    EXPECT_TRUE(history_->calls.empty());
    for (const std::string& name : history_->names) {
        EXPECT_FALSE(name.empty());
    }
}

// Only exactly three chosen cards are passed: a second click unchooses, four or two show the
// error and send nothing, three go in slot order and leave the hand.
TEST_F(HeartsTest, ExactlyThreeCardsArePassed) {
    PassingAt(South, table::kPassLeft);
    Click(4);
    Click(4);
    EXPECT_EQ(table_->core().parts().hearts.pass_selection().At(4), -1);
    for (const int16_t slot : {9, 2, 5, 7}) {
        Click(slot);
    }
    table_->OnPassCards();
    EXPECT_TRUE(SentOf(621).empty());
    EXPECT_TRUE(view_.Shown(table::kPassCards));
    Click(7);
    Click(5);
    table_->OnPassCards();
    EXPECT_TRUE(SentOf(621).empty());
    // A slot the hand refuses, or an empty one, chooses nothing.
    Click(13);
    Click(-1);

    Click(5);
    const std::array<int16_t, 13> held = HandAt(table::kBottom).cards;
    table_->OnPassCards();
    const std::vector<Bytes> passes = SentOf(621);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(Field(passes[0], 41), held[2] + 1);
    EXPECT_EQ(Field(passes[0], 45), held[5] + 1);
    EXPECT_EQ(Field(passes[0], 49), held[9] + 1);
    EXPECT_EQ(Field(passes[0], 53), South);
    EXPECT_FALSE(view_.Shown(table::kPassCards));
    EXPECT_EQ(HandAt(table::kBottom).Held().size(), 10u);
    EXPECT_EQ(ChatLinesWith("Please wait for all players to pass cards."), 1);
}

// Automatic play passes the three highest cards of the deal's pass, then leads the two of clubs.
TEST_F(HeartsTest, AutomaticPlayPassesThreeCardsAndLeadsTheTwoOfClubs) {
    Sit(West, static_cast<int16_t>(0x8000), Game::kHearts);
    Receive(game_test::PassStatusMessage(table::kPassLeft, false, false));
    Receive(game_test::BoardMessage());
    Fire(table::kMainWorkTimer);
    const std::vector<Bytes> passes = SentOf(621);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_THAT(
        (std::vector<int32_t>{Field(passes[0], 41), Field(passes[0], 45), Field(passes[0], 49)}),
        testing::UnorderedElementsAre(engine_test::C(12), engine_test::C(13), engine_test::C(14)));
    EXPECT_EQ(Field(passes[0], 53), West);
    EXPECT_FALSE(view_.Shown(table::kPassCards));
    Fire(table::kMainWorkTimer);
    EXPECT_EQ(SentOf(621).size(), 1u);

    Receive(game_test::PassStatusMessage(table::kPassLeft, true, true));
    Receive(game_test::BoardMessage());
    sent_.clear();
    Fire(table::kMainWorkTimer);
    ASSERT_EQ(SentTypes(), (std::vector<int32_t>{602}));
    EXPECT_EQ(sent_[0][45], engine_test::C(2));
}

TEST_F(HeartsTest, AKibitzerNeitherSeesThePassButtonNorPasses) {
    OpenTable(0, Game::kHearts);
    table_->SetKibitzMode(engine::KibitzSouth);
    SendOwnRecord(engine::KibitzSouth);
    Deliver(table_test::TableInfo(Names(engine::kNoSeat)));
    Deliver(table_test::Notice(411, 41));
    Receive(game_test::PassStatusMessage(table::kPassLeft, false, false));
    Receive(game_test::BoardMessage());
    EXPECT_FALSE(view_.Shown(table::kPassCards));
    for (const int16_t slot : {0, 1, 2}) {
        Click(slot);
    }
    table_->OnPassCards();
    EXPECT_TRUE(SentOf(621).empty());
}

// The cards received come from the giver's entry and go up in the hand when the play starts;
// one no longer held is marked at slot 0.
TEST_F(HeartsTest, TheCardsReceivedAreMarkedWhenThePlayStarts) {
    struct Case {
        int pass;
        std::array<int32_t, 3> received;
        std::string passing;
    };
    // The entries: each seat passes its suit's 2, 3 and 4, except that West's entry names a
    // diamond South holds, the sixth card of its hand from the ace down.
    const Case cases[] = {
        {table::kPassRight, {engine_test::C(2), engine_test::D(9), engine_test::C(4)}, "1,0,5,0"},
        {table::kPassAcross, {engine_test::S(2), engine_test::S(3), engine_test::S(4)}, "1,0,0,0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pass);
        PassingAt(South, c.pass);
        HeartsGameAdditionalInfoSt info;
        for (int seat = North; seat <= West; ++seat) {
            info.passed[static_cast<size_t>(seat)] = {
                {game_test::CardOf(static_cast<Direction>(seat), 2),
                 game_test::CardOf(static_cast<Direction>(seat), 3),
                 game_test::CardOf(static_cast<Direction>(seat), 4)},
                seat};
        }
        info.passed[West].cards[1] = engine_test::D(9);
        table_->core().gui()->AddHeartsPassingCards(&info);
        EXPECT_EQ(table_->core().parts().hearts.received_cards(), c.received);
        // The play starts: the pass is complete.
        Receive(game_test::PassStatusMessage(c.pass, true, true));
        Receive(game_test::BoardMessage());
        EXPECT_EQ(HandAt(table::kBottom).passing.back(), c.passing);
        EXPECT_EQ(table_->core().parts().hearts.received_cards(), (std::array<int32_t, 3>{}));
    }
}

TEST_F(HeartsTest, TheGameEndsWhenATotalReaches100) {
    Sit(South, 0, Game::kHearts);
    TableC& session = *table_->core().Session();
    session.GetHeartsHands().push_back({1, {99, 40, 12, 0}});
    session.SetHeartsTotals(99, 40, 12, 0);
    EXPECT_TRUE(table_->CheckHeartsGameEnd());
    EXPECT_TRUE(sheets_.lines.empty());
    EXPECT_EQ(session.GetHeartsHands().size(), 1u);

    session.SetHeartsTotals(100, 40, 12, 0);
    EXPECT_FALSE(table_->CheckHeartsGameEnd());
    EXPECT_THAT(sheets_.lines, ElementsAre("Final(100,40,12,0)"));
    EXPECT_EQ(view_.timers.at(table::kHeartsFinalTimer), 60000);
    EXPECT_TRUE(session.GetHeartsHands().empty());
    for (int seat = North; seat <= West; ++seat) {
        EXPECT_EQ(session.GetHeartsTotal(seat), 0);
    }
}

// The main work timer ends a hearts deal with the board's sheet, which timer 130 closes after
// 20 seconds; a total of 100 then runs the final sheet, which timer 140 closes.
TEST_F(HeartsTest, TheDealEndsWithTheBoardSheetThenTheFinalSheet) {
    Sit(South, 0, Game::kHearts);
    BoardScored(7, {0, 26, 0, 0}, {12, 104, 30, 40});
    sheets_.during = [this] {
        EXPECT_EQ(view_.timers.at(table::kHeartsSheetTimer), 20000);
        Fire(table::kHeartsSheetTimer);
        sheets_.during = [this] { Fire(table::kHeartsFinalTimer); };
    };
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(sheets_.lines, ElementsAre("Board(7,0,26,0,0)", "EndBoard(0)",
                                           "Final(12,104,30,40)", "EndFinal(0)"));
    EXPECT_EQ(SentTypes().back(), 313);
    EXPECT_FALSE(Armed(table::kHeartsSheetTimer));
    EXPECT_FALSE(Armed(table::kHeartsFinalTimer));

    // The next sheet, closed by the timer, ends with the result the last one was closed with.
    sheets_.lines.clear();
    sheets_.answer = 1;
    BoardScored(8, {26, 0, 0, 0}, {26, 0, 0, 0});
    Fire(table::kMainWorkTimer);
    Fire(table::kHeartsSheetTimer);
    EXPECT_THAT(sheets_.lines, ElementsAre("Board(8,26,0,0,0)", "EndBoard(1)"));
}

// Tournament and money tables show no sheets.
TEST_F(HeartsTest, TournamentAndMoneyTablesShowNoSheets) {
    for (const int16_t flags : {int16_t{table::kTournamentRoom}, int16_t{table::kMoneyRoom}}) {
        Sit(South, flags, Game::kHearts);
        BoardScored(3, {0, 26, 0, 0}, {0, 126, 0, 0});
        Fire(table::kMainWorkTimer);
        EXPECT_TRUE(sheets_.lines.empty());
    }
}

// The table left while the board's sheet is open: no final sheet follows.
TEST_F(HeartsTest, ATableLeftDuringTheSheetRunsNoFinalSheet) {
    Sit(South, 0, Game::kHearts);
    BoardScored(7, {0, 26, 0, 0}, {12, 104, 30, 40});
    sheets_.during = [this] { table_->NewTable("4-1", 0, 0); };
    Fire(table::kMainWorkTimer);
    EXPECT_THAT(sheets_.lines, ElementsAre("Board(7,0,26,0,0)"));
}

}  // namespace
}  // namespace table_control_test
