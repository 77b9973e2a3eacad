#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "logging/logging.h"
#include "tabula1/engine/records/board_results_st.h"
#include "tabula1/engine/records/game_info_message_st.h"
#include "tabula1/engine/records/table_notice_records.h"
#include "tabula1/engine/rules/bid_collection.h"
#include "tabula1/engine/rules/board_info_st.h"
#include "tabula1/engine/rules/edition.h"
#include "tabula1/engine/rules/hand.h"
#include "tabula1/engine/rules/playing.h"

namespace testserver {

// One deal on the server: the auction (in spades the four bets; hearts has none), the passing of
// cards in hearts, the play and the result, with the checks every received call, pass and card
// goes through. Refused ones come back with a reason and change nothing. The deal keeps what was
// done in order, so that an undo or a claim's play-out rebuilds it from the cards dealt.
class BoardPlay {
  public:
    // Hearts passes to the left, to the right, across, or not at all, by the board number.
    static constexpr int32_t kNoPass = 3;

    BoardPlay(const BoardInfoSt& deal, bool dummy_plays, engine::Edition::Game edition);
    BoardPlay(const BoardPlay&) = delete;
    BoardPlay& operator=(const BoardPlay&) = delete;
    ~BoardPlay();

    // The board as dealt; in hearts, once every seat has passed, with the cards passed.
    const BoardInfoSt& board() const;
    engine::Edition::Game edition() const { return edition_; }
    // In hearts the holder of the two of clubs, who leads.
    Direction dealer() const;
    bool InAuction() const;
    // Hearts: the cards are being passed.
    bool Passing() const;
    bool Finished() const;
    // A call or card was made: a player coming back gets the whole state.
    bool UnderWay() const;
    // No card has been played yet.
    bool BeforeFirstCard() const;
    // The seat due to call or whose card is due; -1 while cards are passed and once the board
    // is over.
    int32_t SeatDue() const;
    // The seat whose player acts for `seat`: in bridge the declarer plays the dummy's cards, or
    // the dummy the declarer's at a table where the dummy plays or once the dummy took over.
    int32_t ActingSeat(int32_t seat) const;
    // -1 before the auction ends, when it was passed out, and in hearts.
    int32_t Dummy() const;
    // In spades the dealer, once the bets are in.
    int32_t Declarer() const;
    // The dummy's player plays the declarer's cards from now on: the takeover of a robot
    // declarer (340).
    void DummyTakesOver() { taken_over_ = true; }
    bool TakenOver() const { return taken_over_; }
    // The dummy's player plays the declarer's cards: at a table where the dummy plays, or once
    // the dummy took over.
    bool DummyPlays() const { return dummy_plays_ || taken_over_; }
    // Every seat asks for the next board but the one the client takes for the dummy (or the
    // declarer where the dummy plays): the declarer's partner once there is a declarer,
    // otherwise North, where the client's dummy stays from the board.
    bool AsksNextBoard(int32_t seat) const;
    int32_t CallCount() const;
    // The bet `seat` made, 0 for nil and double nil; -1 before it bets.
    int32_t BetOf(int32_t seat) const;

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
    // Spades or hearts have been played (broken), as the client's 338 reports.
    bool Broken() const;

    // Takes back what the client's undo takes back: the last call of `seat` and every call
    // after it, or its card in trick `trick_number` (the trick just completed when that trick
    // is still empty) and every card after it. Empty when done, else the reason.
    std::string TakeBack(int32_t seat, bool call, int32_t trick_number);
    // Empty when TakeBack with the same arguments would take something back, else the reason.
    std::string CheckTakeBack(int32_t seat, bool call, int32_t trick_number) const;

    // The tricks of the side of `seat`, won so far.
    int32_t SideTricks(int32_t seat) const;
    // The tricks the side of `seat` ends with when every seat plays on by the robots' rule.
    int32_t PlayedOnByRobots(int32_t seat) const;
    // Ends the play with `total` tricks for the side of `seat`, the rest for the other side.
    void SettleByClaim(int32_t seat, int32_t total);

    // The robots' call, pass and card for the seat due (see robot_rules.h).
    BidSeq RobotCall() const;
    std::array<int32_t, 3> RobotPass(int32_t seat) const;
    int32_t RobotCard() const;

    GameInfoMessageSt State() const;
    // The one row of this table, its players named North to West; a director's adjustment
    // changes the declarer's tricks by `adjustment`.
    BoardResultsSt Results(const std::string& table_name, const std::array<std::string, 4>& names,
                           int32_t adjustment = 0) const;
    // Rubber scoring: above the line North-South and East-West (premiums and penalties), then
    // below the line (the declaring side's trick score); a passed-out board scores nothing.
    std::array<int32_t, 4> RubberPoints() const;
    // Spades: the row with the scores of both sides; the running bag counts grow with the
    // overtricks (the bag penalty takes 100 off).
    SpadesBoardResultsSt SpadesResults(const std::string& table_name,
                                       const std::array<std::string, 4>& names, int16_t& ns_bags,
                                       int16_t& ew_bags) const;
    HeartsBoardResultsSt HeartsResults(const std::string& table_name) const;
    // Hearts: the points each seat took, North to West.
    std::array<int32_t, 4> HeartsPoints() const;

  private:
    struct Game;
    struct Action {
        enum class Kind { kCall, kPass, kCard };
        Kind kind = Kind::kCall;
        int32_t seat = 0;
        BidSeq call;
        std::array<int32_t, 3> cards{};
    };

    // The deal as dealt, then every action of `actions` in order.
    void Rebuild(const std::vector<Action>& actions);
    std::string Apply(const Action& action);
    std::string ApplyCall(int32_t seat, const BidSeq& call);
    std::string ApplyPass(int32_t seat, const std::array<int32_t, 3>& cards);
    std::string ApplyCard(int32_t seat, int32_t card);
    std::string Record(Action action);
    std::string CheckBet(int32_t seat, const BidSeq& call) const;
    void TakePassedCards();
    // How many calls or cards TakeBack takes back, into `count`; empty, or the reason.
    std::string CountTakenBack(int32_t seat, bool call, int32_t trick_number, int32_t& count) const;
    // How many cards of the play have been played.
    int32_t CardsPlayed() const;

    BoardInfoSt dealt_;
    bool dummy_plays_;
    engine::Edition::Game edition_;
    int32_t pass_direction_ = kNoPass;
    bool taken_over_ = false;
    std::vector<Action> actions_;
    std::unique_ptr<Game> game_;
};

}  // namespace testserver
