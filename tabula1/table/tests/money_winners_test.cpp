// The winners lists of a money table: the blocks, their order, the prize places and the lines.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/money_winners.h"
#include "testing/byte_builder.h"

namespace table {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;
using testing::Not;

// The fixed lines every expected list is built from: the two side titles, the column heading, its
// underline and the note that closes every list.
constexpr const char* kNorthSouth = "                    North - South";
constexpr const char* kEastWest = "                      East - West";
constexpr const char* kHeading = "Rank     Name       Score    Time   Prize*";
constexpr const char* kUnderline = "__________________________________________";
constexpr const char* kNote = "    *Prize: each player wins";

// An item with its results only.
Item Results(double ns_result, double ew_result = 0) {
    Item item;
    item.ns_result = ns_result;
    // East-West's result defaults to 0, so a test that passes one value leaves every East-West
    // result at 0 for the prize rules to judge.
    item.ew_result = ew_result;
    return item;
}

// Builds one compared table's row for a bridge board; players are given in seat-index order 0 to
// 3, and every test passes a North, East, South or West declarer.
BoardResultsSt::Row BridgeRow(int32_t declarer, int32_t score, double ns_result, int32_t seconds,
                              std::array<std::string, 4> players = {"n", "e", "s", "w"}) {
    BoardResultsSt::Row row;
    row.declarer = declarer;
    row.score = score;
    row.ns_result = ns_result;
    // The two results are complements to 100, so a North-South result of 90 gives East-West 10;
    // the East-West prize places in the bridge tests follow from this.
    row.ew_result = 100 - ns_result;
    row.playing_seconds = seconds;
    for (size_t seat = 0; seat < 4; ++seat) {
        row.players[seat].user_name = players[seat];
    }
    return row;
}

// Every bridge record made here carries board number 7, which the block test expects back; only
// the vulnerability and the rows vary.
BoardResultsSt Bridge(int16_t vulnerability, std::vector<BoardResultsSt::Row> rows) {
    BoardResultsSt results;
    results.board_id = 900;
    results.board_number = 7;
    results.vulnerability = vulnerability;
    results.rows = std::move(rows);
    return results;
}

// Unlike BridgeRow, both sides' results are given independently, so a spades East-West result need
// not be 100 minus North-South's.
SpadesBoardResultsSt::Row SpadesRow(int32_t ns_score, int32_t ew_score, double ns_result,
                                    double ew_result, int32_t seconds,
                                    std::array<std::string, 4> players = {"n", "e", "s", "w"}) {
    SpadesBoardResultsSt::Row row;
    row.ns_score = ns_score;
    row.ew_score = ew_score;
    row.ns_result = ns_result;
    row.ew_result = ew_result;
    row.playing_seconds = seconds;
    for (size_t seat = 0; seat < 4; ++seat) {
        row.players[seat].user_name = players[seat];
    }
    return row;
}

// A spades record carries no vulnerability; its board number 4 is what SpadesLines is checked
// against.
SpadesBoardResultsSt Spades(std::vector<SpadesBoardResultsSt::Row> rows) {
    SpadesBoardResultsSt results;
    results.board_id = 901;
    results.board_number = 4;
    results.rows = std::move(rows);
    return results;
}

TEST(MoneyWinnersTest, WinnerLinesArePadded) {
    struct Case {
        int rank;
        std::string name;
        int64_t score;
        int32_t seconds;
        std::optional<double> prize;
        std::string line;
    };
    // Traced times: 125 seconds read 02:05 and 3600 read 60:00, so minutes are never folded into
    // hours. Without a prize the line ends in a single blank after the time; with one it gets two
    // blanks and a dollar amount with at least one decimal, as 18 gives $18.0 and 0.125 gives
    // $0.125.
    const Case cases[] = {
        {1, "ann", 420, 125, 18.0, "1  :       ann-...          420      02:05  $18.0"},
        // No name; a one-character score is followed by ten blanks, two characters by seven.
        {2, "", 0, 59, std::nullopt, "2  :        ... - ...          0          00:59 "},
        {3, "", -5, 600, std::nullopt, "3  :        ... - ...          -5       10:00 "},
        {4, "bob", -100, 3600, 4.5, "4  :       bob-...          -100     60:00  $4.5"},
        // A name that fills its 13 bytes and a score wider than its column push on.
        {5, "abcdefghijklm", -2147483648LL, 61, 0.125,
         "5  :       abcdefghijklm-... -2147483648"
         "01:01  $0.125"},
        // A negative playing time reads as none; the prize has four digits, never an exponent.
        {12, "zed", 7, -30, 1234567.0, "12  :       zed-...          7          00:00  $1235000.0"},
    };
    for (const Case& c : cases) {
        // WinnerLine is checked on its own, independent of any block, so these cases pin the
        // column layout every list below relies on.
        EXPECT_EQ(WinnerLine(c.rank, c.name, c.score, c.seconds, c.prize), c.line);
    }
}

TEST(MoneyWinnersTest, ABridgeBlockRanksTheComparedTables) {
    // The first value is the amount that appears as $18.0 on each side's first line; the second
    // must equal the number of rows, here 3.
    const Category category{18, 3, 0};
    // East declares: North-South's score is the negated one. The user sits East at that table.
    const BoardResultsSt results = Bridge(
        2, {BridgeRow(North, 420, 50, 125), BridgeRow(East, 100, 10, 61, {"x", "ann", "y", "z"}),
            BridgeRow(South, 620, 90, 3599)});
    // The user name picks which side's name is kept: "ann" sits East in the second row, and every
    // other name stays empty.
    const std::optional<Block> block = BridgeBlock(results, category, "ann");
    ASSERT_TRUE(block.has_value());
    EXPECT_EQ(block->board_number, 7);
    EXPECT_EQ(block->vulnerability, 2);
    ASSERT_EQ(block->items.size(), 3u);
    // Items are ranked by North-South's result: 90 gives 620 first, 50 gives 420 and 10 gives the
    // East declarer's 100 last, negated to -100.
    EXPECT_EQ(block->items[0].ns_score, 620);
    EXPECT_EQ(block->items[1].ns_score, 420);
    EXPECT_EQ(block->items[2].ns_score, -100);
    // Only the user's own seat is named, so this table's East name is "ann" while its North-South
    // name stays empty.
    EXPECT_EQ(block->items[2].ew_name, "ann");
    EXPECT_EQ(block->items[2].ns_name, "");

    // The East-West section lists the same tables in reverse order with the scores negated, so
    // -100 becomes East-West's winning 100 and 620 becomes -620. Only rank 1 on each side carries
    // the prize; 3599 seconds shows 59:59.
    EXPECT_THAT(
        BridgeLines(*block, 7, category),
        ElementsAre("       Winners board number: 7", "              NS non-vul    EW vul",
                    kNorthSouth, kHeading, kUnderline,
                    "1  :        ... - ...          620      59:59  $18.0",
                    "2  :        ... - ...          420      02:05 ",
                    "3  :        ... - ...          -100     01:01 ", "", kEastWest, kHeading,
                    kUnderline, "1  :       ann-...          100      01:01  $18.0",
                    "2  :        ... - ...          -420     02:05 ",
                    "3  :        ... - ...          -620     59:59 ", "", "", kNote));

    // The record must hold one row per compared table, and some row at all.
    EXPECT_FALSE(BridgeBlock(results, {18, 2, 0}, "ann").has_value());
    // Four tables asked for but three rows given fails just as two did, so the count must match
    // exactly, not merely be reached.
    EXPECT_FALSE(BridgeBlock(results, {18, 4, 0}, "ann").has_value());
    // An empty record fails even when the count asked for is 0.
    EXPECT_FALSE(BridgeBlock(Bridge(0, {}), {18, 0, 0}, "ann").has_value());
}

TEST(MoneyWinnersTest, TheVulnerabilityLineFollowsTheBoard) {
    const std::pair<int16_t, const char*> cases[] = {
        {0, "            NS non-vul    EW non-vul"}, {1, "              NS vul    EW non-vul"},
        {2, "              NS non-vul    EW vul"},   {3, "                NS vul    EW vul"},
        {-4, "                NS vul    EW vul"},
    };
    for (const auto& [vulnerability, line] : cases) {
        // A one-item block suffices: only the second line, the vulnerability line, is compared.
        const Block block{1, vulnerability, {Results(90)}};
        // Values 0 to 3 each give their own line; -4, outside that range, gives the same line as
        // 3.
        EXPECT_EQ(BridgeLines(block, 1, {5, 1, 0})[1], line);
    }
}

TEST(MoneyWinnersTest, EqualResultsKeepTheOrderOfThePairwiseExchanges) {
    // (10 20a 20b 30): the first exchanges move 20a behind 20b, so 30 20b 20a 10.
    const BoardResultsSt results =
        Bridge(0, {BridgeRow(North, 1, 10, 0), BridgeRow(North, 2, 20, 0),
                   BridgeRow(North, 3, 20, 0), BridgeRow(North, 4, 30, 0)});
    const std::optional<Block> block = BridgeBlock(results, {1, 4, 0}, "ann");
    ASSERT_TRUE(block.has_value());
    // Each row has a distinct score, so the scores identify which row landed where after sorting.
    std::vector<int64_t> scores;
    for (const Item& item : block->items) {
        scores.push_back(item.ns_score);
    }
    EXPECT_THAT(scores, ElementsAre(4, 3, 2, 1));
}

// Each block holds the best and the lowest North-South result of two tables; East-West's best is
// the complement of the lowest, since the bridge rules judge that side through North-South's
// results.
TEST(MoneyWinnersTest, PrizePlaces) {
    struct Case {
        double best;
        double lowest;
        int kind;
        Prizes prizes;
    };
    // Traced: a best of 84.01 or 90 gives one place of 20, 83 to 84 gives two places of 10 each
    // (20 split in two), 75 gives one place, and 74.9 gives none. A place count of 0 still leaves
    // the prize fields at 20.
    const Case cases[] = {
        {90, 10, 0, {1, 20, 1, 20}},
        {83.5, 10, 0, {2, 10, 1, 20}},
        {83, 10, 0, {2, 10, 1, 20}},
        {84, 16.5, 0, {2, 10, 2, 10}},
        {84.01, 17, 0, {1, 20, 2, 10}},
        {75, 25, 0, {1, 20, 1, 20}},
        // No winner on one side leaves none on the other.
        {74.9, 10, 0, {0, 20, 0, 20}},
        {90, 25.5, 0, {0, 20, 0, 20}},
        // Robots fill the other seats: East-West is not judged.
        {90, 25.5, kRobotsKind, {1, 20, 1, 20}},
        {83.5, 16, kRobotsKind, {2, 10, 1, 20}},
        {70, 10, kRobotsKind, {0, 20, 0, 20}},
    };
    for (const Case& c : cases) {
        // The trace names the case so a failing comparison shows which best, lowest and kind
        // produced it.
        SCOPED_TRACE(testing::Message() << c.best << " " << c.lowest << " kind " << c.kind);
        const Block block{1, 0, {Results(c.best), Results(c.lowest)}};
        // Prize 20 over two tables; only the kind varies between case groups.
        const Prizes prizes = BridgePrizes(block, {20, 2, c.kind});
        EXPECT_EQ(prizes.ns_places, c.prizes.ns_places);
        EXPECT_EQ(prizes.ns_prize, c.prizes.ns_prize);
        EXPECT_EQ(prizes.ew_places, c.prizes.ew_places);
        EXPECT_EQ(prizes.ew_prize, c.prizes.ew_prize);
    }
}

TEST(MoneyWinnersTest, SpadesJudgesEastWestByItsBestResult) {
    struct Case {
        double ew_best;
        int ew_places;
        double ew_prize;
        int ns_places;
    };
    // North-South's best of 83.5 gives two places in each case, and zeroing it at 74 follows the
    // same rule as bridge: no East-West winner leaves none on North-South. East-West's 90 gives
    // one place of 20, 83.2 two places of 10.
    const Case cases[] = {{90, 1, 20, 2}, {83.2, 2, 10, 2}, {74, 0, 20, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ew_best);
        const Block block{1, 0, {Results(83.5, 1), Results(2, c.ew_best)}};
        const Prizes prizes = SpadesPrizes(block, {20, 2, 0});
        EXPECT_EQ(prizes.ew_places, c.ew_places);
        EXPECT_EQ(prizes.ew_prize, c.ew_prize);
        EXPECT_EQ(prizes.ns_places, c.ns_places);
    }
}

TEST(MoneyWinnersTest, ASpadesListRanksEastWestByItsOwnResult) {
    // A prize of 10 over three tables; North-South's best 83.5 gives two places of $5.0 each,
    // East-West's best 95 one place of $10.0.
    const Category category{10, 3, 0};
    const SpadesBoardResultsSt results =
        Spades({SpadesRow(120, 30, 83.5, 10, 300, {"ann", "b", "c", "d"}),
                SpadesRow(75, 140, 50, 95, 0), SpadesRow(5, 60, 20, 60, 70)});
    // "ann" sits North in the first row, so that row alone is named, on the North-South side.
    const std::optional<Block> block = SpadesBlock(results, category, "ann");
    ASSERT_TRUE(block.has_value());
    // East-West's order (95, 60, 10) is not North-South's reversed.
    EXPECT_THAT(
        SpadesLines(*block, 4, category),
        ElementsAre("       Winners board number: 4", kNorthSouth, kHeading, kUnderline,
                    "1  :       ann-...          120      05:00  $5.0",
                    "2  :        ... - ...          75       00:00  $5.0",
                    "3  :        ... - ...          5          01:10 ", "", kEastWest, kHeading,
                    kUnderline, "1  :        ... - ...          140      00:00  $10.0",
                    "2  :        ... - ...          60       01:10 ",
                    "3  :        ... - ...          30       05:00 ", "", "", kNote));
    // The row count must match here too: two tables asked for but three rows given yields no
    // block.
    EXPECT_FALSE(SpadesBlock(results, {10, 2, 0}, "ann").has_value());
}

TEST(MoneyWinnersTest, ARobotsCategoryListsNorthSouthOnly) {
    // A robots category with a prize of 4.5 over two tables.
    const Category category{4.5, 2, kRobotsKind};
    // Against one other table North's name is shown, whoever the user is.
    const BoardResultsSt results =
        Bridge(0, {BridgeRow(North, 50, 40, 90, {"zed", "R1", "R2", "R3"}),
                   BridgeRow(South, 110, 80, 95, {"ann", "R4", "R5", "R6"})});
    // The user "R4" sits East at the second table, yet North's names are what get shown.
    const std::optional<Block> block = BridgeBlock(results, category, "R4");
    ASSERT_TRUE(block.has_value());
    std::vector<std::string> expected = {"       Winners board number: 2",
                                         "            NS non-vul    EW non-vul",
                                         kNorthSouth,
                                         kHeading,
                                         kUnderline,
                                         "1  :       ann-...          110      01:35  $4.5",
                                         "2  :       zed-...          50       01:30 ",
                                         ""};
    // Where the East-West section would stand, ten empty lines come before the note.
    expected.insert(expected.end(), 10, "");
    expected.push_back(kNote);
    EXPECT_THAT(BridgeLines(*block, 2, category), ElementsAreArray(expected));

    // With more tables the user's own side is named as usual.
    const std::optional<Block> three =
        BridgeBlock(Bridge(0, {results.rows[0], results.rows[1], results.rows[1]}),
                    {4.5, 3, kRobotsKind}, "R4");
    ASSERT_TRUE(three.has_value());
    // The first item comes from the user's row, where the user sits East, so only its East-West
    // name is filled.
    EXPECT_EQ(three->items[0].ns_name, "");
    EXPECT_EQ(three->items[0].ew_name, "R4");
}

TEST(MoneyWinnersTest, NoWinnerLinesReturnTheFee) {
    // Best 70 is below the 75 that still won above, so neither side has a winner.
    const Block block{3, 0, {Results(70), Results(30)}};
    const std::vector<std::string> bridge = BridgeLines(block, 3, {6, 2, 0});
    EXPECT_THAT(
        std::vector(bridge.end() - 5, bridge.end()),
        ElementsAre("There was no winner for this board", "Entry fee returned.", "", "", kNote));
    // Index 5 is the first ranked line, which carries no prize when there is no winner.
    EXPECT_THAT(bridge[5], Not(HasSubstr("$")));
    const std::vector<std::string> spades = SpadesLines(block, 3, {6, 2, kRobotsKind});
    EXPECT_THAT(
        std::vector(spades.end() - 12, spades.end()),
        ElementsAre("", "    There was no winner for this board",
                    "              Entry fee returned.", "", "", "", "", "", "", "", "", kNote));
}

// Lays out a rubber message: the count at offset 45, one 4-byte score per entry from offset 53 and
// one 13-byte name per entry from offset 69. Four scores fill 53 to 68 exactly, so the names start
// right after.
std::vector<uint8_t> RubberMessage(int32_t number, int32_t count,
                                   const std::vector<std::pair<std::string, int32_t>>& entries) {
    testing_support::ByteBuilder bytes(Rubber::kSize);
    bytes.I32(0, 442).I32(41, number).I32(45, count);
    for (size_t entry = 0; entry < entries.size(); ++entry) {
        bytes.I32(53 + 4 * entry, entries[entry].second);
        bytes.Text(69 + 13 * entry, entries[entry].first);
    }
    return bytes.bytes();
}

// Reads the message and formats it in one step; a failed read fails the test with the reader's
// problem text, yet lines are still made from whatever the rubber holds.
std::vector<std::string> RubberPage(const std::vector<uint8_t>& message, const Category& category) {
    Rubber rubber;
    std::string problem;
    EXPECT_TRUE(ReadRubber(message, rubber, problem)) << problem;
    return RubberLines(rubber, category);
}

TEST(MoneyWinnersTest, RubberWinners) {
    // With the second category value 1, two entries tied at 500 leave no single winner, so the fee
    // is returned. Rubber lines always show 00:00.
    EXPECT_THAT(RubberPage(RubberMessage(3, 2, {{"ann", 500}, {"bob", 500}}), {8, 1, 0}),
                ElementsAre("       Winners rubber number: 3", kNorthSouth, kHeading, kUnderline,
                            "1  :       ann-...          500      00:00 ",
                            "2  :       bob-...          500      00:00 ", "",
                            "There was no winner for this board", "Entry fee returned.", "", "", "",
                            "", kNote));
    EXPECT_THAT(
        RubberPage(RubberMessage(4, 4, {{"ann", 700}, {"bob", 700}, {"cat", 300}, {"", 0}}),
                   {8, 2, 0}),
        ElementsAre("       Winners rubber number: 4", kNorthSouth, kHeading, kUnderline,
                    "1  :       ann-...          700      00:00  $4.0",
                    "2  :       bob-...          700      00:00  $4.0",
                    "3  :       cat-...          300      00:00 ",
                    "4  :       -...             0          00:00 ", "", "", "", "", "", kNote));
    const std::vector<std::string> single =
        RubberPage(RubberMessage(5, 2, {{"ann", 900}, {"bob", 300}}), {8, 1, 0});
    // A clear leader takes the whole prize of 8 as $8.0.
    EXPECT_EQ(single[4], "1  :       ann-...          900      00:00  $8.0");
    EXPECT_EQ(single[5], "2  :       bob-...          300      00:00 ");
    const std::vector<std::string> three_equal = RubberPage(
        RubberMessage(6, 4, {{"a", 1}, {"b", 1}, {"c", 1}, {"d", 0}}), {8, 1, kRobotsKind});
    EXPECT_THAT(std::vector(three_equal.begin() + 9, three_equal.end()),
                ElementsAre("There was no winner for this board", "Entry fee returned.", "", "", "",
                            "", "", "", "", "", "", kNote));
}

TEST(MoneyWinnersTest, ARubberRecordIsReadWithinItsFields) {
    // A name that fills its 13 bytes ends there.
    std::vector<uint8_t> message = RubberMessage(1, 2, {{"abcdefghijklm", 9}, {"bob", 8}});
    Rubber rubber;
    std::string problem;
    // Both entries are read, so the name that fills its 13 bytes does not run into the next name's
    // field.
    ASSERT_TRUE(ReadRubber(message, rubber, problem)) << problem;
    EXPECT_EQ(rubber.names[0], "abcdefghijklm");
    EXPECT_EQ(rubber.names[1], "bob");

    // Counts 2 and 4 were accepted above; 3, 0, -2 and 5 are each refused, and the problem names
    // the count given.
    for (const int32_t count : {3, 0, -2, 5}) {
        SCOPED_TRACE(count);
        EXPECT_FALSE(ReadRubber(RubberMessage(1, count, {}), rubber, problem));
        EXPECT_THAT(problem, HasSubstr("entry count " + std::to_string(count)));
    }
    // One byte short of Rubber::kSize is refused too, even though every field written above still
    // fits.
    message.resize(Rubber::kSize - 1);
    EXPECT_FALSE(ReadRubber(message, rubber, problem));
}

}  // namespace
}  // namespace table
