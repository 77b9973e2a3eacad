/*
 * Models the bid explanation question: Accept cuts the typed text by characters, and shown_call
 * swaps a bid's suit letter for the symbol the card font shows.
 */
#include "tabula1/dialogs/models/bid_explanation.h"

#include <array>
#include <utility>

#include "platform/bytes/utf8_text.h"

namespace dialogs {

std::string BidExplanation::Accept(const std::string& typed) const {
    return std::string(bytes::FirstCharacters(typed, kMaxLength));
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
    // "3 H" becomes "3 " and the heart's symbol; a call too short or without a blank before its
    // last character, or ending in another letter, is shown unchanged.
    for (const auto& [letter, symbol] : kSymbols) {
        if (call_.back() == letter) {
            return call_.substr(0, call_.size() - 1) + symbol;
        }
    }
    return call_;
}

}  // namespace dialogs
