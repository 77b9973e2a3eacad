/*
 * Builds the winners lists of money play as lines of text. BridgeBlock and SpadesBlock turn a
 * board's results into a Block of Items sorted by North-South result, but only once every
 * comparison has come in. BridgePrizes and SpadesPrizes judge from the best results how many
 * places win and what each gets. BridgeLines and SpadesLines then write the heading, each side's
 * ranked rows with prizes, the no-winner lines and the padding before the prize note. RubberLines
 * does the same for a finished rubber, from the scores and names that ReadRubber reads.
 */
#include "tabula1/table/money_winners.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/bytes/utf8_text.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/record_fields.h"
#include "tabula1/table/money_amount.h"

namespace table {
namespace {

constexpr int kPrizeDigits = 4;

constexpr const char* kNorthSouth = "                    North - South";
constexpr const char* kEastWest = "                      East - West";
constexpr const char* kHeading = "Rank     Name       Score    Time   Prize*";
constexpr const char* kUnderline = "__________________________________________";
constexpr const char* kPrizeNote = "    *Prize: each player wins";

// The names a row carries: in a robots category against one other table North's name on the
// North-South side; otherwise the user's name on the user's side, none for another table.
template <typename Row>
void NameItem(Item& item, const Row& row, const Category& category, const std::string& user_name) {
    // In a robots category compared with one other table, North's name heads the North-South row,
    // whoever the user is.
    if (category.kind == kRobotsKind && category.compare_count == 2) {
        item.ns_name = row.players[North].user_name;
        return;
    }
    for (size_t seat = 0; seat < row.players.size(); ++seat) {
        // Even seats give the North-South name and odd seats the East-West name; the first seat
        // holding the user's name decides.
        if (row.players[seat].user_name == user_name) {
            (seat % 2 == 0 ? item.ns_name : item.ew_name) = user_name;
            return;
        }
    }
}

// Highest `result` first by pairwise exchange: item i and a later item p change places when
// item i's result is lower, so equal results keep the order the exchanges leave.
void SortByResult(std::vector<Item>& items, double Item::*result) {
    for (size_t i = 0; i < items.size(); ++i) {
        for (size_t p = i + 1; p < items.size(); ++p) {
            // Results 40, 70, 55 become 70, 40, 55 after the first pass and 70, 55, 40 after the
            // second.
            if (items[i].*result < items[p].*result) {
                std::swap(items[i], items[p]);
            }
        }
    }
}

template <typename Results>
bool Compared(const Results& results, const Category& category) {
    // There is no list until each comparison is in: the rows must number exactly compare_count,
    // and a negative count counts as 0, which no non-empty set of rows matches.
    return !results.rows.empty() &&
           results.rows.size() == static_cast<size_t>(std::max(category.compare_count, 0));
}

// The places of a side judged by its best result.
void JudgeBest(double best, int& places, double& prize) {
    // A best result from 83 to 84 splits the prize over two places, so 10 becomes 5 each; below 75
    // no place wins; otherwise one place takes it all.
    if (best >= 83 && best <= 84) {
        places = 2;
        prize /= 2;
    } else if (best < 75) {
        places = 0;
    }
}

void NoWinnerEither(Prizes& prizes) {
    // If either side has no winner, neither side has one, and the list shows the no-winner lines.
    if (prizes.ns_places == 0 || prizes.ew_places == 0) {
        prizes.ns_places = 0;
        prizes.ew_places = 0;
    }
}

Prizes StartPrizes(const Block& block, const Category& category) {
    // Both sides start with one place and the full prize; North-South is judged by its top item,
    // which the sort put first.
    Prizes prizes{1, category.prize, 1, category.prize};
    if (!block.items.empty()) {
        JudgeBest(block.items.front().ns_result, prizes.ns_places, prizes.ns_prize);
    }
    return prizes;
}

std::string Blanks(int count) {
    // A negative count gives no blanks.
    return std::string(static_cast<size_t>(std::max(count, 0)), ' ');
}

std::string NamedField(const std::string& name) {
    // The padding counts characters, not bytes: "Ann" gives "Ann-..." and 9 blanks, and a name
    // over 12 characters gets none.
    return name + "-..." + Blanks(12 - static_cast<int>(bytes::CharacterCount(name)));
}

std::string Line(int rank, const std::string& name_field, int64_t score, int32_t seconds,
                 std::optional<double> prize) {
    const std::string score_text = std::to_string(score);
    // A one-character score is followed by one blank more than a two-character one.
    const int score_width = score_text.size() == 1 ? -1 : static_cast<int>(score_text.size());
    // Time reads minutes:seconds, so 125 seconds read "02:05" and a negative time reads "00:00".
    const int32_t time = std::max(seconds, 0);
    char clock[24];
    std::snprintf(clock, sizeof clock, "%02d:%02d", time / 60, time % 60);
    std::string line = std::to_string(rank) + "  :       " + name_field + " " + score_text +
                       Blanks(9 - score_width) + clock + " ";
    if (prize.has_value()) {
        line += " $" + FormatMoneyAmount(*prize, kPrizeDigits);
    }
    return line;
}

std::optional<double> PrizeOf(int rank, int places, double prize) {
    // Ranks 1 to places get the prize, so with 0 places no rank gets one.
    return rank <= places ? std::optional<double>(prize) : std::nullopt;
}

void AddSide(std::vector<std::string>& lines, const char* side) {
    lines.insert(lines.end(), {side, kHeading, kUnderline});
}

// The no-winner lines, the empty lines that keep the note at the page's foot, and the note.
void AddClosing(std::vector<std::string>& lines, bool no_winner,
                const std::pair<const char*, const char*>& no_winner_lines, int64_t count,
                const Category& category) {
    if (no_winner) {
        lines.insert(lines.end(), {no_winner_lines.first, no_winner_lines.second});
    }
    const int64_t taken = no_winner ? 2 : 0;
    // A robots list loses one line per row from 12, any other list two per row from 8, and both
    // lose two more for the no-winner lines. Two rows with no winner outside robots give 8 - 2 - 4
    // = 2 empty lines, and a negative count gives none.
    const int64_t empty = category.kind == kRobotsKind ? 12 - taken - count : 8 - taken - 2 * count;
    lines.insert(lines.end(), static_cast<size_t>(std::max<int64_t>(empty, 0)), "");
    lines.emplace_back(kPrizeNote);
}

constexpr std::pair<const char*, const char*> kBridgeNoWinner{"There was no winner for this board",
                                                              "Entry fee returned."};
constexpr std::pair<const char*, const char*> kSpadesNoWinner{
    "    There was no winner for this board", "              Entry fee returned."};

const char* VulnerabilityLine(int16_t vulnerability) {
    switch (vulnerability) {
        // 0 means neither side is vulnerable, 1 North-South, 2 East-West, and any other value
        // both.
        case 0:
            return "            NS non-vul    EW non-vul";
        case 1:
            return "              NS vul    EW non-vul";
        case 2:
            return "              NS non-vul    EW vul";
        default:
            return "                NS vul    EW vul";
    }
}

std::string BoardHeading(int32_t board_number) {
    return "       Winners board number: " + std::to_string(board_number);
}

// The North-South part: the block's items, best first.
void AddNorthSouth(std::vector<std::string>& lines, const Block& block, const Prizes& prizes) {
    AddSide(lines, kNorthSouth);
    // Rows keep the block's order, so rank 1 is the highest North-South result.
    for (size_t index = 0; index < block.items.size(); ++index) {
        const Item& item = block.items[index];
        const int rank = static_cast<int>(index) + 1;
        lines.push_back(WinnerLine(rank, item.ns_name, item.ns_score, item.seconds,
                                   PrizeOf(rank, prizes.ns_places, prizes.ns_prize)));
    }
    lines.emplace_back();
}

std::vector<Item> SortedByEastWest(const Block& block) {
    // A copy is sorted, so the block keeps its North-South order for the other side's list.
    std::vector<Item> items = block.items;
    SortByResult(items, &Item::ew_result);
    return items;
}

}  // namespace

std::optional<Block> BridgeBlock(const BoardResultsSt& results, const Category& category,
                                 const std::string& user_name) {
    if (!Compared(results, category)) {
        return std::nullopt;
    }
    Block block{results.board_number, results.vulnerability, {}};
    for (const BoardResultsSt::Row& row : results.rows) {
        Item item;
        const bool east_west = row.declarer == East || row.declarer == West;
        // Scores are turned to North-South's view: East or West declaring +420 gives -420.
        item.ns_score = east_west ? -int64_t{row.score} : row.score;
        item.ns_result = row.ns_result;
        item.seconds = row.playing_seconds;
        NameItem(item, row, category, user_name);
        block.items.push_back(std::move(item));
    }
    // The highest North-South result leads, so StartPrizes judges from the front.
    SortByResult(block.items, &Item::ns_result);
    return block;
}

std::optional<Block> SpadesBlock(const SpadesBoardResultsSt& results, const Category& category,
                                 const std::string& user_name) {
    if (!Compared(results, category)) {
        return std::nullopt;
    }
    // Spades boards have no vulnerability, so the block carries 0.
    Block block{results.board_number, 0, {}};
    for (const SpadesBoardResultsSt::Row& row : results.rows) {
        Item item;
        item.ns_score = row.ns_score;
        item.ew_score = row.ew_score;
        item.ns_result = row.ns_result;
        item.ew_result = row.ew_result;
        item.seconds = row.playing_seconds;
        NameItem(item, row, category, user_name);
        block.items.push_back(std::move(item));
    }
    SortByResult(block.items, &Item::ns_result);
    return block;
}

Prizes BridgePrizes(const Block& block, const Category& category) {
    Prizes prizes = StartPrizes(block, category);
    // Outside robots, East-West is judged by the lowest North-South result: 16 to 17 splits the
    // prize over two places, and above 25 no place wins.
    if (category.kind != kRobotsKind && !block.items.empty()) {
        const double lowest = block.items.back().ns_result;
        if (lowest >= 16 && lowest <= 17) {
            prizes.ew_places = 2;
            prizes.ew_prize /= 2;
        } else if (lowest > 25) {
            prizes.ew_places = 0;
        }
    }
    NoWinnerEither(prizes);
    return prizes;
}

Prizes SpadesPrizes(const Block& block, const Category& category) {
    Prizes prizes = StartPrizes(block, category);
    if (category.kind != kRobotsKind && !block.items.empty()) {
        // In spades East-West has its own results, and its best, taken from an East-West sort, is
        // judged by the same bounds as North-South.
        JudgeBest(SortedByEastWest(block).front().ew_result, prizes.ew_places, prizes.ew_prize);
    }
    NoWinnerEither(prizes);
    return prizes;
}

std::string WinnerLine(int rank, const std::string& name, int64_t score, int32_t seconds,
                       std::optional<double> prize) {
    // A row without a name shows a placeholder where the name would go.
    const std::string field = name.empty() ? " ... - ..." + Blanks(9) : NamedField(name);
    return Line(rank, field, score, seconds, prize);
}

std::vector<std::string> BridgeLines(const Block& block, int32_t board_number,
                                     const Category& category) {
    const Prizes prizes = BridgePrizes(block, category);
    std::vector<std::string> lines{BoardHeading(board_number),
                                   VulnerabilityLine(block.vulnerability)};
    AddNorthSouth(lines, block, prizes);
    if (category.kind != kRobotsKind) {
        AddSide(lines, kEastWest);
        // The lowest North-South result is East-West's best.
        const size_t count = block.items.size();
        for (size_t index = 0; index < count; ++index) {
            // Reading the block from its end puts that best first, and the score is negated back
            // to East-West's view.
            const Item& item = block.items[count - 1 - index];
            const int rank = static_cast<int>(index) + 1;
            lines.push_back(WinnerLine(rank, item.ew_name, -item.ns_score, item.seconds,
                                       PrizeOf(rank, prizes.ew_places, prizes.ew_prize)));
        }
    }
    // The no-winner lines show when North-South has no place; NoWinnerEither has made both sides
    // agree.
    AddClosing(lines, prizes.ns_places == 0, kBridgeNoWinner,
               static_cast<int64_t>(block.items.size()), category);
    return lines;
}

std::vector<std::string> SpadesLines(const Block& block, int32_t board_number,
                                     const Category& category) {
    const Prizes prizes = SpadesPrizes(block, category);
    // Spades headings have no vulnerability line.
    std::vector<std::string> lines{BoardHeading(board_number)};
    AddNorthSouth(lines, block, prizes);
    if (category.kind != kRobotsKind) {
        AddSide(lines, kEastWest);
        const std::vector<Item> items = SortedByEastWest(block);
        for (size_t index = 0; index < items.size(); ++index) {
            const Item& item = items[index];
            const int rank = static_cast<int>(index) + 1;
            lines.push_back(WinnerLine(rank, item.ew_name, item.ew_score, item.seconds,
                                       PrizeOf(rank, prizes.ew_places, prizes.ew_prize)));
        }
    }
    AddClosing(lines, prizes.ns_places == 0, kSpadesNoWinner,
               static_cast<int64_t>(block.items.size()), category);
    return lines;
}

bool ReadRubber(std::span<const uint8_t> message, Rubber& out, std::string& problem) {
    return Rubber::Read(message, out, problem);
}

std::vector<std::string> RubberLines(const Rubber& rubber, const Category& category) {
    int places = 1;
    double prize = category.prize;
    const auto& score = rubber.scores;
    const bool four = rubber.entry_count == 4;
    // With two entries, equal scores give no winner. With four, equal first three scores give
    // none, and equal first two give two places at half the prize each.
    if ((!four && score[0] == score[1]) || (four && score[0] == score[1] && score[1] == score[2])) {
        places = 0;
    } else if (four && score[0] == score[1]) {
        places = 2;
        prize /= 2;
    }
    std::vector<std::string> lines{"       Winners rubber number: " +
                                   std::to_string(rubber.rubber_number)};
    AddSide(lines, kNorthSouth);
    const int entries = four ? 4 : 2;
    for (int rank = 1; rank <= entries; ++rank) {
        const size_t entry = static_cast<size_t>(rank - 1);
        // Each entry always gets the named field, and time 0 reads "00:00".
        lines.push_back(Line(rank, NamedField(rubber.names[entry]), rubber.scores[entry], 0,
                             PrizeOf(rank, places, prize)));
    }
    lines.emplace_back();
    // The padding takes compare_count as the number of rows, not the number of entries written.
    AddClosing(lines, places == 0, kBridgeNoWinner, category.compare_count, category);
    return lines;
}

}  // namespace table
