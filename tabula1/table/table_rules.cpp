/*
 * Stateless helpers that map table facts such as seats, modes, bids and held cards to the values
 * and texts the table's reactions show or act on. Each reads only its arguments, and CardsPlayed
 * also reads the Playing it is given. Most out-of-range inputs fall back to a neutral answer such
 * as "", 0 or engine::kNoSeat instead of failing.
 */
#include "tabula1/table/table_rules.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include "cardnumbers/card_number.h"
#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/playing.h"

namespace table {
namespace {

constexpr const char* kRobotWord = "Robot";

constexpr int kTwoOfClubs = 1;
constexpr int kQueenOfSpades = 50;

bool IsHeart(int value) {
    return engine::SuitOfCardValue(value) == engine::kHearts;
}

bool IsPointCard(int value) {
    return IsHeart(value) || value == kQueenOfSpades;
}

}  // namespace

bool IsRobotName(const std::string& name) {
    if (name.size() < 6 || (name[0] != 'R' && name[0] != 'r')) {
        return false;
    }
    // Characters 1 to 4 are compared with "obot" (kRobotWord past its first letter), so only the
    // first letter ignores case: "robot1" passes, "ROBOT1" does not, and "Robot" alone is too
    // short.
    return name.compare(1, 4, kRobotWord + 1) == 0;
}

std::optional<std::string> HistoryColumnName(bool money, bool robot, const std::string& name) {
    if (!money) {
        return name;
    }
    if (robot) {
        return "Robot";
    }
    return std::nullopt;
}

Direction WatchDirection(int mode) {
    // Mode 3, for example, gives direction 2; modes 0 and 5 give engine::kNoSeat.
    return mode >= 1 && mode <= 4 ? static_cast<Direction>(mode - 1) : engine::kNoSeat;
}

BoardPanel BoardPanelOf(int dealer_position, int north_position, int vulnerability,
                        engine::Edition::Game game) {
    constexpr int16_t kPanelDealer[4] = {2, 3, 0, 1};
    // A dealer position outside 0 to 3 falls back to panel place 0; a dealer at screen position 1
    // gives 3.
    const int16_t dealer = dealer_position >= 0 && dealer_position < 4
                               ? kPanelDealer[dealer_position]
                               : static_cast<int16_t>(0);
    if (game != engine::Edition::Game::kBridge) {
        return {dealer, 0};
    }
    int16_t shown = static_cast<int16_t>(vulnerability);
    // With North at the left or the right, North-South and East-West swap: north_position 3 with
    // vulnerability 1 shows 2, while 0 and 3 stay as they are.
    if (north_position == 1 || north_position == 3) {
        if (shown == 1) {
            shown = 2;
        } else if (shown == 2) {
            shown = 1;
        }
    }
    return {dealer, shown};
}

std::string DummySuitOrder(int strain, int position) {
    // By trump clubs to spades: dummy at the bottom or left, then at the top or right.
    static const char* const kOrders[4][2] = {
        {"DSHC", "CHSD"}, {"CHSD", "DSHC"}, {"CDSH", "HSDC"}, {"CDHS", "SHDC"}};
    // No trump, or any strain or position out of range, gives "". Positions 0 and 1 take the first
    // order of the strain's row; positions 2 and 3 take the second.
    if (strain < engine::kStrainClubs || strain > engine::kStrainSpades || position < 0 ||
        position > 3) {
        return "";
    }
    return kOrders[strain - engine::kStrainClubs][position < 2 ? 0 : 1];
}

std::string BetText(int bet) {
    if (bet < 0) {
        return "?";
    }
    if (bet == 0) {
        return "N";
    }
    // Every bet from 14 up reads "DN"; 13 gives "13".
    return bet >= 14 ? "DN" : std::to_string(bet);
}

std::string CallText(int bid, int level) {
    static const char* const kStrains[5] = {"C", "D", "H", "S", "NT"};
    if (bid == engine::kCallPass) {
        return "Pass";
    }
    if (bid == engine::kCallDouble) {
        return "X";
    }
    if (bid == engine::kCallRedouble) {
        return "XX";
    }
    // Level 3 with clubs gives "3 C"; a bid code that is neither a call nor a strain gives "".
    if (bid >= engine::kStrainClubs && bid <= engine::kStrainNoTrump) {
        return std::to_string(level) + " " + kStrains[bid - engine::kStrainClubs];
    }
    return "";
}

std::string ClockText(int seconds) {
    char text[32];
    // 125 seconds gives "02:05"; minutes are not capped at two digits, so 6000 gives "100:00".
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

int AutomaticCard(const std::array<int16_t, 13>& held, const TrickState& trick) {
    // Slots that hold no card value are skipped, so cards keeps the hand's slot order with the
    // gaps removed.
    std::vector<int> cards;
    for (const int16_t slot : held) {
        const int value = engine::CardValueOfControlCard(slot);
        if (engine::IsCardValue(value)) {
            cards.push_back(value);
        }
    }
    if (cards.empty()) {
        return 0;
    }
    const auto holds_only = [&](bool (*allowed)(int)) {
        return std::all_of(cards.begin(), cards.end(), allowed);
    };
    const bool spades = trick.game == engine::Edition::Game::kSpades;
    const bool hearts = trick.game == engine::Edition::Game::kHearts;
    const bool leads = trick.lead_suit == engine::kNoSuit;
    // follows is true only when a suit was led and the hand holds a card of it; a hand void in the
    // led suit falls through to the non-following rules.
    const bool follows = !leads && std::any_of(cards.begin(), cards.end(), [&](int value) {
        return engine::SuitOfCardValue(value) == trick.lead_suit;
    });
    // fits decides one card. When following, any card of the led suit fits, except a point card on
    // the first hearts trick while the hand holds a non-point card. Outside hearts, only a
    // non-spade lead in spades fits. In hearts, the first lead must be kTwoOfClubs, point cards
    // wait out the first trick, and a heart may not lead before hearts are broken unless the hand
    // holds only hearts.
    const auto fits = [&](int value) {
        const int suit = engine::SuitOfCardValue(value);
        if (follows) {
            return suit == trick.lead_suit &&
                   !(hearts && trick.first_trick && IsPointCard(value) && !holds_only(IsPointCard));
        }
        if (!hearts) {
            return leads && spades && suit != engine::kSpades;
        }
        if (leads && trick.first_trick) {
            return value == kTwoOfClubs;
        }
        if (trick.first_trick && IsPointCard(value) && !holds_only(IsPointCard)) {
            return false;
        }
        return !(leads && suit == engine::kHearts && !trick.broken && !holds_only(IsHeart));
    };
    const auto chosen = std::find_if(cards.begin(), cards.end(), fits);
    // When no card fits, the first held card is taken; for example, a spades hand holding only
    // spades leads its first spade, and a void hand outside hearts plays its first card.
    return chosen != cards.end() ? *chosen : cards.front();
}

int CardsPlayed(const Playing& play) {
    // A finished play has no current trick to add. Trick number 3 with 2 cards played gives 3 * 4
    // + 2 = 14.
    const Trick* trick = play.IsFinished() ? nullptr : play.GetTrick(play.GetTrickNumber());
    return play.GetTrickNumber() * 4 + (trick != nullptr ? trick->GetCardCount() : 0);
}

}  // namespace table
