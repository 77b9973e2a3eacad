// Rubber bridge at the table: each scored board and the whole rubber so far reach the rubber
// score sheet, a finished rubber is announced to a seated player at a free table, and a board
// chosen on the sheet is replayed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/dialogs/models/rubber_score_sheet_model.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/tests/table_fixture.h"

namespace table_control_test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr char kRubberEndBox[] =
    "MessageBox(Rubber game,The rubber was finished.\nYou now start the next rubber)";

struct Board {
    int32_t number;
    std::array<int32_t, 4> points{};
    int32_t ns_total = 0, ew_total = 0;
    int32_t vulnerability = 0;
    bool end_ns = false, end_ew = false;
};

// A board's fields at `base` of a message: its own record's offsets 41 to 82; board identifier
// 100 + number, game 900 + number.
void WriteBoard(ByteBuilder& bytes, size_t base, const Board& board) {
    for (size_t entry = 0; entry < 4; ++entry) {
        bytes.I32(base + 41 + 4 * entry, board.points[entry]);
    }
    bytes.I32(base + 57, board.ns_total).I32(base + 61, board.ew_total);
    bytes.I32(base + 65, board.number).I32(base + 69, board.vulnerability);
    bytes.U8(base + 73, board.end_ns ? 1 : 0).U8(base + 74, board.end_ew ? 1 : 0);
    bytes.I32(base + 75, 100 + board.number).I32(base + 79, 900 + board.number);
}

ByteBuilder BoardResult(const Board& board) {
    ByteBuilder bytes = table_test::Notice(FuncTableC_RubberBoardResult, 83);
    WriteBoard(bytes, 0, board);
    return bytes;
}

ByteBuilder GameResult(const std::vector<Board>& boards) {
    ByteBuilder bytes = table_test::Notice(FuncTableC_RubberGameResult, 49 + 83 * boards.size());
    bytes.I32(45, static_cast<int32_t>(boards.size()));
    for (size_t row = 0; row < boards.size(); ++row) {
        WriteBoard(bytes, 49 + 83 * row, boards[row]);
    }
    return bytes;
}

// The sheet exists before the table control that is given it.
struct SheetHolder {
    dialogs::RubberScoreSheetModel sheet;
};

class RubberAtTableTest : private SheetHolder, public TableFixture {
  protected:
    RubberAtTableTest() : TableFixture(dialogs::TableDialogs{.rubber_score_sheet = &sheet}) {}

    // The user "ann" at a rubber table, seated or watching, in a free or money room.
    void Open(engine::KibitzMode mode, int16_t room_flags = 0) {
        table_->Init("Main Room", room_flags, "ann", "10.0.0.5", 0, "", "", 0, 0, 0, 1);
        table_->NewTable("3-12", 0, 0);
        Deliver(table_test::TableInfo({"ann", "bob", "cat", "dan"}));
        table_->core().Session()->GetMyPlayer()->GetKibitzMode() = mode;
        table_->SetKibitzMode(mode);
    }
    std::vector<int> BoardsOf(dialogs::List list) const {
        std::vector<int> boards;
        for (const std::string& row : sheet.rows(list)) {
            boards.push_back(dialogs::BoardOfRow(row));
        }
        return boards;
    }
    const dialogs::RubberScoreSheetModel& Sheet() const { return sheet; }
    dialogs::RubberScoreSheetModel& Sheet() { return sheet; }
};

TEST_F(RubberAtTableTest, EachBoardGoesOnTheSheetWithTotalsAndVulnerability) {
    Open(engine::KibitzSeated);
    EXPECT_EQ(Sheet().first_heading(), "North-South");
    struct Case {
        int32_t vulnerability;
        bool north_south, east_west;
    };
    // Vulnerability 0 and anything but 1 to 3 leave both sides non-vulnerable.
    const Case cases[] = {{1, true, false}, {2, false, true}, {3, true, true}, {0, false, false}};
    int32_t number = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vulnerability);
        ++number;
        Deliver(BoardResult({.number = number,
                             .points = {0, 30 * number, 120, 0},
                             .ns_total = 120 * number,
                             .ew_total = 30 * number,
                             .vulnerability = c.vulnerability}));
        EXPECT_EQ(Sheet().first_vulnerable(), c.north_south);
        EXPECT_EQ(Sheet().second_vulnerable(), c.east_west);
        EXPECT_EQ(Sheet().first_total(), 120 * number);
        EXPECT_EQ(Sheet().second_total(), 30 * number);
    }
    EXPECT_THAT(Sheet().rows(dialogs::kAboveSecond),
                ElementsAre(dialogs::RowText(1, 30), dialogs::RowText(2, 60),
                            dialogs::RowText(3, 90), dialogs::RowText(4, 120)));
    EXPECT_EQ(Sheet().rows(dialogs::kBelowFirst)[2], "3.     120        ");
    EXPECT_THAT(Boxes(), IsEmpty());
}

// The sheet is not the place of a board without a number within the rubber; its totals and
// vulnerability still show.
TEST_F(RubberAtTableTest, ABoardNumberedZeroAddsNoRow) {
    Open(engine::KibitzSeated);
    Deliver(BoardResult({.number = 1, .points = {30, 0, 0, 0}}));
    Deliver(
        BoardResult({.number = 0, .points = {0, 0, 60, 0}, .ns_total = 90, .vulnerability = 1}));
    EXPECT_THAT(BoardsOf(dialogs::kAboveFirst), ElementsAre(1));
    EXPECT_EQ(Sheet().first_total(), 90);
    EXPECT_TRUE(Sheet().first_vulnerable());
}

TEST_F(RubberAtTableTest, AFinishedRubberIsAnnouncedToASeatedPlayerAtAFreeTableOnly) {
    struct Case {
        const char* who;
        engine::KibitzMode mode;
        int16_t room_flags;
        bool announced;
    };
    const Case cases[] = {
        {"seated, free room", engine::KibitzSeated, 0, true},
        {"seated, money room", engine::KibitzSeated, table::kMoneyRoom, false},
        {"watching, free room", engine::KibitzAll, 0, false},
        {"watching North, free room", engine::KibitzNorth, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        Open(c.mode, c.room_flags);
        view_.lines.clear();
        Deliver(BoardResult({.number = 3, .points = {0, 0, 100, 0}, .end_ns = true}));
        EXPECT_EQ(Boxes().size(), c.announced ? 1u : 0u);
        if (c.announced) {
            EXPECT_EQ(Boxes()[0], kRubberEndBox);
        }
    }
}

TEST_F(RubberAtTableTest, TheWholeRubberRebuildsTheSheet) {
    Open(engine::KibitzSeated);
    Deliver(BoardResult({.number = 1, .points = {500, 0, 0, 0}}));
    Deliver(GameResult({{.number = 1, .points = {0, 0, 60, 0}},
                        {.number = 2, .points = {0, 0, 0, 100}},
                        {.number = 3,
                         .points = {0, 0, 120, 0},
                         .ns_total = 680,
                         .ew_total = 100,
                         .vulnerability = 3,
                         .end_ns = true}}));
    EXPECT_THAT(
        Sheet().rows(dialogs::kBelowFirst),
        ElementsAre(dialogs::RowText(1, 60), dialogs::RowText(2, 0), dialogs::RowText(3, 120)));
    EXPECT_THAT(
        Sheet().rows(dialogs::kAboveFirst),
        ElementsAre(dialogs::RowText(1, 0), dialogs::RowText(2, 0), dialogs::RowText(3, 0)));
    EXPECT_EQ(Sheet().first_total(), 680);
    EXPECT_TRUE(Sheet().second_vulnerable());
    // The last board ends the rubber.
    EXPECT_THAT(Boxes(), ElementsAre(kRubberEndBox));

    // A rubber with no boards yet leaves the sheet empty.
    Deliver(GameResult({}));
    EXPECT_THAT(BoardsOf(dialogs::kAboveFirst), IsEmpty());
    EXPECT_EQ(Sheet().first_total(), 0);
    // A last board without a number adds no row, though its totals show.
    Deliver(GameResult({{.number = 1, .points = {30, 0, 0, 0}},
                        {.number = 0, .points = {0, 0, 0, 0}, .ns_total = 30}}));
    EXPECT_THAT(BoardsOf(dialogs::kAboveFirst), ElementsAre(1));
    EXPECT_EQ(Sheet().first_total(), 30);
}

TEST_F(RubberAtTableTest, ABoardChosenOnTheSheetIsReplayed) {
    Open(engine::KibitzSeated);
    Deliver(BoardResult({.number = 1, .points = {30, 0, 0, 0}}));
    Deliver(BoardResult({.number = 2, .points = {0, 0, 0, 90}}));
    sent_.clear();
    Sheet().OnRowChosen(Sheet().rows(dialogs::kBelowSecond)[1]);
    Sheet().OnReplay();
    const std::vector<Bytes> asked = SentOf(FuncTableS_GetGameInfo);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(Field(asked[0], 41), 102);
    EXPECT_EQ(Field(asked[0], 45), 902);
    EXPECT_FALSE(Sheet().replay_enabled());
}

}  // namespace
}  // namespace table_control_test
