/*
 * Builds an adjustment of a given type with a logger tagged for this class, and prints its
 * comment, type, side scores and adjusted flags, but not contract or declarer.
 */
#include "tabula1/engine/rules/c_adjusted_score.h"

CAdjustedScore::CAdjustedScore(Logging& log, int32_t type) : type_(type), log_(log) {
    log_.SetClassName("CAdjustedScore");
}

std::string CAdjustedScore::ToString() const {
    return "Comment " + comment_ + " type " + std::to_string(type_) + " ns score " +
           std::to_string(ns_score_) + " ew score " + std::to_string(ew_score_) +
           " ns is adjusted " + (ns_adjusted_ ? "1" : "0") + " ew is adjusted " +
           (ew_adjusted_ ? "1" : "0");
}
