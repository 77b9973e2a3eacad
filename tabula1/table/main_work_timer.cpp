#include "tabula1/table/main_work_timer.h"

#include "tabula1/table/table_parts.h"

namespace table {

// In this order: an automatic call, an automatic pass, an automatic card, the end of the deal,
// the spades final sheet, the explanations asked of the user.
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
