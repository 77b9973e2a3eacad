#pragma once

#include <cstdint>

#include "logging/seat_direction.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/hearts_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/table_context.h"

class Card;
class GameC;

namespace table {

class ChatPart;
class ClaimsPart;
class HandsPart;
class ResultsPart;

// Undo at the table: the Undo button and the rules that enable it, the user's request, the
// other players' undo question, and the rejection and acceptance, which roll the table back.
// The question runs from the hand-over, never inside a received message; one is open at a
// time, and its answer never reaches another deal.
class UndoPart : public AuctionPart::Listener,
                 public DealPart::Listener,
                 public PlayPart::Listener,
                 public HeartsPart::Listener {
  public:
    UndoPart(TableContext& table, ChatPart& chat, ResultsPart& results, ClaimsPart& claims,
             HandsPart& hands, AuctionPart& auction, PlayPart& play);

    // The seat before `direction`.
    static Direction PreviousDirection(Direction direction);

    // Whether the button was last enabled. `set_enabled` keeps the mark alone; `SetButton`
    // also sets the button, which is left as it is under the teacher's control.
    bool enabled() const { return enabled_; }
    void set_enabled(bool enabled) { enabled_ = enabled; }
    void SetButton(bool enabled);
    // The button enabled or disabled, whatever the teacher's control, and the mark with it.
    void SetUndoEnabled(bool enabled);
    // The button after a call, after a card (`lead`: the first of its trick), at the deal start
    // for the own kibitz mode, once the deal is scored and once the table is cleared.
    void ButtonAfterCall(Direction bidder);
    void ButtonAfterCard(Direction player, bool lead);
    void ButtonAtDealStart(engine::KibitzMode mode);
    void ButtonAfterScore();
    void ButtonAfterClear();

    void OnUndoButton();
    void AcceptRejectUndo(Direction requester, bool call_undo, int trick_number);
    void UndoRejected(Direction answering, Direction asker, bool call_undo);
    void UndoAccepted(Direction asker, bool call_undo, Direction answering);
    // Ends an open undo question with no answer (a new deal, the table cleared); a question
    // posted and not yet shown is dropped.
    void EndQuestion();
    // A deal starts, seen in `mode`; the dummy plays this hand for the user when
    // `dummy_plays_for_me`.
    void StartDeal(engine::KibitzMode mode, bool dummy_plays_for_me);

  private:
    // What the auction tells.
    void OnCallAdded(Direction bidder) override;
    // What the deal tells.
    void OnScoreShown() override;
    void OnTableCleared() override;
    // What the play tells.
    void OnCardPlayed(Direction player, bool lead) override;
    void OnLastTrick() override;
    void OnOwnDummyDown() override;
    void OnDummyInsteadDeclarer(Direction dummy) override;
    // What the hearts passing tells.
    void OnPassingStarted() override;
    void OnAskedUndo(Direction asker, bool call_undo, int trick_number);
    // The director, or a teacher watching all hands or seated without control, undoes any
    // seat's action without approval.
    bool ActingForOthers();
    // A money table outside tournaments where robots fill the other seats: the user's own call
    // or card cannot be taken back.
    bool MoneyTableOfRobots();
    void UndoCalls(GameC& game, Direction undoer);
    void UndoCards(GameC& game, Direction undoer);
    // The card taken back returns to its seat's hand control.
    void PutCardBack(Direction seat, const Card& card);
    // The undoer's hand laid out again as the user sees it.
    void LayOutUndoersHand(Direction undoer);
    void DisableHands();
    // The deal start of a teacher watching all hands: on while the turn's seat has something to
    // take back, a call of the auction or a card of the current trick.
    void ButtonAtTeachersTurn();

    TableContext& table_;
    ChatPart& chat_;
    ResultsPart& results_;
    ClaimsPart& claims_;
    HandsPart& hands_;
    AuctionPart& auction_;
    PlayPart& play_;
    bool enabled_ = false;
    bool question_open_ = false;
    // Counts the questions ended by a new deal or a cleared table.
    uint64_t questions_ended_ = 0;
};

}  // namespace table
