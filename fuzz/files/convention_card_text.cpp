// The convention card's text as the server gives it: any text is read without harm, and the card
// read writes a text that reads as the same card. A readable text gives a card whose text is
// readable too, so the card can be passed on.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "fuzz/support/seeds.h"
#include "tabula1/conventioncard/convention_card.h"
#include "tabula1/conventioncard/tests/card_fixtures.h"

namespace fuzzing {

std::vector<Seed> Seeds() {
    using conventioncard::ConventionCard;
    const std::string blank = ConventionCard().GetCardText();
    ConventionCard filled;
    conventioncard::FillCard(filled);
    filled.page(5).Type(632, "first line\r\nsecond line");
    const std::string text = filled.GetCardText();
    std::string long_value = blank;
    long_value.replace(long_value.find("General Approach -  :<>"), 23,
                       "General Approach -  :<" + std::string(150, 'g') + ">");
    std::string extra_item = blank;
    extra_item.insert(extra_item.find("Special Signals :<No >"), "Extra :<shifted> ");
    std::string unclosed_note = blank;
    unclosed_note.replace(unclosed_note.find("Notes\r\n_____\r\n :<>"), 18,
                          "Notes\r\n_____\r\n :<keep>lost>");
    return {SeedOf(blank),
            SeedOf(text),
            SeedOf(text.substr(0, text.size() / 3)),
            SeedOf(long_value),
            SeedOf(extra_item),
            SeedOf(unclosed_note),
            SeedOf(" :<Yes> :<v> :<")};
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using conventioncard::ConventionCard;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    // Reading a card sets every item, so one pair of cards serves every input.
    static ConventionCard card;
    static ConventionCard again;
    card.ParseCard(text);
    const std::string written = card.GetCardText();
    if (conventioncard::IsReadableCardText(text) && !conventioncard::IsReadableCardText(written)) {
        std::abort();
    }
    again.ParseCard(written);
    if (again.GetCardText() != written) {
        std::abort();
    }
    return 0;
}
