#pragma once

#include <cstdint>
#include <string>

#include "tabula1/engine/records/tour_results_reader.h"

// The result of a tournament entry as the rank list shows it: for IMP scoring the value cut to
// an integer, "+" before a positive one ("+3"); otherwise four significant digits with the point
// after the integer digits (at most four) and "%" ("55.23%", "100.0%").
std::string TourResultText(double value, int32_t scoring_method);

// One line of the rank list: "<rank>  :  (<result>)   <player>[ - <partner>]".
std::string TourResultLine(int rank, const TourResultRow& row, int32_t scoring_method);
