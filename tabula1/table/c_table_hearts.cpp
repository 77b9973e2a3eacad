/*
 * Runs the Hearts side of the table: it starts a deal with card passing, collects the three cards
 * the seated player picks from the bottom hand and sends them, remembers the cards passed in and
 * finds their slots, and shows the running totals and the score sheets. StartHeartsPassing resets
 * pass_selection_. OnPassingCardSelectBottom toggles entries in it, and OnPassCards reads it,
 * whether called on its own or from PassAutomatically. AddHeartsPassingCards fills received_cards_
 * and TakeReceivedCardPositions empties it. ShowHeartsScoreSheet always ends in
 * CheckHeartsGameEnd, and each sheet's timer handler ends its sheet with the result stored after
 * that sheet's run.
 */
#include <array>
#include <exception>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/com_error.h"
#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/money_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/undo_part.h"

using namespace table_ids;

// Hearts: passing three cards at the start of a deal, the cards received marked in the hand,
// the board's score sheet and the end of the game at 100 points.

namespace {

// Passed as the third argument of every chat line this file writes on its own.
constexpr unsigned int kSystemLine = 0x80;
// Period of the timer armed just before the board sheet runs; when it fires, OnHeartsSheetTimer
// ends the sheet.
constexpr int kSheetMilliseconds = 20000;
// Period of the timer armed before the final sheet runs; OnHeartsFinalTimer ends that sheet.
constexpr int kFinalMilliseconds = 60000;
// The game ends once any one total reaches this value, so a total of exactly 100 already ends it.
constexpr int kGameEndTotal = 100;

}  // namespace

// Any std::exception during the setup is logged, and the steps after the throwing one are skipped.
void CTable::StartHeartsPassing() {
    try {
        log_.Add(DebugStep, "Tabula - StartGame: ");
        Money().EndLeaveCountdown();
        ClearTable(false, false);
        // Drops the cards chosen in the previous deal, so a new choice starts from none.
        pass_selection_.Reset();
        if (IHand* bottom = seats_[kBottom].hand.get()) {
            // Several cards are chosen at once.
            bottom->SetHeartsStatusPassing(0, 0, 0, 0);
        }
        // Hides the turn markers of all four positions.
        for (int position = 0; position < 4; ++position) {
            turn_indicators_.Hide(position, *paint_items_);
        }
        Chat().OnChat("", "", kSystemLine, "New deal has started.");
        SetHandCards();
        PlaySoundEvent("qlGameStarts");
        Results().SelectSidePage("Bids");
        view_->Show(kSideTab, true);
        // With no session there is no game, so the board panel is skipped and the pass direction
        // below becomes kNoPass.
        GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
        // Only a seated player gets an enabled hand and the Pass button; a kibitzer gets neither.
        const bool seated = OwnKibitzMode() == KibitzSeated;
        if (seated && session_ != nullptr) {
            if (IHand* own = HandOf(session_->GetMyDirection())) {
                own->Enable(1);
            }
        }
        if (game != nullptr) {
            ShowBoardPanel(*game);
        }
        DisableUndo();
        if (seated) {
            view_->Show(kPassCards, true);
        }
        auctrail_.Clear();
        ShowHeartsSum();
        // When PromptOf returns nothing for this direction, no picture, chat line or automatic
        // pass is set up.
        const int pass = game != nullptr ? game->GetHeartsPassDirection() : hearts_passing::kNoPass;
        if (const auto prompt = hearts_passing::PromptOf(pass)) {
            // Clears the bitmap already at the prompt's anchor before adding the new one, so
            // repeated deals do not stack pictures.
            paint_items_->RemoveBitmap(0, prompt->anchor);
            paint_items_->AddBitmap(prompt->picture, prompt->anchor);
            Chat().OnChat("", "", kSystemLine, prompt->line);
            // In a room with automatic play, a seated player's pass is left to the code: the flag
            // is set and the main work timer is armed for 500 ms.
            if (seated && (room_flags_ & table::kAutomaticPlay) != 0) {
                automatic_pass_ = true;
                view_->SetTimer(kMainWorkTimer, 500);
            }
        }
        view_->Focus(kChatEdit);
    } catch (const std::exception&) {
        log_.Add(DebugError, "StartGame - Exception !!!!");
    }
}

// Stores one more than the card GetCard reports; for example, a card of 0 is stored as 1.
void CTable::OnPassingCardSelectBottom(int32_t /*x*/, int32_t /*y*/, int16_t slot) {
    IHand* bottom = seats_[kBottom].hand.get();
    int16_t card = -1;
    // A missing bottom hand or a failed read of the slot is logged, and the selection is not
    // changed.
    if (bottom == nullptr || FAILED(bottom->GetCard(slot, &card))) {
        log_.Add(DebugError, "Tabula - OnPassingCardSelectBottom refused slot %d", slot);
        return;
    }
    // An empty slot chooses nothing.
    if (!pass_selection_.Toggle(slot, card + 1)) {
        return;
    }
    log_.Add(DebugStep, "Tabula - OnPassingCardSelectBottom Card:%d", card + 1);
}

// Needs a game and a seated player. If ChosenThree yields nothing, an error is shown and the
// current selection is kept.
void CTable::OnPassCards() {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr || OwnKibitzMode() != KibitzSeated) {
        return;
    }
    const auto three = pass_selection_.ChosenThree();
    if (!three) {
        Chat().ShowError("Please select 3 cards to pass!");
        return;
    }
    // The flag is cleared as soon as a pass is sent, so it only marks a pass that has not yet been
    // made.
    automatic_pass_ = false;
    const auto me = static_cast<Direction>(session_->GetMyDirection());
    // The request goes out before the cards leave the hand; each passed card is then removed from
    // the player's own direction.
    game->PassCardsReq(*three, me);
    view_->Show(kPassCards, false);
    for (const int32_t card : *three) {
        RemoveCard(me, Card(card));
    }
    Chat().OnChat("", "", kSystemLine, "Please wait for all players to pass cards.");
}

// Sets a name for each of the four directions, with an empty string for an empty seat; scores are
// set only outside tournaments and money editions.
void CTable::ShowHeartsSum() {
    if (session_ == nullptr) {
        return;
    }
    // Relies on North through West being consecutive values.
    for (int direction = North; direction <= West; ++direction) {
        Player* player = session_->GetPlayer(direction);
        auctrail_.SetUserName(direction, player != nullptr ? player->GetUserName() : "");
    }
    if (!IsTournament() && !edition_.money()) {
        auctrail_.SetHeartsScores({session_->GetHeartsTotal(North), session_->GetHeartsTotal(East),
                                   session_->GetHeartsTotal(South),
                                   session_->GetHeartsTotal(West)});
    }
}

// Reads every slot of the bottom hand, records a failed read as -1, lets AutomaticPass pick three
// slots, rebuilds the selection with the same card + 1 a click would store, and sends it through
// OnPassCards, whose game and seat checks still apply.
void CTable::PassAutomatically() {
    // Cleared first, so the automatic pass is tried once even when there is no hand or
    // AutomaticPass returns nothing.
    automatic_pass_ = false;
    IHand* bottom = seats_[kBottom].hand.get();
    if (bottom == nullptr) {
        return;
    }
    std::array<int16_t, hearts_passing::kSlots> held{};
    for (int16_t slot = 0; slot < hearts_passing::kSlots; ++slot) {
        int16_t card = -1;
        if (FAILED(bottom->GetCard(slot, &card))) {
            card = -1;
        }
        held[static_cast<size_t>(slot)] = card;
    }
    const auto three = hearts_passing::AutomaticPass(held);
    if (!three) {
        return;
    }
    log_.Add(DebugStep, "Tabula OnTimer - Passing automatic cards ");
    pass_selection_.Reset();
    for (const int slot : *three) {
        pass_selection_.Toggle(slot, held[static_cast<size_t>(slot)] + 1);
    }
    OnPassCards();
}

// Giver maps this player's direction and the pass direction to the index of the player whose
// passed cards arrive here; a negative result leaves received_cards_ unchanged.
void CTable::AddHeartsPassingCards(HeartsGameAdditionalInfoSt* info) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (info == nullptr || game == nullptr) {
        return;
    }
    const int giver =
        hearts_passing::Giver(session_->GetMyDirection(), game->GetHeartsPassDirection());
    if (giver < 0) {
        return;
    }
    received_cards_ = info->passed[static_cast<size_t>(giver)].cards;
}

// For each of the three received cards, looks up its slot in the player's own hand; a card that is
// not found leaves 0 in its position. Every entry of received_cards_ is zeroed, so each received
// set is taken only once.
std::array<int16_t, 3> CTable::TakeReceivedCardPositions() {
    std::array<int16_t, 3> positions{};
    IHand* own = session_ != nullptr ? HandOf(session_->GetMyDirection()) : nullptr;
    for (size_t card = 0; card < positions.size(); ++card) {
        int16_t slot = -1;
        if (own != nullptr &&
            SUCCEEDED(own->FindCard(static_cast<int16_t>(received_cards_[card]), &slot)) &&
            slot >= 0) {
            positions[card] = slot;
        }
        received_cards_[card] = 0;
    }
    return positions;
}

void CTable::DisableUndo() {
    view_->Enable(kUndo, false);
    Undo().set_enabled(false);
}

// Needs a session: session_ is dereferenced without a check. If the bidding history refuses the
// scores, this is logged and the sheet is still shown.
void CTable::ShowHeartsScoreSheet() {
    const std::array<int, 4> totals{session_->GetHeartsTotal(North), session_->GetHeartsTotal(East),
                                    session_->GetHeartsTotal(South),
                                    session_->GetHeartsTotal(West)};
    try {
        auctrail_.SetHeartsScores(totals);
    } catch (const com::ComError&) {
        log_.Add(DebugError, "Tabula - OnTimer: the bidding history refused the hearts scores");
    }
    const std::vector<HeartsHandRecord>& hands = session_->GetHeartsHands();
    if (dialogs_.hearts_sheets != nullptr && !hands.empty()) {
        // The last record is copied, because messages delivered during the modal run may change
        // the session's list.
        const HeartsHandRecord last = hands.back();
        const TableGuard guard = Guard();
        // Armed before the run, so it can fire while the sheet is up.
        view_->SetTimer(kHeartsSheetTimer, kSheetMilliseconds);
        const int result = dialogs_.hearts_sheets->RunBoardSheet(
            last.board_number, {last.points[0], last.points[1], last.points[2], last.points[3]});
        // Messages were delivered meanwhile: the table may have ended or changed its session.
        if (!guard.SameSession()) {
            return;
        }
        hearts_sheet_result_ = result;
    }
    // Runs even when there is no sheet dialog or no recorded hand.
    CheckHeartsGameEnd();
}

// Returns true when the game goes on or there is no session, and false when it has ended. Example:
// totals 40, 101, 77, 82 mark the game as ended, because 101 >= 100.
bool CTable::CheckHeartsGameEnd() {
    if (session_ == nullptr) {
        return true;
    }
    const std::array<int, 4> totals{session_->GetHeartsTotal(North), session_->GetHeartsTotal(East),
                                    session_->GetHeartsTotal(South),
                                    session_->GetHeartsTotal(West)};
    bool ended = false;
    for (const int total : totals) {
        ended = ended || total >= kGameEndTotal;
    }
    if (!ended) {
        return true;
    }
    // The hands and totals are reset before the final sheet; the copy in totals keeps the final
    // figures for the sheet.
    session_->GetHeartsHands().clear();
    session_->SetHeartsTotals(0, 0, 0, 0);
    try {
        auctrail_.Clear();
    } catch (const com::ComError&) {
        log_.Add(DebugError, "Tabula - the bidding history refused its reset");
    }
    if (dialogs_.hearts_sheets == nullptr) {
        return false;
    }
    const TableGuard guard = Guard();
    view_->SetTimer(kHeartsFinalTimer, kFinalMilliseconds);
    const int result = dialogs_.hearts_sheets->RunFinalSheet(totals);
    // The result is kept only if the session is the same after the modal run.
    if (guard.SameSession()) {
        hearts_final_result_ = result;
    }
    return false;
}

// The timer is killed first, so it ends the sheet only once.
void CTable::OnHeartsSheetTimer() {
    view_->KillTimer(kHeartsSheetTimer);
    if (dialogs_.hearts_sheets != nullptr) {
        dialogs_.hearts_sheets->EndBoardSheet(hearts_sheet_result_);
    }
}

void CTable::OnHeartsFinalTimer() {
    view_->KillTimer(kHeartsFinalTimer);
    if (dialogs_.hearts_sheets != nullptr) {
        dialogs_.hearts_sheets->EndFinalSheet(hearts_final_result_);
    }
}
