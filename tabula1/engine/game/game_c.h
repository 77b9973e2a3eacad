#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "outside/logging/logging.h"
#include "tabula1/engine/game/base_game.h"
#include "tabula1/engine/game/game_table.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/table/base_table_gui.h"

// The game session of one table: the deal being played, the handler of the game messages the
// server sends for it and the requests the user makes in it. Calls and cards are applied to the
// deal and shown before they are sent. Single-threaded: messages and requests arrive on one
// thread.
class GameC : public BaseGame {
  public:
    GameC(GameTable* table, BaseTableGui* gui, Logging& log, bool spades, bool hearts, bool rubber);
    ~GameC() override;

    // Takes one received message of type 600 and above; kGameAccepted, a play or call result,
    // or kGameMessageRefused for a message it does not take or that fails its checks.
    int32_t OnReceive(std::string sender, std::span<const uint8_t> message);

    // Requests; each returns the send result (negative on failure) unless said otherwise.
    int32_t GetBoard();
    // Applies the user's call and sends it. A call of another board is dropped (0); an illegal
    // call is refused with kIllegalCall, nothing shown or sent.
    int32_t AddBid(const BidSeq& call);
    // Plays the card of the seat due; a card the rules refuse shows "Illegal card" and returns
    // the refusal without sending.
    int32_t PlayCard(const Card& card);
    // Asks the bidder what call `number` (from 1) meant, or shows the explanation already held.
    int32_t ExplainBidReq(Direction bidder, int32_t number);
    int32_t SetBidExplanation(const std::string& text, Direction asker, int32_t number);
    // Kind 0 North-South, 1 East-West, 2 the user's own seat.
    int32_t RegisterClaimReq(int32_t tricks, const std::string& text, int32_t kind,
                             bool teacher_claim);
    int32_t AcceptClaim(bool accepted, int32_t tricks, const Direction& claimant);
    int32_t UndoReq(Direction direction, bool acting_for_others);
    int32_t AcceptUndo(bool accepted, const Direction& requester, bool call_undo);
    int32_t AdjustScore(int32_t level, int32_t tricks, const int32_t& strain,
                        const int32_t& doubling, Direction declarer, const std::string& comment);
    int32_t GetEduBoard(int32_t board_id, const std::string& name);
    int32_t PassCardsReq(const std::array<int32_t, 3>& cards, Direction own_direction);
    int32_t SendSuitBroken();

    int32_t GetDummy() const { return dummy_; }
    int32_t GetLastBidder() const { return last_bidder_; }
    int32_t GetHeartsPassDirection() const { return hearts_pass_direction_; }
    bool IsInitialised() const { return initialised_; }
    void SetSkipNextCard(bool skip) { skip_next_card_ = skip; }
    // The user's call is about to be made: its echo is to be skipped; with true the next call
    // received is passed over whoever made it.
    void SetSkipNextBid(bool skip);
    void SortDummyHand(int32_t direction, const std::string& suit_order);
    // Takes back the latest card of the play into the hand of `direction`; nothing changes when
    // that seat did not play it.
    void UndoCard(int32_t direction);

  private:
    int32_t BoardReceived(std::span<const uint8_t> message);
    int32_t FullInfoReceived(std::span<const uint8_t> message);
    int32_t BidReceived(std::span<const uint8_t> message);
    int32_t CardReceived(std::span<const uint8_t> message);
    int32_t ExplainBidAsked(std::span<const uint8_t> message);
    int32_t BidExplanationReceived(std::span<const uint8_t> message);
    int32_t ClaimAsked(std::span<const uint8_t> message);
    int32_t ClaimRejectedReceived(std::span<const uint8_t> message);
    int32_t ClaimAcceptedReceived(std::span<const uint8_t> message);
    int32_t AcceptRejectUndo(std::span<const uint8_t> message);
    int32_t UndoRejected(std::span<const uint8_t> message);
    int32_t UndoAccepted(std::span<const uint8_t> message);
    int32_t ScoreAdjusted(std::span<const uint8_t> message);
    int32_t EducationBoardReceived(std::span<const uint8_t> message);
    int32_t HeartsPassStatusReceived(std::span<const uint8_t> message);

    // Applies a call to the auction and the window.
    int32_t ProcessBid(const BidSeq& call, Direction bidder);
    // Plays a card of `seat` to the deal; `seat` becomes the seat due next.
    int32_t ProcessCard(const Card& card, Direction& seat);
    // Puts the contract and declarer of the auction in the arguments and gives the tricks the
    // declaring side took; logged under `operation`.
    int32_t DeclarerTricks(const char* operation, Contract& contract, Direction& declarer);
    int32_t ProcessScore();
    int32_t ProcessSpadesScore();
    int32_t ProcessHeartsScore();
    // The bet of a seat as the window shows it, or as the auction holds it.
    int32_t GetSpadesBet(Direction direction);
    // Result of a received message that fails a check: logged, nothing changed.
    int32_t Refuse(const char* operation, const std::string& reason);
    int32_t Send(const char* operation, const std::vector<uint8_t>& message);
    Direction MyDirection() const;
    Print Me() const;

    GameTable* table_;
    BaseTableGui* gui_;
    bool initialised_ = false;
    bool watching_;
    bool skip_next_card_ = false;
    bool skip_next_call_ = false;
    bool own_call_pending_ = false;
    int32_t last_bidder_ = -1;
    Logging game_log_;
    bool passing_complete_ = false;
    bool own_cards_passed_ = false;
};
