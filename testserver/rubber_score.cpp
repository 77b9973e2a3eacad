/*
 * Keeps one rubber's running score for the table. Each board added updates the below-line points,
 * the games won, the bonuses at the rubber's end and both sides' totals. The result is the board's
 * 440 record, which is also kept for the 441 sheet. Once a rubber is over, the next Add starts a
 * new one with the next number, so Winner and SoFar describe the finished rubber only until then.
 */
#include "testserver/rubber_score.h"

#include <algorithm>
#include <utility>

#include "tabula1/engine/records/record_message.h"
#include "tabula1/engine/rules/direction.h"
#include "wirelink/protocol/message_type.h"

namespace testserver {

namespace {

constexpr int32_t kGame = 100;
constexpr int32_t kGamesToWin = 2;
constexpr int32_t kTwoGamesToNone = 700;
constexpr int32_t kTwoGamesToOne = 500;
constexpr int32_t kUnfinishedGame = 300;
constexpr int32_t kUnfinishedPartScore = 100;

}  // namespace

int32_t RubberScore::Vulnerability() const {
    // After the rubber ends, nobody is vulnerable; the next Add resets the games anyway.
    const bool north_south = games_[0] > 0 && !Over();
    const bool east_west = games_[1] > 0 && !Over();
    if (north_south && east_west) {
        return engine::kVulnerableBoth;
    }
    return north_south ? engine::kVulnerableNorthSouth
           : east_west ? engine::kVulnerableEastWest
                       : engine::kVulnerableNone;
}

bool RubberScore::Over() const {
    return cut_short_ || games_[0] == kGamesToWin || games_[1] == kGamesToWin;
}

void RubberScore::StartNext() {
    ++number_;
    cut_short_ = false;
    games_ = {};
    below_ = {};
    totals_ = {};
    boards_.clear();
}

RubberBoardResultSt RubberScore::Add(const Points& points, int32_t board_id, bool last) {
    if (Over()) {
        StartNext();
    }
    RubberBoardResultSt board;
    board.points = points;
    board.vulnerability = Vulnerability();
    board.board_number = static_cast<int32_t>(boards_.size()) + 1;
    board.kept = {board_id, board_id};
    // Only the below-line points, entries 2 and 3, count toward game.
    for (size_t side = 0; side < 2; ++side) {
        below_[side] += points[2 + side];
    }
    for (size_t side = 0; side < 2; ++side) {
        if (below_[side] < kGame) {
            continue;
        }
        ++games_[side];
        // A game wipes both sides' part scores. The loop stops at the first side that reached 100,
        // so North-South is checked first.
        below_ = {};
        if (games_[side] == kGamesToWin) {
            // A second game won against 0 games adds 700 above the line, against 1 game 500.
            board.points[side] += games_[1 - side] == 0 ? kTwoGamesToNone : kTwoGamesToOne;
            (side == 0 ? board.rubber_end_ns : board.rubber_end_ew) = true;
        }
        break;
    }
    if (last && !Over()) {
        cut_short_ = true;
        for (size_t side = 0; side < 2; ++side) {
            // A side with a game and a part score of 40 gets 300 + 100 = 400; a side with neither
            // gets 0.
            board.points[side] += (games_[side] > 0 ? kUnfinishedGame : 0) +
                                  (below_[side] > 0 ? kUnfinishedPartScore : 0);
        }
    }
    for (size_t side = 0; side < 2; ++side) {
        totals_[side] += board.points[side] + board.points[2 + side];
    }
    if (cut_short_) {
        // On equal totals, both end flags are set.
        board.rubber_end_ns = totals_[0] >= totals_[1];
        board.rubber_end_ew = totals_[1] >= totals_[0];
    }
    board.ns_total = totals_[0];
    board.ew_total = totals_[1];
    boards_.push_back(board);
    return board;
}

RubberWinnerEntries RubberScore::Winner(const std::string& north_south,
                                        const std::string& east_west) const {
    RubberWinnerEntries winner;
    winner.rubber_number = number_;
    winner.entry_count = 2;
    winner.scores = {totals_[0], totals_[1], 0, 0};
    winner.names = {north_south, east_west, {}, {}};
    // On a tie, North-South stays first.
    if (totals_[1] > totals_[0]) {
        std::swap(winner.scores[0], winner.scores[1]);
        std::swap(winner.names[0], winner.names[1]);
    }
    return winner;
}

RubberGameResultToClientSt RubberScore::SoFar() const {
    RubberGameResultToClientSt sheet;
    for (const RubberBoardResultSt& board : boards_) {
        const std::vector<uint8_t> row =
            engine::records::Message(FuncTableC_RubberBoardResult, board);
        std::array<uint8_t, RubberGameResultToClientSt::kRowSize> bytes{};
        // Only the first kRowSize bytes of each encoded record go into a row, so each record must
        // be at least that long.
        std::copy_n(row.begin(), bytes.size(), bytes.begin());
        sheet.rows.push_back(bytes);
    }
    return sheet;
}

}  // namespace testserver
