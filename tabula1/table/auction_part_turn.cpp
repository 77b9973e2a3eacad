#include "logging/logging.h"
#include "tabula1/dialogs/models/bid_box.h"
#include "tabula1/dialogs/models/table_dialogs.h"
#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/session/table_c.h"
#include "tabula1/gui/tabula1_interfaces.h"
#include "tabula1/table/auction_part.h"
#include "tabula1/table/gui_auctrail_ctl.h"
#include "tabula1/table/room_flags.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_ids.h"
#include "tabula1/table/table_view.h"

// The user's turn to call: the your-turn timer that brings the window and the box up, the bid
// sound a moment later, and the turn given back by an undo.

namespace table {

namespace {

constexpr int kBidSoundDelay = 100;

}  // namespace

void AuctionPart::OnYourTurnTimer() {
    TableView& view = table_.View();
    view.KillTimer(kYourTurnTimer);
    // The table whose turn armed the timer ended meanwhile: the boxes still hold its session
    // until a deal of the next table gives them one.
    GameC* game = table_.Game();
    if (game == nullptr || game->GetCurrentBoard() == nullptr) {
        return;
    }
    // The box takes the focus when it comes up: a user typing a chat line, or a name into the
    // target box, keeps typing.
    const int typing_in = view.HasFocus(kChatEdit)      ? kChatEdit
                          : view.HasFocus(kChatTargets) ? kChatTargets
                                                        : 0;
    if ((table_.RoomFlags() & kAutomaticPlay) != 0) {
        return;
    }
    table_.Fire(tabula1_events::kOnRequestToMaximize);
    view.SetTimer(kBidSoundTimer, kBidSoundDelay);
    const dialogs::TableDialogs& dialogs = table_.Dialogs();
    if (!table_.Edition().spades() && dialogs.bid_box != nullptr) {
        dialogs.bid_box->ClearTextExplanation();
    }
    TableC* session = table_.Session();
    Player* me = session != nullptr ? session->GetMyPlayer() : nullptr;
    const bool teacher_acts = table_.teacher_state().teacher_mode && me != nullptr &&
                              me->GetKibitzMode() == engine::KibitzSeated &&
                              session->GetMyDirection() == next_bidder_;
    if (!table_.TeacherControl() || teacher_acts) {
        if (table_.Edition().spades()) {
            spades_.ShowBetTurn();
        } else {
            ShowCallBox(true);
        }
    }
    // Marked shown even when the teacher's control keeps it hidden: it comes up on the unblock.
    bid_box_shown_ = true;
    if (typing_in != 0) {
        view.Focus(typing_in);
    }
}

void AuctionPart::OnBidSoundTimer() {
    table_.View().KillTimer(kBidSoundTimer);
    table_.PlaySoundEvent("qlBid");
}

void AuctionPart::GiveTurnToCallBack(BidCollection& auction, bool show_box) {
    table_.Fire(tabula1_events::kOnRequestToMaximize);
    table_.PlaySoundEvent("qlBid");
    int32_t bid = 0;
    int32_t level = 0;
    int32_t doubling = 0;
    auction.GetNextPossibleBid(bid, level, doubling);
    table_.auctrail().HighlightNextBid();
    dialogs::BidBox* bid_box = table_.Dialogs().bid_box;
    if (!table_.Edition().spades() && bid_box != nullptr) {
        bid_box->SetLegalBids(static_cast<int16_t>(bid), static_cast<int16_t>(level),
                              static_cast<int16_t>(doubling));
    }
    if (show_box) {
        ShowCallBox(true);
    }
    bid_box_shown_ = true;
}

}  // namespace table
