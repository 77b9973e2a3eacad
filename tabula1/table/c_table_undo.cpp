/*
 * Handles undo at the table, from the request through the other seats' answer to the rollback.
 * OnUndoButton works out which seat's action is undone and sends the request through
 * game->UndoReq. Another player's request arrives in AcceptRejectUndo, which posts OnAskedUndo so
 * the modal question runs later; OnAskedUndo answers through game->AcceptUndo. The outcome comes
 * back in UndoRejected or UndoAccepted, and UndoAccepted rolls back the auction (UndoCalls) or the
 * play (UndoCards) before redrawing. UndoButtonAfterCall and UndoButtonAfterCard update the Undo
 * button and undo_enabled_ after each call or card, and undo_question_open_ keeps a second
 * question from opening while one is shown.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "tabula1/table/c_table.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"

using namespace table_ids;

// Undo at the table: the Undo button, the other players' undo question, and the rejection and
// acceptance, which roll the table back.

namespace {

// Passed as the third argument of each OnChat call in this file, for the table's own notices.
constexpr unsigned int kSystemLine = 0x80;

// Seats from `from` clockwise to `to`, 0 to 3.
int SeatsBetween(int from, int to) {
    // Adding 4 before the second modulo keeps the result in 0 to 3 even though C++ `%` can return
    // a negative value: from 3 to 1 gives (-2 + 4) % 4 = 2.
    return ((to - from) % 4 + 4) % 4;
}

// Counts the cards played so far as four per completed trick plus those in the current trick.
// UndoCards compares this count before and after each UndoCard call to see whether a card was
// really taken back.
int CardsPlayed(const Playing& play) {
    // Once play is finished there is no current trick, so only the completed tricks are counted.
    const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    // For example, trick number 2 with three cards down gives 2 * 4 + 3 = 11.
    return play.GetTrickNumber() * 4 + (trick != nullptr ? trick->GetCardCount() : 0);
}

}  // namespace

// Adding 3 rather than subtracting 1 keeps the value from going negative, so 0 wraps to 3.
Direction CTable::PreviousDirection(Direction direction) {
    return static_cast<Direction>((static_cast<int>(direction) + 3) % 4);
}

// True when this viewer undoes on behalf of the seats: in a director room, or in teacher mode when
// kibitzing everyone, or when seated without teacher control. OnUndoButton then chooses the seat
// itself and passes the flag to UndoReq.
bool CTable::ActingForOthers() {
    const KibitzMode mode = OwnKibitzMode();
    return (room_flags_ & kDirectorRoom) != 0 ||
           (teacher_mode_ && (mode == KibitzAll || (mode == KibitzSeated && !TeacherControl())));
}

// undo_enabled_ is updated even when teacher control leaves the visible button untouched, so the
// flag and the button can differ.
void CTable::SetUndoButton(bool enabled) {
    if (!TeacherControl()) {
        view_->Enable(kUndo, enabled);
    }
    undo_enabled_ = enabled;
}

// The checks run in order and a later one overrides an earlier one. For example, a director
// kibitzing everyone is first enabled by the first check and then disabled by the second.
void CTable::UndoButtonAfterCall(Direction bidder) {
    const KibitzMode mode = OwnKibitzMode();
    const bool director = (room_flags_ & kDirectorRoom) != 0;
    const bool controlled = TeacherControl();
    if (bidder == session_->GetMyDirection() && (mode == KibitzSeated || director)) {
        SetUndoButton(true);
    }
    // This writes the view directly instead of calling SetUndoButton, so the button is disabled
    // even under teacher control.
    if (director && mode == KibitzAll) {
        view_->Enable(kUndo, false);
        undo_enabled_ = false;
    }
    if (teacher_mode_ && mode == KibitzAll) {
        SetUndoButton(true);
    }
    // Under teacher control a seated teacher-mode player gets the flag set, but the visible button
    // is enabled only for their own call.
    if (teacher_mode_ && mode == KibitzSeated) {
        if (!controlled || bidder == session_->GetMyDirection()) {
            view_->Enable(kUndo, true);
        }
        undo_enabled_ = true;
    }
}

// Runs after a card is played and updates the Undo button for the viewer's role. It does nothing
// when there is no game.
void CTable::UndoButtonAfterCard(Direction player, bool lead) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    const KibitzMode mode = OwnKibitzMode();
    const bool seated = mode == KibitzSeated;
    const bool director = (room_flags_ & kDirectorRoom) != 0;
    const bool controlled = TeacherControl();
    const int me = session_->GetMyDirection();
    const int dummy = game->GetDummy();
    const int declarer = table_rules::PartnerOf(dummy);
    // When `lead` is true, anyone except a director has undo switched off first. A later check
    // below may switch it back on.
    if (lead) {
        if (director) {
            SetUndoButton(true);
        } else {
            if (!controlled || (teacher_mode_ && seated)) {
                view_->Enable(kUndo, false);
            }
            undo_enabled_ = false;
        }
    }
    const bool for_declarer = session_->GetDummyInsteadDeclarerFlag();
    const bool teacher = teacher_mode_ && (mode == KibitzAll || (seated && !controlled));
    // Only a seated player who is not dummy (or who is dummy playing for declarer), a director, an
    // acting teacher, or any spades viewer goes on to the checks below.
    if (!((seated && (me != dummy || for_declarer)) || director || teacher || edition_.spades())) {
        return;
    }
    // Undo is offered for the viewer's own card, for dummy's card when the viewer is declarer, and
    // always for a director.
    if (player == me || (player == dummy && me == declarer) || director) {
        if ((!controlled && (!edition_.spades() || seated)) ||
            (controlled && teacher_mode_ && seated)) {
            view_->Enable(kUndo, true);
        }
        undo_enabled_ = true;
    }
    if (teacher) {
        SetUndoButton(true);
    }
    // A director kibitzing everyone always ends with undo off, whatever was set above.
    if (director && mode == KibitzAll) {
        SetUndoButton(false);
    }
}

// Chat focus is set both at the start and at the end, so an early return still leaves the keyboard
// with the chat edit.
void CTable::OnUndoButton() {
    view_->Focus(kChatEdit);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    const Playing& play = game->GetPlaying();
    const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    // Returns when play is finished or there is no current trick.
    if (trick == nullptr) {
        return;
    }
    const KibitzMode mode = OwnKibitzMode();
    Direction me = static_cast<Direction>(session_->GetMyDirection());
    const int dummy = game->GetDummy();
    const int dealer = game->GetDealer();
    const int leader = trick->GetLeader();
    const int next = trick->GetNextDirection();
    const Direction last = PreviousDirection(static_cast<Direction>(next));
    const int tricks_done = play.GetTrickNumber();
    const Trick* previous = tricks_done > 0 ? play.GetTrick(tricks_done - 1) : nullptr;
    const BidCollection& auction = game->GetBidCollection();
    const bool acting = ActingForOthers();
    // When acting for others the undone seat is derived from the table state, taking the first of
    // these that applies: the kibitzed direction; the last player of the current trick; the seat
    // before the previous trick's leader; the last bidder (or the dealer); or the seat before
    // previous_turn_ or the next bidder.
    if (acting) {
        if (mode >= KibitzNorth && mode <= KibitzWest) {
            // This assumes KibitzNorth to KibitzWest follow one another, so subtracting 1 maps
            // them onto 0 to 3.
            me = static_cast<Direction>(mode - 1);
        } else if (!trick->IsEmpty()) {
            me = last;
        } else if (previous != nullptr) {
            me = PreviousDirection(previous->GetLeader());
        } else if (auction.IsComplete()) {
            const int bidder = game->GetLastBidder();
            me = static_cast<Direction>(bidder >= 0 ? bidder : dealer);
        } else {
            const int turn = previous_turn_ >= 0
                                 ? previous_turn_
                                 : auction.GetNextBidder(static_cast<Direction>(dealer));
            me = PreviousDirection(static_cast<Direction>(turn));
        }
    }
    const int declarer = table_rules::PartnerOf(dummy);
    Direction undone = me;
    // When declarer asks, the undo goes to whichever of declarer and dummy played more recently.
    if (auction.IsComplete() && me == declarer) {
        if (trick->IsEmpty() && previous != nullptr) {
            const int from = previous->GetLeader();
            // The one farther round from the previous leader played later. For example, with
            // previous leader 1, declarer 0 and dummy 2, SeatsBetween gives 3 against 1, so
            // declarer is chosen.
            undone = static_cast<Direction>(
                SeatsBetween(from, declarer) > SeatsBetween(from, dummy) ? declarer : dummy);
        } else if (!trick->IsEmpty()) {
            // For example, with dummy 2 and next 1, SeatsBetween(2, 1) = 3 is more than 2, so
            // declarer (seat 0) is chosen.
            undone = static_cast<Direction>(SeatsBetween(dummy, next) > 2 ? declarer : dummy);
        }
    }
    if (!engine::IsDirection(undone)) {
        return;
    }
    // All hands are locked while the request is pending.
    for (int position = 0; position < 4; ++position) {
        if (IHand* hand = seats_[position].hand.get()) {
            hand->Enable(0);
        }
    }
    game->UndoReq(undone, acting);
    if (acting) {
        // During the auction, the dealer's undo of the only call leaves nothing more to undo.
        if (!auction.IsComplete()) {
            if (me == dealer && auction.GetCallCount() == 1) {
                SetUndoButton(false);
            }
        } else {
            if (next == leader) {
                SetUndoButton(true);
            }
            if (!trick->IsEmpty()) {
                // played counts the cards already in the trick. With more than one card down, undo
                // stays available; with a single card after the first trick, it is switched off.
                const int played = SeatsBetween(leader, next);
                if (played > 1) {
                    SetUndoButton(true);
                } else if (played == 1 && tricks_done >= 1) {
                    SetUndoButton(false);
                }
            }
        }
    } else {
        // A plain request has to wait for approval, so the button stays off and the wait dialog is
        // shown.
        if (!TeacherControl() || (teacher_mode_ && mode == KibitzSeated)) {
            view_->Enable(kUndo, false);
        }
        undo_enabled_ = false;
        if (dialogs_.wait != nullptr) {
            dialogs_.wait->ShowCentred("Wait for undo approval.");
        }
    }
    view_->Focus(kChatEdit);
}

// The posted lambda captures a Guard so that it does nothing if the table has gone before the
// hand-over runs it.
void CTable::AcceptRejectUndo(Direction requester, bool call_undo, int trick_number) {
    // The question needs a modal dialog, which never runs inside a received message.
    hand_over_->Post([this, guard = Guard(), requester, call_undo, trick_number] {
        if (guard.Alive()) {
            OnAskedUndo(requester, call_undo, trick_number);
        }
    });
}

void CTable::OnAskedUndo(Direction asker, bool call_undo, int trick_number) {
    log_.Add(DebugStep, "Tabula - OnAskedUndo started");
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    const int me = session_->GetMyDirection();
    const Playing& play = game->GetPlaying();
    // A request from the partner is not put to this player and gets no answer from here; at most
    // the notice is shown and the own hand is locked.
    if (asker == table_rules::PartnerOf(me)) {
        const int dummy = game->GetDummy();
        const bool for_declarer = session_->GetDummyInsteadDeclarerFlag();
        if (call_undo || (!for_declarer && me != table_rules::PartnerOf(dummy)) ||
            (for_declarer && me != dummy)) {
            log_.Add(DebugStep, "Tabula - OnAskedUndo Partner requested undo");
            if (room_flags_ == 0) {
                OnChat("", "", kSystemLine, "Your partner has requested an undo. Please wait ... ");
            }
            if (IHand* own = seats_[kBottom].hand.get()) {
                own->Enable(0);
            }
        }
        return;
    }
    const auto answer = [&](bool accepted) { game->AcceptUndo(accepted, asker, call_undo); };
    // A card undo asked during an earlier trick no longer fits the play and is rejected without
    // asking.
    if (!call_undo && trick_number != play.GetTrickNumber()) {
        log_.Add(DebugStep,
                 "Tabula - OnAskedUndo - card undo and the trick number does not match, reject");
        answer(false);
        return;
    }
    // Once any card is down the auction is over for good, not only while the trick holds one.
    if (call_undo && !play.IsBeforeFirstCard()) {
        log_.Add(DebugStep,
                 "Tabula - OnAskedUndo - bid undo and a card has been played, reject it");
        answer(false);
        return;
    }
    // Only one question is shown at a time; a second request is rejected at once.
    if (undo_question_open_) {
        log_.Add(DebugStep, "Tabula - OnAskedUndo - already in undo, reject the second undo");
        answer(false);
        return;
    }
    // With no question dialog there is no answer at all, not even a rejection.
    if (dialogs_.undo_question == nullptr) {
        return;
    }
    const TableGuard guard = Guard();
    // Set before Run so that requests arriving while the modal loop runs are rejected above, and
    // so that UndoRejected can close this dialog.
    undo_question_open_ = true;
    const int result = dialogs_.undo_question->Run(QuestionName(asker), call_undo);
    // If the table was destroyed during the modal loop, no member may be touched, so the flag is
    // not cleared.
    if (!guard.Alive()) {
        return;
    }
    undo_question_open_ = false;
    view_->Focus(kChatEdit);
    // The dialog's loop may have ended the table or the game.
    if (result == -1 || !guard.SameGame()) {
        // A result of -1 sends no answer; 1 accepts and any other value rejects.
        return;
    }
    log_.Add(DebugStep, "Tabula - OnAskedUndo - after asking user");
    answer(result == 1);
}

void CTable::UndoRejected(Direction answering, Direction asker, bool /*call_undo*/) {
    log_.Add(DebugStep, "Tabula - UndoRejected started");
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game != nullptr) {
        HandleTurnToPlay(game->GetPlaying().GetNextPlayer());
        const int me = session_->GetMyDirection();
        // In the money edition outside tournaments the answering player's question name is used;
        // otherwise the direction name, or an empty name when `answering` is not a direction.
        const std::string name = edition_.money() && !IsTournament() ? QuestionName(answering)
                                 : engine::IsDirection(answering)    ? DirectionName(answering)
                                                                     : "";
        const std::string rejected_by = "Undo was rejected by " + name;
        if (asker == me) {
            // A rejection by the asking seat itself is reported as a robot's.
            if (answering == asker) {
                OnChat("", "", kSystemLine, "Undo was rejected by Robot");
            } else if (static_cast<int>(answering) == -1) {
                OnChat("", "", kSystemLine, "Undo rejected because another Undo is in progress.  ");
                SetUndoButton(true);
            } else {
                OnChat("", "", kSystemLine, rejected_by);
            }
        } else {
            const int partner = table_rules::PartnerOf(me);
            // In a tournament, the partner's rejected request is not announced.
            if (!(IsTournament() && asker == partner)) {
                OnChat("", "", kSystemLine, rejected_by);
            }
            // If the partner rejected the request first, this player's still-open question is
            // closed.
            if (answering == partner && undo_question_open_ && dialogs_.undo_question != nullptr) {
                dialogs_.undo_question->End();
            }
        }
    }
    // The wait dialog is hidden even when there is no game.
    if (dialogs_.wait != nullptr) {
        dialogs_.wait->Hide();
    }
    view_->Focus(kChatEdit);
}

void CTable::UndoAccepted(Direction asker, bool call_undo, Direction answering) {
    log_.Add(DebugStep, "Tabula - UndoAccepted started");
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    // An answering value of -1 also stops the trick-shown timer.
    if (static_cast<int>(answering) == -1) {
        view_->KillTimer(kTrickShownTimer);
    }
    ShowCallBox(false);
    const KibitzMode mode = OwnKibitzMode();
    const bool teacher_acting =
        teacher_mode_ && (mode == KibitzAll || (mode == KibitzSeated && !TeacherControl()));
    // The asking player cannot undo again straight away, unless acting as a teacher.
    if (!teacher_acting && asker == session_->GetMyDirection()) {
        view_->Enable(kUndo, false);
        undo_enabled_ = false;
    }
    for (int position = 0; position < 4; ++position) {
        if (IHand* hand = seats_[position].hand.get()) {
            hand->Enable(0);
        }
    }
    if (call_undo) {
        UndoCalls(*game, asker);
    } else {
        UndoCards(*game, asker);
    }
    if (dialogs_.wait != nullptr) {
        dialogs_.wait->Hide();
    }
    view_->Focus(kChatEdit);
}

// Removes the undoer's own last call and every call after it, then rebuilds the auction display
// and turn.
void CTable::UndoCalls(GameC& game, Direction undoer) {
    BidCollection& auction = game.GetBidCollection();
    const Direction dealer = static_cast<Direction>(game.GetDealer());
    // The count is the calls from the undoer up to the next bidder. For example, with undoer 1 and
    // next bidder 3 it is 2, removing the calls of seats 1 and 2.
    int count = SeatsBetween(undoer, auction.GetNextBidder(dealer));
    // A count of 0 means the undoer is next to bid again, so a full round of 4 calls is removed.
    if (count == 0) {
        count = 4;
    }
    // Never past the calls made.
    count = std::min(count, static_cast<int>(auction.GetCallCount()));
    for (int call = 0; call < count; ++call) {
        auction.RemoveLastBid();
    }
    // The history is laid out again from the auction as it now stands.
    ReplayAuction(game);
    const Direction next = auction.GetNextBidder(dealer);
    const KibitzMode mode = OwnKibitzMode();
    const bool seated = mode == KibitzSeated;
    const bool own = undoer == session_->GetMyDirection();
    // Reopens the bidding for the viewer who now has to call: their own seat, or a teacher acting
    // for the seats.
    if ((own && seated) || (teacher_mode_ && mode == KibitzAll) ||
        (teacher_mode_ && seated && !TeacherControl())) {
        Fire(tabula1_events::kOnRequestToMaximize);
        PlaySoundEvent("qlBid");
        int32_t bid = 0;
        int32_t level = 0;
        int32_t doubling = 0;
        auction.GetNextPossibleBid(bid, level, doubling);
        auctrail_.HighlightNextBid();
        if (!edition_.spades() && dialogs_.bid_box != nullptr) {
            dialogs_.bid_box->SetLegalBids(static_cast<int16_t>(bid), static_cast<int16_t>(level),
                                           static_cast<int16_t>(doubling));
        }
        // The call box is shown only when the viewer has control of it, but bid_box_shown_ is set
        // in every branch that reaches here.
        if (!TeacherControl() || (teacher_mode_ && seated && own)) {
            ShowCallBox(true);
        }
        bid_box_shown_ = true;
    }
    ClearContractPictures();
    next_bidder_ = next;
    MoveTurnIndicator(next);
}

// Takes back the undoer's last card and every card played after it, then redraws the trick, the
// hands and the trick counts.
void CTable::UndoCards(GameC& game, Direction undoer) {
    const Playing& play = game.GetPlaying();
    const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    // When the current trick is empty or missing, the previous trick is reopened instead.
    const bool reopened = trick == nullptr || trick->IsEmpty();
    const Trick* previous = nullptr;
    int count = 0;
    if (reopened) {
        previous = play.GetTrickNumber() > 0 ? play.GetTrick(play.GetTrickNumber() - 1) : nullptr;
        if (previous == nullptr) {
            // With no earlier trick there is nothing to undo.
            return;
        }
        // The previous trick's last card belongs to the seat before its leader. For example, with
        // leader 1 that is seat 0; with undoer 2, count = 1 + SeatsBetween(2, 0) = 3.
        count = 1 + SeatsBetween(undoer, PreviousDirection(previous->GetLeader()));
    } else {
        // Counts the cards from the undoer up to the seat to play, never more than the trick
        // holds. For example, undoer 1 with next 3 gives 2.
        count = std::min(SeatsBetween(undoer, trick->GetNextDirection()), trick->GetCardCount());
    }
    // The game first, the latest card first: a seat that did not play the latest card stops
    // the undo, and the table is then laid out from what the game holds.
    std::vector<Direction> undone;
    // The loop goes from the highest step down to the undoer at step 0.
    for (int step = count - 1; step >= 0; --step) {
        const Direction seat = RotateDirection(undoer, step);
        const int before = CardsPlayed(play);
        game.UndoCard(seat);
        if (CardsPlayed(play) == before) {
            log_.Add(DebugError, "Tabula - UndoAccepted - %s did not play the latest card",
                     DirectionName(seat));
            break;
        }
        undone.push_back(seat);
    }
    if (reopened) {
        // A reopened trick shows all four of its cards again; those undone are hidden in the next
        // loop.
        for (const Direction seat : {North, East, South, West}) {
            const int position = seat_map_.PositionOf(seat);
            if (position < 0) {
                continue;
            }
            log_.Add(DebugStep, "Tabula - ShowWindow(trick is over) user name - %s",
                     user_name_.c_str());
            view_->SetCardPicture(seats_[position].played_card, previous->GetCard(seat).GetValue());
            view_->Show(seats_[position].played_card, true);
        }
    }
    const int dummy = game.GetDummy();
    for (const Direction seat : undone) {
        const int position = seat_map_.PositionOf(seat);
        if (position >= 0) {
            view_->Show(seats_[position].played_card, false);
        }
        if (seat == dummy && edition_.bridge()) {
            ShowDummy(seat);
        } else {
            SetSingleHand(seat, false);
        }
    }
    // A reopened trick changes the trick counts, but only if a card was actually taken back.
    if (reopened && !undone.empty()) {
        if (!edition_.bridge()) {
            for (const Direction seat : {North, West, South, East}) {
                UpdateTrickScore(seat, play.GetTricksOf(seat));
            }
        } else {
            // In bridge the counts are kept per side, shown at North for North-South and at West
            // for East-West.
            UpdateTrickScore(North, play.GetTricksNS());
            UpdateTrickScore(West, play.GetTricksEW());
        }
    }
    const Trick* current = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    // last_trick_ is true only when play is in the final trick and at least one card of it is
    // down.
    last_trick_ = play.GetTrickNumber() == Playing::kTricks - 1 && current != nullptr &&
                  current->GetCardCount() >= 1;
    SetCurrentDirection(play.GetNextPlayer());
}
