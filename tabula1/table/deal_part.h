#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "outside/logging/direction.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/claims_part.h"
#include "tabula1/table/contract_picture.h"
#include "tabula1/table/listener_list.h"
#include "tabula1/table/spades_part.h"
#include "tabula1/table/table_context.h"

class BidSeq;
struct Contract;
class CScore;
class GameC;
class Player;

namespace table {

class ChatPart;
class ConventionPart;
class ResultsPart;
class RoundPart;

// The deal on the table: its start (or rebuilding in the middle), the four hands, the board
// panel, the contract picture, the auction with its bidding box and explanations, the trick
// counts, the score that ends it and the clearing of the table afterwards.
class DealPart : public ClaimsPart::Listener, public SpadesPart::Listener {
  public:
    // What happens to the deal, told to each part above it that reacts; a part overrides the
    // events it reacts to. The listeners are told in the order they were added (`TableParts`).
    class Listener {
      public:
        // A deal starts (StartGame), whether or not a session is open.
        virtual void OnDealStarting() {}
        // The session's new deal is announced: what was chosen for the last one is forgotten.
        virtual void OnNewDeal() {}
        // The user teaches this deal.
        virtual void OnTeachingDeal() {}
        // The hands of the deal are laid out; `seated` when the user holds one of them.
        virtual void OnHandsShown(GameC& /*game*/, bool /*seated*/) {}
        // The dummy's hand is down.
        virtual void OnDummyDown(Direction /*dummy*/) {}
        // The deal is rebuilt in its play, `next` to play.
        virtual void OnPlayResumed(Direction /*next*/) {}
        // The deal is on the table, seen in `mode`; the dummy plays this hand for the user when
        // `dummy_plays_for_me`.
        virtual void OnDealStarted(KibitzMode /*mode*/, bool /*dummy_plays_for_me*/) {}
        virtual void OnCallAdded(Direction /*bidder*/) {}
        virtual void OnScoreShown() {}
        virtual void OnTableCleared() {}

      protected:
        ~Listener() = default;
    };

    DealPart(TableContext& table, ChatPart& chat, ConventionPart& convention, ResultsPart& results,
             RoundPart& round, ClaimsPart& claims, SpadesPart& spades);
    // The listener is told after those added before it.
    void AddListener(Listener& listener) { listeners_.Add(listener); }

    // The deal start: the per-deal state reset and the table rebuilt from the session's game.
    void StartGame();
    void SetHandCards();
    void SetSingleHand(Direction direction, bool show);
    // Faces up with the spacing of the screen position; nothing for a position below 0.
    void ShowFaces(int position);
    // The spacing of a hand that shows its faces at the screen position.
    double FaceSpacing(int position);
    void ShowMyCards();
    void ShowBoardPanel(GameC& game);
    void ShowContractAtDeclarer(const Contract& contract, Direction dummy);
    void ClearContractPictures();
    // The contract picture: kept from its first composition until the deal is cleared.
    void SetContract(const Contract& contract);
    const ContractPicture& ShowContract(const Contract& contract);
    const ContractPicture* contract_picture() const { return contract_picture_.get(); }
    void ForgetContractPicture() { contract_picture_.reset(); }
    void MoveToNextRound();

    // The auction: the history replayed, a call added, the turn to call, the bidding or bet box
    // and its shown mark, the explanations asked of the user and given to him.
    void ReplayAuction(GameC& game);
    void AddBid(Direction bidder, const BidSeq& call);
    void SetBidDirection(Direction bidder);
    // The next bidder is `next`: kept for the turn timer, and the turn indicator moves there.
    void MoveCallTurn(Direction next);
    // The turn indicator moves from the turn before to `direction`, which it then is.
    void MoveTurnIndicator(Direction direction);
    void ShowCallBox(bool shown);
    void HideCallBoxKeepingMark();
    void ShowCallBoxByMark();
    void MarkCallBoxShown() { bid_box_shown_ = true; }
    void OnExplanationRequested(int16_t bid_number);
    void ExplainBid(Direction asker, int number);
    // Answers the explanations asked, one dialog each, from the main work timer.
    void AnswerExplanationRequests();
    bool explanations_waiting() const { return explaining_ == Explaining::kWaiting; }
    void AcceptBidExplanation(const std::string& text, int number, Direction direction);

    // The trick count of the winner's side, and the last trick shown again.
    void UpdateTrickScore(Direction winner, int tricks);
    // The last trick of the deal is being played.
    bool last_trick() const { return last_trick_; }
    void SetLastTrick(bool last) { last_trick_ = last; }
    // The direction whose turn shows, -1 when none.
    Direction previous_turn() const { return previous_turn_; }
    void set_previous_turn(Direction direction) { previous_turn_ = direction; }
    // Whether the table was built for the open session (ShowTable), cleared with the deal.
    bool table_shown() const { return table_shown_; }
    void set_table_shown(bool shown) { table_shown_ = shown; }
    // The Options choice to show the dummy every hand, and whether this deal showed them.
    bool show_all_hands() const { return show_all_hands_; }
    void set_show_all_hands(bool shown) { show_all_hands_ = shown; }
    bool all_hands_seen() const { return all_hands_seen_; }
    void set_all_hands_seen(bool seen) { all_hands_seen_ = seen; }

    // The end of the deal and the clearing of the table.
    void ShowScore(const Contract& contract, Direction declarer, int result, const CScore& score);
    void InformChangeMode();
    void ClearTable(bool leave_form, bool round_finished);
    // A new table: nothing of the last table's deal waits for the main work timer (the score to
    // finish, an automatic call, questions to explain), nor its last trick.
    void ForgetDeal();
    void HideSitButtons();
    // The skipped hand starts the leave question's text afresh.
    void ResetLeaveText();
    // The server skipped the hand because the table is not full: the table is cleared and a
    // watcher is offered the empty seats.
    void SkipHand();

    // The leave confirmation's text: 118 until the user's first call of the deal, 119 after.
    int leave_text() const { return leave_text_; }
    bool bid_box_shown() const { return bid_box_shown_; }
    Direction next_bidder() const { return next_bidder_; }
    // The main work timer's automatic call (1 first, 2 later, -1 none), taken once.
    int automatic_call() const { return automatic_call_; }
    void set_automatic_call(int call) { automatic_call_ = call; }
    int TakeAutomaticCall();
    // The deal was scored: the main work timer finishes it once.
    bool TakeDealOver();
    bool deal_over() const { return deal_over_; }
    void set_deal_over(bool over) { deal_over_ = over; }

  private:
    // What claims tell.
    void OnClaimAsked() override;
    // What spades tell.
    void OnBetDue() override;
    // The steps of StartGame, in their order.
    bool ResetDealState();
    void StartMoneyAndEdition(bool money_only);
    void StartTeacherMode(Player* me);
    void ResetCallBoxes(bool seated);
    void RestoreTrickScores(GameC& game);
    void RestoreSpadesBets(GameC& game, bool seated);
    void RestoreHands(GameC& game, bool seated);
    void RestoreTurn(GameC& game);
    void RestoreContract(GameC& game);
    void FinishDealStart(GameC& game, KibitzMode mode, bool seated);
    void PostNewDealNotice(GameC* game);
    void ShowPassDirection(GameC& game);
    void SetRubberNames(bool money_only);
    // The turn to call of a deal whose auction is under way.
    void RestoreTurnToCall(GameC& game, KibitzMode mode);
    // The cards of the current trick and the dummy once it is down.
    void RestoreTrick(GameC& game);
    void ShowTrickCount(int position, int count);

    TableContext& table_;
    ChatPart& chat_;
    ConventionPart& convention_;
    ResultsPart& results_;
    RoundPart& round_;
    ClaimsPart& claims_;
    SpadesPart& spades_;
    ListenerList<Listener> listeners_;
    int leave_text_ = 118;
    bool first_own_call_ = true;
    bool new_deal_notice_ = true;
    // The board "New deal has started." was last posted for: a deal rebuilt again (a join
    // answered twice, a robot's call between the answers) posts it once.
    int32_t announced_board_ = -1;
    int automatic_call_ = -1;
    Direction next_bidder_ = engine::kNoSeat;
    bool deal_over_ = false;
    bool bid_box_shown_ = false;
    bool last_trick_ = false;
    Direction previous_turn_ = engine::kNoSeat;
    bool table_shown_ = false;
    bool show_all_hands_ = false;
    bool all_hands_seen_ = false;
    std::unique_ptr<ContractPicture> contract_picture_;
    // Explanations asked of the user: (call number, asker) waiting for the main work timer.
    struct ExplanationRequest {
        int number;
        Direction asker;
    };
    std::vector<ExplanationRequest> explanation_requests_;
    enum class Explaining { kIdle, kWaiting, kAnswering };
    Explaining explaining_ = Explaining::kIdle;
};

}  // namespace table
