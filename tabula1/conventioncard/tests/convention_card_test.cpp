#include "tabula1/conventioncard/convention_card.h"

#include <gtest/gtest.h>

#include <functional>

#include "tabula1/conventioncard/tests/card_fixtures.h"

namespace conventioncard {
namespace {

TEST(ConventionCard, FilledCardSurvivesItsText) {
    ConventionCard card;
    FillCard(card);
    card.page(5).Type(632, "first line\r\nsecond line");
    const std::string text = card.GetCardText();
    ASSERT_TRUE(IsReadableCardText(text));
    ConventionCard read;
    read.ParseCard(text);
    EXPECT_EQ(read.GetCardText(), text);
    EXPECT_EQ(read.page(5).Text(632), "first line\r\nsecond line");
    EXPECT_EQ(read.page(0).Text(442), card.page(0).Text(442));
    EXPECT_EQ(read.page(3).Checked(406), card.page(3).Checked(406));
    read.ClearCard();
    EXPECT_EQ(read.GetCardText(), ConventionCard().GetCardText());
}

TEST(ConventionCard, LongValuesAreCutWhenWrittenAndNotesKeep2000) {
    ConventionCard card;
    CardPage& general = card.page(0);
    ConventionCard read;
    // A value read from a card may be longer than its box takes; it is cut when written.
    std::string text = card.GetCardText();
    text.replace(text.find("General Approach -  :<>"), 23,
                 "General Approach -  :<" + std::string(150, 'g') + ">");
    read.ParseCard(text);
    EXPECT_EQ(read.page(0).Text(442), std::string(150, 'g'));
    ConventionCard again;
    again.ParseCard(read.GetCardText());
    EXPECT_EQ(again.page(0).Text(442), std::string(99, 'g'));
    EXPECT_EQ(general.Text(442), "");

    ASSERT_TRUE(card.page(5).Type(632, std::string(2000, 'n')));
    read.ParseCard(card.GetCardText());
    EXPECT_EQ(read.page(5).Text(632), std::string(2000, 'n'));
}

// A card text that holds only the items, in card order: each text item with the value `value`
// gives it, every other item unchecked.
std::string ItemsOnly(const std::function<std::string(int page, int control)>& value) {
    std::string text;
    for (int index = 0; index < kPageCount; ++index) {
        for (const PageEntry& entry : ConventionCard().page(index).table().entries) {
            if (entry.kind == EntryKind::Text) {
                text += " :<" + value(index, entry.control) + ">";
            } else if (entry.kind != EntryKind::Fixed) {
                text += " :<>";
            }
        }
    }
    return text;
}

// Another player's card may hold values longer than the boxes here take: written again, each
// stays whole up to 99 characters while the card stays readable.
TEST(ConventionCard, AnotherPlayersLongValuesSurviveARoundTrip) {
    const std::string stayman = "Minor-suit Stayman";  // the box of 359 takes 12 characters
    const std::string long_value(60, 'w');             // the box of 274 takes 35
    ConventionCard card;
    card.ParseCard(ItemsOnly([&](int page, int control) {
        return page == 4 && control == 359   ? stayman
               : page == 0 && control == 274 ? long_value
                                             : std::string();
    }));
    const std::string written = card.GetCardText();
    ASSERT_TRUE(IsReadableCardText(written)) << written.size();
    ConventionCard read;
    read.ParseCard(written);
    EXPECT_EQ(read.page(4).Text(359), stayman);
    EXPECT_EQ(read.page(0).Text(274), long_value);
    EXPECT_EQ(read.GetCardText(), written);
}

// A read card whose values would make it reach 10,000 characters is written with each value no
// longer than its box takes, so it is readable again.
TEST(ConventionCard, ACardTooLongWithItsValuesIsWrittenAsLongAsTheBoxesTake) {
    const std::string text = ItemsOnly([](int, int) { return std::string(80, 'w'); });
    ASSERT_TRUE(IsReadableCardText(text)) << text.size();
    ConventionCard card;
    card.ParseCard(text);
    EXPECT_EQ(card.page(0).Text(274), std::string(80, 'w'));
    const std::string written = card.GetCardText();
    EXPECT_TRUE(IsReadableCardText(written)) << written.size();
    ConventionCard read;
    read.ParseCard(written);
    EXPECT_EQ(read.page(0).Text(274), std::string(34, 'w'));  // 140 units
    EXPECT_EQ(read.page(0).Text(442), std::string(80, 'w'));  // scrolls
    EXPECT_EQ(read.GetCardText(), written);
}

// An edit box that does not scroll takes a character for every 4 dialog units of its width less
// its edges and cuts the rest of what is typed; the note takes 2,000 characters, a line break
// two. The box that scrolls has no limit of its own: only its written item is cut, to 99.
TEST(ConventionCard, EditBoxesTakeWhatTheirFieldShows) {
    const struct {
        int page;
        int control;
        size_t takes;
        char letter;
    } cases[] = {
        {0, 274, 34, 'w'},    // 140 units
        {4, 359, 11, 'w'},    // 49 units
        {0, 211, 3, '7'},     // a point count, 18 units
        {5, 632, 2000, 'n'},  // the note
    };
    for (const auto& c : cases) {
        ConventionCard card;
        CardPage& page = card.page(c.page);
        EXPECT_TRUE(page.Type(c.control, std::string(c.takes, c.letter))) << c.control;
        EXPECT_FALSE(page.Type(c.control, std::string(c.takes + 1, c.letter))) << c.control;
        EXPECT_EQ(page.Text(c.control).size(), c.takes) << c.control;
    }
    ConventionCard card;
    CardPage& notes = card.page(5);
    EXPECT_FALSE(notes.Type(632, std::string(1999, 'n') + "\r\nn"));
    EXPECT_EQ(notes.Text(632), std::string(1999, 'n'));
    CardPage& general = card.page(0);
    ASSERT_TRUE(general.Type(442, std::string(120, 'w')));
    EXPECT_NE(general.GetPageText().find(" :<" + std::string(99, 'w') + ">"), std::string::npos);
}

// With every edit box as full as it takes and the note at 2,000 characters the card text is
// still shorter than 10,000 characters, so it is read back whole.
TEST(ConventionCard, TheFullestCardIsReadBack) {
    ConventionCard card;
    for (int index = 0; index < kPageCount; ++index) {
        CardPage& page = card.page(index);
        for (const PageEntry& entry : page.table().entries) {
            if (entry.kind == EntryKind::Text) {
                const char letter = entry.digits_only ? '9' : 'W';
                page.Type(entry.control, std::string(3000, letter));
            } else if (entry.kind != EntryKind::Fixed) {
                page.Click(entry.control);
            }
        }
    }
    ASSERT_EQ(card.page(5).Text(632).size(), 2000u);
    const std::string text = card.GetCardText();
    EXPECT_TRUE(IsReadableCardText(text)) << text.size();
    ConventionCard read;
    read.ParseCard(text);
    EXPECT_EQ(read.GetCardText(), text);
}

TEST(ConventionCard, GreaterThanInANoteEndsIt) {
    ConventionCard card;
    std::string text = card.GetCardText();
    text.replace(text.find("Notes\r\n_____\r\n :<>"), 18, "Notes\r\n_____\r\n :<keep>lost>");
    card.ParseCard(text);
    EXPECT_EQ(card.page(5).Text(632), "keep");
}

// Items are matched by order: an extra item on an earlier page shifts values into later
// controls, down to the note.
TEST(ConventionCard, AnExtraItemShiftsItsValueOnward) {
    ConventionCard card;
    std::string text = card.GetCardText();
    text.insert(text.find("Special Signals :<No >"), "Extra :<shifted> ");
    card.ParseCard(text);
    EXPECT_FALSE(card.page(4).Checked(371));
    EXPECT_EQ(card.page(5).Text(632), "No ");
}

TEST(ConventionCard, TruncatedTextLeavesTheRestEmpty) {
    ConventionCard filled;
    FillCard(filled);
    const std::string text = filled.GetCardText();
    for (size_t cut : {size_t{0}, size_t{10}, text.size() / 3, text.size() - 20}) {
        ConventionCard card;
        FillCard(card);
        card.ParseCard(text.substr(0, cut));
        EXPECT_EQ(card.page(5).Text(632), "") << cut;
    }
}

TEST(ConventionCard, ReadableLengthsAreMoreThan5000AndFewerThan10000Characters) {
    const struct {
        std::string text;
        bool readable;
    } cases[] = {{std::string(5000, 'a'), false},
                 {std::string(5001, 'a'), true},
                 {std::string(9999, 'a'), true},
                 {std::string(10000, 'a'), false},
                 {"sayc", false},
                 {"", false},
                 // Characters, not bytes: 5,001 two-byte characters.
                 {[] {
                      std::string text;
                      for (int i = 0; i < 5001; ++i) {
                          text += "\xC3\xA9";
                      }
                      return text;
                  }(),
                  true}};
    for (const auto& c : cases) {
        EXPECT_EQ(IsReadableCardText(c.text), c.readable) << c.text.size();
    }
}

}  // namespace
}  // namespace conventioncard
