/*
 * Tests HandModel, the state behind a fanned hand of up to thirteen cards. The tests cover its
 * defaults, where each slot's rectangle falls in every size and mode, how removals, undo and suit
 * gaps shift cards and gaps between slots, how the hand is centred, and how clicks raise, choose
 * or report cards. Most tests build a hand with Deal, then read it back through the small
 * collectors below, which walk all kHandModel::kSlots slots in order. HandModelMouse prepares a
 * face-up, enabled, visible hand in a 352-pixel felt, so its hit tests can use fixed pixel
 * numbers.
 */
#include "controls/cardfan/hand_model.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

namespace cardfan {
namespace {

using Kind = HandEvent::Kind;

// Three clubs, four diamonds, three hearts and three spades, with a gap of 0.3 card widths
// before the first card of each suit after the first (slots 3, 7 and 10).
constexpr std::array<int16_t, 13> kDealtHand = {0, 1, 2, 13, 14, 15, 16, 26, 27, 28, 39, 40, 41};
// The slot indexes where a new suit begins in kDealtHand. Deal puts a gap before each of them.
constexpr int kSuitStarts[] = {3, 7, 10};

struct Point {
    int x;
    int y;
};

// Fills every slot with kDealtHand in order, then adds the suit gaps. Cards go in first because
// AddSpace targets a slot that already holds a card. ASSERT_EQ only ends this helper on failure,
// so callers carry on with a partly dealt hand.
void Deal(HandModel& hand, float gap = 0.3f) {
    for (int16_t i = 0; i < HandModel::kSlots; ++i) {
        ASSERT_EQ(hand.AddCard(kDealtHand[i], i), HandRefusal::None);
    }
    for (int slot : kSuitStarts) {
        ASSERT_EQ(hand.AddSpace(static_cast<int16_t>(slot), gap), HandRefusal::None);
    }
}

// Each of these collectors returns one value per slot, empty slots included, so the vectors can be
// compared whole against 13-entry expectations.
std::vector<int> Lefts(const HandModel& hand) {
    std::vector<int> lefts;
    for (int i = 0; i < HandModel::kSlots; ++i) {
        lefts.push_back(hand.slot(i).rect.left);
    }
    return lefts;
}

std::vector<int> Tops(const HandModel& hand) {
    std::vector<int> tops;
    for (int i = 0; i < HandModel::kSlots; ++i) {
        tops.push_back(hand.slot(i).rect.top);
    }
    return tops;
}

std::vector<int16_t> Cards(const HandModel& hand) {
    std::vector<int16_t> cards;
    for (int i = 0; i < HandModel::kSlots; ++i) {
        cards.push_back(hand.slot(i).card);
    }
    return cards;
}

std::vector<float> Gaps(const HandModel& hand) {
    std::vector<float> gaps;
    for (int i = 0; i < HandModel::kSlots; ++i) {
        gaps.push_back(hand.slot(i).gap);
    }
    return gaps;
}

// An untouched hand already has a rectangle in every slot. Slot i's left edge is trunc(i x 0.2 x
// 52), so slot 3 is trunc(31.2) = 31.
TEST(HandModelState, StartsEmptyWithTheDocumentedDefaults) {
    const HandModel hand;
    for (int i = 0; i < HandModel::kSlots; ++i) {
        const HandSlot& slot = hand.slot(i);
        EXPECT_EQ(slot.card, -1);
        EXPECT_EQ(slot.gap, 0.0f);
        EXPECT_FALSE(slot.raised());
        // Truncation rather than rounding: slot 2 sits at 20 (from 20.8), not 21.
        const int left = static_cast<int>(i * 10.4);
        EXPECT_EQ(slot.rect, (CardRect{left, 0, left + 52, 67})) << "slot " << i;
    }
    EXPECT_EQ(hand.card_width(), 52);
    EXPECT_EQ(hand.card_height(), 67);
    EXPECT_EQ(hand.spacing(), 0.2);
    EXPECT_FALSE(hand.faces_shown());
    EXPECT_FALSE(hand.cards_shown());
    EXPECT_FALSE(hand.enabled());
    EXPECT_EQ(hand.direction(), -1);
    EXPECT_TRUE(hand.single_selection());
    EXPECT_EQ(hand.FeltPicture(), HandModel::kFeltUpright);
    EXPECT_EQ(hand.face_sheet().picture, 420);
}

struct LayoutCase {
    const char* label;
    bool large;
    bool faces;
    bool vertical;
    std::vector<int> lefts;
    std::vector<int> tops;
};

// Each left edge is trunc(i x spacing x width) plus trunc(sum of earlier gaps x width). Small slot
// 4 is trunc(41.6) + trunc(0.3 x 52 = 15.6) = 41 + 15 = 56, and slot 7 is 72 + trunc(31.2) = 103.
// With backs showing, the gaps are ignored. In rows, each suit starts again at left 0 on a new
// row.
TEST(HandModelLayout, PlacesAFullHandInEverySizeAndMode) {
    const std::vector<int> flat(13, 0);
    const LayoutCase cases[] = {
        {"small fan with suit gaps",
         false,
         true,
         false,
         {0, 10, 20, 46, 56, 67, 77, 103, 114, 124, 150, 160, 170},
         flat},
        {"large fan with suit gaps",
         true,
         true,
         false,
         {0, 12, 24, 55, 67, 80, 92, 123, 136, 148, 179, 191, 203},
         flat},
        {"backs ignore the gaps",
         false,
         false,
         false,
         {0, 10, 20, 31, 41, 52, 62, 72, 83, 93, 104, 114, 124},
         flat},
        {"small rows by suit",
         false,
         true,
         true,
         {0, 10, 20, 0, 10, 20, 31, 0, 10, 20, 0, 10, 20},
         {0, 0, 0, 33, 33, 33, 33, 66, 66, 66, 99, 99, 99}},
        {"large rows by suit",
         true,
         true,
         true,
         {0, 12, 24, 0, 12, 24, 37, 0, 12, 24, 0, 12, 24},
         {0, 0, 0, 37, 37, 37, 37, 74, 74, 74, 111, 111, 111}},
        {"pile of backs",
         false,
         false,
         true,
         std::vector<int>(13, 52),
         {0, 9, 18, 27, 36, 45, 54, 63, 72, 81, 90, 99, 108}},
    };
    for (const LayoutCase& c : cases) {
        SCOPED_TRACE(c.label);
        HandModel hand;
        hand.SetCardsSize(c.large);
        hand.ShowCards(c.faces);
        hand.SetVerticalMode(c.vertical);
        Deal(hand);
        EXPECT_EQ(Lefts(hand), c.lefts);
        EXPECT_EQ(Tops(hand), c.tops);
        // Every slot's rectangle spans one card width: 52 for small cards, 62 for large.
        const int width = c.large ? 62 : 52;
        EXPECT_EQ(hand.slot(5).rect.right - hand.slot(5).rect.left, width);
    }
}

// In the pile of backs each card steps down 9 pixels but keeps the card height as its bottom, so
// slot 4 spans 36 to 67.
TEST(HandModelLayout, PileOfBacksKeepsTheCardHeightAsBottom) {
    HandModel hand;
    hand.SetVerticalMode(true);
    Deal(hand);
    EXPECT_EQ(hand.slot(4).rect, (CardRect{52, 36, 104, 67}));
}

struct CentringCase {
    const char* label;
    bool faces;
    bool vertical;
    int client_width;
    int cards;
    int offset;
};

// The offset is (client width - hand extent) / 2 in integers. The faces case gives (352 - 222) / 2
// = 65. Backs have no gaps: 124 + 52 = 176, giving 88. The narrow case gives (101 - 176) / 2 =
// -37, not -38.
TEST(HandModelLayout, CentresTheHandInTheDrawingRectangle) {
    const CentringCase cases[] = {
        // 12 x 10.4 -> 124, + 52, + trunc(52 x 0.9) = 46 -> 222.
        {"faces count the gaps", true, false, 352, 13, 65},
        {"backs count the cards alone", false, false, 352, 13, 88},
        {"one card", true, false, 352, 1, 150},
        {"narrower than the hand rounds toward zero", false, false, 101, 13, -37},
        {"rows are not centred", true, true, 352, 13, 0},
    };
    for (const CentringCase& c : cases) {
        SCOPED_TRACE(c.label);
        HandModel hand;
        hand.SetClientWidth(c.client_width);
        hand.ShowCards(c.faces);
        hand.SetVerticalMode(c.vertical);
        Deal(hand);
        // Cards shift down on each removal, so removing slot c.cards once per later slot leaves
        // exactly c.cards cards. The loop counter only counts the removals.
        for (int16_t slot = static_cast<int16_t>(c.cards); slot < HandModel::kSlots; ++slot) {
            ASSERT_EQ(hand.RemoveCard(static_cast<int16_t>(c.cards)), HandRefusal::None);
        }
        EXPECT_EQ(hand.CentringOffset(), c.offset);
    }
}

// Removing slot 3 moves every later card down one slot. The slot keeps its own gap if it has one,
// and otherwise takes the gap of the card moving in. The slot that gave up its card ends with no
// gap.
TEST(HandModelLayout, RemovingACardClosesTheGapBehindIt) {
    struct Case {
        const char* label;
        float own_gap;
        float incoming_gap;
        float expected_gap;
    };
    const Case cases[] = {
        {"slot keeps its own gap", 0.3f, 0.0f, 0.3f},
        {"slot takes the gap of the card moving in", 0.0f, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandModel hand;
        for (int16_t i = 0; i < HandModel::kSlots; ++i) {
            hand.AddCard(kDealtHand[i], i);
        }
        hand.AddSpace(3, c.own_gap);
        hand.AddSpace(4, c.incoming_gap);
        ASSERT_EQ(hand.RemoveCard(3), HandRefusal::None);
        EXPECT_EQ(Cards(hand),
                  (std::vector<int16_t>{0, 1, 2, 14, 15, 16, 26, 27, 28, 39, 40, 41, -1}));
        EXPECT_EQ(hand.slot(3).gap, c.expected_gap);
        EXPECT_EQ(hand.slot(4).gap, 0.0f);
        EXPECT_EQ(hand.slot(12).gap, 0.0f);
    }
}

// Adding card -1 empties slot 0. Card 1 moves in, but its 0.4 gap is dropped, because nothing
// precedes slot 0.
TEST(HandModelLayout, EmptyingTheFirstSlotDropsTheGapThatMovesIn) {
    HandModel hand;
    Deal(hand);
    hand.AddSpace(1, 0.4f);
    ASSERT_EQ(hand.AddCard(-1, 0), HandRefusal::None);
    EXPECT_EQ(hand.slot(0).card, 1);
    EXPECT_EQ(hand.slot(0).gap, 0.0f);
}

TEST(HandModelLayout, CardsMoveDownPastEveryEmptySlot) {
    struct Case {
        const char* label;
        std::function<void(HandModel&)> change;
        std::vector<int16_t> cards;
        std::vector<float> gaps;
    };
    const std::vector<int16_t> none(13, -1);
    const std::vector<float> flat(13, 0.0f);
    // First to last: emptying slot i pulls the next card into it, and the removal of slot i + 1
    // then takes the card after that. The survivors 1, 13, 15, 26, 28 and 40 end in slots 0 to 5.
    // Cards 13, 26 and 40 each carry a suit gap in.
    const Case cases[] = {
        // A slot emptied ahead of the cards takes the next one in, which the following
        // removal skips: half the hand stays.
        {"each slot emptied once, first to last",
         [](HandModel& h) {
             for (int16_t i = 0; i < HandModel::kSlots; ++i) {
                 h.RemoveCard(i);
             }
         },
         {1, 13, 15, 26, 28, 40, -1, -1, -1, -1, -1, -1, -1},
         {0, 0.3f, 0, 0.3f, 0, 0.3f, 0, 0, 0, 0, 0, 0, 0}},
        {"each slot emptied once, last to first, the last with a gap",
         [](HandModel& h) {
             h.AddSpace(12, 0.5f);
             for (int16_t i = HandModel::kSlots - 1; i >= 0; --i) {
                 h.RemoveCard(i);
             }
         },
         none, flat},
        {"cards added past the end of a short hand",
         [](HandModel& h) {
             // Removing slot 3 ten times leaves the three clubs. AddCard at slot 12 then lands in
             // slot 3, right after the last card, and AddCard at slot 11 lands in slot 4. The 0.6
             // space set on the empty slot 11 leaves every gap zero.
             for (int16_t i = 0; i < 10; ++i) {
                 h.RemoveCard(3);
             }
             h.AddCard(50, 12);
             h.AddSpace(11, 0.6f);
             h.AddCard(49, 11);
         },
         {0, 1, 2, 50, 49, -1, -1, -1, -1, -1, -1, -1, -1},
         flat},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandModel hand;
        Deal(hand);
        c.change(hand);
        EXPECT_EQ(Cards(hand), c.cards);
        EXPECT_EQ(Gaps(hand), c.gaps);
    }
}

// The places are worked out when read: one read before a change must not keep them.
TEST(HandModelLayout, PlacesReadBeforeAChangeFollowIt) {
    struct Case {
        const char* label;
        std::function<void(HandModel&)> change;
    };
    const Case cases[] = {
        {"card added", [](HandModel& h) { h.AddCard(-1, 4); }},
        {"card removed", [](HandModel& h) { h.RemoveCard(0); }},
        {"card put back", [](HandModel& h) { h.UndoCard(); }},
        {"space added", [](HandModel& h) { h.AddSpace(5, 1.0f); }},
        {"suit space changed", [](HandModel& h) { h.ChangeSuitSpace(1.0); }},
        {"spacing", [](HandModel& h) { h.SetCardSpacing(0.35); }},
        {"backs shown", [](HandModel& h) { h.ShowCards(false); }},
        {"rows", [](HandModel& h) { h.SetVerticalMode(true); }},
        {"large cards", [](HandModel& h) { h.SetCardsSize(true); }},
        {"card chosen", [](HandModel& h) { h.Click(200, 40); }},
        {"cards received", [](HandModel& h) { h.SetHeartsStatusPassing(true, 1, 5, 9); }},
    };
    // RemoveCard(7) leaves slot 12 empty, so the "card added" case at slot 4 has room to shift
    // cards into.
    const auto prepare = [](HandModel& hand) {
        hand.SetClientWidth(352);
        hand.SetDirection(HandModel::kBottom);
        hand.ShowCtrl(true);
        hand.ShowCards(true);
        hand.Enable(true);
        Deal(hand);
        hand.RemoveCard(7);
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        HandModel read;
        prepare(read);
        const std::vector<CardPlacement> before = read.Placements();
        c.change(read);
        HandModel unread;
        prepare(unread);
        c.change(unread);
        const std::vector<CardPlacement> after = unread.Placements();
        // Guards the test itself: a change that left the placements alone would prove nothing
        // about re-reading.
        EXPECT_NE(after, before);
        EXPECT_EQ(read.Placements(), after);
        for (int i = 0; i < HandModel::kSlots; ++i) {
            EXPECT_EQ(read.slot(i).rect, unread.slot(i).rect) << "slot " << i;
        }
        EXPECT_EQ(read.HitTest(200, 40), unread.HitTest(200, 40));
    }
}

// Only slots 3, 7 and 10 had gaps, so only they get 0.5. Slots without a gap stay at zero.
TEST(HandModelLayout, ChangeSuitSpaceReplacesOnlyTheGapsThatExist) {
    HandModel hand;
    Deal(hand);
    hand.ChangeSuitSpace(0.5);
    EXPECT_EQ(Gaps(hand), (std::vector<float>{0, 0, 0, 0.5f, 0, 0, 0, 0.5f, 0, 0, 0.5f, 0, 0}));
}

// Every refused call returns its own refusal kind and leaves the cards, gaps, undo stack and
// received state as dealt. A refused GetCard leaves its output untouched (99).
TEST(HandModelOperations, RefusalsChangeNothing) {
    HandModel hand;
    Deal(hand);
    const std::vector<int16_t> cards = Cards(hand);
    const std::vector<float> gaps = Gaps(hand);
    int16_t card = 99;

    // Card numbers run 0 to 51, and -1 means an empty slot. Slot positions run 0 to 12.
    EXPECT_EQ(hand.AddCard(52, 0), HandRefusal::IllegalCard);
    EXPECT_EQ(hand.AddCard(-2, 0), HandRefusal::IllegalCard);
    EXPECT_EQ(hand.AddCard(5, 13), HandRefusal::IllegalPosition);
    EXPECT_EQ(hand.AddCard(5, -1), HandRefusal::IllegalPosition);
    EXPECT_EQ(hand.RemoveCard(13), HandRefusal::IllegalPosition);
    EXPECT_EQ(hand.RemoveCard(-1), HandRefusal::IllegalPosition);
    EXPECT_EQ(hand.AddSpace(13, 1.0f), HandRefusal::InvalidArgument);
    EXPECT_EQ(hand.AddSpace(-1, 1.0f), HandRefusal::InvalidArgument);
    EXPECT_EQ(hand.GetCard(13, &card), HandRefusal::InvalidArgument);
    EXPECT_EQ(hand.GetCard(-1, &card), HandRefusal::InvalidArgument);
    EXPECT_EQ(card, 99);
    EXPECT_EQ(hand.UndoCard(), HandRefusal::NothingToUndo);

    EXPECT_EQ(Cards(hand), cards);
    EXPECT_EQ(Gaps(hand), gaps);
    EXPECT_EQ(hand.undo_depth(), 0u);
    EXPECT_FALSE(hand.received_raised());
    EXPECT_EQ(hand.GetCard(12, &card), HandRefusal::None);
    EXPECT_EQ(card, 41);
}

// Spacings and gaps are any number a caller sends; none may overflow the layout's arithmetic.
TEST(HandModelOperations, ExtremeSpacingsAndGapsKeepTheLayoutInRange) {
    const double spacings[] = {1e12,
                               -1e12,
                               1e300,
                               std::numeric_limits<double>::infinity(),
                               -std::numeric_limits<double>::infinity(),
                               std::numeric_limits<double>::quiet_NaN(),
                               0.2};
    const float gaps[] = {3e38f, -3e38f, std::numeric_limits<float>::infinity(),
                          std::numeric_limits<float>::quiet_NaN(), 0.3f};
    for (const bool vertical : {false, true}) {
        for (const double spacing : spacings) {
            for (const float gap : gaps) {
                HandModel hand;
                hand.SetClientWidth(352);
                hand.ShowCards(true);
                hand.ShowCtrl(true);
                hand.Enable(true);
                hand.SetDirection(HandModel::kBottom);
                hand.SetVerticalMode(vertical);
                Deal(hand, gap);
                hand.SetCardSpacing(spacing);
                hand.SetCardsSize(true);
                EXPECT_EQ(hand.Placements().size(), 13u);
                hand.Click(100, 40);
                hand.DoubleClick(100, 40);
                hand.OffersSelection(100, 40);
                EXPECT_EQ(hand.RemoveCard(3), HandRefusal::None);
                EXPECT_EQ(hand.UndoCard(), HandRefusal::None);
            }
        }
    }
}

// GapFrom narrows a double to a float, holding values beyond the float range at ±max and letting
// NaN pass through. ChangeSuitSpace goes through the same limit.
TEST(HandModelOperations, GapsBeyondAFloatAreHeldToItsRange) {
    constexpr float kLargest = std::numeric_limits<float>::max();
    EXPECT_EQ(HandModel::GapFrom(0.5), 0.5f);
    EXPECT_EQ(HandModel::GapFrom(1e300), kLargest);
    EXPECT_EQ(HandModel::GapFrom(-std::numeric_limits<double>::infinity()), -kLargest);
    EXPECT_TRUE(std::isnan(HandModel::GapFrom(std::numeric_limits<double>::quiet_NaN())));
    HandModel hand;
    Deal(hand);
    hand.ChangeSuitSpace(1e300);
    EXPECT_EQ(hand.slot(kSuitStarts[0]).gap, kLargest);
}

// FindCard takes the card number plus one and returns the slot, or -1 if not found. Card 0 is
// searched as 1 and card 51 as 52.
TEST(HandModelOperations, FindCardTakesTheEngineValue) {
    HandModel hand;
    hand.AddCard(0, 0);
    hand.AddCard(51, 1);
    EXPECT_EQ(hand.FindCard(1), 0);
    EXPECT_EQ(hand.FindCard(52), 1);
    EXPECT_EQ(hand.FindCard(2), -1);
    // The engine's 0 would be card -1; it never matches an empty slot.
    EXPECT_EQ(hand.FindCard(0), -1);
    EXPECT_EQ(hand.FindCard(53), -1);
    EXPECT_EQ(hand.FindCard(-1), -1);
}

TEST(HandModelOperations, DirectionChoosesTheFelt) {
    HandModel hand;
    const std::pair<int16_t, int> steps[] = {
        {0, HandModel::kFeltAcross},  {1, HandModel::kFeltUpright}, {2, HandModel::kFeltAcross},
        {-1, HandModel::kFeltAcross}, {3, HandModel::kFeltUpright}, {7, HandModel::kFeltUpright},
    };
    // In these steps, directions 1, 3 and 7 give the upright felt, and 0, 2 and -1 give the felt
    // across. The direction is stored as given.
    for (const auto& [direction, felt] : steps) {
        hand.SetDirection(direction);
        EXPECT_EQ(hand.FeltPicture(), felt) << "direction " << direction;
        EXPECT_EQ(hand.direction(), direction);
    }
}

// Undo is last-in first-out and puts a card back into the slot it left, shifting later cards up. A
// restored card's gap comes back as before. A card after it of another suit gets a gap of 1.0.
// Heart 28 returns first, so spade 39 in slot 9 gets 1.0.
TEST(HandModelUndo, ReturnsTheLastRemovedCardFirst) {
    HandModel hand;
    hand.ShowCards(true);
    Deal(hand);
    hand.RemoveCard(3);  // the first diamond, 13
    hand.RemoveCard(8);  // after the first removal: the last heart, 28
    ASSERT_EQ(hand.undo_depth(), 2u);

    ASSERT_EQ(hand.UndoCard(), HandRefusal::None);
    EXPECT_EQ(hand.slot(8).card, 28);
    EXPECT_EQ(hand.slot(8).gap, 0.0f);
    // A spade follows the returned heart: a whole card width before it.
    EXPECT_EQ(hand.slot(9).card, 39);
    EXPECT_EQ(hand.slot(9).gap, 1.0f);

    ASSERT_EQ(hand.UndoCard(), HandRefusal::None);
    // After the second undo the hand matches the deal, and the stack is empty.
    EXPECT_EQ(Cards(hand), (std::vector<int16_t>(kDealtHand.begin(), kDealtHand.end())));
    EXPECT_EQ(hand.slot(3).gap, 0.3f);  // its own gap again
    EXPECT_EQ(hand.slot(4).gap, 0.0f);  // a diamond follows a diamond
    EXPECT_EQ(hand.UndoCard(), HandRefusal::NothingToUndo);
}

// Removing and restoring the last slot shifts nothing, so every gap matches the deal.
TEST(HandModelUndo, LastSlotComesBackWithoutTouchingTheOthers) {
    HandModel hand;
    Deal(hand);
    const std::vector<float> gaps = Gaps(hand);
    hand.RemoveCard(12);
    ASSERT_EQ(hand.UndoCard(), HandRefusal::None);
    EXPECT_EQ(Cards(hand), (std::vector<int16_t>(kDealtHand.begin(), kDealtHand.end())));
    EXPECT_EQ(Gaps(hand), gaps);
}

class HandModelMouse : public ::testing::Test {
  protected:
    // A hand at the bottom of the table (or elsewhere), face up, selectable, in a 352 felt.
    void SetUp() override { Prepare(HandModel::kBottom); }

    // Replaces the whole hand, so a test can switch direction mid-test with none of the earlier
    // raises or selection modes carried over.
    void Prepare(int16_t direction) {
        hand_ = HandModel();
        hand_.SetClientWidth(352);
        hand_.SetDirection(direction);
        hand_.ShowCtrl(true);
        hand_.ShowCards(true);
        hand_.Enable(true);
        Deal(hand_);
    }

    // A point in the strip of a slot that no later card covers, on its base line.
    Point On(int slot, int y = 40) const {
        // The left edge plus the centring offset plus 3 lands inside the 10-pixel strip a slot
        // shows before the next card covers it. Slot 12, being last, shows its whole width.
        return {hand_.slot(slot).rect.left + hand_.CentringOffset() + 3, y};
    }

    std::vector<HandEvent> Click(int slot, int y = 40) {
        const Point p = On(slot, y);
        return hand_.Click(p.x, p.y);
    }

    std::vector<HandEvent> DoubleClick(int slot, int y = 40) {
        const Point p = On(slot, y);
        return hand_.DoubleClick(p.x, p.y);
    }

    std::vector<int> Raised() const {
        std::vector<int> raised;
        for (int i = 0; i < HandModel::kSlots; ++i) {
            if (hand_.slot(i).raised()) {
                raised.push_back(i);
            }
        }
        return raised;
    }

    HandModel hand_;
};

// The bottom hand spans x from 65 and y from 10. Card 12 starts at 65 + 170 and is 52 wide, so x
// 286 hits it and 287 misses. The top hand has no drop, so y 67 is already below its cards.
TEST_F(HandModelMouse, HitTestFindsTheTopmostCardWithTheOffsetAndDrop) {
    // The bottom hand is centred at 65 and dropped by 10.
    EXPECT_EQ(hand_.HitTest(65, 10), 0);
    EXPECT_EQ(hand_.HitTest(64, 10), -1);
    EXPECT_EQ(hand_.HitTest(65, 9), -1);
    EXPECT_EQ(hand_.HitTest(65 + 10, 40), 1);
    EXPECT_EQ(hand_.HitTest(65 + 170 + 51, 76), 12);
    EXPECT_EQ(hand_.HitTest(65 + 170 + 52, 40), -1);

    Prepare(HandModel::kTop);
    EXPECT_EQ(hand_.HitTest(65, 0), 0);
    EXPECT_EQ(hand_.HitTest(65, 67), -1);
}

// With one card raised, clicking another lowers the first. A raised bottom card moves up 10
// pixels, to top -10, and a raised top card moves down 10. Clicking a raised card lowers it.
TEST_F(HandModelMouse, SingleSelectionRaisesOneCardAtATime) {
    EXPECT_TRUE(Click(2).empty());
    EXPECT_EQ(Raised(), (std::vector<int>{2}));
    EXPECT_EQ(hand_.slot(2).rect.top, -10);  // up at the bottom of the table

    Click(5);
    EXPECT_EQ(Raised(), (std::vector<int>{5}));
    EXPECT_EQ(hand_.slot(2).rect.top, 0);

    // The raised card's rectangle runs from -10, so y 20 is still on it and the click toggles it
    // down.
    Click(5, 20);  // the raised card, inside its new place
    EXPECT_TRUE(Raised().empty());
    EXPECT_EQ(hand_.slot(5).rect.top, 0);

    Prepare(HandModel::kTop);
    Click(4);
    EXPECT_EQ(hand_.slot(4).rect.top, 10);  // down everywhere else
}

// A double click returns one CardSelect event carrying the point and slot, and leaves the raise
// state as it was.
TEST_F(HandModelMouse, DoubleClickChoosesTheSlotWithoutRaising) {
    const Point p = On(7);
    EXPECT_EQ(hand_.DoubleClick(p.x, p.y),
              (std::vector<HandEvent>{{Kind::CardSelect, p.x, p.y, 7}}));
    EXPECT_TRUE(Raised().empty());

    Click(7);
    EXPECT_EQ(DoubleClick(7, 20).size(), 1u);
    EXPECT_EQ(Raised(), (std::vector<int>{7}));
}

// On the bottom hand, the lowest 10 pixels of an unraised card (y 67 to 77 here) can raise it but
// not choose it. On the top hand the dead strip is the top 10 pixels, so y 5 chooses nothing and y
// 10 chooses.
TEST_F(HandModelMouse, StripBelowTheBottomHandRaisesButChoosesNothing) {
    // y 70 lies in the lowest 10 pixels of an unraised card of the dropped bottom hand.
    EXPECT_TRUE(DoubleClick(4, 70).empty());
    Click(4, 70);
    EXPECT_EQ(Raised(), (std::vector<int>{4}));

    Prepare(HandModel::kTop);
    EXPECT_TRUE(DoubleClick(4, 5).empty());
    EXPECT_EQ(DoubleClick(4, 10).size(), 1u);
}

// Clicks do nothing while disabled or with backs shown, even in multi selection, and no tooltip is
// offered.
TEST_F(HandModelMouse, NothingHappensWithBacksOrWhenDisabled) {
    hand_.Enable(false);
    EXPECT_TRUE(Click(3).empty());
    EXPECT_TRUE(DoubleClick(3).empty());
    EXPECT_TRUE(Raised().empty());

    hand_.Enable(true);
    hand_.ShowCards(false);
    hand_.SetHeartsStatusPassing(false, 0, 0, 0);
    EXPECT_TRUE(hand_.Click(80, 40).empty());
    EXPECT_TRUE(hand_.DoubleClick(80, 40).empty());
    EXPECT_FALSE(hand_.OffersSelection(80, 40));
}

// With the control hidden there are no placements to paint, yet a double click still chooses. Only
// the tooltip is withheld.
TEST_F(HandModelMouse, HiddenCardsStillAnswerTheMouse) {
    hand_.ShowCtrl(false);
    EXPECT_TRUE(hand_.Placements().empty());
    EXPECT_EQ(DoubleClick(3).size(), 1u);
    EXPECT_FALSE(hand_.OffersSelection(On(3).x, 40));
}

TEST_F(HandModelMouse, TeacherModeChoosesOnASingleClick) {
    hand_.SetTeacher(true);
    const Point p = On(6);
    EXPECT_EQ(hand_.Click(p.x, p.y), (std::vector<HandEvent>{{Kind::CardSelect, p.x, p.y, 6}}));
    EXPECT_TRUE(Raised().empty());
}

// Passing mode (SetHeartsStatusPassing false) switches to multi selection. Each click toggles its
// slot's raise and reports one CardClick. A double click toggles too.
TEST_F(HandModelMouse, MultiSelectionTogglesAndReportsEveryClick) {
    hand_.SetHeartsStatusPassing(false, 0, 0, 0);
    EXPECT_FALSE(hand_.single_selection());
    const Point p = On(1);
    EXPECT_EQ(hand_.Click(p.x, p.y), (std::vector<HandEvent>{{Kind::CardClick, p.x, p.y, 1}}));
    Click(4);
    DoubleClick(9);  // a double click is one more click
    EXPECT_EQ(Raised(), (std::vector<int>{1, 4, 9}));
    EXPECT_EQ(Click(4, 20).front().kind, Kind::CardClick);
    EXPECT_EQ(Raised(), (std::vector<int>{1, 9}));

    // Teacher mode does not turn these clicks into choices.
    hand_.SetTeacher(true);
    EXPECT_EQ(DoubleClick(6).front().kind, Kind::CardClick);
}

// Received slots are raised upward even on the top hand. The next click, here the first half of a
// double click, lowers them and raises the hit card, and produces no event.
TEST_F(HandModelMouse, ReceivedCardsAreRaisedUntilTheNextClick) {
    Prepare(HandModel::kTop);
    hand_.SetHeartsStatusPassing(true, 2, 5, 11);
    EXPECT_TRUE(hand_.single_selection());
    EXPECT_TRUE(hand_.received_raised());
    EXPECT_EQ(Raised(), (std::vector<int>{2, 5, 11}));
    EXPECT_EQ(hand_.slot(5).rect.top, -10);  // up, even at the top of the table

    // A double click first acts as a click: the received cards go down, the hit card goes up.
    EXPECT_TRUE(DoubleClick(8, 30).empty());
    EXPECT_FALSE(hand_.received_raised());
    EXPECT_EQ(Raised(), (std::vector<int>{8}));
    EXPECT_EQ(hand_.slot(5).rect.top, 0);
}

// A received card the host did not find in the hand (-1) takes no slot; the hand still goes back
// to choosing one card, with the others raised.
TEST_F(HandModelMouse, AReceivedCardOutsideTheHandLeavesTheOthersRaised) {
    // The first call enters multi selection, so the test checks that the second call returns the
    // hand to single selection. Slots -1 and 13 are skipped, and slot 2 alone rises.
    hand_.SetHeartsStatusPassing(false, 0, 0, 0);
    hand_.SetHeartsStatusPassing(true, 2, -1, 13);
    EXPECT_TRUE(hand_.single_selection());
    EXPECT_TRUE(hand_.received_raised());
    EXPECT_EQ(Raised(), (std::vector<int>{2}));

    Click(8);
    EXPECT_EQ(Raised(), (std::vector<int>{8}));
    EXPECT_EQ(DoubleClick(6).front().kind, Kind::CardSelect);
}

TEST_F(HandModelMouse, PassingWithoutThreeDistinctSlotsRaisesNothing) {
    hand_.SetHeartsStatusPassing(true, 0, 0, 0);
    hand_.SetHeartsStatusPassing(true, -1, -1, -1);
    EXPECT_TRUE(Raised().empty());
    EXPECT_FALSE(hand_.received_raised());
}

// The raise is held in the slot, so a relayout from a spacing change keeps slot 4 at -10. Removing
// a raised slot clears its raise, and the card moving in is not raised.
TEST_F(HandModelMouse, RaisedCardsKeepTheirPlaceThroughALayout) {
    Click(4);
    hand_.SetCardSpacing(0.25);
    EXPECT_EQ(hand_.slot(4).rect.top, -10);
    Click(4, 20);
    EXPECT_EQ(hand_.slot(4).rect.top, 0);

    // A removed card's slot is no longer raised.
    Click(6);
    hand_.RemoveCard(6);
    EXPECT_TRUE(Raised().empty());
}

// Placements list only filled slots, with the centring offset 65 and the bottom drop 10 added.
// Slot 12 holds card 41 at x 65 + 170.
TEST_F(HandModelMouse, PlacementsAddTheOffsetAndTheBottomDrop) {
    const std::vector<CardPlacement> placements = hand_.Placements();
    ASSERT_EQ(placements.size(), 13u);
    EXPECT_EQ(placements.front(), (CardPlacement{0, 0, 65, 10}));
    EXPECT_EQ(placements.back(), (CardPlacement{12, 41, 65 + 170, 10}));
    hand_.RemoveCard(0);
    EXPECT_EQ(hand_.Placements().size(), 12u);
}

// A tooltip is offered only over a card that a click could choose. x 10 lies left of the hand,
// which starts at 65.
TEST_F(HandModelMouse, TooltipOnlyOverASelectableCard) {
    EXPECT_TRUE(hand_.OffersSelection(On(3).x, 40));
    EXPECT_FALSE(hand_.OffersSelection(10, 40));
    hand_.Enable(false);
    EXPECT_FALSE(hand_.OffersSelection(On(3).x, 40));
}

}  // namespace
}  // namespace cardfan
