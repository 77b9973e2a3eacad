#pragma once

#include <array>
#include <string>
#include <string_view>

#include "tabula1/conventioncard/card_page.h"

namespace conventioncard {

// Card texts are read only when longer than 5,000 and shorter than 10,000 characters.
inline constexpr size_t kShortestCardText = 5001;
inline constexpr size_t kLongestCardText = 9999;
bool IsReadableCardText(std::string_view card_text);

// The whole card: its six pages in card order, written as one card text and read back.
class ConventionCard {
  public:
    ConventionCard();

    CardPage& page(int index) { return pages_.at(index); }
    const CardPage& page(int index) const { return pages_.at(index); }

    // The six page texts one after the other, each value cut to its item's limit; a card that
    // would then reach 10,000 characters (values read from another player's card may be longer
    // than their boxes) is written with each value cut to what its box takes, so it stays
    // readable.
    std::string GetCardText() const;
    // Reads the six pages from a card text, each page from where the one before it stopped; a
    // text that runs out of items leaves the rest of the card empty.
    void ParseCard(std::string_view card_text);
    void ClearCard();

  private:
    std::string CardText(ValueCut cut) const;

    std::array<CardPage, kPageCount> pages_;
};

}  // namespace conventioncard
