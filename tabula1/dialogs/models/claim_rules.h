#pragma once

#include <cstddef>
#include <string>
#include <vector>

// The rules of the claim dialogs without their windows.
namespace dialogs {

// The explanation a claim carries, in characters.
inline constexpr size_t kMaxClaimExplanation = 254;

// The choices of the claim dialog's list: "All", the numbers from `tricks_left` - 1 down to 1,
// "None".
std::vector<std::string> ClaimChoices(int tricks_left);

// The tricks a choice or a typed text claims: "All..." the tricks left, otherwise the text read
// as a signed number; a text that is no number ("None" too) claims 0.
int ReadClaim(const std::string& text, int tricks_left);

// The explanation typed, cut to kMaxClaimExplanation characters.
std::string CutExplanation(const std::string& typed);

// The explanation the claim question shows: none when it is 255 characters or more.
std::string ShownExplanation(const std::string& explanation);

}  // namespace dialogs
