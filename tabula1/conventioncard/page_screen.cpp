/*
 * Describes the six card pages' screens as data, and parses the compact row text they are written
 * in. Each private screen function lists its frames and passes its row strings to R, which parses
 * them with ParseScreenRow. Card cells take their letter from the slam page's table through
 * LetterOf. PageScreenAt builds all six screens into a static array on first use, setting each
 * page's size, and returns one by index. ForEachCell walks a screen's cells, and FieldCharacters
 * turns an edit cell's width into a character count.
 */
#include "tabula1/conventioncard/page_screen.h"

#include <algorithm>
#include <array>
#include <stdexcept>

#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

namespace {

// Scans the slam page's entries for the Mark entry whose control is this card static.
// PageTableBuilder::Holding names each mark by one letter, so the first character is that letter.
// Throws when no mark has the control, so every k token in a row must name a card of the slam
// table.
char LetterOf(int card) {
    for (const PageEntry& entry : SlamBiddingTable().entries) {
        if (entry.kind == EntryKind::Mark && entry.control == card) {
            return entry.text.front();
        }
    }
    throw std::invalid_argument("no lead card " + std::to_string(card));
}

using Rows = std::vector<std::vector<ScreenCell>>;

// Rows are parsed in order. A malformed row throws out of ParseScreenRow, and the screen holding
// it is never built.
Rows R(std::initializer_list<const char*> rows) {
    Rows parsed;
    for (const char* row : rows) {
        parsed.push_back(ParseScreenRow(row));
    }
    return parsed;
}

// Every frame here keeps boxed at its default of true, so each is a group box with its rows inside
// it. The frames with an empty caption are boxes without a title.
PageScreen GeneralApproachScreen() {
    return {{
        {"",
         {1, 2, 317, 61},
         R({"\"General Approach : \" e442/220s",
            "\"2 Over 1:\" \"Game Forcing\" r550 \"Game Forcing except when suit rebid\" r635 |",
            "\"Very Light:\" \"Openings\" c359 \"3rd Hand\" c361 \"Overcalls\" c362 "
            "\"Preempts\" c364 |",
            "\"Forcing bids:\" \"1C\" c363 \"2C\" c365 \"Natural 2 bids\" c366 \"Others\" c367 "
            "e209/90"})},
        {"Other Openings",
         {1, 67, 144, 49},
         R({"\"2C\" e211/18 \"TO\" e368/18 \"HCP\" |", "\"Strong\" c369 \"Other\" c370 |",
            "\"2D Resp.\" \"Neg.\" c371 \"Waiting\" c372 |"})},
        {"",
         {1, 112, 144, 49},
         R({"\"2D\" e373/18 \"TO\" e374/18 \"HCP\" |", "\"Natural\" c375 \"Conv.\" c376 |",
            "\"2NT Resp. forcing\" c385 \"New suit NF\" c386 |"})},
        {"",
         {144, 67, 173, 49},
         R({"\"2H\" e377/18 \"TO\" e378/18 \"HCP\" |", "\"Natural\" c379 \"Conv.\" c380 |",
            "\"2NT Resp. forcing\" c387 \"New suit NF\" c388 |"})},
        {"",
         {144, 112, 173, 49},
         R({"\"2S\" e381/18 \"TO\" e382/18 \"HCP\" |", "\"Natural\" c383 \"Conv.\" c384 |",
            "\"2NT Resp. forcing\" c389 \"New suit NF\" c390 |"})},
        {"Other Conventional calls",
         {326, 2, 160, 160},
         R({"\"New Minor Forcing\" | c391", "\"2 - Way NMF\" | c392", "\"Weak Jump Shifts\" | c393",
            "\"4th Suit Forcing 1 Round\" | c394", "\"To Game\" | c395", "\"Others\" |", "e274/140",
            "e275/140", "e440/140", "e441/140"})},
    }};
}

// The no-trump frame holds two frames at its foot, below its own rows.
PageScreen OpeningBidsScreen() {
    // The first frame has no rows and stands as the outer box. The unboxed second frame lays the
    // no-trump rows over it, down to top 124 (8 + 116). The 2NT and 3NT boxes start at 124 and end
    // at 180, the outer box's foot.
    return {{
        {"NoTrump Opening Bids", {2, 0, 213, 180}},
        {"",
         {4, 8, 209, 116},
         R({"\"1NT\" e209/18 \"TO\" e211/18 |", "\"3C\" e376/80 \"3D\" e377/80",
            "\"3H\" e378/80 \"3S\" e379/80", "\"5 Card Major Common\" c358 |",
            "\"System on Over\" e359/120", "\"2CL stayman\" c360 \"Puppet\" c361 e362/80",
            "\"2D Transfer to H\" c363 \"4D, 4H transfers\" c364 |",
            "\"Forcing Stayman\" c365 \"Smolen\" c366 |",
            "\"2H Transfer to S\" c367 \"Lebenshol\" c368 \"(\" e369/40 \"Denies)\" |",
            "\"2S\" e370/50 \"Negative Double\" c371 e372/50",
            "\"2NT\" e373/60 \"Other\" e374/90"}),
         false},
        {"",
         {2, 124, 103, 56},
         R({"\"2NT\" e274/18 \"TO\" e375/18 |", "\"Puppet Stayman\" c380 |",
            "\"Jacoby\" c381 \"Texas\" c382 |", "\"3S\" e383/70"})},
        {"", {104, 124, 111, 56}, R({"\"3NT\" e275/18 \"TO\" e384/18 |", "e385/90"})},
        {"Major Openings",
         {219, 0, 153, 180},
         R({"\"Expected Min. Length\" | \"4\" \"5\"", "\"1st/2nd\" | r550 r635",
            "\"3rd/4th\" | r636 r637", "| f\"Responses\" |", "| \"Force\" \"Inv\" \"Weak\"",
            "\"Double Raise\" | r639 r640 r23", "\"After Overcall\" | r644 r641 r643",
            "\"Conv. Raises\" \"2NT\" c434 \"3NT\" c435 \"Splinter\" c436 |", "\"Other:\" e386/110",
            "\"1NT: Forcing\" c437 \"Semiforcing\" c439 |",
            "\"2NT: Forcing\" c438 \"Inv\" c441 e440/18 \"To\" e442/18 |",
            "\"3NT:\" e443/18 \"To\" e444/18 |",
            "\"Drury\" c445 \"Reverse\" c446 \"2-way\" c447 \"Fit\" c448 |",
            "\"Other\" e387/110"})},
        {"Minor Openings",
         {371, 0, 143, 180},
         R({"\"Expected Min. Length\" | \"4\" \"3\" \"2\" \"Other\"",
            "\"1st/2nd\" | r645 r646 r647 r648", "\"3rd/4th\" | r649 r650 r651 r652",
            "\"Responses\" | \"Force\" \"Inv\" \"Weak\"", "\"Double Raise\" | r653 r654 r655",
            "\"After Overcall\" | r656 r657 r658",
            "\"Forcing Raise:         J/S in other minor\" c461 |",
            "\"Single raise\" c481 \"Other:\" e388/50", "\"Frequently bypass 4 + D\" c480 |",
            "\"1C-1NT\" e478/30 \"To\" e479/30 |",
            "\"2NT: Forcing\" c463 \"Inv\" c465 e466/18 \"To\" e467/18 |",
            "\"3NT:\" e468/18 \"To\" e469/18 |", "\"Other\" e389/100"})},
    }};
}

// Nine group boxes in four columns, at lefts 3, 130, 256 and 379, with two or three stacked in
// each column; each box holds its own rows.
PageScreen CompetitiveBiddingScreen() {
    return {{
        {"Special Doubles",
         {3, 4, 124, 53},
         R({"\"Negative\" c358 \"Thru\" e209/40 |", "\"Responsive\" c359 \"Thru\" e274/40 |",
            "\"Support\" c360 \"Thru\" e275/30 \"Redbl\" c361 |"})},
        {"Simple Overcall",
         {3, 59, 124, 76},
         R({"\"1 Level\" e279/17 \"To\" e276/17 \"HCP (Usually)\" |",
            "\"Often 4 cards\" c363 \"Very Light Style\" c366 |", "| f\"Responses\" |",
            "\"New Suit:     Forcing\" r550 \"NF\" r635 |",
            "\"Jump Raise: For.\" r636 \"Weak\" r637 \"NF\" r639 |"})},
        {"Jump Overcall",
         {3, 136, 124, 26},
         R({"\"Strong\" r640 \"Invitational\" r23 \"Weak\" r644 |"})},
        {"Opening Preempts",
         {130, 4, 124, 74},
         R({"| \"Sound\" \"Light\" \"Very Light\"", "\"3/4 bids\" | r641 r643 r645",
            "\"Conv. / Resp.\" e211/60", "e362/110", "e376/110"})},
        {"Direct Cue-Bid",
         {130, 80, 124, 82},
         R({"\"OVER:\" | \"Minor\" \"Major\" \"Artif. Bids\"", "\"Natural\" | c380 c381 c382",
            "\"Strong T/O\" | c383 c384 c385", "\"Michaels\" | c386 c387 c388"})},
        {"Notrump Overcalls",
         {256, 4, 121, 72},
         R({"\"Direct\" e280/17 \"To\" e277/17 \"Systems On\" c424 |", "\"Conv.\" e377/90",
            "\"Balancing\" e281/17 \"To\" e278/17 |",
            "\"Jump to 2NT  Minors\" c378 \"2 lowest\" c379 |", "\"Conv.\" e389/90"})},
        {"Defense VS Notrump",
         {256, 77, 121, 85},
         R({"\"VS:\" e440/40 e441/50", "\"2C:\" e442/40 e443/50", "\"2D:\" e444/40 e445/50",
            "\"2H:\" e446/40 e447/50", "\"2S:\" e448/40 e449/50", "\"dbl.\" e450/40 e451/50"})},
        {"Over Opp's TakeOut Double",
         {379, 4, 140, 93},
         R({"\"New suit Forcing:   1 Level\" c425 \"2 Level\" c426 |",
            "\"Jump Shift    Forcing:\" r646 \"Inv.\" r647 \"Weak\" r648 |",
            "\"Redouble implies no fit\" c430 |", "\"2NT Over\" | \"Limit+\" \"Limit\" \"Weak\"",
            "\"Majors\" | r649 r650 r651", "\"Minors\" | r652 r653 r654", "\"Other:\" e466/100"})},
        {"VS Opening Preempts Double IS",
         {379, 99, 140, 62},
         R({"\"Takeout\" c437 \"Thru\" e467/30 \"Penalty\" c438 |", "\"Conv. Takeout\" e468/60",
            "\"Lebensohl 2NT response\" c439 |", "\"Other\" e469/100"})},
    }};
}

// The leads frame holds three columns parted by two narrow frames: the holdings against suits
// and against no trump, each a row of cards at its place, and the length leads.
PageScreen SlamBiddingScreen() {
    // The fixed frames come first: the slam box, a rowless leads box, the 2-unit-wide dividers at
    // lefts 87 and 183, three unboxed framed captions and the length-leads rows. The card frames
    // are pushed after these, so they are drawn over the leads box.
    PageScreen screen{{
        {"Slam Bidding",
         {4, 0, 290, 76},
         R({"\"Slam Conventions       Gerber\" c360 \"4NT: blackwood\" c361 \"RCK\" c363 \"1430\" "
            "c364 |",
            "e209/280", "e274/280",
            "\"VS interference:\" \"DOPI\" c365 \"DEPO\" c366 \"Level:\" e211/40 \"ROPI\" c367 "
            "|"})},
        {"Leads    (click on card lead, if not in bold)", {5, 78, 289, 128}},
        {"", {87, 90, 2, 112}},
        {"", {183, 90, 2, 112}},
        {"", {18, 92, 56, 11}, R({"f\"Versus Suits\""}), false},
        {"", {105, 92, 60, 11}, R({"f\"Versus NoTrump\""}), false},
        {"", {206, 92, 65, 11}, R({"f\"Length Leads\""}), false},
        {"",
         {186, 106, 105, 60},
         R({"| \"vs SUITS\" \"vs NT\"", "\"4th Best\" | c358 c362", "\"3rd/5th Best\" | c359 c368",
            "\"Attitude VS NT\" | c369"}),
         false},
    }};
    // A column's lines stand at its tops, each with two holdings at its two lefts (the last line
    // of the suits' column one).
    const struct {
        // Index in the slam table's holdings where this column's holdings begin.
        size_t first_holding;
        // The first column takes holdings 0 to 12 and the second 13 to 26, so the table must hold
        // at least 27; holdings.at throws otherwise.
        size_t holdings;
        // Holding i takes left lefts[i % 2] and top tops[i / 2]. For example, holding 5 of the
        // first column gets left 47 and top 135, and 14 holdings fill the seven tops exactly.
        std::array<int, 2> lefts;
        std::array<int, 7> tops;
    } columns[] = {{0, 13, {10, 47}, {108, 121, 135, 150, 163, 178, 192}},
                   {13, 14, {99, 140}, {107, 121, 134, 149, 162, 177, 192}}};
    // The holdings in the order PageTableBuilder::Holding recorded them, each a list of card
    // statics.
    const std::vector<std::vector<int>>& holdings = SlamBiddingTable().holdings;
    for (const auto& column : columns) {
        for (size_t i = 0; i < column.holdings; ++i) {
            const std::vector<int>& cards = holdings.at(column.first_holding + i);
            // Builds a row of k tokens, one per card static, each with a leading blank that
            // ParseScreenRow skips; each token becomes a Card cell lettered by LetterOf.
            std::string row;
            for (int card : cards) {
                row += " k" + std::to_string(card);
            }
            // Each card takes kCardSize units, so a three-card holding is 24 units wide. The
            // height adds kMarkDrop to make room for the marks below the cards: 13 units.
            const int width = kCardSize * static_cast<int>(cards.size());
            // Each holding becomes an unboxed frame of one row, so its cards are laid side by side
            // from the frame's left.
            screen.frames.push_back(
                {"",
                 {column.lefts.at(i % 2), column.tops.at(i / 2), width, kMarkDrop + kCardSize},
                 {ParseScreenRow(row)},
                 false});
        }
    }
    return screen;
}

// An outer frame, a frame over its top part and one below it for the special signals; framed
// captions head the sections.
PageScreen SignalsScreen() {
    // The first two rowless frames are the outer box and the box over its top part. The four
    // unboxed frames lay their sections over them, each headed by a framed caption. The "_" in the
    // Trump Suit Pref. row holds the second check column's place where that row has no second box.
    return {{
        {"", {1, 0, 141, 192}},
        {"", {1, 0, 141, 84}},
        {"", {1, 187, 141, 19}, R({"\"Special Signals\" c371 \"Please Ask\" |"})},
        {"",
         {6, 8, 119, 39},
         R({"f\"Primary Signals to partner's lead\"", "\"Attitude\" | c368", "\"Count\" | c369",
            "\"Suit Preferance\" | c370"}),
         false},
        {"",
         {6, 47, 119, 65},
         R({"f\"Defensive Carding\"", "| \"vs SUITS         vs NT\"", "\"Standard:\" | c372 c374",
            "\"Except\" | c373", "\"Upside-Down:\" |", "\"Count\" | c375 c376",
            "\"Attitude\" | c377 c378"}),
         false},
        {"",
         {6, 112, 119, 42},
         R({"f\"First Discard\"", "\"Lavinthal\" | c379 c380", "\"Odd/Even\" | c381 c382",
            "e359/49 | c383 c384"}),
         false},
        {"",
         {6, 154, 119, 36},
         R({"f\"Other Carding\"", "\"Smith Echo\" | c385 c386", "\"Trump Suit Pref.\" | c387 _",
            "\"Foster Echo\" | c389 c390"}),
         false},
    }};
}

// A boxed "Notes" frame, with one unboxed row laid over it that holds the note cell for control
// 632, the several-line item NotesTable writes.
PageScreen NotesScreen() {
    return {{{"Notes", {7, 7, 483, 181}}, {"", {16, 22, 466, 160}, R({"n632"}), false}}};
}

}  // namespace

// Scans the row left to right, skipping blanks between tokens. A token opening with a quote or f"
// runs to the next quote, so a caption may hold blanks but never a quote. Other tokens run to the
// next blank: "|" and "_" stand alone, and the rest are a kind letter, a control number and, for
// edits, "/width" with an optional trailing s. For example, "e442/220s" gives an Edit for control
// 442, 220 units wide, that scrolls.
std::vector<ScreenCell> ParseScreenRow(const std::string& row) {
    std::vector<ScreenCell> cells;
    size_t at = 0;
    while (at < row.size()) {
        if (row[at] == ' ') {
            ++at;
            continue;
        }
        // Compares at most two characters, so a lone f at the row's end does not count as a framed
        // caption.
        const bool framed = row.compare(at, 2, "f\"") == 0;
        if (row[at] == '"' || framed) {
            const size_t start = at + (framed ? 2 : 1);
            const size_t end = row.find('"', start);
            if (end == std::string::npos) {
                throw std::invalid_argument("unclosed caption in " + row);
            }
            // Control and width stay 0 for captions. framed is set afterwards, and scrolls keeps
            // its default.
            ScreenCell caption{CellKind::Caption, 0, row.substr(start, end - start), 0};
            caption.framed = framed;
            cells.push_back(caption);
            at = end + 1;
            continue;
        }
        // When no blank follows, find returns npos and min turns it into the row's end.
        const size_t end = std::min(row.find(' ', at), row.size());
        const std::string token = row.substr(at, end - at);
        at = end;
        if (token == "|" || token == "_") {
            cells.push_back({token == "|" ? CellKind::Stretch : CellKind::Gap, 0, "", 0});
            continue;
        }
        const size_t slash = token.find('/');
        // With no slash, slash - 1 wraps to a huge count and substr takes the rest of the token.
        // stoi stops at the first non-digit and throws std::invalid_argument when no digits follow
        // the letter. Because this happens before the switch, a token such as "x" with no digits
        // throws here rather than as an unknown cell.
        const int control = std::stoi(token.substr(1, slash - 1));
        const int width = slash == std::string::npos ? 0 : std::stoi(token.substr(slash + 1));
        switch (token[0]) {
            case 'c':
                cells.push_back({CellKind::Check, control, "", 0});
                break;
            case 'r':
                cells.push_back({CellKind::Radio, control, "", 0});
                break;
            case 'e':
                // The scroll flag comes from a trailing s. An edit token without a slash gets
                // width 0.
                cells.push_back({CellKind::Edit, control, "", width, token.back() == 's'});
                break;
            case 'n':
                cells.push_back({CellKind::Note, control, "", 0});
                break;
            case 'k':
                cells.push_back({CellKind::Card, control, std::string(1, LetterOf(control)), 0});
                break;
            default:
                throw std::invalid_argument("unknown cell " + token);
        }
    }
    return cells;
}

// Example: "e209/90" takes (90 - 4) / 4 = 21 characters, and "e211/18" takes (18 - 4) / 4 = 3. Any
// edit 8 units wide or narrower still gets 1. Scrolling edits and cells of other kinds give 0.
size_t FieldCharacters(const ScreenCell& cell) {
    constexpr int kAverageCharacterWidth = 4;
    // The box's border and the margin inside it, on both sides.
    constexpr int kEdges = 4;
    if (cell.kind != CellKind::Edit || cell.scrolls) {
        return 0;
    }
    return static_cast<size_t>(std::max((cell.width - kEdges) / kAverageCharacterWidth, 1));
}

// Visits frames in drawing order, then rows top to bottom and cells left to right; rowless frames
// give no calls.
void ForEachCell(const PageScreen& screen, const std::function<void(const ScreenCell&)>& visit) {
    for (const ScreenFrame& frame : screen.frames) {
        for (const std::vector<ScreenCell>& row : frame.rows) {
            for (const ScreenCell& cell : row) {
                visit(cell);
            }
        }
    }
}

// sized works on its own copy and returns it with the page's size set. All six screens are built
// on the first call, so a bad row on any page throws then. Later calls return references into the
// same static array. at throws std::out_of_range for a page outside 0 to 5.
const PageScreen& PageScreenAt(int page) {
    const auto sized = [](PageScreen screen, int width, int height) {
        screen.width = width;
        screen.height = height;
        return screen;
    };
    static const std::array<PageScreen, kPageCount> screens = {
        sized(GeneralApproachScreen(), 509, 172),
        sized(OpeningBidsScreen(), 521, 182),
        sized(CompetitiveBiddingScreen(), 524, 175),
        sized(SlamBiddingScreen(), 296, 208),
        sized(SignalsScreen(), 144, 207),
        sized(NotesScreen(), 497, 195)};
    return screens.at(page);
}

}  // namespace conventioncard
