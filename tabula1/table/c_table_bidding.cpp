/*
 * Shows the auction and runs the user's turn to call. Calls from the sessions go into the bidding
 * trail, which numbers them from 1 after the dealer; the turn moves the indicator and, on the
 * user's own turn, arms the your-turn timer. Explanations asked of this player are queued by
 * ExplainBid and answered later, one dialog at a time, by AnswerExplanationRequests; explanations
 * received come back through AcceptBidExplanation. teacher_mode_ lets the watching teacher act for
 * whichever seat is to call.
 */
#include <string>

#include "tabula1/table/c_table.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/undo_part.h"

using namespace table;

// The auction on the table: the bidding history, the turn to call, the bidding box and the
// explanations asked and given.

namespace {

// The hover text on an opponent's call; OnExplanationRequested sends a request only while a call
// still shows it.
const char* const kClickForExplanation = "Click to get explanation";
const char* const kWaitingForExplanation = "Waiting for explanation...";

}  // namespace

// Rebuilds the trail from the game's stored calls, as after a reconnect; a call the collection
// cannot give is skipped.
void CTable::ReplayAuction(GameC& game) {
    const Board* board = game.GetCurrentBoard();
    const int dealer = game.GetDealer();
    const int me = session_->GetMyDirection();
    const bool seated = OwnKibitzMode() == KibitzSeated;
    if (board != nullptr) {
        auctrail_.SetDealer(dealer);
        const BidCollection& auction = game.GetBidCollection();
        for (int index = 0; index < auction.GetCallCount(); ++index) {
            BidSeq call;
            if (!auction.GetBid(index, call)) {
                continue;
            }
            // The dealer makes call 0, so with dealer 3, call 2 falls to seat (2 + 3) % 4 = 1.
            const int bidder = (index + dealer) % 4;
            // A player never sees the partner's alerts.
            const bool alert = call.IsAlerted() && !(seated && bidder == table::PartnerOf(me));
            auctrail_.AddBid(call.GetBid(), call.GetLevel(), alert);
            // The trail numbers calls from 1, hence index + 1; only opponents' calls can be asked
            // about, and a reconnecting player gets no prompts.
            if (!session_->IsReconnectPlayer() && seated && bidder != me &&
                bidder != table::PartnerOf(me)) {
                auctrail_.SetHoverText(index + 1, kClickForExplanation, 0);
            }
        }
    }
    for (int direction = North; direction <= West; ++direction) {
        Player* player = session_->GetPlayer(direction);
        if (player == nullptr) {
            continue;
        }
        // At a money table other users' names stay blank, except robots, which show as "Robot".
        if (edition_.money() && player->GetUserName() != user_name_) {
            auctrail_.SetUserName(direction, player->IsRobot() ? "Robot" : "");
        } else {
            auctrail_.SetUserName(direction, player->GetUserName());
        }
    }
}

// Only the box of the current edition is touched, but the flag follows `shown` even when that box
// does not exist.
void CTable::ShowCallBox(bool shown) {
    if (edition_.bridge() && dialogs_.bid_box != nullptr) {
        dialogs_.bid_box->Show(shown);
    }
    if (edition_.spades() && dialogs_.spades_bet_box != nullptr) {
        dialogs_.spades_bet_box->Show(shown);
    }
    bid_box_shown_ = shown;
}

// Records a call from a session and hides the call box now that the turn has moved on.
void CTable::AddBid(Direction bidder, const BidSeq& call) {
    view_->Focus(kChatEdit);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    int me = session_->GetMyDirection();
    KibitzMode mode = OwnKibitzMode();
    // A teacher watching all seats acts as the bidder and reads the bidder's seated mode.
    if (teacher_mode_ && mode == KibitzAll) {
        me = bidder;
        Player* acting = session_->GetPlayer(bidder);
        if (acting == nullptr) {
            return;
        }
        mode = acting->GetKibitzMode();
        if (!TeacherControl()) {
            ShowCallBox(false);
        }
        bid_box_shown_ = false;
    }
    // Done once, on the first call made from the user's own seat.
    if (first_own_call_ && mode == KibitzSeated && bidder == me) {
        leave_text_ = 119;
        first_own_call_ = false;
    }
    // A call carrying another board's ID is dropped; the own-call check above runs even then.
    if (call.GetBoardID() != game->GetCurrentBoard()->GetBoardId()) {
        return;
    }
    log_.Add(DebugStep, "Tabula - AddBid Direction:%d", static_cast<int>(bidder));
    const bool alert =
        call.IsAlerted() && !(mode == KibitzSeated && bidder == table::PartnerOf(me));
    if (alert) {
        PlaySoundEvent("qlAlert");
    }
    auctrail_.AddBid(call.GetBid(), call.GetLevel(), alert);
    Undo().ButtonAfterCall(bidder);
    // Bridge only: opponents' calls get the explanation prompt, numbered by the game's call count.
    if (!edition_.spades() && mode == KibitzSeated && bidder != me &&
        bidder != table::PartnerOf(me)) {
        auctrail_.SetHoverText(game->GetBidCollection().GetCallCount(), kClickForExplanation, 0);
    }
    Results().SelectSidePage("Bids");
    // Under the teacher's control the box stays as it is unless the teacher acts for a seated
    // player; the flag is cleared either way.
    if (!TeacherControl() || (teacher_mode_ && mode == KibitzSeated)) {
        ShowCallBox(false);
    }
    bid_box_shown_ = false;
}

// Moves the turn for every viewer; only a seated user or a teacher watching all seats goes on to
// the call box.
void CTable::SetBidDirection(Direction bidder) {
    new_deal_notice_ = true;
    next_bidder_ = bidder;
    MoveTurnIndicator(bidder);
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr) {
        return;
    }
    const KibitzMode mode = OwnKibitzMode();
    if (!(mode == KibitzSeated || (teacher_mode_ && mode == KibitzAll))) {
        return;
    }
    int me = session_->GetMyDirection();
    // The teacher takes the bidder's seat when watching all seats or when not holding control.
    if (teacher_mode_ && (mode == KibitzAll || !TeacherControl())) {
        me = bidder;
    }
    if (bidder == me) {
        int32_t bid = 0;
        int32_t level = 0;
        int32_t doubling = 0;
        game->GetBidCollection().GetNextPossibleBid(bid, level, doubling);
        auctrail_.HighlightNextBid();
        if (!edition_.spades() && dialogs_.bid_box != nullptr) {
            dialogs_.bid_box->SetLegalBids(static_cast<int16_t>(bid), static_cast<int16_t>(level),
                                           static_cast<int16_t>(doubling));
        }
        // The box comes up 500 ms later through OnYourTurnTimer; the legal bids are set first.
        view_->SetTimer(kYourTurnTimer, 500);
    } else {
        ShowCallBox(false);
    }
    // Automatic play answers for the user's own seat from the main work timer.
    if ((room_flags_ & table::kAutomaticPlay) != 0 && mode == KibitzSeated &&
        bidder == session_->GetMyDirection()) {
        automatic_call_ = 2;
        view_->SetTimer(kMainWorkTimer, 500);
    }
}

void CTable::MoveCallTurn(Direction next) {
    next_bidder_ = next;
    MoveTurnIndicator(next);
}

// previous_turn_ below zero means no indicator is shown yet.
void CTable::MoveTurnIndicator(int direction) {
    if (previous_turn_ >= 0) {
        turn_indicators_.Hide(seat_map_.PositionOf(previous_turn_), *paint_items_);
    }
    previous_turn_ = direction;
    turn_indicators_.Show(seat_map_.PositionOf(direction), *paint_items_);
}

void CTable::OnExplanationRequested(int16_t bid_number) {
    GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    // Adding 4 * 13 keeps the operand non-negative: dealer 2, call 1 gives (2 + 1 - 1 + 52) % 4 =
    // 2, the dealer.
    const int bidder = (game->GetDealer() + bid_number - 1 + 4 * 13) % 4;
    const int me = session_->GetMyDirection();
    if (bid_number < 1 || OwnKibitzMode() != KibitzSeated || bidder == me ||
        bidder == table::PartnerOf(me)) {
        return;
    }
    // A second click while the prompt reads "Waiting" sends nothing more.
    if (auctrail_.GetHoverText(bid_number) == kClickForExplanation) {
        auctrail_.SetHoverText(bid_number, kWaitingForExplanation, 0);
        game->ExplainBidReq(static_cast<Direction>(bidder), bid_number);
    }
    view_->Focus(kChatEdit);
}

// Queues the request; the state moves only from idle to waiting, so a request arriving mid-answer
// is left for a later pass.
void CTable::ExplainBid(Direction asker, int number) {
    explanation_requests_.push_back({number, asker});
    if (explaining_ == Explaining::kIdle) {
        explaining_ = Explaining::kWaiting;
    }
    view_->SetTimer(kMainWorkTimer, 500);
}

// Answers only from the waiting state; the answering state stops a nested call while the dialog
// runs.
void CTable::AnswerExplanationRequests() {
    if (explaining_ != Explaining::kWaiting) {
        return;
    }
    explaining_ = Explaining::kAnswering;
    // The queue is never held across the dialog: a request arriving meanwhile waits for the
    // next tick.
    std::vector<ExplanationRequest> batch;
    batch.swap(explanation_requests_);
    while (!batch.empty()) {
        const ExplanationRequest request = batch.front();
        batch.erase(batch.begin());
        GameC* game = session_ != nullptr ? session_->GetGame() : nullptr;
        BidSeq call;
        // Request numbers count from 1, the collection from 0; a call that cannot be found is
        // skipped.
        if (game == nullptr || !game->GetBidCollection().GetBid(request.number - 1, call)) {
            continue;
        }
        std::string asker;
        // A money table names the asker by seat, not by user name.
        if (edition_.money()) {
            asker = seat_names_[static_cast<size_t>(request.asker)];
        } else if (Player* player = session_->GetPlayer(request.asker)) {
            asker = player->GetUserName();
        }
        std::string explanation;
        if (dialogs_.explanation != nullptr) {
            PlaySoundEvent("qlExplain");
            // The dialog runs its own loop, so the guard tells whether the table survived it.
            const TableGuard guard = Guard();
            explanation =
                dialogs_.explanation->Run(asker, table::CallText(call.GetBid(), call.GetLevel()));
            if (!guard.Alive()) {
                return;
            }
            view_->Focus(kChatEdit);
        }
        // The dialog's loop may have ended the table or the deal.
        game = session_ != nullptr ? session_->GetGame() : nullptr;
        if (game == nullptr) {
            break;
        }
        // Other queued requests for the same call get the same text and are taken out of the
        // batch, so one dialog answers them all.
        game->SetBidExplanation(explanation, request.asker, request.number);
        std::erase_if(batch, [&](const ExplanationRequest& other) {
            if (other.number != request.number) {
                return false;
            }
            game->SetBidExplanation(explanation, other.asker, other.number);
            return true;
        });
    }
    // Requests that came in during the dialogs leave the state waiting for the next timer tick.
    explaining_ = explanation_requests_.empty() ? Explaining::kIdle : Explaining::kWaiting;
}

void CTable::AcceptBidExplanation(std::string text, int number, Direction direction) {
    log_.Add(DebugNotice, "Tabula - AcceptBidExplanation, explanation is:%s", text.c_str());
    if (session_ == nullptr) {
        return;
    }
    // A seated player takes only the explanations addressed to its own seat; kibitzers take every
    // one.
    if (direction != session_->GetMyDirection() && OwnKibitzMode() == KibitzSeated) {
        return;
    }
    PlaySoundEvent("qlExplain");
    auctrail_.SetHoverText(number, text, 10);
    Chat().OnChat("", "", chat_display::kSystemLine, text);
}
