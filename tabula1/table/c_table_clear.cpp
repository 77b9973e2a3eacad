/*
 * Resets the table window after a deal. ClearTable stops the clock, ends the open claim and undo
 * questions, hides played cards, the call box, the board and the sit buttons, zeroes the trick
 * counts, and clears the auction trail and the last trick. It also removes spades bets and hearts
 * pass items in those editions. A finished bridge tournament round with at least
 * kMinutesForContentPage minutes left opens the content page first.
 */
#include "tabula1/table/c_table.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/players_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/undo_part.h"

using namespace table;

// Clearing what belongs to a deal from the table, and the content page a finished round opens.

namespace {

constexpr int kMinutesForContentPage = 3;

}  // namespace

// leave_form also disables the chat edit and the send button.
void CTable::ClearTable(bool leave_form, bool round_finished) {
    table_shown_ = false;
    StopGameClock();
    if (edition_.bridge() && round_finished && minutes_left_ >= kMinutesForContentPage &&
        IsTournament()) {
        OpenContentPage();
    }
    log_.Add(DebugStep, "Tabula -  ClearTable ");
    Claims().EndClaimQuestion();
    if (leave_form) {
        view_->Enable(kChatEdit, false);
        view_->Enable(kSendChat, false);
    }
    // seat_map_ maps each direction to its screen position, so the matching card and hand are
    // reset whichever seat we occupy. Each hand gets the standard spacing and ShowCtrl(0).
    for (int direction = North; direction <= West; ++direction) {
        const SeatRecord& seat = seats_[seat_map_.PositionOf(direction)];
        view_->Show(seat.played_card, false);
        if (seat.hand != nullptr) {
            seat.hand->SetCardSpacing(kHandCardSpacing);
            seat.hand->ShowCtrl(0);
        }
    }
    ShowCallBox(false);
    if (edition_.spades()) {
        Spades().ForgetChoiceBoard();
        log_.Add(DebugStep, "Tabula -  ClearTable, ShowCardsDlg - hide ");
        if (dialogs_.show_cards != nullptr) {
            dialogs_.show_cards->Show(false);
        }
    }
    auctrail_.Clear();
    view_->Show(kBoard, false);
    Undo().ButtonAfterClear();
    Undo().EndQuestion();
    ClearContractPictures();
    // Bridge resets its counts through North and West only; the other editions also reset South
    // and East.
    UpdateTrickScore(North, 0);
    UpdateTrickScore(West, 0);
    if (!edition_.bridge()) {
        UpdateTrickScore(South, 0);
        UpdateTrickScore(East, 0);
    }
    // After the counts: their refresh would show the last trick of the deal again.
    Results().ClearLastTrick();
    if (edition_.spades()) {
        Spades().ClearBets();
        Spades().ShowSpadesBets();
    }
    for (const int position : {kBottom, kLeft, kRight, kTop}) {
        view_->Show(kSit[position], false);
    }
    if (edition_.hearts()) {
        for (const int arrow : kPassArrows) {
            paint_items_->RemoveBitmap(0, arrow);
        }
        for (int removal = 0; removal < 3; ++removal) {
            paint_items_->RemoveBitmap(0, kPassDirection);
        }
        view_->Show(kPassCards, false);
    }
}

void CTable::HideSitButtons() {
    for (const int position : {kBottom, kRight, kLeft, kTop}) {
        view_->Show(kSit[position], false);
    }
}

// The argument is ignored; playing is disabled only by withdrawing the seat offer.
void CTable::DisablePlaying(long /*value*/) {
    Players().SetSeatOffer(false);
}
