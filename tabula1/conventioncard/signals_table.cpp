/*
 * Builds the signals page's table once, on first call, as four headed sections; each heading's
 * underline count matches its length, for example 17 for "Defensive Carding". The items are check
 * boxes plus one text item, control 359.
 */
#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

const PageTable& SignalsTable() {
    static const PageTable table = [] {
        // Paired boxes share a line: the first item ends in a blank and the unlabelled second ends
        // the line, as with Standard's 372 and 374.
        const std::string eol = kLineEnd;
        // The page shares the slam page's tab and prints under its heading.
        PageTableBuilder page("");
        page.Heading("Primary Signals to partner's lead", 33)
            .Check("Attitude", 368, eol)
            .Check("Count", 369, eol)
            .Check("Suit Preferance", 370, eol)
            .Close(33)
            .Heading("Defensive Carding", 17)
            .Check("Standard", 372, " ")
            .Check("", 374, eol)
            .Check("Except", 373, eol)
            .Group("Upside-Down - ")
            .Check("Count", 375, " ")
            .Check("", 376, eol)
            .Check("Attitude", 377, " ")
            .Check("", 378, eol)
            .Close(17)
            .Heading("First Discard", 13)
            .Check("Lavinthal", 379, " ")
            .Check("", 380, eol)
            .Check("Odd/Even", 381, " ")
            .Check("", 382, eol)
            .Text("", 359, " ")
            .Check("", 383, " ")
            .Check("", 384, eol)
            .Close(13)
            .Heading("Other Carding", 13)
            .Check("Smith Echo", 385, " ")
            .Check("", 386, eol)
            .Check("Trump Suit Pref.", 387, eol)
            .Check("Foster Echo", 389, " ")
            .Check("", 390, eol)
            .Check("Special Signals", 371, eol)
            .Close(13);
        // Build moves the finished table out into the static.
        return page.Build();
    }();
    return table;
}

}  // namespace conventioncard
