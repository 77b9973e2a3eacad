#include "tabula1/conventioncard/card_page.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace conventioncard {
namespace {

std::vector<int> CheckedOf(const CardPage& page, const std::vector<int>& controls) {
    std::vector<int> checked;
    for (int control : controls) {
        if (page.Checked(control)) {
            checked.push_back(control);
        }
    }
    return checked;
}

TEST(CardPage, RadioGroupsHoldOneChoiceOrNone) {
    CardPage general(GeneralApproachTable());
    general.Click(550);
    general.Click(550);
    EXPECT_EQ(CheckedOf(general, {550, 635}), std::vector<int>{});
    EXPECT_NE(general.GetPageText().find(
                  "Game Forcing :<No >\r\nGame Forcing except when suit rebid :<No >\r\n"),
              std::string::npos);

    CardPage opening(OpeningBidsTable());
    opening.Click(639);
    opening.Click(644);
    opening.Click(641);
    EXPECT_EQ(CheckedOf(opening, {639, 640, 23, 644, 641, 643}), (std::vector<int>{639, 641}));
    opening.Click(639);
    EXPECT_EQ(CheckedOf(opening, {639, 640, 23}), std::vector<int>{});

    // A card may say "Yes" twice in one group; the next click follows the rule.
    CardPage twice(CompetitiveBiddingTable());
    std::string text = twice.GetPageText();
    const std::string line = "Strong :<No > Invitational :<No > Weak :<No >";
    text.replace(text.find(line), line.size(), "Strong :<Yes> Invitational :<No > Weak :<Yes>");
    twice.ParsePage(text);
    EXPECT_EQ(CheckedOf(twice, {640, 23, 644}), (std::vector<int>{640, 644}));
    twice.Click(23);
    EXPECT_EQ(CheckedOf(twice, {640, 23, 644}), std::vector<int>{23});
}

TEST(CardPage, CheckBoxesSwitchAndOtherControlsIgnoreClicks) {
    CardPage signals(SignalsTable());
    signals.Click(368);
    EXPECT_TRUE(signals.Checked(368));
    signals.Click(368);
    EXPECT_FALSE(signals.Checked(368));
    signals.Click(359);
    signals.Click(12345);
    EXPECT_EQ(signals.GetPageText(), CardPage(SignalsTable()).GetPageText());
}

TEST(CardPage, LeadsAreMarkedOnePerHolding) {
    CardPage slam(SlamBiddingTable());
    slam.Click(408);  // T of T 9 x
    slam.Click(405);  // A of A K x
    slam.Click(406);  // K of A K x
    EXPECT_EQ(CheckedOf(slam, {405, 406, 407, 408, 409, 410}), (std::vector<int>{406, 408}));
    EXPECT_NE(slam.GetPageText().find("A :<No >K :<Yes>x :<No >\tT :<Yes>9 :<No >x :<No >\r\n"),
              std::string::npos);
    slam.Click(406);  // the marked card stays marked
    EXPECT_TRUE(slam.Checked(406));
    slam.Click(484);  // the hidden mark of the 9 takes no click
    EXPECT_EQ(CheckedOf(slam, {408, 409, 410}), std::vector<int>{408});
    slam.Click(481);  // the shown mark of the K clears it
    EXPECT_FALSE(slam.Checked(406));
    EXPECT_FALSE(slam.Checked(481));
    EXPECT_TRUE(slam.Checked(483));
}

// An edit keeps of what is typed or pasted the characters its box takes, in order, until the
// box is full, and cuts the rest; an edit that keeps nothing of its text changes nothing.
TEST(CardPage, AnEditKeepsWhatTheBoxTakes) {
    CardPage general(GeneralApproachTable());
    general.LimitField(209, 5);
    CardPage notes(NotesTable());
    notes.LimitField(632, 6);
    const std::optional<std::string> refused;
    const std::string stroke = "\xC5\x81";  // L with stroke
    const std::string euro = "\xE2\x82\xAC";
    const std::string line_separator = "\xE2\x80\xA8";
    const struct {
        CardPage* page;
        int control;
        std::string held;
        size_t from;
        size_t to;
        std::string inserted;
        std::optional<std::string> kept;
        std::string value;
    } cases[] = {
        {&general, 211, "1", 1, 1, "5 HCP", "5", "15"},  // a point count takes digits only
        {&general, 211, "1", 0, 1, "HCP", refused, "1"},
        {&general, 442, "Std", 3, 3, " a>b", " ab", "Std ab"},  // '>' would end the value
        {&general, 209, "abcd", 2, 2, "xyz", "x", "abxcd"},
        {&general, 209, "abcde", 0, 5, "wxyz12", "wxyz1", "wxyz1"},
        {&general, 209, "abcde", 1, 2, "", "", "acde"},
        {&general, 209, "abcde", 5, 5, "f", refused, "abcde"},  // full: a key is refused
        {&general, 550, "", 0, 0, "x", refused, ""},            // a radio button has no text
        {&notes, 632, "abcd", 4, 4, "\r\nx", "\r\n", "abcd\r\n"},
        {&notes, 632, "abcde", 5, 5, "\r\n", refused, "abcde"},  // CR LF goes whole or not
        // Only the note holds line breaks: a one-line box keeps the first line.
        {&general, 442, "Std", 3, 3, " a\r\nb", " a", "Std a"},
        {&general, 442, "Std", 3, 3, "\nb", refused, "Std"},
        {&general, 211, "", 0, 0, "1\r2", "1", "1"},
        {&notes, 632, "", 0, 0, "a\nb", "a\nb", "a\nb"},
        // Characters the card's code page lacks are left out (the euro sign it holds), as is
        // text that is not UTF-8.
        {&general, 442, "x", 1, 1, stroke + euro + "y", euro + "y", "x" + euro + "y"},
        {&general, 442, "x", 1, 1, stroke, refused, "x"},
        {&notes, 632, "", 0, 0, "a" + line_separator + "b\xC3", "ab", "ab"},
    };
    for (const auto& c : cases) {
        c.page->Type(c.control, c.held);
        EXPECT_EQ(c.page->Edit(c.control, c.from, c.to, c.inserted), c.kept) << c.inserted;
        EXPECT_EQ(c.page->Text(c.control), c.value) << c.inserted;
    }
}

TEST(CardPage, ReadingSetsEveryItemByOrderWhateverItsLabel) {
    CardPage page(GeneralApproachTable());
    std::string text = CardPage(GeneralApproachTable()).GetPageText();
    // The three "Natura" items, and a letter in a digits-only box read from a card.
    for (size_t at = text.find("Natura :<No >"); at != std::string::npos;
         at = text.find("Natura :<No >", at)) {
        text.replace(at, 13, "Whatever :<Yes>");
    }
    text.replace(text.find("2C :<>"), 6, "2C :<ab>");
    const std::optional<size_t> end = page.ParsePage(text);
    EXPECT_TRUE(page.Checked(375) && page.Checked(379) && page.Checked(383));
    EXPECT_FALSE(page.Checked(376));
    EXPECT_EQ(page.Text(211), "ab");
    // Such a value may be shortened, never lengthened or changed at the same length.
    EXPECT_FALSE(page.Type(211, "abc"));
    EXPECT_FALSE(page.Type(211, "xy"));
    EXPECT_TRUE(page.Type(211, "a"));
    EXPECT_FALSE(page.Type(211, "b"));
    ASSERT_TRUE(end);
    EXPECT_EQ(text.substr(*end - 3, 4), " :<>");
    EXPECT_EQ(text.substr(*end + 1), "\r\n" + std::string(24, '_') + "\r\n\r\n");
}

TEST(CardPage, ExampleLinesOfTheCompetitivePage) {
    CardPage page(CompetitiveBiddingTable());
    EXPECT_TRUE(page.Type(279, "10"));
    EXPECT_TRUE(page.Type(276, "15"));
    page.Click(643);
    const std::string text = page.GetPageText();
    EXPECT_NE(text.find("\r\n1 Level :<10> TO :<15> HCP (Ussually)\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n3/4 bids :<No >  :<Yes>  :<No >\r\n"), std::string::npos);
    // The position returned is that of the '>' closing the item of box 469.
    const std::optional<size_t> end = CardPage(CompetitiveBiddingTable()).ParsePage(text);
    ASSERT_TRUE(end);
    EXPECT_EQ(text.substr(*end - 8, 9), "Other :<>");
}

// A text that runs out of items leaves the page usable: what was found is read, the rest
// emptied.
TEST(CardPage, TextThatRunsOutEmptiesTheRest) {
    CardPage page(SignalsTable());
    page.Click(371);
    page.Click(387);
    EXPECT_FALSE(page.ParsePage("Attitude :<Yes>\r\nCount :<Yes>\r\nSuit :<Yes"));
    EXPECT_TRUE(page.Checked(368));
    EXPECT_TRUE(page.Checked(369));
    EXPECT_FALSE(page.Checked(370));
    EXPECT_FALSE(page.Checked(371));
    EXPECT_FALSE(page.Checked(387));
    EXPECT_FALSE(page.ParsePage(""));
    EXPECT_FALSE(page.Checked(368));
}

TEST(CardPage, PrintHeadingIsTwoIndentedLines) {
    const std::string indent(34, ' ');
    EXPECT_EQ(CardPage(NotesTable()).GetPrintHeading(), indent + "Notes\r\n" + indent + "-----");
    EXPECT_EQ(CardPage(SlamBiddingTable()).GetPrintHeading(),
              indent + "Slam Bidding and Carding\r\n" + indent + std::string(24, '-'));
}

}  // namespace
}  // namespace conventioncard
