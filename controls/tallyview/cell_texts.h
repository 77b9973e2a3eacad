#pragma once

#include <cstdint>
#include <cstdio>
#include <string>

#include "controls/tallyview/result_model.h"

// The texts of numbers in the results lists' cells and totals line.

namespace tallyview {

inline std::string Number(int64_t value) {
    return std::to_string(value);
}

// A result cell: empty while the result is not given.
inline std::string ResultText(int32_t result) {
    return result == kNoResult ? std::string() : Number(result);
}

inline std::string Format(const char* format, double value) {
    char buffer[100];
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

}  // namespace tallyview
