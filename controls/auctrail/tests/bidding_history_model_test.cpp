/*
 * Tests BiddingHistoryModel on its own, with no widget, by calling its setters and reading its
 * getters. Parameterised suites trace where the first calls land for each dealer and seat, how
 * each call reads as an entry and as cell text, and what headings each seat and money-play setting
 * gives. Single tests cover how undo, a new dealer and the next-call marker change the rows, and
 * how explanations, names and hearts scores are kept. Others cover column widths, hover reporting
 * and tips, popups, clicks and colour.
 */
#include "controls/auctrail/bidding_history_model.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace auctrail {
namespace {

// Picture value of an entry drawn as text alone, with no suit picture.
constexpr int kText = CallEntry::kTextOnly;

// `first` and `second` are the cells expected for calls 1 and 2. `rows_before_calls` counts the
// rows present right after the dealer is set: 1 when the dealer's column is not 0, since the empty
// cells before it already form row 0.
struct CellCase {
    const char* name;
    short dealer;
    std::optional<short> my_seat;
    Cell first;
    Cell second;
    int rows_before_calls;
};

class CellArithmeticTest : public testing::TestWithParam<CellCase> {};

// CellOf takes a 1-based call number and CallAt maps a cell back to it. "1 C" is bid 1 at level 1,
// and the following bid 0 is a pass.
TEST_P(CellArithmeticTest, FirstCallSitsInTheDealersColumn) {
    const CellCase& c = GetParam();
    BiddingHistoryModel history;
    if (c.my_seat) {
        history.SetMyDirection(*c.my_seat);
    }
    ASSERT_EQ(history.SetDealer(c.dealer), S_OK);
    EXPECT_EQ(history.RowCount(), c.rows_before_calls);
    history.AddBid(1, 1, 0);
    history.AddBid(0, 0, 0);
    EXPECT_EQ(history.CellOf(1), c.first);
    EXPECT_EQ(history.CellOf(2), c.second);
    EXPECT_EQ(history.CellText(c.first), "1 C");
    EXPECT_EQ(history.CellText(c.second), "Pass");
    EXPECT_EQ(history.CallAt(c.first), 1);
    EXPECT_EQ(history.CallAt(c.second), 2);
}

// The cases bear out that with no seat a call sits in the dealer's own column, and with a seat the
// column is (dealer - seat + 3) mod 4. For North dealing with South sitting, that is (0 - 2 + 3)
// mod 4 = 1.
INSTANTIATE_TEST_SUITE_P(
    Cases, CellArithmeticTest,
    testing::Values(CellCase{"NorthDealsNoSeat", 0, std::nullopt, {0, 0}, {0, 1}, 0},
                    CellCase{"WestDealsNoSeat", 3, std::nullopt, {0, 3}, {1, 0}, 1},
                    CellCase{"SouthDealsSouthSits", 2, 2, {0, 3}, {1, 0}, 1},
                    CellCase{"NorthDealsSouthSits", 0, 2, {0, 1}, {0, 2}, 1},
                    CellCase{"EastDealsWestSits", 1, 3, {0, 1}, {0, 2}, 1},
                    CellCase{"WestDealsNorthSits", 3, 0, {0, 2}, {0, 3}, 1},
                    CellCase{"EastDealsEastSits", 1, 1, {0, 3}, {1, 0}, 1}),
    [](const auto& info) { return info.param.name; });

// `entry_text` and `picture` are what gets drawn: the level and a blank, then the suit picture,
// whose value equals the bid code. `cell_text` is the text form, with the suit letter and " !" for
// an alert.
struct BidTextCase {
    const char* name;
    bool spades;
    short bid, level, alert;
    const char* entry_text;
    int picture;
    bool entry_alert;
    const char* cell_text;
};

class BidTextTest : public testing::TestWithParam<BidTextCase> {};

TEST_P(BidTextTest, EntryAndCellText) {
    const BidTextCase& c = GetParam();
    BiddingHistoryModel history;
    if (c.spades) {
        history.SetSpades();
    }
    history.AddBid(c.bid, c.level, c.alert);
    ASSERT_NE(history.EntryToDraw({0, 0}), nullptr);
    EXPECT_EQ(*history.EntryToDraw({0, 0}), (CallEntry{c.entry_text, c.picture, c.entry_alert}));
    EXPECT_EQ(history.CellText({0, 0}), c.cell_text);
}

// Bid codes as the cases show: 0 pass, 1 to 4 clubs through spades, 5 no trump, 6 double, 7
// redouble, and 9 an unknown code shown as "?". In spades a level 0 is Nil, 14 is DNil, and any
// other level is a number with leading blanks, always followed by S.
INSTANTIATE_TEST_SUITE_P(
    Cases, BidTextTest,
    testing::Values(
        BidTextCase{"AlertedOneSpade", false, 4, 1, 1, "1 ", 4, true, "1 S !"},
        BidTextCase{"ThreeNoTrump", false, 5, 3, 0, "3 NT", kText, false, "3 NT"},
        BidTextCase{"TwoClubs", false, 1, 2, 0, "2 ", 1, false, "2 C"},
        BidTextCase{"Double", false, 6, 0, 0, "X", kText, false, "X"},
        BidTextCase{"AlertedRedouble", false, 7, 0, 1, "XX", kText, true, "XX !"},
        BidTextCase{"Pass", false, 0, 0, 0, "Pass", kText, false, "Pass"},
        BidTextCase{"UnknownCode", false, 9, 0, 0, "?", kText, false, "?"},
        BidTextCase{"SpadesNil", true, 4, 0, 0, "  Nil ", kText, false, "  Nil S"},
        BidTextCase{"SpadesDoubleNil", true, 4, 14, 0, " DNil ", kText, false, " DNil S"},
        BidTextCase{"SpadesSeven", true, 4, 7, 0, "   7 ", kText, false, "   7 S"},
        BidTextCase{"SpadesThirteen", true, 4, 13, 0, "   13 ", kText, false, "   13 S"}),
    [](const auto& info) { return info.param.name; });

// Only dealers 0 to 3 are accepted, and a refusal leaves the call already made in place.
TEST(BiddingHistoryModelTest, DealerOutsideTheTableIsRefusedAndChangesNothing) {
    BiddingHistoryModel history;
    history.AddBid(1, 1, 0);
    EXPECT_EQ(history.SetDealer(4), E_INVALIDARG);
    EXPECT_EQ(history.SetDealer(-1), E_INVALIDARG);
    EXPECT_EQ(history.calls(), 1);
}

// A new dealer drops the calls, their rows, the marker and the explanations, and the dealer itself
// is kept.
TEST(BiddingHistoryModelTest, NewDealerClearsTheAuction) {
    BiddingHistoryModel history;
    history.AddBid(1, 1, 0);
    ASSERT_EQ(history.SetHoverText(1, "short club"), S_OK);
    history.SetHighlightNextBid(1);
    ASSERT_EQ(history.SetDealer(0), S_OK);
    EXPECT_EQ(history.calls(), 0);
    EXPECT_EQ(history.RowCount(), 0);
    EXPECT_EQ(history.highlight_next_bid(), 0);
    std::string text;
    EXPECT_EQ(history.GetHoverText(1, &text), E_INVALIDARG);
    EXPECT_EQ(history.dealer(), 0);
}

// East deals and three passes fill (0, 1) to (0, 3), so the marker opens (1, 0). The marked cell
// shows "?" but has neither an entry to draw nor a call. The next call clears the marker and takes
// that cell.
TEST(BiddingHistoryModelTest, MarkerShowsQuestionMarkInTheNextCellOnly) {
    BiddingHistoryModel history;
    ASSERT_EQ(history.SetDealer(1), S_OK);
    for (int i = 0; i < 3; ++i) {
        history.AddBid(0, 0, 0);
    }
    history.SetHighlightNextBid(1);
    EXPECT_EQ(history.RowCount(), 2);
    EXPECT_EQ(history.CellText({1, 0}), "?");
    EXPECT_EQ(history.EntryToDraw({1, 0}), nullptr);
    EXPECT_EQ(history.CallAt({1, 0}), std::nullopt);

    history.AddBid(1, 1, 0);
    EXPECT_EQ(history.highlight_next_bid(), 0);
    EXPECT_EQ(history.RowCount(), 2);
    EXPECT_EQ(history.CellText({1, 0}), "1 C");

    history.SetHighlightNextBid(1);
    EXPECT_EQ(history.CellText({1, 1}), "?");
    history.SetHighlightNextBid(0);
    EXPECT_EQ(history.CellText({1, 1}), "");
}

// Four passes from North fill row 0, so the marker needs a new row, and clearing the marker takes
// that row away again.
TEST(BiddingHistoryModelTest, MarkerInAFreshRowGoesWithItsRow) {
    BiddingHistoryModel history;
    for (int i = 0; i < 4; ++i) {
        history.AddBid(0, 0, 0);
    }
    history.SetHighlightNextBid(1);
    EXPECT_EQ(history.RowCount(), 2);
    history.SetHighlightNextBid(0);
    EXPECT_EQ(history.RowCount(), 1);
}

// West deals: call 1 lands at (0, 3) and call 2 opens row 1. Undoing call 2 removes that row and
// its explanation. Row 0 outlives its only call, and a third Undo fails.
TEST(BiddingHistoryModelTest, UndoRemovesTheLastCallAndItsRow) {
    BiddingHistoryModel history;
    ASSERT_EQ(history.SetDealer(3), S_OK);
    history.AddBid(1, 1, 0);
    history.AddBid(2, 1, 0);
    ASSERT_EQ(history.SetHoverText(2, "natural"), S_OK);
    ASSERT_EQ(history.RowCount(), 2);

    EXPECT_EQ(history.Undo(), S_OK);
    EXPECT_EQ(history.calls(), 1);
    EXPECT_EQ(history.RowCount(), 1);
    std::string text;
    EXPECT_EQ(history.GetHoverText(2, &text), E_INVALIDARG);

    EXPECT_EQ(history.Undo(), S_OK);
    EXPECT_EQ(history.RowCount(), 1);
    EXPECT_EQ(history.CellText({0, 3}), "");
    EXPECT_EQ(history.Undo(), E_FAIL);

    history.AddBid(3, 1, 0);
    EXPECT_EQ(history.CellOf(1), (Cell{0, 3}));
    EXPECT_EQ(history.CellText({0, 3}), "1 H");
}

// Unlike a fresh model, which has no rows, undoing the only call leaves row 0 in place with an
// empty cell.
TEST(BiddingHistoryModelTest, UndoOfTheOnlyCallInColumnZeroKeepsRowZero) {
    BiddingHistoryModel history;
    history.AddBid(0, 0, 0);
    EXPECT_EQ(history.Undo(), S_OK);
    EXPECT_EQ(history.RowCount(), 1);
    EXPECT_EQ(history.CellText({0, 0}), "");
}

// An explanation can be read only once it has been set, and only calls 1 to calls() are accepted.
TEST(BiddingHistoryModelTest, ExplanationsOnlyForCallsMade) {
    BiddingHistoryModel history;
    history.AddBid(1, 1, 1);
    std::string text;
    EXPECT_EQ(history.GetHoverText(1, &text), E_INVALIDARG);
    EXPECT_EQ(history.SetHoverText(0, "x"), E_INVALIDARG);
    EXPECT_EQ(history.SetHoverText(2, "x"), E_INVALIDARG);
    EXPECT_EQ(history.SetHoverText(1, "short club"), S_OK);
    EXPECT_EQ(history.GetHoverText(1, &text), S_OK);
    EXPECT_EQ(text, "short club");
}

// Setters take a seat and place it in its column. With South sitting, South goes to column 3 and
// North to column 1. GetUserName takes the column, and seat 5 wraps to East, which lands in column
// 2.
TEST(BiddingHistoryModelTest, NamesFollowTheRotation) {
    BiddingHistoryModel history;
    history.SetMyDirection(2);
    ASSERT_EQ(history.SetUserName(2, "ann"), S_OK);
    ASSERT_EQ(history.SetUserName(0, "bob"), S_OK);
    EXPECT_THAT(history.names(), testing::ElementsAre("", "bob", "", "ann"));
    std::string name;
    EXPECT_EQ(history.GetUserName(3, &name), S_OK);
    EXPECT_EQ(name, "ann");
    // A seat past West is counted on round the table.
    EXPECT_EQ(history.SetUserName(5, "cy"), S_OK);
    EXPECT_THAT(history.names(), testing::ElementsAre("", "bob", "cy", "ann"));
    EXPECT_EQ(history.GetUserName(-1, &name), E_INVALIDARG);
    // No seat, as the table control gives it, puts North first.
    history.SetMyDirection(-1);
    EXPECT_EQ(history.rotation(), 0);
    ASSERT_EQ(history.SetUserName(0, "dee"), S_OK);
    EXPECT_EQ(history.names()[0], "dee");
}

// In hearts the seat number is the column even with a seat taken, and seat 4 is refused rather
// than wrapped. Scores are right-aligned to four characters. A later score for a seat replaces the
// earlier one in row 0, and a score is not a call, so hovering over it reports nothing.
TEST(BiddingHistoryModelTest, HeartsNamesAndScoresUseTheSeatsColumn) {
    BiddingHistoryModel history;
    history.SetHearts();
    history.SetMyDirection(1);
    ASSERT_EQ(history.SetUserName(1, "cy"), S_OK);
    EXPECT_EQ(history.names()[1], "cy");
    EXPECT_EQ(history.SetUserName(4, "x"), E_INVALIDARG);

    const int scores[] = {0, 9, 10, 26};
    for (short seat = 0; seat < 4; ++seat) {
        ASSERT_EQ(history.AddHeartsScore(seat, scores[seat]), S_OK);
    }
    EXPECT_EQ(history.RowCount(), 1);
    EXPECT_EQ(history.EntryToDraw({0, 0})->text, "   0");
    EXPECT_EQ(history.EntryToDraw({0, 1})->text, "   9");
    EXPECT_EQ(history.EntryToDraw({0, 2})->text, "  10");
    EXPECT_EQ(history.EntryToDraw({0, 3})->text, "  26");
    EXPECT_EQ(history.AddHeartsScore(4, 1), E_INVALIDARG);

    ASSERT_EQ(history.AddHeartsScore(0, 13), S_OK);
    EXPECT_EQ(history.RowCount(), 1);
    EXPECT_EQ(history.EntryToDraw({0, 0})->text, "  13");
    EXPECT_EQ(history.PointerMoved(Cell{0, 0}), std::nullopt);
}

struct HeadingCase {
    const char* name;
    long money;
    short money_direction;
    std::optional<short> my_seat;
    // Money play names the columns from the player's side, with "You" in the player's column. A
    // direction of -1 uses the seat from SetMyDirection, which puts "You" in column 3.
    std::array<std::string, 4> headings;
};

class HeadingTest : public testing::TestWithParam<HeadingCase> {};

TEST_P(HeadingTest, ColumnHeadings) {
    const HeadingCase& c = GetParam();
    BiddingHistoryModel history;
    // Columns count as inserted only after SetMoneyPlay.
    EXPECT_FALSE(history.columns_inserted());
    history.SetMoneyPlay(c.money, c.money_direction);
    if (c.my_seat) {
        history.SetMyDirection(*c.my_seat);
    }
    EXPECT_TRUE(history.columns_inserted());
    EXPECT_EQ(history.headings(), c.headings);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HeadingTest,
    testing::Values(
        HeadingCase{"Seats", 0, -1, std::nullopt, {"North", "East", "South", "West"}},
        HeadingCase{"SeatsSouthSits", 0, -1, 2, {"West", "North", "East", "South"}},
        HeadingCase{"SeatsNorthSits", 0, -1, 0, {"East", "South", "West", "North"}},
        HeadingCase{"MoneyTableControl", 1, -1, 2, {"LHO", "Partner", "RHO", "You"}},
        HeadingCase{"MoneyDirectionZero", 1, 0, std::nullopt, {"You", "LHO", "Partner", "RHO"}},
        HeadingCase{"MoneyDirectionTwo", 1, 2, std::nullopt, {"Partner", "RHO", "You", "LHO"}},
        HeadingCase{"MoneyDirectionThree", 1, 3, std::nullopt, {"LHO", "Partner", "RHO", "You"}}),
    [](const auto& info) { return info.param.name; });

// Once money play is on, a later SetMoneyPlay(0, 0) does not bring the seat names back.
TEST(BiddingHistoryModelTest, MoneyPlayStaysOnAndColumnsAreInsertedOnce) {
    BiddingHistoryModel history;
    history.SetMoneyPlay(1, -1);
    history.SetMoneyPlay(0, 0);
    EXPECT_TRUE(history.money_play());
    EXPECT_EQ(history.headings()[0], "LHO");
}

// The width is shared in four parts, with any extra pixels on the first columns: 203 gives 51, 51,
// 50, 50 and 201 gives four 50s.
TEST(BiddingHistoryModelTest, ColumnWidthsShareTheGrid) {
    using Widths = std::array<int, 4>;
    EXPECT_EQ(BiddingHistoryModel::ColumnWidths(200), (Widths{50, 50, 50, 50}));
    EXPECT_EQ(BiddingHistoryModel::ColumnWidths(203), (Widths{51, 51, 50, 50}));
    EXPECT_EQ(BiddingHistoryModel::ColumnWidths(201), (Widths{50, 50, 50, 50}));
}

// A call is reported only when the pointer comes to it from a different call or from outside the
// grid. Passing over the empty cell (0, 0) on the way back does not count as leaving call 2.
TEST(BiddingHistoryModelTest, HoverReportsEachCallOnceWhileThePointerStays) {
    BiddingHistoryModel history;
    ASSERT_EQ(history.SetDealer(1), S_OK);
    history.AddBid(1, 1, 0);
    history.AddBid(0, 0, 0);
    EXPECT_EQ(history.PointerMoved(Cell{0, 1}), 1);
    EXPECT_EQ(history.PointerMoved(Cell{0, 1}), std::nullopt);
    EXPECT_EQ(history.PointerMoved(Cell{0, 2}), 2);
    // A cell without a call on the way back does not make the call new.
    EXPECT_EQ(history.PointerMoved(Cell{0, 0}), std::nullopt);
    EXPECT_EQ(history.PointerMoved(Cell{0, 2}), std::nullopt);
    EXPECT_EQ(history.PointerMoved(std::nullopt), std::nullopt);
    EXPECT_EQ(history.PointerMoved(Cell{0, 2}), 2);
}

// The hover tip is empty until the call under the pointer has an explanation. It follows the
// pointer to the next explained call and empties when Undo removes that call.
TEST(BiddingHistoryModelTest, HoverTipFollowsTheExplainedCallUnderThePointer) {
    BiddingHistoryModel history;
    history.AddBid(1, 1, 1);
    history.AddBid(0, 0, 0);
    EXPECT_EQ(history.PointerMoved(Cell{0, 0}), 1);
    EXPECT_EQ(history.hover_tip(), Tip{});
    ASSERT_EQ(history.SetHoverText(1, "short club"), S_OK);
    EXPECT_EQ(history.hover_tip(), (Tip{{0, 0}, "short club"}));

    // An explanation of another call does not replace the tip of the call under the pointer.
    ASSERT_EQ(history.SetHoverText(2, "nothing"), S_OK);
    EXPECT_EQ(history.hover_tip(), (Tip{{0, 0}, "short club"}));

    EXPECT_EQ(history.PointerMoved(Cell{0, 1}), 2);
    EXPECT_EQ(history.hover_tip(), (Tip{{0, 1}, "nothing"}));
    ASSERT_EQ(history.Undo(), S_OK);
    EXPECT_EQ(history.hover_tip(), Tip{});
}

// While the popup covers a cell, hovering there still reports the call but shows no hover tip.
// PopupEnded releases the cell.
TEST(BiddingHistoryModelTest, HoverTipLeavesThePopupCellAlone) {
    BiddingHistoryModel history;
    history.AddBid(1, 1, 1);
    ASSERT_EQ(history.SetHoverText(1, "short club"), S_OK);
    Tip popup;
    ASSERT_EQ(history.Popup(1, &popup), S_OK);
    EXPECT_EQ(popup, (Tip{{0, 0}, "short club"}));
    EXPECT_EQ(history.PointerMoved(Cell{0, 0}), 1);
    EXPECT_EQ(history.hover_tip(), Tip{});
    history.PopupEnded();
    EXPECT_EQ(history.popup_cell(), std::nullopt);
}

// A popup needs a call that was made, not an explanation; a call with none shows empty text.
TEST(BiddingHistoryModelTest, PopupOnlyForCallsMade) {
    BiddingHistoryModel history;
    Tip popup;
    EXPECT_EQ(history.Popup(1, &popup), E_INVALIDARG);
    history.AddBid(0, 0, 0);
    EXPECT_EQ(history.Popup(2, &popup), E_INVALIDARG);
    EXPECT_EQ(history.Popup(1, &popup), S_OK);
    EXPECT_EQ(popup, (Tip{{0, 0}, ""}));
}

// A click answers the 1-based call number, nothing for an empty cell, and never anything in
// spades.
TEST(BiddingHistoryModelTest, ClickAsksForExplanationsOutsideSpades) {
    BiddingHistoryModel history;
    history.AddBid(1, 1, 0);
    EXPECT_EQ(history.Clicked(Cell{0, 0}), 1);
    EXPECT_EQ(history.Clicked(Cell{0, 1}), std::nullopt);
    history.SetSpades();
    EXPECT_EQ(history.Clicked(Cell{0, 0}), std::nullopt);
}

// The default colour is (200, 216, 200), and each part keeps only its low byte, so 256 becomes 0.
TEST(BiddingHistoryModelTest, ColorKeepsTheLowByteOfEachPart) {
    BiddingHistoryModel history;
    EXPECT_EQ(history.color(), (Rgb{200, 216, 200}));
    history.SetColor(255, 256, 10);
    EXPECT_EQ(history.color(), (Rgb{255, 0, 10}));
}

}  // namespace
}  // namespace auctrail
