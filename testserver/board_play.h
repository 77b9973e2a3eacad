#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>

#include "outside/logging/logging.h"
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/rules/bid_collection.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/hand.h"
#include "tabula1/engine/rules/playing.h"

// One bridge deal on the server: the auction, the play and the result, with the checks every
// received call and card passes. Calls and cards are refused with a reason and change nothing.
class BoardPlay {
  public:
    BoardPlay(int32_t board_number, bool dummy_plays);
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;

    const BoardInfoSt& board() const { return board_; }
    Direction dealer() const;
    bool InAuction() const;
    bool Finished() const;
    // The seat due to call or whose card is due; -1 once the board is over.
    int32_t SeatDue() const;
    // The seat whose player acts for `seat`: the declarer plays the dummy's cards, or the dummy
    // the declarer's at a table where the dummy plays.
    int32_t ActingSeat(int32_t seat) const;
    // -1 before the auction ends and when it was passed out.
    int32_t Dummy() const;
    int32_t Declarer() const;
    // The dummy, or the declarer at a table where the dummy plays, does not ask for the next
    // board; without a dummy every seat asks.
    bool AsksNextBoard(int32_t seat) const;
    int32_t CallCount() const { return auction_.GetCallCount(); }

    // Empty when applied, else the reason.
    std::string Call(int32_t seat, const BidSeq& call);
    std::string Play(int32_t seat, int32_t card);

    // A robot passes, and plays the lowest card that follows suit.
    BidSeq RobotCall() const;
    int32_t RobotCard() const;

    GameInfoMessageSt State() const;
    // The one row of this table, its players named North to West.
    BoardResultsSt Results(const std::string& table_name,
                           const std::array<std::string, 4>& names) const;

  private:
    Logging auction_log_;
    Logging play_log_;
    Logging hand_log_;
    BoardInfoSt board_;
    bool dummy_plays_;
    BidCollection auction_;
    Playing playing_;
    std::array<std::unique_ptr<Hand>, 4> hands_;
    Contract contract_;
    int32_t declarer_ = -1;
};
