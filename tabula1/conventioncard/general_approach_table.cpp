/*
 * Builds the general approach page's table once, in a function-local static, and answers it by
 * reference on every call. Items chain onto one builder in page order, each followed by the
 * separator it names: " " keeps the next item on the line, and eol ends it. Group captions stand
 * before the check items they head. Three sections open with Heading and end with Close. One radio
 * group ties the two 2 Over 1 checks, 550 and 635.
 */
#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

const PageTable& GeneralApproachTable() {
    static const PageTable table = [] {
        const std::string eol = kLineEnd;
        PageTableBuilder page("General Approach");
        page.Heading("General Approach", 16)
            .Text("General Approach - ", 442, eol)
            .Group("2 Over 1 - ")
            .Check("Game Forcing", 550, eol)
            .Check("Game Forcing except when suit rebid", 635, eol)
            .Group("Very Light - ")
            .Check("Openings", 359, eol)
            .Check("3rd Hand", 361, eol)
            .Check("Overcalls", 362, eol)
            .Check("Preempts", 364, eol)
            .Group("Forcing bids - ")
            .Check("1C", 363, eol)
            .Check("2C", 365, eol)
            .Check("Natural 2 bids", 366, eol)
            .Check("Others", 367, eol)
            .Text("", 209, eol)
            .Close(16)
            .Heading("Other Openings", 14);
        // The three weak two-level openings share one layout; their check items are labelled
        // "Natura" in the text.
        const struct {
            // Per opening: the two digit fields of its HCP range, then the two checks of its first
            // line and the two of its second.
            const char* opening;
            int from, to, natural, conventional, forcing, nonforcing;
        } twos[] = {{"2D", 373, 374, 375, 376, 385, 386},
                    {"2H", 377, 378, 379, 380, 387, 388},
                    {"2S", 381, 382, 383, 384, 389, 390}};
        // The 2C opening comes before the loop. It has the same first line as the others but its
        // own checks: Strong/Other, then the 2D response pair.
        page.Digits("2C", 211, " ")
            .Digits("TO", 368, " ")
            .Fixed("HCP" + eol)
            .Check("Strong", 369, " ")
            .Check("Other", 370, eol)
            .Check("2D Resp. Neg.", 371, " ")
            .Check("Waiting", 372, eol);
        // Each entry appends three lines. For {"2H", 377, ...} these are: Digits 2H on 377, TO on
        // 378, then "HCP"; Natura on 379 and Conv. on 380; then 2NT Resp. forcing on 387 and New
        // suit NF on 388.
        for (const auto& two : twos) {
            page.Digits(two.opening, two.from, " ")
                .Digits("TO", two.to, " ")
                .Fixed("HCP" + eol)
                .Check("Natura", two.natural, " ")
                .Check("Conv.", two.conventional, eol)
                .Check("2NT Resp. forcing", two.forcing, " ")
                .Check("New suit NF", two.nonforcing, eol);
        }
        // Closes the Other Openings section that opened before the 2C row.
        page.Close(14)
            .Heading("Other Conventional Calls", 24)
            .Check("New Minor Forcing", 391, eol)
            .Check("2 - Way NMF", 392, eol)
            .Check("Weak Jump Shifts", 393, eol)
            .Check("4th Suit Forcing 1 Round", 394, " ")
            .Check("To Game", 395, eol)
            .Group("Others - ")
            .Text("", 274, eol)
            .Text("", 275, eol)
            .Text("", 440, eol)
            .Text("", 441, eol)
            .Close(24)
            .RadioGroup({550, 635});
        // The table as built; the static above keeps it for later calls.
        return page.Build();
    }();
    return table;
}

}  // namespace conventioncard
