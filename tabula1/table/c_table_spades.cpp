/*
 * Draws spades state and runs its end-of-board and end-of-game sheets. Bets and bag counts are
 * drawn as bitmap texts, and totals as texts, each removed before it is added again so nothing
 * stacks. CheckSpadesGameEnd stores the final pair, zeroes the session's totals, bags and hands,
 * and sets the main work timer. The final sheet runs only while no sheet is open, after the board
 * sheet or on a later tick. The show-cards and double-nil choice holds for one board, and a
 * deferred bet turn restarts the your-turn timer. Each sheet runs modally with its own timer,
 * whose handler ends the sheet.
 */
#include <memory>
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/undo_part.h"

using namespace table_ids;

// Spades at the table: the bets at the seats, the running totals with the bags, the end of a
// game at 500, the show-cards choice and the bet turn, and the board and final sheets.

namespace {

// Either side reaching this total ends the game.
constexpr int kGameEnd = 500;
// Options kind for which the "Spades total score" heading is left out.
constexpr int kTeamMatch = 3;
constexpr int kBagPicture = 684;
constexpr int kBetWeight = 700;
constexpr int kBetHeight = 12;
constexpr int kTotalWeight = 400;
constexpr int kTotalHeight = 16;
// How long the board and final sheets stay open before their timers end them.
constexpr int kSheetPeriod = 20000;
constexpr int kFinalPeriod = 60000;

}  // namespace

void CTable::ShowSpadesBets() {
    for (int position = 0; position < 4; ++position) {
        const SeatRecord& seat = seats_[position];
        // A seat with no second count place gets no bet text.
        if (seat.second_count_position == 0) {
            continue;
        }
        const int bet = bets_[static_cast<size_t>(position)];
        paint_items_->RemoveBitmap(seat.second_count_picture, seat.second_count_position);
        // Two-character texts start further left.
        paint_items_->AddBitmapText(seat.second_count_picture, seat.second_count_position,
                                    table_rules::BetText(bet), kBetWeight, kBetHeight,
                                    bet < 10 ? 23 : 19, 11, true);
    }
}

void CTable::ShowSpadesTotals() {
    if (session_ == nullptr) {
        return;
    }
    // Each total is redrawn by removing the old text at its anchor before adding the new one.
    const auto show = [this](int anchor, const std::string& text) {
        paint_items_->RemoveText("", anchor, kTotalWeight, kTotalHeight);
        paint_items_->AddText(text, anchor, kTotalWeight, kTotalHeight);
    };
    show(kSpadesTotalNS, "North-South: " + std::to_string(session_->GetSpadesTotalNS()));
    show(kSpadesTotalEW, "East-West: " + std::to_string(session_->GetSpadesTotalEW()));
    paint_items_->RemoveText("", kSpadesTotalHeading, kTotalWeight, kTotalHeight);
    if (session_->GetOptions()->GetKind() != kTeamMatch) {
        paint_items_->AddText("Spades total score", kSpadesTotalHeading, kTotalWeight,
                              kTotalHeight);
    }
    const std::pair<int, int16_t> bags[2] = {{kBagsNS, session_->GetSpadesBagsNS()},
                                             {kBagsEW, session_->GetSpadesBagsEW()}};
    for (const auto& [anchor, count] : bags) {
        paint_items_->RemoveBitmap(kBagPicture, anchor);
        // A table scored without bags counts none (-1): no bag is shown.
        if (count >= 0) {
            paint_items_->AddBitmapText(kBagPicture, anchor, std::to_string(count), kBetWeight,
                                        kBetHeight, 14, 11, true);
        }
    }
}

void CTable::CheckSpadesGameEnd() {
    if (session_ == nullptr) {
        return;
    }
    // With North-South at 512 and East-West at 340, the game is over and the pair (512, 340) is
    // kept for the final sheet.
    const int ns = session_->GetSpadesTotalNS();
    const int ew = session_->GetSpadesTotalEW();
    if (ns < kGameEnd && ew < kGameEnd) {
        return;
    }
    log_.Add(DebugStep, "Tabula - CheckSpadesGameEnd: game over NS %d EW %d", ns, ew);
    spades_final_ = std::make_pair(ns, ew);
    // The hands, totals and bags are reset at once, so the next game starts from zero while the
    // kept pair still holds the final scores.
    session_->GetSpadesHands().clear();
    session_->SetSpadesTotalNS(0);
    session_->SetSpadesTotalEW(0);
    session_->GetSpadesBagsNS() = 0;
    session_->GetSpadesBagsEW() = 0;
    // The final sheet waits for the main work timer, after a board sheet that is open.
    view_->SetTimer(kMainWorkTimer, 500);
}

void CTable::KeepSpadesChoiceOfBoard() {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    // The choice is forgotten when there is no board or the board has changed. It therefore holds
    // only within the board recorded by RememberSpadesChoiceBoard.
    if (board == nullptr || board->GetBoardId() != spades_choice_board_) {
        own_cards_shown_ = false;
        double_nil_chosen_ = false;
        spades_choice_board_ = -1;
    }
}

void CTable::RememberSpadesChoiceBoard() {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    spades_choice_board_ = board != nullptr ? board->GetBoardId() : -1;
}

void CTable::SetDoubleNil() {
    double_nil_chosen_ = true;
    RememberSpadesChoiceBoard();
    if (dialogs_.show_cards != nullptr) {
        dialogs_.show_cards->Show(false);
    }
    // A bet turn deferred by ShowBetTurn because the cards were still hidden is offered again
    // through the your-turn timer.
    if (bet_box_waiting_) {
        bet_box_waiting_ = false;
        view_->SetTimer(kYourTurnTimer, 500);
    }
}

void CTable::SetShowCards() {
    own_cards_shown_ = true;
    RememberSpadesChoiceBoard();
    log_.Add(DebugStep, "Tabula -  SetShowCards, ShowCardsDlg - hide ");
    if (dialogs_.show_cards != nullptr) {
        dialogs_.show_cards->Show(false);
    }
    if (bet_box_waiting_) {
        bet_box_waiting_ = false;
        view_->SetTimer(kYourTurnTimer, 500);
    }
}

void CTable::ShowBetTurn() {
    // After a double-nil choice no bet box opens: the show-cards dialog makes the bid itself.
    if (double_nil_chosen_) {
        if (dialogs_.show_cards != nullptr) {
            dialogs_.show_cards->BidDoubleNil();
        }
        return;
    }
    if (!own_cards_shown_) {
        // Until the user has shown their cards, the turn waits; SetShowCards or SetDoubleNil
        // restarts it.
        bet_box_waiting_ = true;
        return;
    }
    if (dialogs_.spades_bet_box != nullptr) {
        dialogs_.spades_bet_box->OnShowCards();
    }
    ShowCallBox(true);
}

void CTable::ShowDummyInsteadDeclarer(Direction dummy) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game != nullptr && engine::IsDirection(dummy)) {
        const Playing& play = game->GetPlaying();
        // Uses the trick in progress, at the current trick number, not the last completed one.
        if (const Trick* trick = play.GetTrick(play.GetTrickNumber())) {
            const Direction next = trick->GetNextDirection();
            const auto declarer = static_cast<Direction>(table_rules::PartnerOf(dummy));
            // The hand is enabled only when dummy or the declarer, dummy's partner, is next to
            // play. Undo is enabled in every case.
            if (next == dummy || next == declarer) {
                EnableTurnHand(next);
            }
        }
    }
    view_->Enable(kUndo, true);
    Undo().set_enabled(true);
}

void CTable::RunSpadesBoardSheet() {
    if (dialogs_.spades_sheets == nullptr || session_ == nullptr ||
        session_->GetSpadesHands().empty()) {
        return;
    }
    const SpadesHandRecord& last = session_->GetSpadesHands().back();
    SpadesBoardSheet sheet;
    sheet.board_number = last.board_number;
    // The sheet's columns run North, South, East, West, whatever the values of the directions used
    // as indexes into the hand record.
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
    // The timer is set before the modal run so OnSpadesSheetTimer can end the sheet while it
    // waits.
    view_->SetTimer(kSpadesSheetTimer, kSheetPeriod);
    spades_sheet_open_ = true;
    const TableGuard guard = Guard();
    const int result = dialogs_.spades_sheets->RunBoardSheet(sheet);
    // The sheet's loop may have ended the table.
    if (!guard.Alive()) {
        return;
    }
    spades_sheet_open_ = false;
    view_->KillTimer(kSpadesSheetTimer);
    log_.Add(DebugStep, "Tabula - spades board sheet: %d", result);
    // A game end found while this sheet was open is shown now that it has closed.
    RunSpadesFinalSheet();
}

void CTable::RunSpadesFinalSheet() {
    // The final sheet is skipped while another sheet is open; the main work timer tries again
    // later.
    if (!spades_final_ || spades_sheet_open_ || dialogs_.spades_sheets == nullptr) {
        return;
    }
    const auto [ns, ew] = *spades_final_;
    // The pair is cleared before running, so the final sheet is shown only once.
    spades_final_.reset();
    view_->SetTimer(kSpadesFinalTimer, kFinalPeriod);
    spades_sheet_open_ = true;
    const TableGuard guard = Guard();
    const int result = dialogs_.spades_sheets->RunFinalSheet(ns, ew);
    if (!guard.Alive()) {
        return;
    }
    spades_sheet_open_ = false;
    view_->KillTimer(kSpadesFinalTimer);
    log_.Add(DebugStep, "Tabula - spades final sheet: %d", result);
    if (session_ != nullptr) {
        ShowSpadesTotals();
    }
}

void CTable::OnSpadesSheetTimer() {
    view_->KillTimer(kSpadesSheetTimer);
    if (dialogs_.spades_sheets != nullptr) {
        dialogs_.spades_sheets->EndBoardSheet();
    }
}

void CTable::OnSpadesFinalTimer() {
    view_->KillTimer(kSpadesFinalTimer);
    if (dialogs_.spades_sheets != nullptr) {
        dialogs_.spades_sheets->EndFinalSheet();
    }
}
