/*
 * Keeps the Undo button and the enabled_ mark in step with the deal. The auction, deal, play and
 * hearts listener callbacks call the Button... methods or set the button directly, and those
 * methods weigh the kibitz mode, the director room flag and the teacher's state. OnUndoButton
 * picks the seat whose action is taken back and sends the request to the game; when
 * ActingForOthers holds, no approval is needed. A question from another seat is posted through the
 * hand-over and shown modally by OnAskedUndo. question_open_ allows one question at a time, and
 * questions_ended_, raised by EndQuestion at each deal start and table clear, drops answers meant
 * for an earlier deal.
 */
#include "tabula1/table/undo_part.h"

#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "platform/qtkit/hand_over.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/models/undo_question.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/money_winners.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The Undo button and the rules that enable it, the user's request and the other players'
// question.

namespace table {

UndoPart::UndoPart(TableContext& table, ChatPart& chat, ResultsPart& results, ClaimsPart& claims,
                   HandsPart& hands, AuctionPart& auction, PlayPart& play)
    : table_(table),
      chat_(chat),
      results_(results),
      claims_(claims),
      hands_(hands),
      auction_(auction),
      play_(play) {}

// Among four seats, rotating three steps forward lands one seat back.
Direction UndoPart::PreviousDirection(Direction direction) {
    return RotateDirection(direction, 3);
}

bool UndoPart::ActingForOthers() {
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    return (table_.RoomFlags() & kDirectorRoom) != 0 ||
           (table_.teacher_state().teacher_mode &&
            (mode == engine::KibitzAll ||
             (mode == engine::KibitzSeated && !table_.TeacherControl())));
}

bool UndoPart::MoneyTableOfRobots() {
    return table_.Edition().money() && !table_.Edition().tournament() &&
           results_.money_category().kind == kRobotsKind;
}

void UndoPart::SetButton(bool enabled) {
    if (!table_.TeacherControl()) {
        table_.View().Enable(kUndo, enabled);
    }
    enabled_ = enabled;
}

void UndoPart::SetUndoEnabled(bool enabled) {
    table_.View().Enable(kUndo, enabled);
    enabled_ = enabled;
}

// Passes 0 to Enable on every position that has a hand control, so no card can be chosen while an
// undo request or rollback is under way.
void UndoPart::DisableHands() {
    for (int position = 0; position < 4; ++position) {
        if (IHand* hand = table_.seats()[position].hand.get()) {
            hand->Enable(0);
        }
    }
}

// Later blocks override earlier ones, so their order matters. A director watching all hands ends
// disabled, but a teacher who also watches all hands turns the button back on through SetButton in
// the next block.
void UndoPart::ButtonAfterCall(Direction bidder) {
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool director = (table_.RoomFlags() & kDirectorRoom) != 0;
    const bool controlled = table_.TeacherControl();
    const bool teacher_mode = table_.teacher_state().teacher_mode;
    const int me = table_.Session()->GetMyDirection();
    // Only the user's own call changes anything here, unless the user is the director, whose room
    // flag counts for any seat's call.
    if (bidder == me && (mode == engine::KibitzSeated || director)) {
        // The mode of the seat that called when the teacher watches all hands.
        engine::KibitzMode caller = mode;
        // A teacher watching all hands has no seat mode of their own, so the calling seat's player
        // decides. With no player object, KibitzNone is used, and then only the first half of the
        // next test can enable the button.
        if (teacher_mode && mode == engine::KibitzAll) {
            Player* player = table_.Session()->GetPlayer(bidder);
            caller = player != nullptr ? player->GetKibitzMode() : engine::KibitzNone;
        }
        // The view may stay off while the mark below is still set, so enabled() can be true with
        // the button greyed out.
        if ((!controlled && !MoneyTableOfRobots()) ||
            (teacher_mode && caller == engine::KibitzSeated)) {
            table_.View().Enable(kUndo, true);
        }
        enabled_ = true;
    }
    if (director && mode == engine::KibitzAll) {
        table_.View().Enable(kUndo, false);
        enabled_ = false;
    }
    if (teacher_mode && mode == engine::KibitzAll) {
        SetButton(true);
    }
    if (teacher_mode && mode == engine::KibitzSeated) {
        if (!controlled || bidder == me) {
            table_.View().Enable(kUndo, true);
        }
        enabled_ = true;
    }
}

// Unlike ButtonAfterCall, this ends with the director check, so a director watching all hands ends
// disabled even in teacher mode.
void UndoPart::ButtonAfterCard(Direction player, bool lead) {
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    TableView& view = table_.View();
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool seated = mode == engine::KibitzSeated;
    const bool director = (table_.RoomFlags() & kDirectorRoom) != 0;
    const bool controlled = table_.TeacherControl();
    const bool teacher_mode = table_.teacher_state().teacher_mode;
    const int me = table_.Session()->GetMyDirection();
    const int dummy = table_.Dummy();
    const int declarer = engine::PartnerOf(dummy);
    // A lead starts a new trick, so the button is first switched off for everyone but the
    // director. The steps below may turn it back on for the user's own card.
    if (lead) {
        if (director) {
            SetButton(true);
        } else {
            if (!controlled || (teacher_mode && seated)) {
                view.Enable(kUndo, false);
            }
            enabled_ = false;
        }
    }
    const bool for_declarer = table_.Session()->GetDummyInsteadDeclarerFlag();
    const bool teacher = teacher_mode && (mode == engine::KibitzAll || (seated && !controlled));
    const bool spades = table_.Edition().spades();
    // Returns unless one of these holds: the user is seated and is not a dummy without the
    // dummy-plays flag, the user is the director, a teacher may act for the table, or the game is
    // spades.
    if (!((seated && (me != dummy || for_declarer)) || director || teacher || spades)) {
        return;
    }
    // The card counts as the user's when it is the user's own, when it is the dummy's and the user
    // is declarer, or for any card when the user is the director.
    if (player == me || (player == dummy && me == declarer) || director) {
        // In spades only a seated user gets the view enabled. Under the teacher's control, only a
        // seated user in teacher mode gets it.
        if ((!controlled && (!spades || seated) && !MoneyTableOfRobots()) ||
            (controlled && teacher_mode && seated)) {
            view.Enable(kUndo, true);
        }
        enabled_ = true;
    }
    if (teacher) {
        SetButton(true);
    }
    if (director && mode == engine::KibitzAll) {
        SetButton(false);
    }
}

// A teacher watching all hands gets the on-turn rule; every other user starts the deal with the
// button off.
void UndoPart::ButtonAtDealStart(engine::KibitzMode mode) {
    const bool teacher_mode = table_.teacher_state().teacher_mode;
    if (teacher_mode && mode == engine::KibitzAll) {
        ButtonAtTeachersTurn();
    } else {
        // A student the teacher holds keeps the button as it is.
        if (!table_.TeacherControl() || (teacher_mode && mode == engine::KibitzSeated)) {
            table_.View().Enable(kUndo, false);
        }
        enabled_ = false;
    }
    // The director rule comes last and overrides both branches: the button is on unless the
    // director watches all hands.
    if ((table_.RoomFlags() & kDirectorRoom) != 0) {
        enabled_ = mode != engine::KibitzAll;
        table_.View().Enable(kUndo, enabled_);
    }
}

void UndoPart::ButtonAtTeachersTurn() {
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    const BidCollection& auction = game->GetBidCollection();
    bool undoable = false;
    // In the play, the button is on once the current trick has a card down, meaning the next
    // player is not its leader. A finished play leaves the trick null and the button off.
    if (auction.IsComplete()) {
        const Playing& play = game->GetPlaying();
        const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
        undoable = trick != nullptr && play.GetNextPlayer() != trick->GetLeader();
    } else {
        const auto dealer = static_cast<Direction>(game->GetDealer());
        // The next bidder is the dealer after 0, 4 or 8 calls, which leaves the button off. After
        // 1 call it is the seat after the dealer, which turns the button on.
        undoable = auction.GetNextBidder(dealer) != dealer;
    }
    if (undoable) {
        SetButton(true);
    } else {
        SetUndoEnabled(false);
    }
}

// After scoring, only the director keeps the button, and only while not watching all hands. A
// teacher watching all hands also keeps it.
void UndoPart::ButtonAfterScore() {
    TableView& view = table_.View();
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool director = (table_.RoomFlags() & kDirectorRoom) != 0;
    if (!table_.TeacherControl()) {
        view.Enable(kUndo, director);
    }
    enabled_ = director;
    if (table_.teacher_state().teacher_mode && mode == engine::KibitzAll) {
        if (!table_.TeacherControl()) {
            view.Enable(kUndo, true);
        }
        enabled_ = true;
    }
    if (director && mode == engine::KibitzAll) {
        view.Enable(kUndo, false);
        enabled_ = false;
    }
}

// Reads the kibitz mode from the session's own player rather than the granted mode. With no
// session or no player, a director's button stays on.
void UndoPart::ButtonAfterClear() {
    TableView& view = table_.View();
    const bool director = (table_.RoomFlags() & kDirectorRoom) != 0;
    view.Enable(kUndo, director);
    enabled_ = director;
    TableC* session = table_.Session();
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    if (director && me != nullptr && me->GetKibitzMode() == engine::KibitzAll) {
        view.Enable(kUndo, false);
        enabled_ = false;
    }
}

// Focus goes to the chat edit both before and after, so keyboard input never stays on the button.
void UndoPart::OnUndoButton() {
    using engine::StepsClockwise;
    TableView& view = table_.View();
    view.Focus(kChatEdit);
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    const Playing& play = game->GetPlaying();
    // Returns when the play is finished or no current trick exists, so nothing is requested.
    const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    if (trick == nullptr) {
        return;
    }
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    Direction me = static_cast<Direction>(table_.Session()->GetMyDirection());
    const int dummy = table_.Dummy();
    const int dealer = game->GetDealer();
    const int leader = trick->GetLeader();
    const int next = trick->GetNextDirection();
    const Direction last = PreviousDirection(static_cast<Direction>(next));
    const int tricks_done = play.GetTrickNumber();
    const Trick* previous = tricks_done > 0 ? play.GetTrick(tricks_done - 1) : nullptr;
    const BidCollection& auction = game->GetBidCollection();
    const bool acting = ActingForOthers();
    // Someone acting for others undoes whichever seat acted last, found in this order. First, a
    // seat mode from North to West: mode minus one, so these modes follow the direction order.
    // Next, the seat before the next one in a trick with cards. Then, the last player of the
    // previous trick, the seat before its leader. After that, the last bidder or the dealer.
    // Finally, during the auction, the seat before the shown turn or the next bidder.
    if (acting) {
        if (mode >= engine::KibitzNorth && mode <= engine::KibitzWest) {
            me = static_cast<Direction>(mode - 1);
        } else if (!trick->IsEmpty()) {
            me = last;
        } else if (previous != nullptr) {
            me = PreviousDirection(previous->GetLeader());
        } else if (auction.IsComplete()) {
            const int bidder = game->GetLastBidder();
            me = static_cast<Direction>(bidder >= 0 ? bidder : dealer);
        } else {
            const int turn_shown = hands_.turn_shown();
            const int turn = turn_shown >= 0
                                 ? turn_shown
                                 : auction.GetNextBidder(static_cast<Direction>(dealer));
            me = PreviousDirection(static_cast<Direction>(turn));
        }
    }
    const int declarer = engine::PartnerOf(dummy);
    Direction undone = me;
    // The declarer also takes back the dummy's cards, so whichever of the two played later is
    // undone. In the current trick, if the next seat is three steps after the dummy, the declarer
    // just played and is chosen. At one step the dummy just played and is chosen.
    if (auction.IsComplete() && me == declarer) {
        if (trick->IsEmpty() && previous != nullptr) {
            const int from = previous->GetLeader();
            undone = static_cast<Direction>(
                StepsClockwise(from, declarer) > StepsClockwise(from, dummy) ? declarer : dummy);
        } else if (!trick->IsEmpty()) {
            undone = static_cast<Direction>(StepsClockwise(dummy, next) > 2 ? declarer : dummy);
        }
    }
    // A seat that is not a direction sends no request and leaves the button and the hands as they
    // are.
    if (!engine::IsDirection(undone)) {
        return;
    }
    // Hands are disabled before the request, so a card cannot be played between the request and
    // its answer.
    DisableHands();
    game->UndoReq(undone, acting);
    // An undo without approval leaves the button showing whether more remains to take back. If the
    // dealer's only call goes, the auction is empty and the button goes off. If two or more cards
    // lie on the trick, the button stays on.
    if (acting) {
        if (!auction.IsComplete()) {
            if (me == dealer && auction.GetCallCount() == 1) {
                SetButton(false);
            }
        } else {
            if (next == leader) {
                SetButton(true);
            }
            if (!trick->IsEmpty()) {
                const int played = StepsClockwise(leader, next);
                if (played > 1) {
                    SetButton(true);
                } else if (played == 1 && tricks_done >= 1) {
                    SetButton(false);
                }
            }
        }
    } else {
        // Without acting rights, the user waits for the other side's approval. The button goes
        // off, except for a student held by the teacher, and the wait window is shown.
        if (!table_.TeacherControl() ||
            (table_.teacher_state().teacher_mode && mode == engine::KibitzSeated)) {
            view.Enable(kUndo, false);
        }
        enabled_ = false;
        if (dialogs::WaitWindow* wait = table_.Dialogs().wait) {
            wait->ShowCentred("Wait for undo approval.");
        }
    }
    view.Focus(kChatEdit);
}

// The lambda captures the questions_ended_ count at posting time. An EndQuestion between posting
// and running raises the count, so the question is never shown.
void UndoPart::AcceptRejectUndo(Direction requester, bool call_undo, int trick_number) {
    // The question needs a modal dialog, which never runs inside a received message.
    table_.HandOver().Post([this, guard = table_.Guard(), ended = questions_ended_, requester,
                            call_undo, trick_number] {
        // A new deal or a cleared table ended the question before it was shown.
        if (guard.Alive() && ended == questions_ended_) {
            OnAskedUndo(requester, call_undo, trick_number);
        }
    });
}

void UndoPart::OnAskedUndo(Direction asker, bool call_undo, int trick_number) {
    Logging& log = table_.Log();
    log.Add(DebugStep, "Tabula - OnAskedUndo started");
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    TableC& session = *table_.Session();
    const Direction me = session.GetMyDirection();
    const Playing& play = game->GetPlaying();
    // A request from the partner is no question to the user. The user's hand is held and, in an
    // ordinary room, a chat line is posted. For a card undo, nothing is shown to the player
    // playing the side's hand: the declarer, or the dummy under the dummy-plays-for-declarer flag.
    if (asker == table_.Partner(me)) {
        const int dummy = table_.Dummy();
        const bool for_declarer = session.GetDummyInsteadDeclarerFlag();
        if (call_undo || (!for_declarer && me != engine::PartnerOf(dummy)) ||
            (for_declarer && me != dummy)) {
            log.Add(DebugStep, "Tabula - OnAskedUndo Partner requested undo");
            if (table_.RoomFlags() == 0) {
                chat_.PostSystemLine("Your partner has requested an undo. Please wait ... ");
            }
            if (IHand* own = table_.seats()[kBottom].hand.get()) {
                own->Enable(0);
            }
        }
        return;
    }
    const auto answer = [&](bool accepted) { game->AcceptUndo(accepted, asker, call_undo); };
    // A card undo counted for another trick no longer matches the play, so it is rejected at once.
    if (!call_undo && trick_number != play.GetTrickNumber()) {
        log.Add(DebugStep,
                "Tabula - OnAskedUndo - card undo and the trick number does not match, reject");
        answer(false);
        return;
    }
    // Once any card is down the auction is over for good, not only while the trick holds one.
    if (call_undo && !play.IsBeforeFirstCard()) {
        log.Add(DebugStep, "Tabula - OnAskedUndo - bid undo and a card has been played, reject it");
        answer(false);
        return;
    }
    // A second question while one is open is rejected rather than queued.
    if (question_open_) {
        log.Add(DebugStep, "Tabula - OnAskedUndo - already in undo, reject the second undo");
        answer(false);
        return;
    }
    dialogs::UndoQuestion* question = table_.Dialogs().undo_question;
    // With no question dialog, no answer is sent.
    if (question == nullptr) {
        return;
    }
    // These snapshots are compared after the modal run, because the dialog's message loop can end
    // the deal or destroy the table.
    const TableGuard guard = table_.Guard();
    const uint64_t ended = questions_ended_;
    question_open_ = true;
    const int result = question->Run(claims_.QuestionName(asker), call_undo);
    // If the table is gone, no member may be touched, so question_open_ is left as it is.
    if (!guard.Alive()) {
        return;
    }
    question_open_ = false;
    table_.View().Focus(kChatEdit);
    // The dialog's loop may have ended the table, the game or the deal.
    if (result == -1 || !guard.SameGame() || ended != questions_ended_) {
        return;
    }
    log.Add(DebugStep, "Tabula - OnAskedUndo - after asking user");
    answer(result == 1);
}

// Raising the counter invalidates every question already posted. End closes an open dialog, and
// OnAskedUndo then finds the count changed and sends no answer.
void UndoPart::EndQuestion() {
    ++questions_ended_;
    if (question_open_ && table_.Dialogs().undo_question != nullptr) {
        table_.Dialogs().undo_question->End();
    }
}

// The question is ended first, so no answer from the previous deal reaches the new one. The
// dummy-plays override comes after the deal-start rule, so it wins.
void UndoPart::StartDeal(engine::KibitzMode mode, bool dummy_plays_for_me) {
    EndQuestion();
    ButtonAtDealStart(mode);
    if (dummy_plays_for_me) {
        SetUndoEnabled(false);
    }
}

void UndoPart::OnCallAdded(Direction bidder) {
    ButtonAfterCall(bidder);
}

void UndoPart::OnScoreShown() {
    ButtonAfterScore();
}

// The button is set first and the open question ended second.
void UndoPart::OnTableCleared() {
    ButtonAfterClear();
    EndQuestion();
}

void UndoPart::OnCardPlayed(Direction player, bool lead) {
    ButtonAfterCard(player, lead);
}

// Nothing of the last trick is taken back. The teacher's control leaves the button as it is for a
// teacher watching every hand, and once the play is over for everyone it holds.
void UndoPart::OnLastTrick() {
    // With no game, the play counts as not over.
    GameC* game = table_.Game();
    const bool over = game != nullptr && game->GetPlaying().IsFinished();
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool teacher_mode = table_.teacher_state().teacher_mode;
    if (teacher_mode && mode == engine::KibitzAll) {
        SetButton(false);
    } else if (!over) {
        SetUndoEnabled(false);
    } else if (!teacher_mode || mode == engine::KibitzSeated) {
        SetButton(false);
    } else {
        // A teacher who is not watching all hands or seated keeps the button under control, and
        // only the mark is cleared.
        enabled_ = false;
    }
}

// The dummy has nothing to take back.
void UndoPart::OnOwnDummyDown() {
    SetUndoEnabled(false);
}

// The dummy who plays the declarer's hand may take back as the declarer would.
void UndoPart::OnDummyInsteadDeclarer(Direction /*dummy*/) {
    SetUndoEnabled(true);
}

void UndoPart::OnPassingStarted() {
    SetUndoEnabled(false);
}

}  // namespace table
