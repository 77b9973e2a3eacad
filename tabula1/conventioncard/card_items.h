#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/bytes/utf8_text.h"

// The item routines every page of the card text shares: an item is its label, the marker " :<",
// the value and '>', then its separator.
namespace conventioncard {

inline constexpr char kItemMarker[] = " :<";
inline constexpr char kItemEnd = '>';

// Each character of a UTF-8 text is one character of the card file's code page.
using bytes::CharacterCount;
using bytes::FirstCharacters;

// label + " :<" + the first `limit` characters of `value` + ">" + separator.
std::string WriteTextItem(std::string_view label, std::string_view value, size_t limit,
                          std::string_view separator);
// label + " :<Yes>" or " :<No >" + separator.
std::string WriteCheckItem(std::string_view label, bool checked, std::string_view separator);

// The value of the next item at or after `position`, with `position` moved to the '>' that
// closes it; nullopt, with `position` unchanged, when the text holds no further marker or the
// value no closing '>'.
std::optional<std::string_view> ReadTextItem(std::string_view text, size_t& position);
// Like ReadTextItem; the item is checked only when its value is exactly "Yes".
std::optional<bool> ReadCheckItem(std::string_view text, size_t& position);

}  // namespace conventioncard
