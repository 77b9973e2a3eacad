/*
 * The auction side of DealPart. ReplayAuction rebuilds the trail and the player names from the
 * game's bid collection, and AddBid appends each call as it arrives. SetBidDirection and
 * MoveCallTurn move the turn arrow through MoveTurnIndicator. On the user's turn SetBidDirection
 * also sets the bridge box's legal bids and arms the your-turn timer. ShowCallBox keeps a mark of
 * what it was last asked, so the box can be hidden for a while and restored. For explanations,
 * OnExplanationRequested asks the server about an opponent's call. ExplainBid queues other
 * players' questions and arms the main work timer. That timer's tick runs
 * AnswerExplanationRequests, whose three-state mark lets one batch be answered at a time.
 * AcceptBidExplanation shows an answer in the trail and the chat.
 */
#include <string>

#include "outside/logging/logging.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/bid_explanation_dialog.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/deal_part.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/on_paint_items.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/show_player_turn.h"
#include "tabula1/table/table_guard.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The auction on the table: the bidding history, the turn to call, the bidding box and the
// explanations asked and given.

namespace table {

namespace {

// OnExplanationRequested compares the hover text with this exact string, so only a call still
// offering it sends a request.
const char* const kClickForExplanation = "Click to get explanation";
// Replacing the offer with this text makes a second click on the same call send nothing.
const char* const kWaitingForExplanation = "Waiting for explanation...";

}  // namespace

void DealPart::ReplayAuction(GameC& game) {
    // Expects a session to exist.
    TableC& session = *table_.Session();
    GuiAuctrailCtl& auctrail = table_.auctrail();
    const Board* board = game.GetCurrentBoard();
    const Direction dealer = static_cast<Direction>(game.GetDealer());
    const Direction me = session.GetMyDirection();
    const bool seated = table_.GrantedKibitzMode() == KibitzSeated;
    if (board != nullptr) {
        auctrail.SetDealer(dealer);
        const BidCollection& auction = game.GetBidCollection();
        for (int index = 0; index < auction.GetCallCount(); ++index) {
            BidSeq call;
            if (!auction.GetBid(index, call)) {
                // A call the collection cannot give is skipped, but the index still advances, so
                // the bidders of later calls stay aligned with the dealer.
                continue;
            }
            const Direction bidder = RotateDirection(dealer, index);
            // A player never sees the partner's alerts.
            const bool alert = call.IsAlerted() && !(seated && bidder == engine::PartnerOf(me));
            auctrail.AddBid(call.GetBid(), call.GetLevel(), alert);
            if (!session.IsReconnectPlayer() && seated && bidder != me &&
                bidder != engine::PartnerOf(me)) {
                // The trail numbers calls from 1, hence index + 1; OnExplanationRequested maps the
                // number back with bid_number - 1. Only a seated player, not reconnecting, gets
                // the offer, and only on opponents' calls.
                auctrail.SetHoverText(index + 1, kClickForExplanation, 0);
            }
        }
    }
    for (const Direction direction : {North, East, South, West}) {
        Player* player = session.GetPlayer(direction);
        if (player == nullptr) {
            continue;
        }
        // In a money room other players' names are hidden: a robot shows as "Robot" and a human as
        // an empty name, while the user's own name stays.
        if (table_.Edition().money() && player->GetUserName() != table_.UserName()) {
            auctrail.SetUserName(direction, player->IsRobot() ? "Robot" : "");
        } else {
            auctrail.SetUserName(direction, player->GetUserName());
        }
    }
}

void DealPart::ShowCallBox(bool shown) {
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    if (table_.Edition().bridge() && dialogs.bid_box != nullptr) {
        dialogs.bid_box->Show(shown);
    }
    if (table_.Edition().spades() && dialogs.spades_bet_box != nullptr) {
        dialogs.spades_bet_box->Show(shown);
    }
    // The mark records the request even when the edition has no box to show.
    bid_box_shown_ = shown;
}

void DealPart::HideCallBoxKeepingMark() {
    // ShowCallBox overwrites the mark, so it is saved and put back to keep the last request for
    // ShowCallBoxByMark.
    const bool shown = bid_box_shown_;
    ShowCallBox(false);
    bid_box_shown_ = shown;
}

void DealPart::ShowCallBoxByMark() {
    if (bid_box_shown_) {
        ShowCallBox(true);
    }
}

void DealPart::AddBid(Direction bidder, const BidSeq& call) {
    // Focus goes to the chat first, even for a call that is then ignored.
    table_.View().Focus(kChatEdit);
    GameC* game = table_.Game();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    TableC& session = *table_.Session();
    int me = session.GetMyDirection();
    KibitzMode mode = table_.GrantedKibitzMode();
    const bool teacher = table_.teacher_state().teacher_mode;
    // A teacher watching all seats acts as each bidder in turn. That bidder's own kibitz mode
    // decides the rest, and the box is hidden unless the teacher has control.
    if (teacher && mode == KibitzAll) {
        me = bidder;
        Player* acting = session.GetPlayer(bidder);
        if (acting == nullptr) {
            return;
        }
        mode = acting->GetKibitzMode();
        if (!table_.TeacherControl()) {
            ShowCallBox(false);
        }
        bid_box_shown_ = false;
    }
    // Runs once, at the first call the seated user makes.
    if (first_own_call_ && mode == KibitzSeated && bidder == me) {
        leave_text_ = 119;
        first_own_call_ = false;
    }
    // A call about another board leaves the trail unchanged.
    if (call.GetBoardID() != game->GetCurrentBoard()->GetBoardId()) {
        return;
    }
    table_.Log().Add(DebugNotice, "Tabula - AddBid Direction:%d", static_cast<int>(bidder));
    // The partner's alert is hidden from a seated player, and the alert sound plays only for an
    // alert that is shown.
    const bool alert =
        call.IsAlerted() && !(mode == KibitzSeated && bidder == engine::PartnerOf(me));
    if (alert) {
        table_.PlaySoundEvent("qlAlert");
    }
    table_.auctrail().AddBid(call.GetBid(), call.GetLevel(), alert);
    listeners_.Tell([bidder](Listener& listener) { listener.OnCallAdded(bidder); });
    // Explanations are offered outside spades, to a seated player and on opponents' calls only,
    // under the game's current call count as the call number.
    if (!table_.Edition().spades() && mode == KibitzSeated && bidder != me &&
        bidder != engine::PartnerOf(me)) {
        table_.auctrail().SetHoverText(game->GetBidCollection().GetCallCount(),
                                       kClickForExplanation, 0);
    }
    results_.SelectSidePage("Bids");
    // The box stays only while the teacher has control and is not seated; the mark is cleared in
    // every case.
    if (!table_.TeacherControl() || (teacher && mode == KibitzSeated)) {
        ShowCallBox(false);
    }
    bid_box_shown_ = false;
}

void DealPart::SetBidDirection(Direction bidder) {
    new_deal_notice_ = true;
    next_bidder_ = bidder;
    MoveTurnIndicator(bidder);
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    const KibitzMode mode = table_.GrantedKibitzMode();
    const bool teacher = table_.teacher_state().teacher_mode;
    // Only a seated player, or a teacher watching all seats, goes further than moving the arrow.
    if (!(mode == KibitzSeated || (teacher && mode == KibitzAll))) {
        return;
    }
    TableC& session = *table_.Session();
    int me = session.GetMyDirection();
    // A teacher watching all seats, or one without control, treats every bidder's turn as the
    // user's own.
    if (teacher && (mode == KibitzAll || !table_.TeacherControl())) {
        me = bidder;
    }
    if (bidder == me) {
        int32_t bid = 0;
        int32_t level = 0;
        int32_t doubling = 0;
        // The collection gives the lowest bid, level and doubling still legal, and the bridge box
        // offers them.
        game->GetBidCollection().GetNextPossibleBid(bid, level, doubling);
        table_.auctrail().HighlightNextBid();
        if (!table_.Edition().spades() && table_.Dialogs().bid_box != nullptr) {
            table_.Dialogs().bid_box->SetLegalBids(static_cast<int16_t>(bid),
                                                   static_cast<int16_t>(level),
                                                   static_cast<int16_t>(doubling));
        }
        table_.View().SetTimer(kYourTurnTimer, 500);
    } else {
        ShowCallBox(false);
    }
    if ((table_.RoomFlags() & table::kAutomaticPlay) != 0 && mode == KibitzSeated &&
        bidder == session.GetMyDirection()) {
        automatic_call_ = 2;
        table_.View().SetTimer(kMainWorkTimer, 500);
    }
}

void DealPart::MoveCallTurn(Direction next) {
    next_bidder_ = next;
    MoveTurnIndicator(next);
}

int DealPart::TakeAutomaticCall() {
    const int call = automatic_call_;
    // Reset to -1 after reading, so each stored automatic call is taken once.
    automatic_call_ = -1;
    return call;
}

void DealPart::MoveTurnIndicator(Direction direction) {
    const Direction previous = previous_turn_;
    // Checked against the shown state as well, so an arrow that was hidden meanwhile is still
    // drawn again.
    if (previous == direction &&
        table_.turn_indicators().Shown(table_.seat_map().PositionOf(direction),
                                       table_.paint_items())) {
        // The arrow already points there: taking it away and back would only repaint it.
        return;
    }
    // A negative previous turn means no arrow is shown yet.
    if (previous >= 0) {
        table_.turn_indicators().Hide(table_.seat_map().PositionOf(previous), table_.paint_items());
    }
    set_previous_turn(direction);
    table_.turn_indicators().Show(table_.seat_map().PositionOf(direction), table_.paint_items());
}

void DealPart::OnExplanationRequested(int16_t bid_number) {
    GameC* game = table_.Game();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    // Call numbers start at 1; number 1 is the dealer's call.
    const Direction bidder = RotateDirection(game->GetDealer(), bid_number - 1);
    const Direction me = table_.Session()->GetMyDirection();
    // Only a seated player may ask, and only about an opponent's call.
    if (bid_number < 1 || table_.GrantedKibitzMode() != KibitzSeated || bidder == me ||
        bidder == engine::PartnerOf(me)) {
        return;
    }
    // A call that already shows the waiting text or an answer is not asked about again.
    if (table_.auctrail().GetHoverText(bid_number) == kClickForExplanation) {
        table_.auctrail().SetHoverText(bid_number, kWaitingForExplanation, 0);
        game->ExplainBidReq(bidder, bid_number);
    }
    table_.View().Focus(kChatEdit);
}

void DealPart::ExplainBid(Direction asker, int number) {
    explanation_requests_.push_back({number, asker});
    // The state moves to waiting only from idle. A request that arrives while answering just
    // queues, and the end of that batch sets waiting again.
    if (explaining_ == Explaining::kIdle) {
        explaining_ = Explaining::kWaiting;
    }
    // The main work timer's tick answers the queue through AnswerExplanationRequests.
    table_.View().SetTimer(kMainWorkTimer, 500);
}

void DealPart::AnswerExplanationRequests() {
    // Runs only when waiting; a tick during answering, or with nothing queued, does nothing.
    if (explaining_ != Explaining::kWaiting) {
        return;
    }
    explaining_ = Explaining::kAnswering;
    // The queue is never held across the dialog: a request arriving meanwhile waits for the
    // next tick.
    std::vector<ExplanationRequest> batch;
    // Example: East and West both ask about call 3 and East asks about call 5. One dialog answers
    // call 3 for both askers, then a second dialog answers call 5.
    batch.swap(explanation_requests_);
    while (!batch.empty()) {
        const ExplanationRequest request = batch.front();
        batch.erase(batch.begin());
        GameC* game = table_.Game();
        BidSeq call;
        // A request about a call the game no longer has is dropped without an answer.
        if (game == nullptr || !game->GetBidCollection().GetBid(request.number - 1, call)) {
            continue;
        }
        std::string asker;
        if (table_.Edition().money()) {
            // In a money room the asker is named by the seat name of their direction; elsewhere by
            // the player's user name, or left empty without a player.
            asker = table_.seat_names()[static_cast<size_t>(request.asker)];
        } else if (Player* player = table_.Session()->GetPlayer(request.asker)) {
            asker = player->GetUserName();
        }
        std::string explanation;
        // Without an explanation dialog the explanation stays empty and is still sent.
        if (dialogs::BidExplanationDialog* dialog = table_.Dialogs().explanation) {
            table_.PlaySoundEvent("qlExplain");
            const TableGuard guard = table_.Guard();
            explanation = dialog->Run(asker, table::CallText(call.GetBid(), call.GetLevel()));
            if (!guard.Alive()) {
                // The table ended during the dialog: nothing more is touched.
                return;
            }
            table_.View().Focus(kChatEdit);
            // A new game meanwhile: its calls are not the ones asked about.
            if (!guard.SameGame()) {
                break;
            }
        }
        // The dialog's loop may have ended the table or the deal.
        game = table_.Game();
        if (game == nullptr) {
            break;
        }
        game->SetBidExplanation(explanation, request.asker, request.number);
        // Every other request about the same call gets the same text and leaves the batch, so the
        // user is asked once per call.
        std::erase_if(batch, [&](const ExplanationRequest& other) {
            if (other.number != request.number) {
                return false;
            }
            game->SetBidExplanation(explanation, other.asker, other.number);
            return true;
        });
    }
    // Requests queued during the dialogs keep the state waiting for the next tick.
    explaining_ = explanation_requests_.empty() ? Explaining::kIdle : Explaining::kWaiting;
}

void DealPart::AcceptBidExplanation(const std::string& text, int number, Direction direction) {
    table_.Log().Add(DebugStep, "Tabula - AcceptBidExplanation, explanation is:%s", text.c_str());
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    // A seated user sees only answers addressed to their own direction; a watcher sees every
    // answer.
    if (direction != session->GetMyDirection() && table_.GrantedKibitzMode() == KibitzSeated) {
        return;
    }
    table_.PlaySoundEvent("qlExplain");
    // The answer replaces the call's hover text in the trail and appears as a system line in the
    // chat.
    table_.auctrail().SetHoverText(number, text, 10);
    chat_.OnChat("", "", table::kChatSystemLine, text);
}

}  // namespace table
