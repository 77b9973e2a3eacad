#pragma once

#include <string>

namespace table {

// An amount of money as the money table writes it: rounded to at most `digits` significant
// digits, in fixed notation without trailing zeros, and with ".0" after a whole amount (5 reads
// "5.0", 2.5 reads "2.5"). An amount that is no finite number reads as 0.
std::string FormatMoneyAmount(double amount, int digits);

}  // namespace table
