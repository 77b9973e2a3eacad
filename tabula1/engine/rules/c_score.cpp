/*
 * Scores one deal in one of three games. For bridge, SetScore stores the contract, declarer and
 * vulnerability and refuses an invalid or repeated call. Otherwise it routes undertricks to
 * CalcPenaltyScore and other results to CalcMadeScore, and both end in CreditSide, which gives one
 * side a score and the other its negation. For spades, SetSpadesScore picks its rules from the
 * rubber flag and the running bag counts, scores each partnership through SpadesScorer and folds
 * in bags and cross-credited points. Hearts only stores four points, and an optional adjustment
 * can be rescored as a duplicate contract.
 */
#include "tabula1/engine/rules/c_score.h"

#include <algorithm>

#include "tabula1/engine/rules/bid_seq.h"

namespace {

// Undertrick penalties by (tricks down - 1, vulnerable, doubling level).
constexpr int32_t kPenalties[13][2][3] = {
    {{50, 100, 200}, {100, 200, 400}},       {{100, 300, 600}, {200, 500, 1000}},
    {{150, 500, 1000}, {300, 800, 1600}},    {{200, 800, 1600}, {400, 1100, 2200}},
    {{250, 1100, 2200}, {500, 1400, 2800}},  {{300, 1400, 2800}, {600, 1700, 3400}},
    {{350, 1700, 3400}, {700, 2000, 4000}},  {{400, 2000, 4000}, {800, 2300, 4600}},
    {{450, 2300, 4600}, {900, 2600, 5200}},  {{500, 2600, 5200}, {1000, 2900, 5800}},
    {{550, 2900, 5800}, {1100, 3200, 6400}}, {{600, 3200, 6400}, {1200, 3500, 7000}},
    {{650, 3500, 7000}, {1300, 3800, 7600}},
};

constexpr int32_t kNil = 0;
constexpr int32_t kDoubleNil = 14;
constexpr int32_t kBagLimit = 10;
constexpr int32_t kBagPenalty = 100;

// kStandard counts bags and charges for each ten, kRubber counts bags without charge, and
// kWithoutBags docks a point per overtrick and hands failed bets to the opponents.
enum class SpadesRules { kStandard, kRubber, kWithoutBags };

// One side's part of a spades hand, and what its failures give the other side (rules without
// bags only).
struct SpadesSide {
    int32_t score = 0;
    int32_t bonus = 0;
    int32_t penalty = 0;
    int32_t bags = 0;
    int32_t opponents_score = 0;
    int32_t opponents_bonus = 0;
};

class SpadesScorer {
  public:
    explicit SpadesScorer(SpadesRules rules) : rules_(rules) {}

    // When either partner bid nil, each bet stands alone; otherwise bets and tricks pool, so bets
    // 3 and 4 with tricks 5 and 3 score 7 against 8, giving 71 and one bag under the standard
    // rules.
    SpadesSide Score(int32_t bet1, int32_t tricks1, int32_t bet2, int32_t tricks2) const {
        SpadesSide side;
        if (IsNil(bet1) || IsNil(bet2)) {
            ScoreBet(bet1, tricks1, side);
            ScoreBet(bet2, tricks2, side);
        } else {
            ScoreBet(bet1 + bet2, tricks1 + tricks2, side);
        }
        return side;
    }

  private:
    bool IsNil(int32_t bet) const {
        // Double nil counts as a nil only outside kWithoutBags; under kWithoutBags a bet of 14 is
        // scored as an ordinary bet.
        return bet == kNil || (bet == kDoubleNil && rules_ != SpadesRules::kWithoutBags);
    }

    void ScoreBet(int32_t bet, int32_t tricks, SpadesSide& side) const {
        if (IsNil(bet)) {
            ScoreNil(bet == kDoubleNil ? 200 : 100, tricks, side);
        } else if (tricks < bet) {
            // A set loses ten per bid trick, so bet 5 taking 4 gives -50; without bags the
            // opponents gain the same 50.
            side.score -= 10 * bet;
            if (rules_ == SpadesRules::kWithoutBags) {
                side.opponents_score += 10 * bet;
            }
        } else if (rules_ == SpadesRules::kWithoutBags) {
            // Each overtrick costs a point, so bet 4 taking 6 gives 40 - 2 = 38; under the other
            // rules the same hand gives 42 and two bags.
            side.score += 10 * bet - (tricks - bet);
        } else {
            side.score += 10 * bet + (tricks - bet);
            side.bags += tricks - bet;
        }
    }

    void ScoreNil(int32_t worth, int32_t tricks, SpadesSide& side) const {
        // A made nil earns 100 and a made double nil 200, counted in both score and bonus.
        if (tricks == 0) {
            side.score += worth;
            side.bonus += worth;
        } else if (rules_ == SpadesRules::kWithoutBags) {
            // Costs the worth plus one per trick taken, so nil with 2 tricks gives -102, and the
            // opponents gain the worth as score and bonus.
            side.score -= worth + tricks;
            side.opponents_score += worth;
            side.opponents_bonus += worth;
        } else {
            side.score -= worth;
            side.penalty -= worth;
        }
    }

    SpadesRules rules_;
};

// Adds the hand's bags to the running count; the standard rules take 100 at each ten.
void CountBags(SpadesRules rules, SpadesSide& side, int16_t& running) {
    running = static_cast<int16_t>(running + side.bags);
    // Running 8 plus 3 bags reaches 11, so 100 comes off score and penalty and the count drops to
    // 1.
    if (rules == SpadesRules::kStandard && running >= kBagLimit) {
        side.score -= kBagPenalty;
        side.penalty -= kBagPenalty;
        running = static_cast<int16_t>(running - kBagLimit);
    }
}

}  // namespace

CScore::CScore(Logging& log, bool rubber) : rubber_(rubber), log_(log) {
    log_.SetClassName("CScore");
}

void CScore::SetAdjustedScore(const CAdjustedScore& adjusted) {
    adjusted_ = adjusted;
    log_.Add(DebugNotice, "SetAdjustedScore called %s", adjusted_->ToString().c_str());
}

bool CScore::GetAdjustedScore(CAdjustedScore& out) const {
    if (!adjusted_) {
        return false;
    }
    out = *adjusted_;
    return true;
}

int32_t CScore::GetAdjustedType() const {
    return adjusted_ ? adjusted_->GetType() : 0;
}

int32_t CScore::SetScore(Direction declarer, const Contract& contract, int32_t vulnerability) {
    log_.Add(DebugStep, "SetScore Direction=%d, Contract=%s, Vul=%d", static_cast<int>(declarer),
             ContractText(contract).c_str(), vulnerability);
    // Stored before the checks, so a refused call still replaces them; GetAdjustedContractScore
    // reads this vulnerability.
    contract_ = contract;
    declarer_ = declarer;
    vulnerability_ = vulnerability;
    // Validity is tested first, so an invalid contract reports kInvalidContract even after the
    // deal was scored.
    if (!contract.IsValid()) {
        log_.Add(DebugNotice, "SetScore return error illegal result %s",
                 FormatContractResult(contract, contract.GetResult(), declarer).c_str());
        return kInvalidContract;
    }
    if (scored_) {
        log_.Add(DebugNotice, "SetScore returns error was already called");
        return kAlreadyScored;
    }
    scored_ = true;
    const int32_t result = contract.GetResult();
    const int32_t doubling_level = GetDoublingLevel(contract);
    if (result < 0) {
        // The penalty path gets vulnerability already resolved for the declarer, while the made
        // path resolves it itself.
        CalcPenaltyScore(declarer, result, IsVulnerable(declarer, vulnerability), doubling_level);
    } else {
        CalcMadeScore(declarer, contract.level, contract.strain, result, vulnerability,
                      doubling_level);
    }
    log_.Add(DebugNotice, "SetScore return NS=%d EW=%d", ns_score_, ew_score_);
    log_.Add(DebugDetail, "SetScore Exit %s", ToString().c_str());
    return kScored;
}

void CScore::CalcPenaltyScore(int32_t declarer, int32_t result, bool vulnerable,
                              int32_t doubling_level) {
    if (result >= 0) {
        return;
    }
    // Capping at 13 keeps the row inside the table, and the doubling level is clamped to its three
    // columns.
    const int32_t down = std::min(-result, 13);
    const int32_t penalty =
        kPenalties[down - 1][vulnerable ? 1 : 0][std::clamp(doubling_level, 0, 2)];
    CreditSide(!IsNorthSouth(declarer), penalty, penalty, 0);
}

void CScore::CalcMadeScore(int32_t declarer, int32_t level, int32_t strain, int32_t overtricks,
                           int32_t vulnerability, int32_t doubling_level) {
    const bool vulnerable = IsVulnerable(declarer, vulnerability);
    doubling_level = std::clamp(doubling_level, 0, 2);
    // Minors score 20 per trick, and majors and no trump 30, with no trump adding 10, so 3NT gives
    // 100; the shift below doubles this once when doubled and twice when redoubled.
    const int32_t per_trick = strain <= engine::kStrainDiamonds ? 20 : 30;
    int32_t trick_score = level * per_trick + (strain == engine::kStrainNoTrump ? 10 : 0);
    trick_score <<= doubling_level;
    int32_t total = trick_score;
    // Duplicate adds 50 for a part score below 100 or a game bonus of 300 or 500; rubber leaves
    // these out.
    if (!rubber_) {
        total += trick_score < 100 ? 50 : (vulnerable ? 500 : 300);
    }
    if (level == 6) {
        total += vulnerable ? 750 : 500;
    } else if (level == 7) {
        total += vulnerable ? 1500 : 1000;
    }
    // Adds 50 doubled and 100 redoubled, so 4S doubled and vulnerable with one overtrick gives 240
    // + 500 + 50 + 200 = 990.
    total += 50 * doubling_level;
    const int32_t per_overtrick =
        doubling_level == 0 ? per_trick : (vulnerable ? 200 : 100) * doubling_level;
    total += overtricks * per_overtrick;
    // Rubber reports the trick score apart from the premium; duplicate puts the whole total in
    // premium.
    const int32_t kept_trick_score = rubber_ ? trick_score : 0;
    CreditSide(IsNorthSouth(declarer), total, total - kept_trick_score, kept_trick_score);
}

void CScore::CreditSide(bool north_south, int32_t score, int32_t premium, int32_t trick_score) {
    // Writes premium and trick score only for the credited side; the other side keeps its earlier
    // values.
    if (north_south) {
        ns_score_ = score;
        ew_score_ = -score;
        ns_premium_ = premium;
        ns_trick_score_ = trick_score;
    } else {
        ew_score_ = score;
        ns_score_ = -score;
        ew_premium_ = premium;
        ew_trick_score_ = trick_score;
    }
}

void CScore::SetSpadesScore(int32_t north_bet, int32_t north_tricks, int32_t south_bet,
                            int32_t south_tricks, int32_t east_bet, int32_t east_tricks,
                            int32_t west_bet, int32_t west_tricks, int16_t& ns_running_bags,
                            int16_t& ew_running_bags) {
    SpadesRules rules = SpadesRules::kStandard;
    // Rubber takes precedence over the -1 marks; a single -1 keeps the standard rules and is
    // counted from like any other value.
    if (rubber_) {
        rules = SpadesRules::kRubber;
    } else if (ns_running_bags == -1 && ew_running_bags == -1) {
        rules = SpadesRules::kWithoutBags;
    }
    const SpadesScorer scorer(rules);
    SpadesSide ns = scorer.Score(north_bet, north_tricks, south_bet, south_tricks);
    SpadesSide ew = scorer.Score(east_bet, east_tricks, west_bet, west_tricks);
    if (rules != SpadesRules::kWithoutBags) {
        CountBags(rules, ns, ns_running_bags);
        CountBags(rules, ew, ew_running_bags);
    }
    // Each side's total includes what the other side's failures handed it.
    ns_score_ = ns.score + ew.opponents_score;
    ew_score_ = ew.score + ns.opponents_score;
    ns_bonus_ = static_cast<int16_t>(ns.bonus + ew.opponents_bonus);
    ew_bonus_ = static_cast<int16_t>(ew.bonus + ns.opponents_bonus);
    ns_penalty_ = static_cast<int16_t>(ns.penalty);
    ew_penalty_ = static_cast<int16_t>(ew.penalty);
    ns_bags_ = static_cast<int16_t>(ns.bags);
    ew_bags_ = static_cast<int16_t>(ew.bags);
    log_.Add(DebugNotice, "SetSpadesScore returns NS=%d EW=%d", ns_score_, ew_score_);
}

int32_t CScore::SetHeartsScore(const std::array<int32_t, 4>& points) {
    hearts_points_ = points;
    // Only the hearts points change; the bridge and spades scores stay as they were.
    scored_ = true;
    log_.Add(DebugNotice, "SetHeartsScore DB version returns N=%d E=%d S=%d W=%d", points[0],
             points[1], points[2], points[3]);
    return 0;
}

int32_t CScore::GetScore(Direction direction) const {
    // Any seat other than North or South, kNoSeat included, reads the East-West score.
    return IsNorthSouth(direction) ? ns_score_ : ew_score_;
}

int32_t CScore::GetHeartsPoints(int32_t direction) const {
    return engine::IsDirection(direction) ? hearts_points_[static_cast<size_t>(direction)] : 0;
}

int32_t CScore::GetDoublingLevel(const Contract& contract) {
    switch (contract.doubling) {
        case engine::kDoubled:
            return 1;
        case engine::kRedoubled:
            return 2;
        default:
            return 0;
    }
}

int32_t CScore::GetAdjustedContractScore(Direction side) const {
    if (!adjusted_) {
        return 0;
    }
    Logging log(log_);
    // Rescored in a fresh duplicate score with the vulnerability last given to SetScore, which is
    // -1 and so not vulnerable if SetScore was never called; an invalid adjusted contract leaves
    // 0.
    CScore score(log, false);
    score.SetScore(static_cast<Direction>(adjusted_->GetDeclarer()), adjusted_->GetContract(),
                   vulnerability_);
    return score.GetScore(side);
}

std::string CScore::ToString() const {
    return "EW=" + std::to_string(ew_score_) + " NS=" + std::to_string(ns_score_) +
           " adjusted=" + std::to_string(GetAdjustedType()) +
           " set store was called =" + std::to_string(scored_ ? 1 : 0);
}
