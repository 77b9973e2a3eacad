#include "tabula1/dialogs/models/bid_explanation.h"

#include <array>
#include <utility>

namespace dialogs {

std::string BidExplanation::Accept(const std::string& typed) const {
    if (typed.size() <= kMaxLength) {
        return typed;
    }
    size_t end = kMaxLength;
    // Back to the first byte of the character the cut would split.
    while (end > 0 && (static_cast<unsigned char>(typed[end]) & 0xC0) == 0x80) {
        --end;
    }
    return typed.substr(0, end);
}

std::string BidExplanation::shown_call() const {
    static constexpr std::array<std::pair<char, const char*>, 4> kSymbols = {{
        {'C', "\xe2\x99\xa3"},
        {'D', "\xe2\x99\xa6"},
        {'H', "\xe2\x99\xa5"},
        {'S', "\xe2\x99\xa0"},
    }};
    // A bid reads "<level> <letter>".
    if (call_.size() < 2 || call_[call_.size() - 2] != ' ') {
        return call_;
    }
    for (const auto& [letter, symbol] : kSymbols) {
        if (call_.back() == letter) {
            return call_.substr(0, call_.size() - 1) + symbol;
        }
    }
    return call_;
}

}  // namespace dialogs
