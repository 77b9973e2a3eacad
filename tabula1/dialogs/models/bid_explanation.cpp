#include "tabula1/dialogs/models/bid_explanation.h"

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

}  // namespace dialogs
