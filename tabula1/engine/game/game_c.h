#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/game/base_game.h"
#include "tabula1/engine/game/game_table.h"
#include "tabula1/engine/rules/bid_seq.h"
#include "tabula1/engine/rules/card.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"
#include "tabula1/engine/rules/result_code.h"
#include "tabula1/gui/base_table_gui.h"

// The game session of one table: the deal being played, the handler of the game messages the
// server sends for it and the requests the user makes in it. Calls and cards are applied to the
// deal and shown before they are sent. Single-threaded: messages and requests arrive on one
// thread.
class GameC : public BaseGame {
  public:
    GameC(GameTable* table, BaseTableGui* gui, Logging& log, bool spades, bool hearts, bool rubber);
    ~GameC() override;

    // Takes one received message of type 600 and above; engine::kSuccess, a play or call result,
    // or engine::kGameMessageRefused for a message it does not take or that fails its checks.
    engine::ResultCode OnReceive(std::string sender, std::span<const uint8_t> message);

    // Requests; each returns the send result (negative on failure) unless said otherwise.
    engine::ResultCode GetBoard();
    // Applies the user's call and sends it. A call of another board is dropped (0); an illegal
    // call is refused with engine::kIllegalCall, nothing shown or sent.
    engine::ResultCode AddBid(const BidSeq& call);
    // Plays the card of the seat due; a card the rules refuse shows "Illegal card" and returns
    // the refusal without sending.
    engine::ResultCode PlayCard(const Card& card);
    // Asks the bidder what call `number` (from 1) meant, or shows the explanation already held.
    engine::ResultCode ExplainBidReq(Direction bidder, int32_t number);
    engine::ResultCode SetBidExplanation(const std::string& text, Direction asker, int32_t number);
    // Kind 0 North-South, 1 East-West, 2 the user's own seat.
    engine::ResultCode RegisterClaimReq(int32_t tricks, const std::string& text, int32_t kind,
                                        bool teacher_claim);
    engine::ResultCode AcceptClaim(bool accepted, int32_t tricks, const Direction& claimant);
    engine::ResultCode UndoReq(Direction direction, bool acting_for_others);
    engine::ResultCode AcceptUndo(bool accepted, const Direction& requester, bool call_undo);
    engine::ResultCode AdjustScore(int32_t level, int32_t tricks, const int32_t& strain,
                                   const int32_t& doubling, Direction declarer,
                                   const std::string& comment);
    engine::ResultCode GetEduBoard(int32_t board_id, const std::string& name);
    engine::ResultCode PassCardsReq(const std::array<int32_t, 3>& cards, Direction own_direction);
    engine::ResultCode SendSuitBroken();

    int32_t GetDummy() const { return dummy_; }
    int32_t GetLastBidder() const { return last_bidder_; }
    int32_t GetHeartsPassDirection() const { return hearts_pass_direction_; }
    bool IsInitialised() const { return initialised_; }
    // A board was asked for and has not come yet.
    bool AwaitsBoard() const { return board_asked_ && !initialised_; }
    void SetSkipNextCard(bool skip) { skip_next_card_ = skip; }
    // The user's call is about to be made: its echo is to be skipped; with true the next call
    // received is passed over whoever made it.
    void SetSkipNextBid(bool skip);
    void SortDummyHand(int32_t direction, const std::string& suit_order);
    // Takes back the latest card of the play into the hand of `direction`; nothing changes when
    // that seat did not play it. The broken suit and the hearts first trick follow the cards
    // still played.
    void UndoCard(int32_t direction);

  private:
    engine::ResultCode BoardReceived(std::span<const uint8_t> message);
    engine::ResultCode FullInfoReceived(std::span<const uint8_t> message);
    engine::ResultCode BidReceived(std::span<const uint8_t> message);
    engine::ResultCode CardReceived(std::span<const uint8_t> message);
    engine::ResultCode ExplainBidAsked(std::span<const uint8_t> message);
    engine::ResultCode BidExplanationReceived(std::span<const uint8_t> message);
    engine::ResultCode ClaimAsked(std::span<const uint8_t> message);
    engine::ResultCode ClaimRejectedReceived(std::span<const uint8_t> message);
    engine::ResultCode ClaimAcceptedReceived(std::span<const uint8_t> message);
    engine::ResultCode AcceptRejectUndo(std::span<const uint8_t> message);
    engine::ResultCode UndoRejected(std::span<const uint8_t> message);
    engine::ResultCode UndoAccepted(std::span<const uint8_t> message);
    engine::ResultCode ScoreAdjusted(std::span<const uint8_t> message);
    engine::ResultCode EducationBoardReceived(std::span<const uint8_t> message);
    engine::ResultCode HeartsPassStatusReceived(std::span<const uint8_t> message);

    // Applies a call to the auction and the window.
    engine::ResultCode ProcessBid(const BidSeq& call, Direction bidder);
    // After a board or deal state is taken: the own call sent before it and not echoed yet is
    // missing from it, as the server took the call later, and its echo is skipped: the call is
    // applied again. A call it cannot take is forgotten, and its echo, if any, applied.
    void KeepSentCall();
    // Plays a card of `seat` to the deal; `seat` becomes the seat due next.
    engine::ResultCode ProcessCard(const Card& card, Direction& seat);
    // A card that breaks the suit led only once broken: a spade in spades, a heart or the queen
    // of spades in hearts.
    bool BreaksSuit(const Card& card) const;
    bool AnyPlayedCardBreaksSuit() const;
    // Puts the contract and declarer of the auction in the arguments and gives the tricks the
    // declaring side took; logged under `operation`.
    int32_t DeclarerTricks(const char* operation, Contract& contract, Direction& declarer);
    engine::ResultCode ProcessScore();
    engine::ResultCode ProcessSpadesScore();
    engine::ResultCode ProcessHeartsScore();
    // The bet of a seat as the window shows it, or as the auction holds it.
    int32_t GetSpadesBet(Direction direction);
    // Result of a received message that fails a check: logged with `reason`, nothing changed.
    engine::ResultCode Refuse(const char* operation, std::span<const uint8_t> message,
                              std::string_view reason);
    engine::ResultCode Send(const char* operation, const std::vector<uint8_t>& message);
    Direction MyDirection() const;
    Print Me() const;

    GameTable* table_;
    BaseTableGui* gui_;
    bool initialised_ = false;
    bool board_asked_ = false;
    bool watching_;
    bool skip_next_card_ = false;
    bool skip_next_call_ = false;
    bool own_call_pending_ = false;
    // The own call applied and sent whose echo is to be skipped, until the echo comes.
    std::optional<BidSeq> sent_call_;
    int32_t last_bidder_ = -1;
    Logging game_log_;
    bool passing_complete_ = false;
    bool own_cards_passed_ = false;
};
