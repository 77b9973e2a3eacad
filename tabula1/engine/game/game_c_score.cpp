/*
 * Scores a finished deal for each edition: ProcessScore for bridge, ProcessSpadesScore for spades
 * and ProcessHeartsScore for hearts, plus ScoreAdjusted for an adjusted result sent by the server.
 * Each fills score_, sets deal_scored_ and shows the score in the window. The spades and hearts
 * paths also append the deal to the table's list of hands and recompute the running totals from
 * the whole list. DeclarerTricks is the shared step that reads the contract and declarer from
 * auction_ and the declaring side's tricks from play_.
 */
#include <algorithm>
#include <limits>

#include "tabula1/engine/game/game_c.h"
#include "tabula1/engine/game/value_range.h"
#include "tabula1/engine/records/game_messages.h"
#include "tabula1/engine/rules/c_adjusted_score.h"
#include "tabula1/engine/rules/result_code.h"

// The score of a deal as each edition counts it, and the director's adjusted score.

namespace {

// A running total summed over the deals, held within 32 bits.
int32_t ClampTotal(int64_t total) {
    // A sum of 3,000,000,000 is held at 2,147,483,647, and one below the int32 minimum is held at
    // that minimum.
    return static_cast<int32_t>(std::clamp<int64_t>(total, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

}  // namespace

engine::ResultCode GameC::ScoreAdjusted(std::span<const uint8_t> message) {
    AdjustScoreSt adjustment;
    std::string problem;
    if (!AdjustScoreSt::Read(message, adjustment, problem)) {
        return Refuse("ScoreAdjusted", message, problem);
    }
    // Kept as sent: an adjusted contract out of range scores nothing, and its result is counted
    // in 64 bits.
    const Contract adjusted(adjustment.strain, adjustment.level, adjustment.tricks,
                            adjustment.doubling);
    Contract played;
    auction_.GetContract(played);
    game_log_ << DebugStep << "ScoreAdjusted - start" << Me();
    game_log_ << DebugStep << "ScoreAdjusted - declarer = " << DirectionName(adjustment.declarer)
              << Me();
    game_log_ << DebugStep << "ScoreAdjusted - Number of tricks " << adjustment.tricks << Me();
    Direction declarer = engine::kNoSeat;
    // The base score uses the declarer of the played contract, not the declarer named in the
    // adjustment.
    auction_.GetDeclarer(static_cast<Direction>(dealer_), declarer);
    Contract contract = played;
    // The played contract is scored with 0 tricks, and the adjustment is stored beside it as a
    // separate score.
    contract.tricks = 0;
    score_.SetScore(declarer, contract, board_->GetVulnerability());
    CAdjustedScore score(log_, CAdjustedScore::kContractAdjustment);
    score.SetComment(adjustment.comment);
    score.SetContract(adjusted);
    score.SetDeclarer(adjustment.declarer);
    score_.SetAdjustedScore(score);
    deal_scored_ = true;
    // The window shows the played contract, together with the adjusted declarer and the adjusted
    // contract's result.
    gui_->ShowScore(played, static_cast<Direction>(adjustment.declarer), adjusted.GetResult(),
                    score_);
    return engine::kSuccess;
}

int32_t GameC::DeclarerTricks(const char* operation, Contract& contract, Direction& declarer) {
    auction_.GetContract(contract);
    game_log_ << DebugStep << operation << " - start" << Me();
    declarer = engine::kNoSeat;
    auction_.GetDeclarer(static_cast<Direction>(dealer_), declarer);
    game_log_ << DebugStep << operation << " - declarer = " << DirectionName(declarer) << Me();
    int32_t ns = 0;
    int32_t ew = 0;
    play_.GetTricks(ns, ew);
    game_log_ << DebugStep << operation << " - tricks NS " << ns << " tricks EW " << ew << Me();
    // The declaring side's trick count; when no declarer was found, declarer is left as kNoSeat.
    return IsNorthSouth(declarer) ? ns : ew;
}

engine::ResultCode GameC::ProcessScore() {
    Contract contract;
    Direction declarer = North;
    // Also reached for an auction with no contract, straight from ProcessBid.
    contract.tricks = DeclarerTricks("ProcessScore", contract, declarer);
    score_.SetScore(declarer, contract, board_->GetVulnerability());
    game_log_ << DebugStep
              << "ProcessScore - call gui showScore with score NS: " << score_.GetNSScore() << Me();
    deal_scored_ = true;
    gui_->ShowScore(contract, declarer, contract.GetResult(), score_);
    return engine::kSuccess;
}

int32_t GameC::GetSpadesBet(Direction direction) {
    const int32_t shown = gui_->GetBidDirection(static_cast<short>(direction));
    // The bet shown in the window is used when it is 0 to 14; otherwise the auction's bet is used,
    // with a negative one raised to 0, so a window value of -1 and an auction bet of 3 give 3.
    return engine::InRange(shown, 0, 14) ? shown : std::max(GetAuctionBet(direction), 0);
}

engine::ResultCode GameC::ProcessSpadesScore() {
    Contract contract;
    Direction declarer = North;
    const int32_t tricks = DeclarerTricks("ProcessSpadesScore", contract, declarer);
    SpadesHandRecord hand;
    for (int32_t seat = North; seat <= West; ++seat) {
        const auto at = static_cast<size_t>(seat);
        hand.bets[at] = static_cast<int16_t>(GetSpadesBet(static_cast<Direction>(seat)));
        hand.tricks[at] = static_cast<int16_t>(play_.GetTricksOf(seat));
    }
    // The bags come from the table's running counts, so the score of this deal depends on earlier
    // deals.
    score_.SetSpadesScore(hand.bets[North], hand.tricks[North], hand.bets[South],
                          hand.tricks[South], hand.bets[East], hand.tricks[East], hand.bets[West],
                          hand.tricks[West], table_->GetSpadesBagsNS(), table_->GetSpadesBagsEW());
    hand.ns_score = score_.GetNSScore();
    hand.ew_score = score_.GetEWScore();
    hand.ns_bonus = score_.GetNSBonus();
    hand.ew_bonus = score_.GetEWBonus();
    hand.ns_penalty = score_.GetNSPenalty();
    hand.ew_penalty = score_.GetEWPenalty();
    hand.ns_bags = score_.GetNSBags();
    hand.ew_bags = score_.GetEWBags();
    hand.board_number = board_->GetBoardNumber();
    std::vector<SpadesHandRecord>& hands = table_->GetSpadesHands();
    hands.push_back(hand);
    // Totals are summed over every stored deal in 64 bits and then clamped.
    int64_t total_ns = 0;
    int64_t total_ew = 0;
    for (const SpadesHandRecord& each : hands) {
        total_ns += each.ns_score;
        total_ew += each.ew_score;
    }
    table_->SetSpadesTotalNS(ClampTotal(total_ns));
    table_->SetSpadesTotalEW(ClampTotal(total_ew));
    deal_scored_ = true;
    // The shown result is the declarer side's tricks less the level plus six: 9 tricks at level 2
    // gives +1.
    gui_->ShowScore(contract, declarer, tricks - (contract.level + 6), score_);
    game_log_ << DebugStep << "ProcessSpadesScore - end" << Me();
    return engine::kSuccess;
}

engine::ResultCode GameC::ProcessHeartsScore() {
    game_log_ << DebugStep << "ProcessHeartsScore - start" << Me();
    std::array<int32_t, 4> points{};
    play_.CalcHeartsPoints(points);
    std::vector<HeartsHandRecord>& hands = table_->GetHeartsHands();
    hands.push_back({board_->GetBoardNumber(), points});
    std::array<int64_t, 4> totals{};
    for (const HeartsHandRecord& each : hands) {
        // Points are indexed by seat number, the same order used for totals.
        for (size_t seat = 0; seat < totals.size(); ++seat) {
            totals[seat] += each.points[seat];
        }
    }
    // Passed in the order North, East, South, West.
    table_->SetHeartsTotals(ClampTotal(totals[North]), ClampTotal(totals[East]),
                            ClampTotal(totals[South]), ClampTotal(totals[West]));
    score_.SetHeartsScore(points);
    deal_scored_ = true;
    // Hearts has no contract, so an empty Contract and the dealer's seat are shown with the score.
    gui_->ShowScore(Contract(), static_cast<Direction>(dealer_), Playing::kTricks, score_);
    game_log_ << DebugStep << "ProcessHeartsScore - end" << Me();
    return engine::kSuccess;
}
