#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "logging/seat_direction.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/listener_list.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_context.h"

class BidCollection;
class BidSeq;
class GameC;

namespace table {

class ChatPart;
class HandsPart;
class ResultsPart;

// The auction: the bidding history, the turn to call with its timers, the bidding or bet box and
// its shown mark, the explanations asked of the user and given to him, and the automatic call.
class AuctionPart : public SpadesPart::Listener {
  public:
    // What happens in the auction, told to each part above it that reacts, in the order they
    // were added; a part overrides the events it reacts to.
    class Listener {
      public:
        virtual void OnCallAdded(Direction /*bidder*/) {}

      protected:
        ~Listener() = default;
    };

    // The leave confirmation's text ids: before the user's first call of the deal, and after.
    static constexpr int kLeaveTextBeforeCall = 118;
    static constexpr int kLeaveTextAfterCall = 119;

    AuctionPart(TableContext& table, ChatPart& chat, ResultsPart& results, SpadesPart& spades,
                HandsPart& hands);
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    void ReplayAuction(GameC& game);
    void AddBid(Direction bidder, const BidSeq& call);
    void SetBidDirection(Direction bidder);
    // The next bidder is `next`: kept for the turn timer, and the turn indicator moves there.
    void MoveCallTurn(Direction next);
    Direction next_bidder() const { return next_bidder_; }

    void ShowCallBox(bool shown);
    void HideCallBoxKeepingMark();
    void ShowCallBoxByMark();
    bool bid_box_shown() const { return bid_box_shown_; }

    // Timer 30: the user's turn to call brings the window and the bidding or bet box up, the
    // box marked shown even while the teacher's control keeps it down; timer 170 plays the bid
    // sound a moment later.
    void OnYourTurnTimer();
    void OnBidSoundTimer();
    // An undo gave the user the turn to call again: the window comes up with the bid sound, the
    // box takes the legal calls and the history marks the next call; the box comes up when
    // `show_box` (the teacher's control may keep it down) and is marked shown.
    void GiveTurnToCallBack(BidCollection& auction, bool show_box);

    void OnExplanationRequested(int16_t bid_number);
    void ExplainBid(Direction asker, int number);
    // Answers the explanations asked, one dialog each, from the main work timer; false when
    // none was waiting.
    bool AnswerExplanationRequests();
    // A new table: the last one's automatic call and questions are not made or answered on it,
    // and its first deal is announced whatever board the last one announced.
    void ForgetTable();
    void AcceptBidExplanation(const std::string& text, int number, Direction direction);

    // The leave confirmation's text: its id before the user's first call of the deal, and
    // after.
    int leave_text() const { return own_call_made_ ? kLeaveTextAfterCall : kLeaveTextBeforeCall; }
    // The skipped hand and a new deal start the leave question's text afresh.
    void ResetLeaveText() { own_call_made_ = false; }

    // The deal start's steps: the new deal announced in the chat once for its board, the
    // automatic call of the deal before forgotten, the call boxes given the session and
    // hidden, and the turn to call of a deal whose auction is under way.
    void PostNewDealNotice();
    void ForgetAutomaticCall() { automatic_call_ = false; }
    void ResetCallBoxes(bool seated);
    void RestoreTurnToCall(GameC& game, engine::KibitzMode mode);
    // Makes the automatic call due, from the main work timer; false when none is due.
    bool MakeAutomaticCall();

  private:
    // What spades tell.
    void OnBetDue() override;
    // The id of the board on the table; -1 without one.
    int32_t CurrentBoardId();
    // The user is seated and his seat is due to call in an auction still open: no call came
    // meanwhile, the teacher's neither.
    bool AutomaticCallDue();

    TableContext& table_;
    ChatPart& chat_;
    ResultsPart& results_;
    SpadesPart& spades_;
    HandsPart& hands_;
    ListenerList<Listener> listeners_;
    bool own_call_made_ = false;
    bool new_deal_notice_ = true;
    // The board "New deal has started." was last posted for at this table: a deal rebuilt
    // again (a join answered twice, a robot's call between the answers) posts it once.
    int32_t announced_board_ = -1;
    // Automatic play owes the own seat's call; which call is decided when it is made.
    bool automatic_call_ = false;
    Direction next_bidder_ = engine::kNoSeat;
    bool bid_box_shown_ = false;
    // Explanations asked of the user: (call number, asker) of a board waiting for the main
    // work timer; a question of the deal before is not answered with a call of the next.
    struct ExplanationRequest {
        int number;
        Direction asker;
        int32_t board_id;
    };
    std::vector<ExplanationRequest> explanation_requests_;
    enum class Explaining { kIdle, kWaiting, kAnswering };
    Explaining explaining_ = Explaining::kIdle;
};

}  // namespace table
