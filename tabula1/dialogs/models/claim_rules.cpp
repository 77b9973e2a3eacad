/*
 * Builds the claim dialog's list of choices, reads a choice or typed text back into a trick count,
 * and cuts explanations by characters for sending and for showing.
 */
#include "tabula1/dialogs/models/claim_rules.h"

#include <cctype>
#include <climits>

#include "platform/bytes/utf8_text.h"

namespace dialogs {

std::vector<std::string> ClaimChoices(int tricks_left) {
    std::vector<std::string> choices{"All"};
    // With 4 tricks left the list is All, 3, 2, 1, None; with 1 left it is only All and None.
    for (int tricks = tricks_left - 1; tricks >= 1; --tricks) {
        choices.push_back(std::to_string(tricks));
    }
    choices.push_back("None");
    return choices;
}

int ReadClaim(const std::string& text, int tricks_left) {
    // Only the first three bytes are compared, so "Allx" also claims every trick left.
    if (text.compare(0, 3, "All") == 0) {
        return tricks_left;
    }
    size_t at = 0;
    while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])) != 0) {
        ++at;
    }
    bool negative = false;
    if (at < text.size() && (text[at] == '-' || text[at] == '+')) {
        negative = text[at] == '-';
        ++at;
    }
    long long value = 0;
    // Reading stops at the first non-digit: "  -3x" gives -3, and "None" gives 0.
    for (; at < text.size() && std::isdigit(static_cast<unsigned char>(text[at])) != 0; ++at) {
        // A longer number is out of every range the table takes; it stops growing here.
        if (value <= INT_MAX) {
            value = value * 10 + (text[at] - '0');
        }
    }
    if (negative) {
        value = -value;
    }
    if (value > INT_MAX) {
        return INT_MAX;
    }
    if (value < INT_MIN) {
        return INT_MIN;
    }
    return static_cast<int>(value);
}

std::string CutExplanation(const std::string& typed) {
    return std::string(bytes::FirstCharacters(typed, kMaxClaimExplanation));
}

std::string ShownExplanation(const std::string& explanation) {
    // At 255 characters or more the explanation is dropped whole, not cut.
    return bytes::CharacterCount(explanation) < 255 ? explanation : "";
}

}  // namespace dialogs
