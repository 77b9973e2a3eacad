#include "tabula1/conventioncard/convention_card.h"

#include "tabula1/conventioncard/card_items.h"
#include "tabula1/conventioncard/page_screen.h"

namespace conventioncard {

bool IsReadableCardText(std::string_view card_text) {
    const size_t length = CharacterCount(card_text);
    return length >= kShortestCardText && length <= kLongestCardText;
}

ConventionCard::ConventionCard()
    : pages_{CardPage(PageTableAt(0)), CardPage(PageTableAt(1)), CardPage(PageTableAt(2)),
             CardPage(PageTableAt(3)), CardPage(PageTableAt(4)), CardPage(PageTableAt(5))} {
    // An edit box that does not scroll takes no more than its field shows, and the note its
    // item's 2,000 characters, so a full typed card stays readable.
    for (int index = 0; index < kPageCount; ++index) {
        ForEachCell(PageScreenAt(index), [this, index](const ScreenCell& cell) {
            if (cell.kind == CellKind::Edit) {
                pages_[index].LimitField(cell.control, FieldCharacters(cell));
            } else if (cell.kind == CellKind::Note) {
                pages_[index].LimitField(cell.control, PageTableAt(index).text_limit);
            }
        });
    }
}

std::string ConventionCard::GetCardText() const {
    std::string text = CardText(ValueCut::kItemLimit);
    if (CharacterCount(text) > kLongestCardText) {
        text = CardText(ValueCut::kField);
    }
    return text;
}

std::string ConventionCard::CardText(ValueCut cut) const {
    std::string text;
    for (const CardPage& page : pages_) {
        text += page.GetPageText(cut);
    }
    return text;
}

void ConventionCard::ParseCard(std::string_view card_text) {
    std::string_view rest = card_text;
    for (CardPage& page : pages_) {
        const std::optional<size_t> closed = page.ParsePage(rest);
        // The next page starts at the character before the '>' that closed this page's last
        // item, so its first search begins past that item.
        rest = closed ? rest.substr(*closed - 1) : std::string_view();
    }
}

void ConventionCard::ClearCard() {
    for (CardPage& page : pages_) {
        page.ClearPage();
    }
}

}  // namespace conventioncard
