/*
 * Keeps the spades state of one table and draws it through the context's paint items, timers and
 * dialogs. Bets arrive by direction, are stored by screen position and are drawn at the seats,
 * while totals and bags come from the session. A game end stores the final scores and arms the
 * main work timer, from which a modal board sheet runs and then the final sheet, each ended by its
 * own timer. The show-cards choice, tied to a board id, decides whether the bet turn opens the bet
 * box or waits.
 */
#include "tabula1/table/spades_part.h"

#include <string>

#include "logging/logging.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/spades_score_sheets.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

namespace table {

namespace {

constexpr int kGameEnd = 500;
constexpr int kTeamMatch = 3;
constexpr int kBagPicture = 684;
constexpr int kBetWeight = 700;
constexpr int kBetHeight = 12;
constexpr int kTotalWeight = 400;
constexpr int kTotalHeight = 16;
constexpr int kSheetPeriod = 20000;
constexpr int kFinalPeriod = 60000;

}  // namespace

SpadesPart::SpadesPart(TableContext& table) : table_(table) {}

// A direction not on screen gives a position below 0, and its bet is dropped.
void SpadesPart::StoreSpadesBet(Direction direction, int bet) {
    const int position = table_.seat_map().PositionOf(direction);
    if (position >= 0) {
        bets_[static_cast<size_t>(position)] = bet;
    }
}

int SpadesPart::BetAtPosition(int position) const {
    return position >= 0 && position < 4 ? bets_[static_cast<size_t>(position)] : -1;
}

void SpadesPart::ShowSpadesBets() {
    OnPaintItems& paint = table_.paint_items();
    for (int position = 0; position < 4; ++position) {
        const SeatRecord& seat = table_.seats()[position];
        // A seat whose second count position is 0 has no place for a bet and is skipped.
        if (seat.second_count_position == 0) {
            continue;
        }
        const int bet = bets_[static_cast<size_t>(position)];
        // The old bet bitmap goes first, so repeated calls replace it rather than add another; a
        // bet of 9 draws at offset 23, a bet of 10 at 19.
        paint.RemoveBitmap(seat.second_count_picture, seat.second_count_position);
        // Two-character texts start further left.
        paint.AddBitmapText(seat.second_count_picture, seat.second_count_position,
                            table::BetText(bet), kBetWeight, kBetHeight, bet < 10 ? 23 : 19, 11,
                            true);
    }
}

void SpadesPart::ShowSpadesTotals() {
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    OnPaintItems& paint = table_.paint_items();
    const auto show = [&paint](int anchor, const std::string& text) {
        paint.RemoveText("", anchor, kTotalWeight, kTotalHeight);
        paint.AddText(text, anchor, kTotalWeight, kTotalHeight);
    };
    show(kSpadesTotalNS, "North-South: " + std::to_string(session->GetSpadesTotalNS()));
    show(kSpadesTotalEW, "East-West: " + std::to_string(session->GetSpadesTotalEW()));
    // The heading is always removed and is re-added only when the options' kind is not kTeamMatch,
    // so a change of kind drops it on the next call.
    paint.RemoveText("", kSpadesTotalHeading, kTotalWeight, kTotalHeight);
    if (session->GetOptions()->GetKind() != kTeamMatch) {
        paint.AddText("Spades total score", kSpadesTotalHeading, kTotalWeight, kTotalHeight);
    }
    const std::pair<int, int16_t> bags[2] = {{kBagsNS, session->GetSpadesBagsNS()},
                                             {kBagsEW, session->GetSpadesBagsEW()}};
    for (const auto& [anchor, count] : bags) {
        // The bag bitmap is removed even when the count is negative, so a bag drawn earlier goes
        // away.
        paint.RemoveBitmap(kBagPicture, anchor);
        // A table scored without bags counts none (-1): no bag is shown.
        if (count >= 0) {
            paint.AddBitmapText(kBagPicture, anchor, std::to_string(count), kBetWeight, kBetHeight,
                                14, 11, true);
        }
    }
}

void SpadesPart::CheckSpadesGameEnd() {
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    const int ns = session->GetSpadesTotalNS();
    const int ew = session->GetSpadesTotalEW();
    // Either side reaching 500 ends the game. With NS 510 and EW 320, the pair (510, 320) is
    // stored, and the hands, totals and bags are zeroed so the next game starts from nothing.
    if (ns < kGameEnd && ew < kGameEnd) {
        return;
    }
    table_.Log().Add(DebugStep, "Tabula - CheckSpadesGameEnd: game over NS %d EW %d", ns, ew);
    spades_final_ = std::make_pair(ns, ew);
    session->GetSpadesHands().clear();
    session->SetSpadesTotalNS(0);
    session->SetSpadesTotalEW(0);
    session->GetSpadesBagsNS() = 0;
    session->GetSpadesBagsEW() = 0;
    // The final sheet waits for the main work timer, after a board sheet that is open.
    table_.View().SetTimer(kMainWorkTimer, 500);
}

void SpadesPart::RestoreSpadesBets(GameC& game, bool seated) {
    const BidCollection& auction = game.GetBidCollection();
    const int dealer = game.GetDealer();
    table_.Log().Add(DebugNotice, "Tabula - size of BidCollection: %d", auction.GetCallCount());
    // Calls run in order from the dealer, so the bidder of call index is the dealer rotated by
    // index. A call GetBid cannot read is skipped and leaves that seat's bet as it was.
    for (int index = 0; index < auction.GetCallCount(); ++index) {
        BidSeq call;
        const Direction bidder = RotateDirection(dealer, index);
        if (!auction.GetBid(index, call)) {
            continue;
        }
        // The player has bet, so has seen the own cards.
        if (seated && bidder == table_.Session()->GetMyDirection()) {
            SetShowCards();
        }
        StoreSpadesBet(bidder, call.GetLevel());
    }
    ShowSpadesBets();
    if (!table_.Edition().tournament() && !table_.Edition().money()) {
        ShowSpadesTotals();
    }
}

void SpadesPart::StartDeal() {
    const GameC* game = table_.Game();
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    // The choice survives only a rebuilt deal of the board it was made for: made on board 7, a new
    // deal of board 7 keeps it, while board 8 or no board clears it.
    if (board == nullptr || board->GetBoardId() != spades_choice_board_) {
        own_cards_shown_ = false;
        double_nil_chosen_ = false;
        spades_choice_board_ = -1;
    }
    bet_box_waiting_ = false;
}

void SpadesPart::RememberSpadesChoiceBoard() {
    const GameC* game = table_.Game();
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    spades_choice_board_ = board != nullptr ? board->GetBoardId() : -1;
}

void SpadesPart::SetDoubleNil() {
    double_nil_chosen_ = true;
    RememberSpadesChoiceBoard();
    // ChoiceMade comes after the flag is set, so the bet turn it schedules sees double nil chosen.
    ChoiceMade();
}

void SpadesPart::SetShowCards() {
    own_cards_shown_ = true;
    RememberSpadesChoiceBoard();
    table_.Log().Add(DebugNotice, "Tabula -  SetShowCards, ShowCardsDlg - hide ");
    ChoiceMade();
}

void SpadesPart::ChoiceMade() {
    if (dialogs::ShowCardsBox* show_cards = table_.Dialogs().show_cards) {
        show_cards->Show(false);
    }
    if (bet_box_waiting_) {
        bet_box_waiting_ = false;
        // The your-turn timer runs the bet turn again after 500 ms; with the choice now made,
        // ShowBetTurn no longer waits.
        table_.View().SetTimer(kYourTurnTimer, 500);
    }
}

void SpadesPart::ShowBetTurn() {
    // Double nil is checked first: it goes to the show-cards dialog and needs neither the own
    // cards seen nor the bet box.
    if (double_nil_chosen_) {
        if (dialogs::ShowCardsBox* show_cards = table_.Dialogs().show_cards) {
            show_cards->BidDoubleNil();
        }
        return;
    }
    if (!own_cards_shown_) {
        bet_box_waiting_ = true;
        return;
    }
    if (dialogs::SpadesBetBox* bet_box = table_.Dialogs().spades_bet_box) {
        bet_box->OnShowCards();
    }
    // Listeners hear of the bet only once the cards are seen.
    listeners_.Tell([](Listener& listener) { listener.OnBetDue(); });
}

void SpadesPart::RunSpadesBoardSheet() {
    TableC* session = table_.Session();
    dialogs::SpadesScoreSheets* sheets = table_.Dialogs().spades_sheets;
    if (sheets == nullptr || session == nullptr || session->GetSpadesHands().empty()) {
        return;
    }
    const SpadesHandRecord& last = session->GetSpadesHands().back();
    dialogs::SpadesBoardSheet sheet;
    sheet.board_number = last.board_number;
    // Sheet columns run North, South, East, West, while the record is indexed by direction value.
    for (size_t column = 0; const Direction seat : {North, South, East, West}) {
        sheet.bets[column] = last.bets[static_cast<size_t>(seat)];
        sheet.made[column] = last.tricks[static_cast<size_t>(seat)];
        ++column;
    }
    sheet.ns_score = last.ns_score;
    sheet.ew_score = last.ew_score;
    sheet.ns_bonus = last.ns_bonus;
    sheet.ew_bonus = last.ew_bonus;
    sheet.ns_penalty = last.ns_penalty;
    sheet.ew_penalty = last.ew_penalty;
    // The timer is armed before the modal run; when it fires, OnSpadesSheetTimer ends the sheet
    // and RunBoardSheet returns.
    table_.View().SetTimer(kSpadesSheetTimer, kSheetPeriod);
    // While this is set, RunSpadesFinalSheet returns at once and final_sheet_due is false, so the
    // two sheets never overlap.
    spades_sheet_open_ = true;
    const TableGuard guard = table_.Guard();
    const int result = sheets->RunBoardSheet(sheet);
    // The sheet's loop may have ended the table.
    if (!guard.Alive()) {
        return;
    }
    spades_sheet_open_ = false;
    table_.View().KillTimer(kSpadesSheetTimer);
    table_.Log().Add(DebugStep, "Tabula - spades board sheet: %d", result);
    // A game end found while the board sheet was open shows its final sheet right after.
    RunSpadesFinalSheet();
}

void SpadesPart::RunSpadesFinalSheet() {
    dialogs::SpadesScoreSheets* sheets = table_.Dialogs().spades_sheets;
    if (!spades_final_ || spades_sheet_open_ || sheets == nullptr) {
        return;
    }
    // The scores are taken and cleared before the modal run, so a call made from inside it finds
    // nothing due and shows no second final sheet.
    const auto [ns, ew] = *spades_final_;
    spades_final_.reset();
    table_.View().SetTimer(kSpadesFinalTimer, kFinalPeriod);
    spades_sheet_open_ = true;
    const TableGuard guard = table_.Guard();
    const int result = sheets->RunFinalSheet(ns, ew);
    if (!guard.Alive()) {
        return;
    }
    spades_sheet_open_ = false;
    table_.View().KillTimer(kSpadesFinalTimer);
    table_.Log().Add(DebugStep, "Tabula - spades final sheet: %d", result);
    if (table_.Session() != nullptr) {
        // The totals were zeroed at the game end and are drawn afresh once the final sheet closes.
        ShowSpadesTotals();
    }
}

void SpadesPart::OnSpadesSheetTimer() {
    // Killing the timer first makes it fire only once; ending the sheet lets the pending
    // RunBoardSheet call return.
    table_.View().KillTimer(kSpadesSheetTimer);
    if (dialogs::SpadesScoreSheets* sheets = table_.Dialogs().spades_sheets) {
        sheets->EndBoardSheet();
    }
}

void SpadesPart::OnSpadesFinalTimer() {
    table_.View().KillTimer(kSpadesFinalTimer);
    if (dialogs::SpadesScoreSheets* sheets = table_.Dialogs().spades_sheets) {
        sheets->EndFinalSheet();
    }
}

}  // namespace table
