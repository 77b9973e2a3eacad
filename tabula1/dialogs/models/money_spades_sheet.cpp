/*
 * Works out both sides' sheet figures from the running scores and bags and turns each into decimal
 * text, with a caption naming the group of boards.
 */
#include "tabula1/dialogs/models/money_spades_sheet.h"

#include <cstdint>

namespace dialogs {

namespace {

constexpr int64_t kScoreFactor = 5;
constexpr int64_t kBagFactor = 200;
constexpr int64_t kWinBonus = 200;

struct Side {
    int64_t score;
    int64_t bags_differential;
    int64_t score_differential;
    int64_t total;
};

// Wide enough that no score or bag count of the server overflows.
Side SideOf(int64_t score, int64_t bags, int64_t other_score, int64_t other_bags) {
    // For NS 300 with 4 bags against EW 250 with 6: the NS total is 300 + 5×50 + 200×(−2) = 150
    // and the EW total is 250 − 250 + 400 = 400, so EW takes the bonus and shows 600.
    Side side{score, bags - other_bags, score - other_score, 0};
    side.total =
        score + kScoreFactor * side.score_differential + kBagFactor * side.bags_differential;
    return side;
}

SideTexts TextsOf(const Side& side, int64_t bonus) {
    return {std::to_string(side.score), std::to_string(side.bags_differential),
            std::to_string(side.score_differential), std::to_string(bonus),
            std::to_string(side.total + bonus)};
}

}  // namespace

Texts TextsOf(const MoneySpadesScores& scores) {
    const Side ns = SideOf(scores.ns_score, scores.ns_bags, scores.ew_score, scores.ew_bags);
    const Side ew = SideOf(scores.ew_score, scores.ew_bags, scores.ns_score, scores.ns_bags);
    Texts texts;
    texts.caption = "Results for boards group " + std::to_string(scores.group_number);
    // Equal totals give neither side the bonus.
    texts.north_south = TextsOf(ns, ns.total > ew.total ? kWinBonus : 0);
    texts.east_west = TextsOf(ew, ew.total > ns.total ? kWinBonus : 0);
    return texts;
}

}  // namespace dialogs
