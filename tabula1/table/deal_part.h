#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "outside/logging/direction.h"
#include "tabula1/engine/records/seating.h"
#include "tabula1/table/contract_picture.h"
#include "tabula1/table/table_context.h"

class BidSeq;
class Contract;
class CScore;
class GameC;
class Player;

namespace table {

class ChatPart;
class ClaimsPart;
class ConventionPart;
class ResultsPart;
class RoundPart;
class SpadesPart;

// The deal on the table: its start (or rebuilding in the middle), the four hands, the board
// panel, the contract picture, the auction with its bidding box and explanations, the trick
// counts, the score that ends it and the clearing of the table afterwards.
class DealPart {
  public:
    // What the deal has the parts above it do at its start, its calls, its score and the
    // clearing of the table: the hearts passing state, the money countdown, the play's clock,
    // content page, automatic card, turn and dummy, the seat offer and role icons, the teacher's
    // vacant seats and exposed hands, and the Undo button and question.
    class Listener {
      public:
        virtual void ForgetAutomaticPass() = 0;
        virtual void ShowHeartsSum() = 0;
        virtual std::array<int16_t, 3> TakeReceivedCardPositions() = 0;
        virtual void EndLeaveCountdown() = 0;
        virtual void DropAutomaticCard() = 0;
        virtual void SetCurrentDirection(Direction direction) = 0;
        virtual void ShowDummy(Direction dummy) = 0;
        virtual void SetSeatOffer(bool offer) = 0;
        virtual void ShowSeatRoleIcon(Direction direction) = 0;
        virtual void CountVacantSeats() = 0;
        virtual void ShowExposedState() = 0;
        virtual void ButtonAfterCall(Direction bidder) = 0;
        virtual void ButtonAtDealStart(KibitzMode mode) = 0;
        virtual void ButtonAfterScore() = 0;
        virtual void ButtonAfterClear() = 0;
        virtual void EndQuestion() = 0;
        virtual void SetUndoEnabled(bool enabled) = 0;

      protected:
        ~Listener() = default;
    };

    DealPart(TableContext& table, ChatPart& chat, ConventionPart& convention, ResultsPart& results,
             RoundPart& round, ClaimsPart& claims, SpadesPart& spades, Listener& above);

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
    void ShowContractAtDeclarer(const Contract& contract, int dummy);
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
    void MoveTurnIndicator(int direction);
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
    int previous_turn() const { return previous_turn_; }
    void set_previous_turn(int direction) { previous_turn_ = direction; }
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
    void HideSitButtons();
    // The skipped hand starts the leave question's text afresh.
    void ResetLeaveText();
    // The server skipped the hand because the table is not full: the table is cleared and a
    // watcher is offered the empty seats.
    void SkipHand();

    // The leave confirmation's text: 118 until the user's first call of the deal, 119 after.
    int leave_text() const { return leave_text_; }
    bool bid_box_shown() const { return bid_box_shown_; }
    int next_bidder() const { return next_bidder_; }
    // The main work timer's automatic call (1 first, 2 later, -1 none), taken once.
    int automatic_call() const { return automatic_call_; }
    void set_automatic_call(int call) { automatic_call_ = call; }
    int TakeAutomaticCall();
    // The deal was scored: the main work timer finishes it once.
    bool TakeDealOver();
    bool deal_over() const { return deal_over_; }
    void set_deal_over(bool over) { deal_over_ = over; }

  private:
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
    void FinishQuestionsAndUndo(GameC& game, KibitzMode mode, bool seated);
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
    Listener& above_;
    int leave_text_ = 118;
    bool first_own_call_ = true;
    bool new_deal_notice_ = true;
    // The board "New deal has started." was last posted for: a deal rebuilt again (a join
    // answered twice, a robot's call between the answers) posts it once.
    int32_t announced_board_ = -1;
    int automatic_call_ = -1;
    int next_bidder_ = -1;
    bool deal_over_ = false;
    bool bid_box_shown_ = false;
    bool last_trick_ = false;
    int previous_turn_ = -1;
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
