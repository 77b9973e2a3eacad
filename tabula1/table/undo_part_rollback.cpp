/*
 * Handles the answer to an undo request. A rejection hands the turn back to the next player, posts
 * who rejected it and may close an open question. An acceptance hides the call box, holds the
 * hands and rolls back either calls or cards. UndoCalls removes calls from the history control and
 * the auction together, then moves the call turn. UndoCards re-shows the previous trick when the
 * current one is empty, then takes back cards latest first and returns each to its hand control.
 * It finishes by updating trick counts and the current direction.
 */
#include <algorithm>
#include <string>

#include "controls/auctrail/auctrail_interfaces.h"
#include "controls/cardfan/cardfan_interfaces.h"
#include "logging/logging.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/message_windows.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/dialogs/models/undo_question.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/play_part.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/seat_records.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"
#include "tabula1/table/undo_part.h"

// The answer to an undo: a rejection is told in the chat, an acceptance rolls the table back.

namespace table {

void UndoPart::UndoRejected(Direction answering, Direction asker, bool /*call_undo*/) {
    table_.Log().Add(DebugStep, "Tabula - UndoRejected started");
    GameC* game = table_.Game();
    if (game != nullptr) {
        // The play resumes where it stood, with the turn going to the game's next player.
        play_.HandleTurnToPlay(game->GetPlaying().GetNextPlayer());
        const Direction me = table_.Session()->GetMyDirection();
        const bool tournament = table_.Edition().tournament();
        // A money table outside tournaments names the answering seat by its question name, and
        // other tables name it by direction. A seat that is not a direction leaves the name empty.
        const std::string name = table_.Edition().money() && !tournament
                                     ? claims_.QuestionName(answering)
                                 : engine::IsDirection(answering) ? DirectionName(answering)
                                                                  : "";
        const std::string rejected_by = "Undo was rejected by " + name;
        // The declarer asks for the dummy's cards too.
        const int dummy = table_.Dummy();
        const bool asked_by_me =
            asker == me || (game->GetBidCollection().IsComplete() && engine::IsDirection(dummy) &&
                            asker == dummy && me == engine::PartnerOf(dummy));
        if (asked_by_me) {
            // A rejection from the asker's own seat is reported as the robot's. An answering seat
            // of -1 means another undo was running, so the user's button comes back on to try
            // again.
            if (answering == asker) {
                chat_.PostSystemLine("Undo was rejected by Robot");
            } else if (static_cast<int>(answering) == -1) {
                chat_.PostSystemLine("Undo rejected because another Undo is in progress.  ");
                SetButton(true);
            } else {
                chat_.PostSystemLine(rejected_by);
            }
        } else {
            const Direction partner = table_.Partner(me);
            // In a tournament, a rejection of the partner's request is not posted.
            if (!(tournament && asker == partner)) {
                chat_.PostSystemLine(rejected_by);
            }
            // The rejection answered the question put to the user: by the partner, who answers
            // for the side, or in hearts by any other player asked.
            const bool answered = table_.Edition().hearts()
                                      ? engine::IsDirection(answering) && answering != me
                                      : answering == partner;
            dialogs::UndoQuestion* question = table_.Dialogs().undo_question;
            if (answered && question_open_ && question != nullptr) {
                question->End();
            }
        }
    }
    // The wait window is hidden even when there is no game, so it never outlives the request.
    if (dialogs::WaitWindow* wait = table_.Dialogs().wait) {
        wait->Hide();
    }
    table_.View().Focus(kChatEdit);
}

void UndoPart::UndoAccepted(Direction asker, bool call_undo, Direction answering) {
    table_.Log().Add(DebugStep, "Tabula - UndoAccepted started");
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    // An answer from no seat also stops the timer that hides the shown trick.
    if (static_cast<int>(answering) == -1) {
        table_.View().KillTimer(kTrickShownTimer);
    }
    auction_.ShowCallBox(false);
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool teacher_acting =
        table_.teacher_state().teacher_mode &&
        (mode == engine::KibitzAll || (mode == engine::KibitzSeated && !table_.TeacherControl()));
    // The user's own accepted request turns the button off, unless the user is a teacher who may
    // act for others.
    if (!teacher_acting && asker == table_.Session()->GetMyDirection()) {
        table_.View().Enable(kUndo, false);
        enabled_ = false;
    }
    // Hands stay disabled during the rollback, so no card is played from a hand being rebuilt.
    DisableHands();
    if (call_undo) {
        UndoCalls(*game, asker);
    } else {
        UndoCards(*game, asker);
    }
    if (dialogs::WaitWindow* wait = table_.Dialogs().wait) {
        wait->Hide();
    }
    table_.View().Focus(kChatEdit);
}

void UndoPart::UndoCalls(GameC& game, Direction undoer) {
    BidCollection& auction = game.GetBidCollection();
    const Direction dealer = static_cast<Direction>(game.GetDealer());
    // All calls from the undoer's own last call onward are removed. Example: with North undoing
    // and West to call next, 3 steps means the calls of North, East and South go. At 0 steps the
    // undoer is next, so their last call lies a full round of four back.
    int count = engine::StepsClockwise(undoer, auction.GetNextBidder(dealer));
    if (count == 0) {
        count = 4;
    }
    // Never past the calls made. The history takes them back one by one, so the explanations
    // of the calls left stay as they are.
    count = std::min(count, static_cast<int>(auction.GetCallCount()));
    IAuctrail* history = table_.history();
    for (int call = 0; call < count; ++call) {
        if (history != nullptr) {
            history->Undo();
        }
        auction.RemoveLastBid();
    }
    const Direction next = auction.GetNextBidder(dealer);
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool seated = mode == engine::KibitzSeated;
    const bool teacher_mode = table_.teacher_state().teacher_mode;
    const bool own = undoer == table_.Session()->GetMyDirection();
    // The call box comes back to a seated undoer and to a teacher acting for others. It opens only
    // when not under the teacher's control, or for a seated teacher's own undo.
    if ((own && seated) || (teacher_mode && mode == engine::KibitzAll) ||
        (teacher_mode && seated && !table_.TeacherControl())) {
        auction_.GiveTurnToCallBack(auction,
                                    !table_.TeacherControl() || (teacher_mode && seated && own));
    }
    hands_.ClearContractPictures();
    // The turn moves to the bidder who follows the calls that remain.
    auction_.MoveCallTurn(next);
}

void UndoPart::UndoCards(GameC& game, Direction undoer) {
    const Playing& play = game.GetPlaying();
    const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    // With no cards on the current trick, the undo reaches into the trick just completed, which
    // becomes current again.
    const bool reopened = trick == nullptr || trick->IsEmpty();
    int count = 0;
    Logging& log = table_.Log();
    TableView& view = table_.View();
    SeatRecords& seats = table_.seats();
    if (reopened) {
        const Trick* previous =
            play.GetTrickNumber() > 0 ? play.GetTrick(play.GetTrickNumber() - 1) : nullptr;
        if (previous == nullptr) {
            return;
        }
        // The count runs from the undoer to that trick's last player, the seat before its leader.
        // Example: previous leader North, so West played last; undoer South, one step to West, so
        // 2 cards (West's, then South's).
        count = 1 + engine::StepsClockwise(undoer, PreviousDirection(previous->GetLeader()));
        // The trick is the current one again: its hiding is no longer due.
        view.KillTimer(kTrickShownTimer);
        for (const Direction seat : {North, East, South, West}) {
            const int position = table_.seat_map().PositionOf(seat);
            if (position < 0) {
                continue;
            }
            log.Add(DebugStep, "Tabula - ShowWindow(trick is over) user name - %s",
                    table_.UserName().c_str());
            view.SetCardPicture(seats[position].played_card, previous->GetCard(seat).GetValue());
            view.Show(seats[position].played_card, true);
        }
    } else {
        // The count is the cards played from the undoer's own card onward, at most the trick's
        // card count. Example: North led, East played, South is next, and North undoes: 2 steps,
        // so East's card and then North's.
        count = std::min(engine::StepsClockwise(undoer, trick->GetNextDirection()),
                         trick->GetCardCount());
    }
    // The latest card first; a seat that did not play the latest card stops the undo.
    bool undone = false;
    // Starting at the highest step gives the latest card first. The card is read before UndoCard,
    // because afterwards it is no longer the last card played.
    for (int step = count - 1; step >= 0; --step) {
        const Direction seat = RotateDirection(undoer, step);
        const int before = CardsPlayed(play);
        Direction player = engine::kNoSeat;
        Card card;
        play.GetLastCard(player, card);
        game.UndoCard(seat);
        // An unchanged card count means the game refused the undo for this seat. The loop stops so
        // the hands and the view stay in step with the game.
        if (CardsPlayed(play) == before) {
            log.Add(DebugError, "Tabula - UndoAccepted - %s did not play the latest card",
                    DirectionName(seat));
            break;
        }
        undone = true;
        const int position = table_.seat_map().PositionOf(seat);
        if (position >= 0) {
            view.Show(seats[position].played_card, false);
        }
        PutCardBack(seat, card);
    }
    LayOutUndoersHand(undoer);
    // Trick counts change only when a finished trick was reopened. Bridge shows them per side,
    // with NS under North and EW under West, and other games per seat.
    if (reopened && undone) {
        if (!table_.Edition().bridge()) {
            for (const Direction seat : {North, West, South, East}) {
                hands_.UpdateTrickScore(seat, play.GetTricksOf(seat));
            }
        } else {
            hands_.UpdateTrickScore(North, play.GetTricksNS());
            hands_.UpdateTrickScore(West, play.GetTricksEW());
        }
    }
    // The last-trick display and the current direction are taken from the play after the rollback.
    play_.RecountLastTrick();
    play_.SetCurrentDirection(play.GetNextPlayer());
}

void UndoPart::PutCardBack(Direction seat, const Card& card) {
    IHand* hand = table_.HandOf(seat);
    if (hand == nullptr) {
        return;
    }
    // The control takes the card back first. FindCard then checks that it holds that card, and if
    // it fails or gives no slot, the hand is rebuilt from the game's cards.
    hand->UndoCard();
    // A hand laid out again since the card left it gave the control other cards to put back:
    // it then takes the game's cards, as it shows them.
    int16_t slot = -1;
    if (FAILED(hand->FindCard(static_cast<int16_t>(card.GetValue()), &slot)) || slot < 0) {
        hands_.PutCards(seat);
    }
}

// The dummy's hand is shown again as the open dummy rather than laid out as a single hand.
void UndoPart::LayOutUndoersHand(Direction undoer) {
    if (undoer == table_.Dummy()) {
        play_.ShowDummy(undoer);
        return;
    }
    // Spades lays out no other hand. A seated user's view of another seat's hand keeps the faces
    // it was given: exposed by the teacher, shown for a claim question or to the dummy.
    const bool seated = table_.GrantedKibitzMode() == engine::KibitzSeated;
    if (!table_.Edition().spades() && (!seated || table_.teacher_state().teacher_mode ||
                                       undoer == table_.Session()->GetMyDirection())) {
        hands_.SetSingleHand(undoer, false);
    }
}

}  // namespace table
