/*
 * Checks BoardInfoModel, first with nothing set and then with one parameterised case per row. Each
 * row fixes whether the board can be drawn. Only when it can are the picture id, whether the
 * number shows, the number text and the dealer mark checked.
 */
#include "controls/callpad/board_info_model.h"

#include <gtest/gtest.h>

namespace callpad {
namespace {

// No Set call has been made yet, so the model has nothing to draw.
TEST(BoardInfoModelTest, BlankUntilSet) {
    BoardInfoModel board;
    EXPECT_FALSE(board.Drawable());
}

// One table row holds the four Set arguments and then what the model should report; picture,
// shows_number and dealer_mark matter only when drawable is true.
struct BoardCase {
    const char* name;
    short vulnerability, dealer;
    int board_id;
    long money_mode;
    bool drawable;
    int picture;
    bool shows_number;
    Point dealer_mark;
};

class BoardInfoTest : public testing::TestWithParam<BoardCase> {};

TEST_P(BoardInfoTest, ShowsPictureNumberAndDealer) {
    const BoardCase& c = GetParam();
    BoardInfoModel board;
    board.Set(c.vulnerability, c.dealer, c.board_id, c.money_mode);
    EXPECT_EQ(board.Drawable(), c.drawable);
    if (c.drawable) {
        EXPECT_EQ(board.PictureId(), c.picture);
        EXPECT_EQ(board.ShowsNumber(), c.shows_number);
        // The number text is expected to be the board id in decimal whatever the money mode, e.g.
        // "128" for board 128.
        EXPECT_EQ(board.number_text(), std::to_string(c.board_id));
        EXPECT_EQ(board.DealerMark(), c.dealer_mark);
    }
}

// Read from the rows: vulnerabilities 0 to 3 give pictures 258, 257, 260 and 259; money mode 1
// hides the number; dealer 7, outside 0 to 3, puts the mark at (0, 0); vulnerability 4 or -1
// leaves the board undrawable. The last argument names each generated test after its row.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardInfoTest,
    testing::Values(BoardCase{"BothEastDeals", 3, 1, 17, 0, true, 259, true, {56, 33}},
                    BoardCase{"NoneSouthMoney", 0, 2, 5, 1, true, 258, false, {32, 65}},
                    BoardCase{"NorthSouthNorth", 1, 0, 1, 0, true, 257, true, {32, 0}},
                    BoardCase{"EastWestWest", 2, 3, 128, 0, true, 260, true, {8, 33}},
                    BoardCase{"UnknownDealerAtCorner", 2, 7, 3, 0, true, 260, true, {0, 0}},
                    BoardCase{"VulnerabilityOutOfRange", 4, 0, 1, 0, false, 0, true, {}},
                    BoardCase{"NegativeVulnerability", -1, 0, 1, 0, false, 0, true, {}}),
    [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace callpad
