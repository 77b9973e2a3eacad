/*
 * Holds the fields of one call and renders the call as a short text for log lines.
 */
#include "tabula1/engine/rules/bid_seq.h"

BidSeq::BidSeq(int32_t bid, int32_t level, bool alert, std::string explanation, int32_t board_id) {
    Set(bid, level, alert, std::move(explanation), board_id);
}

void BidSeq::Set(int32_t bid, int32_t level, bool alert, std::string explanation,
                 int32_t board_id) {
    bid_ = bid;
    level_ = level;
    alert_ = alert;
    explanation_ = std::move(explanation);
    board_id_ = board_id;
}

std::string BidSeq::ToString() const {
    static const char* const strains[] = {"C", "D", "H", "S", "NT"};
    switch (bid_) {
        case engine::kCallPass:
            return "P";
        case engine::kCallDouble:
            return "X";
        case engine::kCallRedouble:
            return "XX";
        default:
            // Only contract strain codes print a level, and any other code prints "-". The level
            // is shown as stored, so 3 with no trump gives 3NT.
            if (bid_ >= engine::kStrainClubs && bid_ <= engine::kStrainNoTrump) {
                return std::to_string(level_) + strains[bid_ - 1];
            }
            return "-";
    }
}
