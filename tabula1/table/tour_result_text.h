#pragma once

#include <cstdint>
#include <string>

#include "tabula1/engine/records/tour_results_reader.h"

namespace table {

// The result of a tournament entry as the rank list shows it: for IMP scoring the value cut to
// an integer, "+" before a positive one ("+3"); otherwise four significant digits with the point
// after the integer digits and "%" ("55.23%", "100.0%", ".5000%"). The zeros a value below 0.1
// or from 10,000 needs around its digits are written, so that none is shown ten times too large
// or too small (".05000%", "12350.%").
std::string TourResultText(double value, int32_t scoring_method);

// One line of the rank list: "<rank>  :  (<result>)   <player>[ - <partner>]".
std::string TourResultLine(int rank, const TourResultRow& row, int32_t scoring_method);

}  // namespace table
