#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "logging/logging.h"
#include "tabula1/engine/rules/c_adjusted_score.h"
#include "tabula1/engine/rules/contract.h"
#include "tabula1/engine/rules/direction.h"

// The score of one deal: bridge (duplicate or rubber) from the contract, declarer, tricks and
// vulnerability, with an optional director's adjustment; or the spades parts of a hand; or the
// four hearts points. Copies are deep: each copy owns its own adjusted score.
class CScore {
  public:
    // Results of SetScore.
    static constexpr int32_t kScored = 0;
    static constexpr int32_t kInvalidContract = 1;
    static constexpr int32_t kAlreadyScored = 2;

    CScore(Logging& log, bool rubber);
    CScore(const CScore& other) = default;
    CScore& operator=(const CScore& other) = default;
    virtual ~CScore() = default;

    virtual void SetAdjustedScore(const CAdjustedScore& adjusted);
    // False when there is no adjusted score.
    virtual bool GetAdjustedScore(CAdjustedScore& out) const;
    // 0 when there is no adjusted score.
    virtual int32_t GetAdjustedType() const;
    // Credits the undertrick penalty (result < 0) to the defenders.
    virtual void CalcPenaltyScore(int32_t declarer, int32_t result, bool vulnerable,
                                  int32_t doubling_level);
    virtual void CalcMadeScore(int32_t declarer, int32_t level, int32_t strain, int32_t overtricks,
                               int32_t vulnerability, int32_t doubling_level);

    // kScored, kInvalidContract (passed out or out of range) or kAlreadyScored; a refusal leaves
    // the scores as they were.
    int32_t SetScore(Direction declarer, const Contract& contract, int32_t vulnerability);
    // Spades: each seat's bet (0 nil, 14 double nil) and tricks, and each side's running bag
    // count (both -1 select the rules without bags).
    void SetSpadesScore(int32_t north_bet, int32_t north_tricks, int32_t south_bet,
                        int32_t south_tricks, int32_t east_bet, int32_t east_tricks,
                        int32_t west_bet, int32_t west_tricks, int16_t& ns_running_bags,
                        int16_t& ew_running_bags);
    // Hearts points of North, East, South, West; marks the deal scored. Returns 0.
    int32_t SetHeartsScore(const std::array<int32_t, 4>& points);

    int32_t GetScore(Direction direction) const;
    int32_t GetNSScore() const { return ns_score_; }
    int32_t GetEWScore() const { return ew_score_; }
    int32_t GetNSPremium() const { return ns_premium_; }
    int32_t GetEWPremium() const { return ew_premium_; }
    int32_t GetNSTrickScore() const { return ns_trick_score_; }
    int32_t GetEWTrickScore() const { return ew_trick_score_; }
    int16_t GetNSBonus() const { return ns_bonus_; }
    int16_t GetEWBonus() const { return ew_bonus_; }
    int16_t GetNSBags() const { return ns_bags_; }
    int16_t GetEWBags() const { return ew_bags_; }
    int16_t GetNSPenalty() const { return ns_penalty_; }
    int16_t GetEWPenalty() const { return ew_penalty_; }
    // 0 for a seat that is not 0 to 3.
    int32_t GetHeartsPoints(int32_t direction) const;
    bool IsRubber() const { return rubber_; }
    bool IsScored() const { return scored_; }
    int32_t GetVulnerability() const { return vulnerability_; }
    const Contract& GetContract() const { return contract_; }
    int32_t GetDeclarer() const { return declarer_; }

    // 0 not doubled, 1 doubled, 2 redoubled.
    static int32_t GetDoublingLevel(const Contract& contract);
    // The adjusted contract scored in duplicate for the side of `side`; 0 without adjustment.
    int32_t GetAdjustedContractScore(Direction side) const;
    std::string ToString() const;

  private:
    // Enters a bridge score s for the declaring side and -s for the other.
    void CreditSide(bool north_south, int32_t score, int32_t premium, int32_t trick_score);

    int32_t ns_score_ = 0;
    int32_t ew_score_ = 0;
    int16_t ns_bonus_ = 0;
    int16_t ew_bonus_ = 0;
    int16_t ns_bags_ = 0;
    int16_t ew_bags_ = 0;
    int16_t ns_penalty_ = 0;
    int16_t ew_penalty_ = 0;
    bool rubber_;
    int32_t ns_premium_ = 0;
    int32_t ew_premium_ = 0;
    int32_t ns_trick_score_ = 0;
    int32_t ew_trick_score_ = 0;
    bool scored_ = false;
    std::optional<CAdjustedScore> adjusted_;
    int32_t vulnerability_ = -1;
    std::array<int32_t, 4> hearts_points_{};
    Logging log_;
    Contract contract_;
    int32_t declarer_ = -1;
};
