/*
 * Formats a tournament result in one of two ways. For IMP scoring it prints an integer, with "+"
 * before a positive one. Otherwise it prints a percentage with four significant digits: the digits
 * come from printf's scientific form, and the exponent places the decimal point. TourResultLine
 * joins the rank, that text, the player and an optional partner into one rank-list line.
 */
#include "tabula1/table/tour_result_text.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/bytes/checked_integer.h"

namespace table {

namespace {

constexpr int kDigits = 4;

}  // namespace

std::string TourResultText(double value, int32_t scoring_method) {
    // A NaN or infinity prints without an 'e', and the digit loop below stops only at 'e'.
    // Replacing such a value with zero keeps that loop inside the buffer.
    if (!std::isfinite(value)) {
        value = 0;
    }
    if (scoring_method == TourResSt::kImpScoring) {
        const int32_t imps = bytes::CheckedInteger<int32_t>(value);
        return (imps > 0 ? "+" : "") + std::to_string(imps);
    }
    // d.ddde±x: the four digits and where the point goes.
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.*e", kDigits - 1, std::fabs(value));
    std::string digits;
    for (const char* c = scientific; *c != 'e'; ++c) {
        if (*c != '.') {
            digits += *c;
        }
    }
    // The integer digits' count; below 1 the zeros that follow the point first.
    const int point = std::atoi(std::strchr(scientific, 'e') + 1) + 1;
    std::string text;
    if (point <= 0) {
        text = "." + std::string(-point, '0') + digits;
    } else if (point >= kDigits) {
        text = digits + std::string(point - kDigits, '0') + ".";
    } else {
        text = digits.substr(0, point) + "." + digits.substr(point);
    }
    // The digits were taken from the absolute value, so the sign comes back here from the value
    // itself.
    const std::string sign = value < 0 && digits != "0000" ? "-" : "";
    return sign + text + "%";
}

// For example, rank 3 with a partner gives "3  :  (+5)   <player> - <partner>". An empty partner
// leaves off the " - " part.
std::string TourResultLine(int rank, const TourResultRow& row, int32_t scoring_method) {
    std::string line = std::to_string(rank) + "  :  (" +
                       TourResultText(row.result, scoring_method) + ")   " + row.player;
    if (!row.partner.empty()) {
        line += " - " + row.partner;
    }
    return line;
}

}  // namespace table
