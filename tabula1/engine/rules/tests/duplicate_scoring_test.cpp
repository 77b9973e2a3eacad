/*
 * Checks CScore in duplicate mode against ReferenceScore, a separate scorer for the declaring
 * side. The test scores every declarer, vulnerability code, strain, level, doubling and trick
 * count from 0 to 13. Each scorer must give North-South the reference score with the sign of that
 * side, give East-West the exact negative, and put the score's absolute value in the premium of
 * the side that gains.
 */
#include "tabula1/engine/rules/c_score.h"

#include <gtest/gtest.h>

namespace {

// An independent scorer written from the published laws of duplicate bridge, for the side
// that declared.
int32_t ReferenceScore(int32_t strain, int32_t level, int32_t doubling, bool vulnerable,
                       int32_t tricks) {
    // Redoubling gives 4, so multiplier / 2 below yields 1 when doubled and 2 when redoubled.
    const int32_t multiplier = doubling == engine::kDoubled     ? 2
                               : doubling == engine::kRedoubled ? 4
                                                                : 1;
    // Book is six tricks, so level 3 needs 9.
    const int32_t needed = level + 6;
    if (tricks < needed) {
        const int32_t down = needed - tricks;
        // Undoubled undertricks cost a flat 50 each, or 100 vulnerable.
        if (multiplier == 1) {
            return -down * (vulnerable ? 100 : 50);
        }
        int32_t penalty = 0;
        for (int32_t trick = 1; trick <= down; ++trick) {
            if (vulnerable) {
                penalty += trick == 1 ? 200 : 300;
            } else {
                // Not vulnerable and doubled, undertricks cost 100, then 200 for the second and
                // third, then 300 each; down 4 costs 100+200+200+300=800.
                penalty += trick == 1 ? 100 : trick <= 3 ? 200 : 300;
            }
        }
        // Redoubled undertricks cost twice the doubled penalty.
        return -penalty * (multiplier / 2);
    }
    const bool minor = strain <= engine::kStrainDiamonds;
    const bool no_trump = strain == engine::kStrainNoTrump;
    int32_t odd_tricks = 0;
    for (int32_t trick = 1; trick <= level; ++trick) {
        // Minors score 20 per odd trick and majors 30; no trump scores 40 for the first and 30 for
        // each after, so 3NT is 100.
        odd_tricks += minor ? 20 : (no_trump && trick == 1) ? 40 : 30;
    }
    const int32_t contract_points = odd_tricks * multiplier;
    int32_t score = contract_points;
    // Contract points of 100 or more earn the game bonus, otherwise the 50 partscore bonus; 4S
    // doubled is 240 and earns game.
    score += contract_points >= 100 ? (vulnerable ? 500 : 300) : 50;
    if (level == 6) {
        score += vulnerable ? 750 : 500;
    }
    if (level == 7) {
        score += vulnerable ? 1500 : 1000;
    }
    // These are the bonuses for making a doubled or redoubled contract.
    if (multiplier == 2) {
        score += 50;
    }
    if (multiplier == 4) {
        score += 100;
    }
    const int32_t overtricks = tricks - needed;
    if (multiplier == 1) {
        score += overtricks * (minor ? 20 : 30);
    } else {
        // Doubled overtricks are 100 each, or 200 vulnerable, and redoubled ones are twice that,
        // whatever the strain.
        score += overtricks * (vulnerable ? 200 : 100) * (multiplier / 2);
    }
    return score;
}

TEST(DuplicateScoring, EveryContractResultAndVulnerabilityMatchesThePublishedRules) {
    for (Direction declarer : {North, East, South, West}) {
        for (int32_t vulnerability = 0; vulnerability <= 3; ++vulnerability) {
            // A side is vulnerable under code 3, or under code 1 for North-South and code 2 for
            // East-West.
            const bool vulnerable =
                vulnerability == 3 ||
                (vulnerability == 1 && (declarer == North || declarer == South)) ||
                (vulnerability == 2 && (declarer == East || declarer == West));
            for (int32_t strain = engine::kStrainClubs; strain <= engine::kStrainNoTrump;
                 ++strain) {
                for (int32_t level = 1; level <= 7; ++level) {
                    for (int32_t doubling :
                         {engine::kUndoubled, engine::kDoubled, engine::kRedoubled}) {
                        // Every trick count from 0 to 13 is tried, so a grand slam can go down
                        // thirteen.
                        for (int32_t tricks = 0; tricks <= 13; ++tricks) {
                            Logging log;
                            CScore score(log, false);
                            ASSERT_EQ(
                                score.SetScore(declarer, Contract(strain, level, tricks, doubling),
                                               vulnerability),
                                CScore::kScored);
                            const int32_t expected =
                                ReferenceScore(strain, level, doubling, vulnerable, tricks);
                            const bool north_south = declarer == North || declarer == South;
                            // A score for the declaring side is negated when East or West
                            // declared.
                            ASSERT_EQ(score.GetNSScore(), north_south ? expected : -expected)
                                << "declarer " << declarer << " vul " << vulnerability << " strain "
                                << strain << " level " << level << " doubling " << doubling
                                << " tricks " << tricks;
                            ASSERT_EQ(score.GetEWScore(), -score.GetNSScore());
                            const int32_t premium = expected >= 0 ? expected : -expected;
                            // A negative reference score means the defenders gain, so the premium
                            // is checked on the other side.
                            const bool premium_ns = expected >= 0 ? north_south : !north_south;
                            ASSERT_EQ(premium_ns ? score.GetNSPremium() : score.GetEWPremium(),
                                      premium);
                        }
                    }
                }
            }
        }
    }
}

}  // namespace
