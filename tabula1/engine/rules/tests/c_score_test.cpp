/*
 * Tests CScore, the contract scorer, by feeding one contract per fresh scorer through SetScore and
 * reading back each side's total, premium and trick score. Further cases cover refusals (a second
 * scoring, invalid contracts), deep copies of an attached adjusted score, and the free text
 * helpers that render contracts and results. A scorer accepts exactly one SetScore, so every
 * worked case builds its own CScore.
 */
#include "tabula1/engine/rules/c_score.h"

#include <gtest/gtest.h>

#include <limits>

#include "testing/log_capture.h"

namespace engine {
namespace {

// One scored contract and every figure expected from it. Vulnerability uses 0 for none, 1 for
// North-South, 2 for East-West and 3 for both.
struct BridgeCase {
    const char* label;
    // True selects rubber scoring, where the trick score is kept apart from the premium.
    bool rubber;
    Direction declarer;
    Contract contract;
    int32_t vulnerability;
    int32_t ns;
    int32_t ew;
    int32_t ns_premium;
    int32_t ew_premium;
    // Only rubber cases expect a nonzero trick score; in duplicate the whole score lands in the
    // premium.
    int32_t ns_trick_score;
};

TEST(CScoreBridge, WorkedExamples) {
    // Worked sums: 3NT is 40+30+30=100 plus 300 game, or 500 vulnerable. 2SX is 120+300+50=470.
    // 1NTXX+1 with both vulnerable is 160+500+100+400=1160. 6C+1 is 120+500+750+20=1390. 4HX-3
    // vulnerable is 200+300+300=800. Rubber 4S+1 is 120 below the line and 30 above, 150 in all.
    const BridgeCase cases[] = {
        {"3NT making, not vulnerable", false, North, Contract(kStrainNoTrump, 3, 9, kUndoubled), 0,
         400, -400, 400, 0, 0},
        {"3NT making, vulnerable", false, North, Contract(kStrainNoTrump, 3, 9, kUndoubled), 1, 600,
         -600, 600, 0, 0},
        {"2S doubled making", false, East, Contract(kStrainSpades, 2, 8, kDoubled), 0, -470, 470, 0,
         470, 0},
        {"1NT redoubled plus one, vulnerable", false, South,
         Contract(kStrainNoTrump, 1, 8, kRedoubled), 3, 1160, -1160, 1160, 0, 0},
        {"6C making 13, vulnerable", false, West, Contract(kStrainClubs, 6, 13, kUndoubled), 2,
         -1390, 1390, 0, 1390, 0},
        {"4H down 3 doubled, vulnerable", false, South, Contract(kStrainHearts, 4, 7, kDoubled), 1,
         -800, 800, 0, 800, 0},
        {"rubber 2H making", true, North, Contract(kStrainHearts, 2, 8, kUndoubled), 0, 60, -60, 0,
         0, 60},
        {"rubber 4S plus one", true, South, Contract(kStrainSpades, 4, 11, kUndoubled), 0, 150,
         -150, 30, 0, 120},
    };
    // Each case gets its own scorer because a scorer refuses a second SetScore.
    for (const BridgeCase& c : cases) {
        Logging log;
        CScore score(log, c.rubber);
        ASSERT_EQ(score.SetScore(c.declarer, c.contract, c.vulnerability), CScore::kScored)
            << c.label;
        EXPECT_EQ(score.GetNSScore(), c.ns) << c.label;
        EXPECT_EQ(score.GetEWScore(), c.ew) << c.label;
        EXPECT_EQ(score.GetNSPremium(), c.ns_premium) << c.label;
        EXPECT_EQ(score.GetEWPremium(), c.ew_premium) << c.label;
        EXPECT_EQ(score.GetNSTrickScore(), c.ns_trick_score) << c.label;
        // GetScore for a seat must agree with its side's total.
        EXPECT_EQ(score.GetScore(West), c.ew) << c.label;
    }
}

// Covers the error codes and shows that no refusal disturbs a score already recorded.
TEST(CScoreBridge, RefusesASecondScoringAndAnInvalidContract) {
    Logging log;
    CScore score(log, false);
    testing_support::LogCapture capture;
    // A passed-out contract with no seat is refused and leaves the scorer unscored.
    EXPECT_EQ(score.SetScore(static_cast<Direction>(-1),
                             Contract(Contract::kPassedOut, 0, 0, kUndoubled), 0),
              CScore::kInvalidContract);
    EXPECT_FALSE(score.IsScored());
    EXPECT_EQ(score.SetScore(North, Contract(kStrainNoTrump, 3, 9, kUndoubled), 0),
              CScore::kScored);
    // The second call gives kAlreadyScored although the contract differs, and it writes the log
    // line checked below.
    EXPECT_EQ(score.SetScore(North, Contract(kStrainNoTrump, 3, 5, kUndoubled), 0),
              CScore::kAlreadyScored);
    EXPECT_TRUE(capture.Contains("SetScore returns error was already called"));
    EXPECT_EQ(score.GetNSScore(), 400);
    // Too many tricks and extreme level or trick values must all be caught.
    for (const Contract& invalid :
         {Contract(kStrainNoTrump, 3, 14, kUndoubled),
          Contract(kStrainNoTrump, std::numeric_limits<int32_t>::max(), 9, kUndoubled),
          Contract(kStrainNoTrump, 3, std::numeric_limits<int32_t>::min(), kUndoubled)}) {
        // These return kInvalidContract, not kAlreadyScored, even on a scored scorer, so validity
        // is checked first.
        EXPECT_EQ(score.SetScore(North, invalid, 0), CScore::kInvalidContract);
    }
    EXPECT_EQ(score.GetNSScore(), 400);
}

// Copy construction and assignment must each hold their own adjusted score, so a later change to
// the source leaves them untouched.
TEST(CScoreBridge, CopiesOwnTheirAdjustedScore) {
    Logging log;
    CScore score(log, false);
    CAdjustedScore adjusted(log, CAdjustedScore::kContractAdjustment);
    adjusted.SetContract(Contract(kStrainSpades, 4, 10, kUndoubled));
    adjusted.SetDeclarer(East);
    adjusted.SetComment("revoke");
    score.SetAdjustedScore(adjusted);

    // Both copies are taken before the source's adjusted score is replaced below.
    CScore copy(score);
    CScore assigned(log, true);
    // The target was built for rubber; assignment must also carry over the rubber flag, checked
    // further down.
    assigned = score;
    CAdjustedScore other(log, 1);
    other.SetContract(Contract(kStrainNoTrump, 3, 6, kDoubled));
    other.SetDeclarer(North);
    score.SetAdjustedScore(other);

    CAdjustedScore out(log, 0);
    // The copy still reports the first adjustment's comment, type and contract.
    ASSERT_TRUE(copy.GetAdjustedScore(out));
    EXPECT_EQ(out.GetComment(), "revoke");
    EXPECT_EQ(copy.GetAdjustedType(), 1);
    // 4S making ten by East, not vulnerable, is 120+300=420, seen from East.
    EXPECT_EQ(copy.GetAdjustedContractScore(East), 420);
    // The same 420 from North's side is negative.
    EXPECT_EQ(assigned.GetAdjustedContractScore(North), -420);
    EXPECT_FALSE(assigned.IsRubber());
    // 3NT doubled down 3, not vulnerable, by North.
    EXPECT_EQ(score.GetAdjustedContractScore(North), -500);
}

// With no adjustment attached, each query returns its empty answer: false, type 0 and score 0.
TEST(CScoreBridge, WithoutAdjustmentThereIsNoAdjustedScore) {
    Logging log;
    CScore score(log, false);
    CAdjustedScore out(log, 0);
    EXPECT_FALSE(score.GetAdjustedScore(out));
    EXPECT_EQ(score.GetAdjustedType(), 0);
    EXPECT_EQ(score.GetAdjustedContractScore(North), 0);
}

// Undoubled, doubled and redoubled map to 0, 1 and 2.
TEST(CScoreBridge, DoublingLevel) {
    EXPECT_EQ(CScore::GetDoublingLevel(Contract(kStrainClubs, 1, 7, kUndoubled)), 0);
    EXPECT_EQ(CScore::GetDoublingLevel(Contract(kStrainClubs, 1, 7, kDoubled)), 1);
    EXPECT_EQ(CScore::GetDoublingLevel(Contract(kStrainClubs, 1, 7, kRedoubled)), 2);
}

struct TextCase {
    Contract contract;
    int32_t result;
    int32_t declarer;
    const char* contract_text;
    const char* result_text;
};

// Each row gives the bare contract text and the result text, where = means made, a signed number
// counts over- or undertricks and a seat letter names the declarer.
TEST(ContractText, ContractsAndResults) {
    const TextCase cases[] = {
        {Contract(kStrainNoTrump, 7, 13, kUndoubled), 0, West, "7NT", "7NT= W"},
        {Contract(kStrainNoTrump, 3, 7, kUndoubled), -2, East, "3NT", "3NT-2 E"},
        {Contract(kStrainSpades, 4, 10, kUndoubled), 0, North, "4S", "4S= N"},
        {Contract(kStrainHearts, 4, 11, kDoubled), 1, South, "4HX", "4HX+1 S"},
        {Contract(kStrainDiamonds, 2, 5, kRedoubled), -3, North, "2DXX", "2DXX-3 N"},
        {Contract(Contract::kPassedOut, 0, 0, kUndoubled), 0, -1, "All pass", "All pass"},
        {Contract(), 0, North, "", "= N"},
    };
    // A passed-out deal prints "All pass" in both forms; a default contract prints nothing, and
    // its result still shows "=" and the seat.
    for (const TextCase& c : cases) {
        EXPECT_EQ(ContractText(c.contract), c.contract_text);
        EXPECT_EQ(FormatContractResult(c.contract, c.result, c.declarer), c.result_text);
    }
    // Out-of-range values still give fixed results: the name "Illegal" and the strain index 4.
    EXPECT_STREQ(DeclarerName(5), "Illegal");
    EXPECT_EQ(StrainIndex(5), 4);
}

// ComputeContractResult works from the declaring side's tricks and stores them in the contract.
TEST(ContractText, ResultFromTheDeclaringSidesTricks) {
    Contract contract(4, 4, Contract::kUnsetTricks, 8);
    // East's side took 7 against the 4+6=10 needed, giving -3.
    EXPECT_EQ(ComputeContractResult(East, contract, 6, 7), -3);
    // The call writes the declaring side's tricks into the contract.
    EXPECT_EQ(contract.tricks, 7);
    // South's side took 11 against 10 needed, giving +1.
    EXPECT_EQ(ComputeContractResult(South, contract, 11, 2), 1);
    EXPECT_FALSE(Contract().IsValid());
    EXPECT_FALSE(Contract(5, 3, -1, 8).IsValid());
    // Zero tricks is a valid result; the contract itself decides validity, not the trick count.
    EXPECT_TRUE(Contract(kStrainNoTrump, 3, 0, kUndoubled).IsValid());
}

}  // namespace
}  // namespace engine
