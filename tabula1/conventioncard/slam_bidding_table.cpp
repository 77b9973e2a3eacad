/*
 * Builds, on first use, the layout table of the "Slam Bidding and Carding" page. It starts with a
 * framed block of slam-convention and interference check boxes and text fields. Then comes a
 * framed leads grid, with rows of card holdings versus suits and versus notrump, and the
 * length-lead checks. Every piece goes through one chained PageTableBuilder. The number given to
 * each Heading is repeated by the Close that ends it, so frames 12 and 42 must stay properly
 * nested and closed before Build.
 */
#include "tabula1/conventioncard/page_table.h"

namespace conventioncard {

namespace {

using Cards = std::vector<PageTableBuilder::MarkCard>;

// One line of the leads grid: one or two holdings, a tab between them.
void LeadLine(PageTableBuilder& page, const Cards& first, const Cards& second = {}) {
    // With no second holding (the default), the row holds one holding ended by kLineEnd and no
    // tab, as the KQT9 row of the suit leads.
    if (second.empty()) {
        page.Holding(first, kLineEnd);
        return;
    }
    // The tab separates the two holdings of a row; only the second one ends the line.
    page.Holding(first, "\t").Holding(second, kLineEnd);
}

}  // namespace

const PageTable& SlamBiddingTable() {
    // A function-local static set by an immediately invoked lambda, so the builder runs once, on
    // the first call, with thread-safe initialisation, and every later call returns the same
    // table.
    static const PageTable table = [] {
        const std::string eol = kLineEnd;
        PageTableBuilder page("Slam Bidding and Carding");
        // Heading(…, 12) opens the slam frame that Close(12) ends; the leads frame opened after it
        // stays open through the whole grid until Close(42).
        page.Heading("Slam Bidding", 12)
            .Group("Slam Conventions - ")
            .Check("Gerber", 360, " ")
            .Check("4NT - blackwood", 361, " ")
            .Check("RCK", 363, " ")
            .Check("1430", 364, eol)
            .Text("", 209, eol)
            .Text("", 274, eol)
            .Group("VS interference - ")
            .Check("DOPI", 365, " ")
            .Check("DEPO", 366, " ")
            .Text("Level", 211, " ")
            .Check("ROPI", 367, eol)
            .Close(12)
            .Heading("Leads", 42)
            .Group("Versus Suits - ");
        // Each braced triple is one MarkCard: a card character and two numbers. Within a holding
        // the numbers are not always in running order (502, 504, 503 below), so a triple must be
        // moved or edited as a whole.
        LeadLine(page, {{'x', 391, 467}, {'x', 392, 466}},
                 {{'x', 393, 468}, {'x', 394, 470}, {'x', 395, 469}, {'x', 396, 471}});
        LeadLine(
            page, {{'x', 397, 472}, {'x', 398, 474}, {'x', 399, 473}},
            {{'x', 400, 475}, {'x', 401, 477}, {'x', 402, 476}, {'x', 403, 478}, {'x', 404, 479}});
        LeadLine(page, {{'A', 405, 480}, {'K', 406, 481}, {'x', 407, 482}},
                 {{'T', 408, 483}, {'9', 409, 484}, {'x', 410, 485}});
        LeadLine(page, {{'K', 411, 486}, {'Q', 412, 488}, {'x', 413, 487}},
                 {{'K', 414, 489}, {'J', 415, 491}, {'T', 416, 490}, {'x', 417, 492}});
        LeadLine(page, {{'Q', 418, 495}, {'J', 419, 497}, {'x', 420, 496}},
                 {{'K', 421, 498}, {'T', 422, 499}, {'9', 493, 500}, {'x', 494, 501}});
        LeadLine(page, {{'J', 502, 509}, {'T', 504, 510}, {'x', 503, 511}},
                 {{'Q', 505, 512}, {'T', 507, 513}, {'9', 506, 514}, {'x', 508, 515}});
        // A lone holding, so LeadLine ends the row after it.
        LeadLine(page, {{'K', 520, 516}, {'Q', 521, 517}, {'T', 522, 518}, {'9', 523, 519}});
        // The notrump rows follow in the same frame and two-holding layout as the suit rows.
        page.Group("Versus NoTrump - ");
        LeadLine(page, {{'x', 524, 530}, {'x', 525, 531}},
                 {{'x', 526, 532}, {'x', 527, 533}, {'x', 528, 534}, {'x', 529, 535}});
        LeadLine(
            page, {{'x', 536, 544}, {'x', 537, 545}, {'x', 538, 546}},
            {{'x', 539, 547}, {'x', 540, 548}, {'x', 541, 549}, {'x', 542, 550}, {'x', 543, 551}});
        LeadLine(page, {{'A', 552, 560}, {'K', 553, 561}, {'J', 554, 562}, {'x', 555, 563}},
                 {{'A', 556, 564}, {'Q', 557, 565}, {'J', 558, 566}, {'x', 559, 567}});
        LeadLine(page, {{'A', 568, 576}, {'J', 569, 577}, {'T', 570, 578}, {'9', 571, 579}},
                 {{'A', 572, 580}, {'T', 573, 581}, {'9', 574, 582}, {'x', 575, 583}});
        LeadLine(page, {{'K', 584, 592}, {'Q', 585, 593}, {'J', 586, 594}, {'x', 587, 595}},
                 {{'K', 588, 596}, {'Q', 589, 597}, {'T', 590, 598}, {'9', 591, 599}});
        LeadLine(page, {{'Q', 600, 616}, {'J', 601, 617}, {'T', 602, 618}, {'x', 603, 619}},
                 {{'Q', 604, 620}, {'T', 605, 621}, {'9', 607, 622}, {'x', 606, 623}});
        LeadLine(page, {{'J', 608, 624}, {'T', 609, 625}, {'9', 610, 626}, {'x', 611, 627}},
                 {{'T', 612, 628}, {'9', 613, 629}, {'x', 614, 630}, {'x', 615, 631}});
        // A captionless check box shares the row of the captioned one before it; eol decides where
        // each row breaks.
        page.Group("Length Leads - ")
            .Check("4th Best", 358, " ")
            .Check("", 362, eol)
            .Check("3rd/5th Best", 359, " ")
            .Check("", 368, eol)
            .Check("Attitude VS NT", 369, eol)
            .Close(42);
        // Build runs only after Close(42) has ended the leads frame opened by the Heading.
        return page.Build();
    }();
    return table;
}

}  // namespace conventioncard
