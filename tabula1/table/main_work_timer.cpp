/*
 * Each tick runs only the first step that is due, in a fixed priority: an automatic call, an
 * automatic hearts pass, an automatic card, the end of a deal with its score sheet, and the spades
 * final sheet. Only when none of these is due are explanation requests answered.
 */
#include "tabula1/table/main_work_timer.h"

#include "tabula1/table/table_parts.h"

namespace table {

void OnMainWorkTimer(TableParts& parts) {
    if (parts.auction.MakeAutomaticCall()) {
        return;
    }
    if (parts.hearts.automatic_pass()) {
        parts.hearts.PassAutomatically();
        return;
    }
    if (parts.play.PlayAutomaticCard()) {
        return;
    }
    if (parts.deal.EndDeal()) {
        parts.hearts.ShowScoreSheetAtDealEnd();
        return;
    }
    if (parts.spades.final_sheet_due()) {
        parts.spades.RunSpadesFinalSheet();
        return;
    }
    parts.auction.AnswerExplanationRequests();
}

}  // namespace table
