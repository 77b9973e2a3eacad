/*
 * Keeps the table's auction view in step with the session. ReplayAuction rebuilds the bidding
 * history, AddBid, SetBidDirection and MoveCallTurn follow each call and turn, and the ShowCallBox
 * family keeps the box and its shown mark together. ExplainBid queues questions that
 * AnswerExplanationRequests answers from the main work timer. SetBidDirection and
 * RestoreTurnToCall only flag the automatic call; MakeAutomaticCall makes it on that timer. All
 * state sits in the shared TableContext and this part's own flags.
 */
#include "tabula1/table/auction_part.h"

#include <string>

#include "logging/logging.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/bid_explanation_dialog.h"
#include "tabula1/dialogs/models/show_cards_box.h"
#include "tabula1/dialogs/models/spades_bet_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/table/chat_display.h"
#include "tabula1/table/chat_part.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/hands_part.h"
#include "tabula1/table/results_part.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/seat_map.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_guard.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_rules.h"
#include "tabula1/table/table_view.h"

// The auction on the table: the bidding history, the turn to call, the bidding box, the
// explanations asked and given and the automatic call.

namespace table {

namespace {

// Hover texts are compared by string equality; switching from this text to the waiting one stops a
// second request for the same call.
const char* const kClickForExplanation = "Click to get explanation";
const char* const kWaitingForExplanation = "Waiting for explanation...";

}  // namespace

AuctionPart::AuctionPart(TableContext& table, ChatPart& chat, ResultsPart& results,
                         SpadesPart& spades, HandsPart& hands)
    : table_(table), chat_(chat), results_(results), spades_(spades), hands_(hands) {}

// Rebuilds the history from the game's calls, then sets the seat names even when there is no
// board.
void AuctionPart::ReplayAuction(GameC& game) {
    TableC& session = *table_.Session();
    GuiAuctrailCtl& auctrail = table_.auctrail();
    const Board* board = game.GetCurrentBoard();
    const Direction dealer = static_cast<Direction>(game.GetDealer());
    const Direction me = session.GetMyDirection();
    const bool seated = table_.GrantedKibitzMode() == engine::KibitzSeated;
    if (board != nullptr) {
        auctrail.SetDealer(dealer);
        const BidCollection& auction = game.GetBidCollection();
        for (int index = 0; index < auction.GetCallCount(); ++index) {
            BidSeq call;
            // An unreadable call is skipped, but the index still advances, so later calls keep
            // their numbers.
            if (!auction.GetBid(index, call)) {
                continue;
            }
            // The bidder is found by rotating from the dealer by the call's index, the same
            // mapping OnExplanationRequested uses in reverse.
            const Direction bidder = RotateDirection(dealer, index);
            // A player never sees the partner's alerts.
            const bool alert = call.IsAlerted() && !(seated && bidder == engine::PartnerOf(me));
            auctrail.AddBid(call.GetBid(), call.GetLevel(), alert);
            if (!session.IsReconnectPlayer() && seated && bidder != me &&
                bidder != engine::PartnerOf(me)) {
                // Trail numbers start at 1: index 0 is call 1, matching the bid_number - 1 in
                // OnExplanationRequested.
                auctrail.SetHoverText(index + 1, kClickForExplanation, 0);
            }
        }
    }
    for (const Direction direction : {North, East, South, West}) {
        Player* player = session.GetPlayer(direction);
        if (player == nullptr) {
            continue;
        }
        // The money edition hides other players' names: a robot shows as "Robot", a person as
        // blank, and only the user's own name stays.
        if (table_.Edition().money() && player->GetUserName() != table_.UserName()) {
            auctrail.SetUserName(direction, player->IsRobot() ? "Robot" : "");
        } else {
            auctrail.SetUserName(direction, player->GetUserName());
        }
    }
}

// Only the current edition's box is touched, but the mark is set even when that dialog does not
// exist.
void AuctionPart::ShowCallBox(bool shown) {
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    if (table_.Edition().bridge() && dialogs.bid_box != nullptr) {
        dialogs.bid_box->Show(shown);
    }
    if (table_.Edition().spades() && dialogs.spades_bet_box != nullptr) {
        dialogs.spades_bet_box->Show(shown);
    }
    bid_box_shown_ = shown;
}

// ShowCallBox(false) clears the mark, so it is saved and put back; ShowCallBoxByMark can then
// reopen the box later.
void AuctionPart::HideCallBoxKeepingMark() {
    const bool shown = bid_box_shown_;
    ShowCallBox(false);
    bid_box_shown_ = shown;
}

void AuctionPart::ShowCallBoxByMark() {
    if (bid_box_shown_) {
        ShowCallBox(true);
    }
}

void AuctionPart::AddBid(Direction bidder, const BidSeq& call) {
    // Focus goes to the chat before the early returns, so it moves even for a call that is
    // dropped.
    table_.View().Focus(kChatEdit);
    GameC* game = table_.Game();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    TableC& session = *table_.Session();
    int me = session.GetMyDirection();
    engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool teacher = table_.teacher_state().teacher_mode;
    // A teacher watching all seats acts from the bidder's seat, so the alert and hover rules below
    // are judged as that player would see them.
    if (teacher && mode == engine::KibitzAll) {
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
    if (mode == engine::KibitzSeated && bidder == me) {
        // This makes leave_text switch to the after-call text; it is set before the board check
        // below.
        own_call_made_ = true;
    }
    if (call.GetBoardID() != game->GetCurrentBoard()->GetBoardId()) {
        return;
    }
    table_.Log().Add(DebugNotice, "Tabula - AddBid Direction:%d", static_cast<int>(bidder));
    const bool alert =
        call.IsAlerted() && !(mode == engine::KibitzSeated && bidder == engine::PartnerOf(me));
    if (alert) {
        table_.PlaySoundEvent("qlAlert");
    }
    table_.auctrail().AddBid(call.GetBid(), call.GetLevel(), alert);
    listeners_.Tell([bidder](Listener& listener) { listener.OnCallAdded(bidder); });
    if (!table_.Edition().spades() && mode == engine::KibitzSeated && bidder != me &&
        bidder != engine::PartnerOf(me)) {
        // The new call's number is taken as the collection's call count: once the collection holds
        // five calls, the hover goes on call 5.
        table_.auctrail().SetHoverText(game->GetBidCollection().GetCallCount(),
                                       kClickForExplanation, 0);
    }
    results_.SelectSidePage("Bids");
    // The teacher's control may keep the box up; the mark is cleared either way, so
    // ShowCallBoxByMark will not reopen it.
    if (!table_.TeacherControl() || (teacher && mode == engine::KibitzSeated)) {
        ShowCallBox(false);
    }
    bid_box_shown_ = false;
}

void AuctionPart::SetBidDirection(Direction bidder) {
    // Each turn change arms the new-deal notice; PostNewDealNotice's board check keeps it from
    // repeating within a deal.
    new_deal_notice_ = true;
    next_bidder_ = bidder;
    hands_.MoveTurnIndicator(bidder);
    GameC* game = table_.Game();
    if (game == nullptr) {
        return;
    }
    const engine::KibitzMode mode = table_.GrantedKibitzMode();
    const bool teacher = table_.teacher_state().teacher_mode;
    if (!(mode == engine::KibitzSeated || (teacher && mode == engine::KibitzAll))) {
        return;
    }
    TableC& session = *table_.Session();
    int me = session.GetMyDirection();
    // A teacher takes the bidder's seat when watching all seats or when not holding control, so
    // the box follows whoever is due.
    if (teacher && (mode == engine::KibitzAll || !table_.TeacherControl())) {
        me = bidder;
    }
    if (bidder == me) {
        int32_t bid = 0;
        int32_t level = 0;
        int32_t doubling = 0;
        // The lowest legal call is read as int32_t and narrowed to int16_t for the box.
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
    // Automatic play compares with the real seat, not the teacher's substituted one, and only sets
    // a flag; MakeAutomaticCall acts on the work timer.
    if ((table_.RoomFlags() & table::kAutomaticPlay) != 0 && mode == engine::KibitzSeated &&
        bidder == session.GetMyDirection()) {
        automatic_call_ = true;
        table_.View().SetTimer(kMainWorkTimer, 500);
    }
}

void AuctionPart::MoveCallTurn(Direction next) {
    next_bidder_ = next;
    hands_.MoveTurnIndicator(next);
}

// bid_number counts from 1. Kibitzers and the user's own or partner's calls are refused, and the
// bidder is only used once bid_number has been checked.
void AuctionPart::OnExplanationRequested(int16_t bid_number) {
    GameC* game = table_.Game();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    const Direction bidder = RotateDirection(game->GetDealer(), bid_number - 1);
    const Direction me = table_.Session()->GetMyDirection();
    if (bid_number < 1 || table_.GrantedKibitzMode() != engine::KibitzSeated || bidder == me ||
        bidder == engine::PartnerOf(me)) {
        return;
    }
    // Only a call still showing the click text sends a request, so repeated clicks while waiting
    // send one.
    if (table_.auctrail().GetHoverText(bid_number) == kClickForExplanation) {
        table_.auctrail().SetHoverText(bid_number, kWaitingForExplanation, 0);
        game->ExplainBidReq(bidder, bid_number);
    }
    table_.View().Focus(kChatEdit);
}

void AuctionPart::ExplainBid(Direction asker, int number) {
    // Each request is stamped with the current board, so AnswerExplanationRequests can drop it
    // after the deal changes.
    explanation_requests_.push_back({number, asker, CurrentBoardId()});
    if (explaining_ == Explaining::kIdle) {
        explaining_ = Explaining::kWaiting;
    }
    table_.View().SetTimer(kMainWorkTimer, 500);
}

// Runs one dialog per distinct call number, in arrival order, and returns true whenever a batch
// was taken, even if every request was dropped.
bool AuctionPart::AnswerExplanationRequests() {
    if (explaining_ != Explaining::kWaiting) {
        return false;
    }
    explaining_ = Explaining::kAnswering;
    // The queue is never held across the dialog: a request arriving meanwhile waits for the
    // next tick.
    std::vector<ExplanationRequest> batch;
    batch.swap(explanation_requests_);
    while (!batch.empty()) {
        const ExplanationRequest request = batch.front();
        batch.erase(batch.begin());
        GameC* game = table_.Game();
        BidSeq call;
        // A request is dropped when there is no game, the board has changed, or the call number is
        // not in the collection.
        if (game == nullptr || request.board_id != CurrentBoardId() ||
            !game->GetBidCollection().GetBid(request.number - 1, call)) {
            continue;
        }
        std::string asker;
        if (table_.Edition().money()) {
            // The money edition names the asker by seat name rather than user name.
            asker = table_.seat_names()[static_cast<size_t>(request.asker)];
        } else if (Player* player = table_.Session()->GetPlayer(request.asker)) {
            asker = player->GetUserName();
        }
        std::string explanation;
        if (dialogs::BidExplanationDialog* dialog = table_.Dialogs().explanation) {
            table_.PlaySoundEvent("qlExplain");
            // Run can hand control back to the table's message loop; if the table is gone, this
            // returns at once without touching its own state.
            const TableGuard guard = table_.Guard();
            explanation = dialog->Run(asker, table::CallText(call.GetBid(), call.GetLevel()));
            if (!guard.Alive()) {
                return true;
            }
            table_.View().Focus(kChatEdit);
            // A new game meanwhile: its calls are not the ones asked about.
            if (!guard.SameGame()) {
                // The rest of the batch is dropped along with this answer.
                break;
            }
        }
        // The dialog's loop may have ended the table or the deal.
        game = table_.Game();
        if (game == nullptr) {
            break;
        }
        game->SetBidExplanation(explanation, request.asker, request.number);
        // Other requests in the batch for the same call get the same text without another dialog:
        // two opponents asking about call 3 see one dialog and get two answers.
        std::erase_if(batch, [&](const ExplanationRequest& other) {
            if (other.number != request.number) {
                return false;
            }
            game->SetBidExplanation(explanation, other.asker, other.number);
            return true;
        });
    }
    // Requests that arrived during the dialogs leave the state waiting, so the next timer tick
    // answers them.
    explaining_ = explanation_requests_.empty() ? Explaining::kIdle : Explaining::kWaiting;
    return true;
}

void AuctionPart::ForgetTable() {
    automatic_call_ = false;
    explanation_requests_.clear();
    new_deal_notice_ = true;
    // -1 matches no board that PostNewDealNotice compares, so the new table's first deal is always
    // announced.
    announced_board_ = -1;
}

void AuctionPart::AcceptBidExplanation(const std::string& text, int number, Direction direction) {
    table_.Log().Add(DebugStep, "Tabula - AcceptBidExplanation, explanation is:%s", text.c_str());
    TableC* session = table_.Session();
    if (session == nullptr) {
        return;
    }
    // A seated player accepts only explanations addressed to his own direction; a kibitzer sees
    // every one.
    if (direction != session->GetMyDirection() &&
        table_.GrantedKibitzMode() == engine::KibitzSeated) {
        return;
    }
    table_.PlaySoundEvent("qlExplain");
    table_.auctrail().SetHoverText(number, text, 10);
    // Besides the trail's hover text, the explanation is posted as a system line in the chat.
    chat_.OnChat("", "", table::kChatSystemLine, text);
}

int32_t AuctionPart::CurrentBoardId() {
    GameC* game = table_.Game();
    const Board* board = game != nullptr ? game->GetCurrentBoard() : nullptr;
    // -1 stands for no board; callers compare it with request and announced board ids.
    return board != nullptr ? board->GetBoardId() : -1;
}

void AuctionPart::PostNewDealNotice() {
    // Hearts never announces deals.
    if (!new_deal_notice_ || table_.Edition().hearts()) {
        return;
    }
    const int32_t board_id = CurrentBoardId();
    // A board already announced is skipped and the flag stays set. With no board (-1) the notice
    // is always posted and -1 is stored.
    if (board_id >= 0 && board_id == announced_board_) {
        return;
    }
    chat_.OnChat("", "", table::kChatSystemLine, "New deal has started.");
    new_deal_notice_ = false;
    announced_board_ = board_id;
}

// The spades show-cards and bet boxes of a seated player, or the bidding box, given the session
// and hidden.
void AuctionPart::ResetCallBoxes(bool seated) {
    const engine::Edition& edition = table_.Edition();
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    Logging& log = table_.Log();
    TableC* session = table_.Session();
    if (edition.spades()) {
        // In spades only a seated player is given the show-cards and bet boxes.
        if (seated) {
            if (dialogs.show_cards != nullptr) {
                dialogs.show_cards->Init(session);
            }
            // Tournament and money tables skip the show-cards choice: the own cards are marked
            // shown and revealed straight away.
            if (edition.tournament() || edition.money()) {
                log.Add(DebugNotice, "Tabula - StartGame, if is tournament ShowCardsDlg-hide: ");
                if (dialogs.show_cards != nullptr) {
                    dialogs.show_cards->Show(false);
                }
                spades_.MarkOwnCardsShown();
                hands_.ShowMyCards();
            } else {
                log.Add(DebugNotice, "Tabula - StartGame, before ShowCardsDlg: ");
                if (dialogs.show_cards != nullptr) {
                    // The show-cards box is offered only while the cards are still hidden and
                    // double nil has not been chosen.
                    dialogs.show_cards->Show(!spades_.own_cards_shown() &&
                                             !spades_.double_nil_chosen());
                }
                log.Add(DebugNotice, "Tabula - StartGame, after ShowCardsDlg: ");
            }
            if (dialogs.spades_bet_box != nullptr) {
                dialogs.spades_bet_box->Init(session);
                dialogs.spades_bet_box->Show(false);
            }
        }
    } else if (!edition.hearts() && dialogs.bid_box != nullptr) {
        dialogs.bid_box->Init(session);
        dialogs.bid_box->Show(false);
    }
    bid_box_shown_ = false;
}

// The turn to call of a deal whose auction is under way: the next-call mark, the bidding box's
// legal calls and the your-turn timer for the player due, and automatic play's first call.
void AuctionPart::RestoreTurnToCall(GameC& game, engine::KibitzMode mode) {
    const BidCollection& auction = game.GetBidCollection();
    const bool teacher = table_.teacher_state().teacher_mode;
    // Nothing to restore once the auction is complete or for a kibitzer, unless a teacher is
    // watching all seats.
    if (auction.IsComplete() ||
        !(mode == engine::KibitzSeated || (teacher && mode == engine::KibitzAll))) {
        return;
    }
    Logging& log = table_.Log();
    TableC& session = *table_.Session();
    log.Add(DebugDetail, "Tabula - playing - bidding not complete");
    const int dealer = game.GetDealer();
    const Direction next = auction.GetNextBidder(static_cast<Direction>(dealer));
    // Without a teacher, only the user's own turn restores the box; a teacher gets it for
    // whichever seat is due.
    if (!teacher && next != session.GetMyDirection()) {
        return;
    }
    log.Add(DebugDetail, "Tabula - this player has to bid");
    int32_t bid = 0;
    int32_t level = 0;
    int32_t doubling = 0;
    auction.GetNextPossibleBid(bid, level, doubling);
    if (!table_.Edition().hearts()) {
        table_.auctrail().HighlightNextBid();
    }
    // Only bridge sets legal bids here; spades gets its bet box through OnBetDue.
    if (table_.Edition().bridge() && table_.Dialogs().bid_box != nullptr) {
        table_.Dialogs().bid_box->SetLegalBids(
            static_cast<int16_t>(bid), static_cast<int16_t>(level), static_cast<int16_t>(doubling));
    }
    next_bidder_ = next;
    table_.View().SetTimer(kYourTurnTimer, 500);
    // The automatic call is flagged only for the user's real seat, and it is made later from the
    // main work timer.
    if ((table_.RoomFlags() & table::kAutomaticPlay) != 0 && next == session.GetMyDirection()) {
        log.Add(DebugDetail, auction.GetCallCount() == 0
                                 ? "Tabula - making first automatic bid "
                                 : "Tabula - making not first automatic bid ");
        automatic_call_ = true;
        table_.View().SetTimer(kMainWorkTimer, 500);
    }
}

// The bet box is the spades table's call box.
void AuctionPart::OnBetDue() {
    ShowCallBox(true);
}

bool AuctionPart::MakeAutomaticCall() {
    // While the teacher holds the table, the flag is kept so a later tick can retry.
    if (!automatic_call_ || table_.HeldByTeacher()) {
        return false;
    }
    // The flag is cleared before the due check, so a stale call is dropped once and not retried.
    automatic_call_ = false;
    Logging& log = table_.Log();
    if (!AutomaticCallDue()) {
        log.Add(DebugStep, "Tabula OnTimer - automatic call of a turn already taken dropped");
        return false;
    }
    // Only the auction's first call is three diamonds: a deal rebuilt when the dealer's turn
    // has come round again passes.
    const bool first = table_.Game()->GetBidCollection().GetCallCount() == 0;
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    if (table_.Edition().spades()) {
        log.Add(DebugNotice, "Tabula OnTimer - Making first bid, ShowCardsDlg - hide ");
        spades_.MarkOwnCardsShown();
        if (dialogs.show_cards != nullptr) {
            dialogs.show_cards->Show(false);
        }
        hands_.ShowMyCards();
        if (dialogs.spades_bet_box != nullptr) {
            // Spades reveals the own cards, then places its bet through the bet box with fixed
            // arguments.
            dialogs.spades_bet_box->OnBidSelected(0, 3, 0, 0);
        }
    } else if (dialogs.bid_box != nullptr) {
        log.Add(DebugNotice, first ? "Tabula OnTimer - Making first bid "
                                   : "Tabula OnTimer - Making not first bid ");
        // The bidding box receives different fixed arguments for the auction's first call than for
        // any later one.
        dialogs.bid_box->OnBidSelected(first ? 2 : 0, first ? 3 : 0, 0, 0);
    }
    return true;
}

// Checked again when the call is made, since the turn or seat may have changed since it was
// flagged.
bool AuctionPart::AutomaticCallDue() {
    TableC* session = table_.Session();
    GameC* game = table_.Game();
    if (session == nullptr || game == nullptr) {
        return false;
    }
    // A user who gave up his seat has no turn, though the deal is not yet rebuilt for him.
    if (table_.GrantedKibitzMode() != engine::KibitzSeated) {
        return false;
    }
    const BidCollection& auction = game->GetBidCollection();
    const auto dealer = static_cast<Direction>(game->GetDealer());
    // The due seat is worked out from the dealer by the auction, not from next_bidder_.
    return !auction.IsComplete() && auction.GetNextBidder(dealer) == session->GetMyDirection();
}

}  // namespace table
