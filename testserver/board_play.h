#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "outside/logging/logging.h"
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/bid_collection.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/hand.h"
#include "tabula1/engine/rules/playing.h"

// The game a table plays.
enum class Edition { kBridge, kSpades, kHearts };

// One deal on the server: the auction (in spades the four bets; hearts has none), the passing of
// cards in hearts, the play and the result, with the checks every received call, pass and card
// goes through. Refused ones come back with a reason and change nothing.
class BoardPlay {
  public:
    // Hearts passes to the left, to the right, across, or not at all, by the board number.
    static constexpr int32_t kNoPass = 3;

    BoardPlay(int32_t board_number, bool dummy_plays, Edition edition = Edition::kBridge);
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;

    // The board as dealt; in hearts, once every seat has passed, with the cards passed.
    const BoardInfoSt& board() const { return board_; }
    Edition edition() const { return edition_; }
    // In hearts the holder of the two of clubs, who leads.
    Direction dealer() const;
    bool InAuction() const;
    // Hearts: the cards are being passed.
    bool Passing() const;
    bool Finished() const;
    // A call or card was made: a player coming back gets the whole state.
    bool UnderWay() const;
    // The seat due to call or whose card is due; -1 while cards are passed and once the board
    // is over.
    int32_t SeatDue() const;
    // The seat whose player acts for `seat`: in bridge the declarer plays the dummy's cards, or
    // the dummy the declarer's at a table where the dummy plays.
    int32_t ActingSeat(int32_t seat) const;
    // -1 before the auction ends, when it was passed out, and in hearts.
    int32_t Dummy() const;
    // In spades the dealer, once the bets are in.
    int32_t Declarer() const;
    // Every seat asks for the next board but the one the client takes for the dummy (or the
    // declarer at a table where the dummy plays): the declarer's partner once there is a
    // declarer, otherwise North, where the client's dummy stays from the board.
    bool AsksNextBoard(int32_t seat) const;
    int32_t CallCount() const { return auction_.GetCallCount(); }

    // Hearts: 0 left, 1 right, 2 across, kNoPass.
    int32_t PassDirection() const { return pass_direction_; }
    bool HasPassed(int32_t seat) const;
    // The cards each seat passed, for the table once all have passed.
    HeartsGameAdditionalInfoSt PassedCards() const;

    // Empty when applied, else the reason.
    std::string Call(int32_t seat, const BidSeq& call);
    // Hearts: three cards of the seat's hand. Once every seat has passed, each hand takes the
    // cards passed to it and the play starts.
    std::string PassCards(int32_t seat, const std::array<int32_t, 3>& cards);
    std::string Play(int32_t seat, int32_t card);

    // A robot passes in bridge and bets 3 in spades (less when its partner's bet leaves less);
    // in hearts it passes its three highest cards; it plays the lowest legal card.
    BidSeq RobotCall() const;
    std::array<int32_t, 3> RobotPass(int32_t seat) const;
    int32_t RobotCard() const;

    GameInfoMessageSt State() const;
    // The one row of this table, its players named North to West.
    BoardResultsSt Results(const std::string& table_name,
                           const std::array<std::string, 4>& names) const;
    // Spades: the row with the scores of both sides; the running bag counts grow with the
    // overtricks (the bag penalty takes 10 off).
    SpadesBoardResultsSt SpadesResults(const std::string& table_name,
                                       const std::array<std::string, 4>& names, int16_t& ns_bags,
                                       int16_t& ew_bags) const;
    HeartsBoardResultsSt HeartsResults(const std::string& table_name) const;
    // Hearts: the points each seat took, North to West.
    std::array<int32_t, 4> HeartsPoints() const;

  private:
    // The bet `seat` made, 0 for double nil; -1 before it bets.
    int32_t BetOf(int32_t seat) const;
    std::string CheckBet(int32_t seat, const BidSeq& call) const;
    void TakePassedCards();

    Logging auction_log_;
    Logging play_log_;
    Logging hand_log_;
    BoardInfoSt board_;
    bool dummy_plays_;
    Edition edition_;
    BidCollection auction_;
    Playing playing_;
    std::array<std::unique_ptr<Hand>, 4> hands_;
    Contract contract_;
    int32_t declarer_ = -1;
    // Spades or hearts have been played.
    bool broken_ = false;
    int32_t pass_direction_ = kNoPass;
    std::array<std::array<int32_t, 3>, 4> passed_{};
};
