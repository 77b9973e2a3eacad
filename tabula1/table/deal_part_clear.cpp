/*
 * Takes what belongs to a finished or skipped deal off the table. ClearTable stops the game clock
 * and resets every deal-related control: claims, chat, played cards, hands, turn arrows, call box,
 * the spades and hearts extras, trick counts, the last trick and the sit buttons. It also tells
 * the listeners that the table was cleared. SkipHand clears the table without leaving the form,
 * then offers each empty seat to a watcher. ForgetDeal resets the deal-over flag that
 * DealPart::ShowScore sets.
 */
#include "logging/logging.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/round_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

// Clearing what belongs to a deal from the table.

namespace table {

namespace {

// The content page opens only with at least this many minutes left in the round: 3 minutes opens
// it, 2 does not.
constexpr int kMinutesForContentPage = 3;

}  // namespace

void DealPart::ClearTable(bool leave_form, bool round_finished) {
    const engine::Edition& edition = table_.Edition();
    TableView& view = table_.View();
    round_.StopGameClock();
    // All four conditions must hold, so SkipHand, which passes round_finished false, never opens
    // the content page.
    if (edition.bridge() && round_finished && round_.minutes_left() >= kMinutesForContentPage &&
        edition.tournament()) {
        round_.OpenContentPage();
    }
    table_.Log().Add(DebugNotice, "Tabula -  ClearTable ");
    claims_.EndClaimQuestion();
    // Chat is disabled only when the form is being left; SkipHand passes false and keeps chat
    // usable.
    if (leave_form) {
        view.Enable(kChatEdit, false);
        view.Enable(kSendChat, false);
    }
    // Seats are stored by screen position, so each direction is first mapped through the seat map.
    for (const Direction direction : {North, East, South, West}) {
        const int position = table_.seat_map().PositionOf(direction);
        const SeatRecord& seat = table_.seats()[position];
        view.Show(seat.played_card, false);
        if (seat.hand != nullptr) {
            seat.hand->SetCardSpacing(kHandCardSpacing);
            // Hands get the default card spacing back, so the next deal starts from the usual
            // layout.
            seat.hand->ShowCtrl(0);
        }
    }
    // The turn arrow belongs to the deal too.
    hands_.HideTurnIndicators();
    auction_.ShowCallBox(false);
    if (edition.spades()) {
        spades_.ForgetChoiceBoard();
        table_.Log().Add(DebugNotice, "Tabula -  ClearTable, ShowCardsDlg - hide ");
        if (table_.Dialogs().show_cards != nullptr) {
            table_.Dialogs().show_cards->Show(false);
        }
    }
    table_.auctrail().Clear();
    view.Show(kBoard, false);
    listeners_.Tell([](Listener& listener) { listener.OnTableCleared(); });
    hands_.ClearContractPictures();
    // North and West counts are zeroed in every edition; bridge stops there, while the other
    // editions also zero South and East.
    hands_.UpdateTrickScore(North, 0);
    hands_.UpdateTrickScore(West, 0);
    if (!edition.bridge()) {
        hands_.UpdateTrickScore(South, 0);
        hands_.UpdateTrickScore(East, 0);
    }
    // After the counts: their refresh would show the last trick of the deal again.
    results_.ClearLastTrick();
    if (edition.spades()) {
        spades_.ClearBets();
        spades_.ShowSpadesBets();
    }
    HideSitButtons();
    if (edition.hearts()) {
        for (const int arrow : kPassArrows) {
            table_.paint_items().RemoveBitmap(0, arrow);
        }
        for (int removal = 0; removal < 3; ++removal) {
            table_.paint_items().RemoveBitmap(0, kPassDirection);
        }
        view.Show(kPassCards, false);
    }
}

// After this, TakeDealOver reports false until the next ShowScore.
void DealPart::ForgetDeal() {
    deal_over_ = false;
    auction_.ForgetTable();
}

void DealPart::HideSitButtons() {
    // All four sit buttons are hidden, whoever sits there.
    for (const int position : {kBottom, kRight, kLeft, kTop}) {
        table_.View().Show(kSit[position], false);
    }
}

void DealPart::SkipHand() {
    TableView& view = table_.View();
    table_.Log().Add(DebugStep, "Tabula - SkipHand (table not full) %s", table_.UserName().c_str());
    auction_.ResetLeaveText();
    ClearTable(false, false);
    // The seat marker pictures at each of the four positions are removed.
    for (int position = 0; position < 4; ++position) {
        table_.paint_items().RemoveBitmap(0, table_.seats()[position].marker_position);
    }
    view.KillTimer(kMainWorkTimer);
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    TableC* session = table_.Session();
    // A watcher is offered seats only with an open session, in a granted kibitz mode other than
    // seated or none, and outside tournaments.
    if (session == nullptr || mode == engine::KibitzSeated || mode == engine::KibitzNone ||
        table_.Edition().tournament()) {
        return;
    }
    for (const Direction direction : {North, East, South, West}) {
        const int position = table_.seat_map().PositionOf(direction);
        // A negative position means the direction has no place on screen, so no button is shown
        // for it.
        if (position >= 0 && session->GetPlayer(direction) == nullptr) {
            view.Show(kSit[position], true);
        }
    }
}

}  // namespace table
