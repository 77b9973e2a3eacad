#include "tabula1/table/money_amount.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace table {

std::string FormatMoneyAmount(double amount, int digits) {
    // Beyond 1e15 a double holds no cents any more; such an amount is no real balance.
    if (!std::isfinite(amount) || std::fabs(amount) >= 1e15) {
        amount = 0;
    }
    digits = std::clamp(digits, 1, 15);
    // %e rounds to the significant digits; the exponent of the rounded value tells how many
    // decimals are left to write.
    char rounded[32];
    std::snprintf(rounded, sizeof rounded, "%.*e", digits - 1, amount);
    const double value = std::strtod(rounded, nullptr);
    const int exponent =
        value == 0 ? 0 : static_cast<int>(std::floor(std::log10(std::fabs(value))));
    const int decimals = std::clamp(digits - 1 - exponent, 0, 15);
    char fixed[48];
    std::snprintf(fixed, sizeof fixed, "%.*f", decimals, value);
    std::string text = fixed;
    if (text.find('.') != std::string::npos) {
        text.erase(text.find_last_not_of('0') + 1);
        if (text.back() == '.') {
            text += '0';
        }
    } else {
        text += ".0";
    }
    return text == "-0.0" ? "0.0" : text;
}

}  // namespace table
