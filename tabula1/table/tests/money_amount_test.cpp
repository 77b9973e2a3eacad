/*
 * Checks FormatMoneyAmount, which rounds an amount to a count of significant digits and writes it
 * in fixed notation with at least one decimal.
 */
#include "tabula1/table/money_amount.h"

#include <limits>

#include <gtest/gtest.h>

namespace {

TEST(MoneyAmountTest, WritesSignificantDigitsInFixedNotation) {
    struct Case {
        double amount;
        int digits;
        const char* text;
    };
    // For 123456 at four digits the kept digits are 1235, so the text is 123500.0; zero, -0.0,
    // infinity, NaN and 1e300 all give 0.0.
    const Case cases[] = {
        {5, 4, "5.0"},
        {18, 4, "18.0"},
        {2.5, 4, "2.5"},
        {0.1 + 0.2, 4, "0.3"},
        {17.125, 5, "17.125"},
        {9.9999, 4, "10.0"},
        {-3.25, 6, "-3.25"},
        {0, 4, "0.0"},
        {-0.0, 4, "0.0"},
        {123456, 4, "123500.0"},
        {123456, 6, "123456.0"},
        {1234567.891, 6, "1234570.0"},
        {0.000123456, 4, "0.0001235"},
        {1e300, 6, "0.0"},
        {std::numeric_limits<double>::infinity(), 4, "0.0"},
        {std::numeric_limits<double>::quiet_NaN(), 5, "0.0"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(table::FormatMoneyAmount(c.amount, c.digits), c.text)
            << c.amount << "/" << c.digits;
    }
}

}  // namespace
