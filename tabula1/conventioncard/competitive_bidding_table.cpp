/*
 * Builds the competitive bidding page's table on the first call and answers that same table on
 * every later call. Items are chained onto one builder in page order. Each item's last argument is
 * what follows it in the text: " " keeps the next item on the same line, and eol ends the line.
 * Each Heading opens a section that a Close ends. The RadioGroup calls at the end group check
 * items made above by their control numbers.
 */
#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

const PageTable& CompetitiveBiddingTable() {
    // A function-local static, so the lambda runs once, on first use, and later calls share its
    // result.
    static const PageTable table = [] {
        // A std::string, so the Fixed labels can be joined to it with +.
        const std::string eol = kLineEnd;
        PageTableBuilder page("Competitive Bidding");
        page.Heading("Srecial Doubles", 15)
            .Check("Negative", 358, " ")
            .Text("Thru", 209, eol)
            .Check("Responsive", 359, " ")
            .Text("Thru", 274, eol)
            .Check("Support", 360, " ")
            .Text("Thru", 275, " ")
            .Check("Redbl", 361, eol)
            .Close(15)
            .Heading("Simple Overcall", 15)
            .Digits("1 Level", 279, " ")
            .Digits("TO", 276, " ")
            .Fixed("HCP (Ussually)" + eol)
            .Check("Often 4 cards", 363, " ")
            .Check("Very Light Style", 366, eol)
            .Check("New Suit -  Forcing", 550, " ")
            .Check("NF", 635, eol)
            .Check("Jump Raise -  For.", 636, " ")
            .Check("Weak", 637, " ")
            .Check("NF", 639, eol)
            .Close(15)
            .Heading("Jump Overcall", 13)
            .Check("Strong", 640, " ")
            .Check("Invitational", 23, " ")
            .Check("Weak", 644, eol)
            .Close(13)
            .Heading("Openings Preempts", 13)
            .Check("3/4 bids", 641, " ")
            .Check("", 643, " ")
            .Check("", 645, eol)
            .Text("Conv. / Resp.", 211, eol)
            .Text("", 362, eol)
            .Text("", 376, eol)
            .Close(13)
            .Heading("Direct Cue-Bid", 14)
            .Check("Natural", 380, " ")
            .Check("", 381, " ")
            .Check("", 382, eol)
            .Check("Strong T/O", 383, " ")
            .Check("", 384, " ")
            .Check("", 385, eol)
            .Check("Michaels", 386, " ")
            .Check("", 387, " ")
            .Check("", 388, eol)
            .Close(14)
            .Heading("Notrump Overcalls", 17)
            .Digits("Direct", 280, " ")
            .Digits("TO", 277, " ")
            .Check("System On", 424, eol)
            .Text("Conv.", 377, eol)
            .Digits("Balancing", 281, " ")
            .Digits("TO", 278, eol)
            .Check("Jump to 2NT  Minors", 378, " ")
            .Check("2 lowest", 379, eol)
            .Text("Conv.", 389, eol)
            .Close(17)
            .Heading("Defense VS Notrump", 18);
        // The six defence rows share one shape: a labelled text item, a space, then an unlabelled
        // text item ending the line. For example, {"2C", 442, 443} gives Text "2C" on 442, then
        // Text "" on 443, then eol.
        const struct {
            const char* label;
            int first, second;
        } defences[] = {{"VS", 440, 441}, {"2C", 442, 443}, {"2D", 444, 445},
                        {"2H", 446, 447}, {"2S", 448, 449}, {"dbl.", 450, 451}};
        // Rows are appended in array order, so VS comes first and dbl. comes last.
        for (const auto& defence : defences) {
            page.Text(defence.label, defence.first, " ").Text("", defence.second, eol);
        }
        // The chain picks up again on the same builder after the loop, starting with the Close
        // that ends the defence section.
        page.Close(19)
            .Heading("Over Opp's TakeOut Double", 25)
            .Check("New suit Forcing -  1 Level", 425, " ")
            .Check("2 Level", 426, eol)
            .Check("Jump Shift -  Forcing", 646, " ")
            .Check("Inv.", 647, " ")
            .Check("Weak", 648, eol)
            .Check("Redouble implies no fit", 430, eol)
            .Check("Majors", 649, " ")
            .Check("Inv.", 650, " ")
            .Check("Weak", 651, eol)
            .Check("Minors", 652, " ")
            .Check("Inv.", 653, " ")
            .Check("Weak", 654, eol)
            .Text("Other", 466, eol)
            .Close(25)
            .Heading("VS Opening Preempts Double IS", 29)
            .Check("Takeout", 437, " ")
            .Text("Thru", 467, " ")
            .Check("Penalty", 438, eol)
            .Text("Conv. Takeout", 468, eol)
            .Check("Lebensohl 2NT response", 439, eol)
            .Text("Other", 469, eol)
            .Close(29)
            .RadioGroup({550, 635})
            .RadioGroup({636, 637, 639})
            .RadioGroup({640, 23, 644})
            .RadioGroup({641, 643, 645})
            .RadioGroup({646, 647, 648})
            .RadioGroup({649, 650, 651})
            .RadioGroup({652, 653, 654});
        // Build gives the finished table; the builder itself is discarded when the lambda returns.
        return page.Build();
    }();
    return table;
}

}  // namespace conventioncard
