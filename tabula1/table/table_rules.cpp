#include "tabula1/table/table_rules.h"

#include <cstdio>

#include "tabula1/engine/rules/call_codes.h"
#include "tabula1/engine/rules/card_number.h"

namespace table_rules {
namespace {

constexpr const char* kRobotWord = "Robot";

bool IsDirection(int direction) {
    return direction >= 0 && direction < 4;
}

}  // namespace

bool IsRobotName(const std::string& name) {
    if (name.size() < 6 || (name[0] != 'R' && name[0] != 'r')) {
        return false;
    }
    return name.compare(1, 4, kRobotWord + 1) == 0;
}

int PartnerOf(int direction) {
    return IsDirection(direction) ? (direction + 2) % 4 : -1;
}

int RightHandOf(int direction) {
    return IsDirection(direction) ? (direction + 3) % 4 : -1;
}

int WatchDirection(int mode) {
    return mode >= 1 && mode <= 4 ? mode - 1 : -1;
}

int SeatsBetween(int from, int to) {
    for (int steps = 0; steps < 4; ++steps) {
        if ((from + steps) % 4 == to) {
            return steps;
        }
    }
    return 4;
}

BoardPanel BoardPanelOf(int dealer_position, int north_position, int vulnerability, bool bridge) {
    constexpr int16_t kPanelDealer[4] = {2, 3, 0, 1};
    const int16_t dealer = dealer_position >= 0 && dealer_position < 4
                               ? kPanelDealer[dealer_position]
                               : static_cast<int16_t>(0);
    if (!bridge) {
        return {dealer, 0};
    }
    int16_t shown = static_cast<int16_t>(vulnerability);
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
    if (bid >= engine::kStrainClubs && bid <= engine::kStrainNoTrump) {
        return std::to_string(level) + " " + kStrains[bid - engine::kStrainClubs];
    }
    return "";
}

std::string ClockText(int seconds) {
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

int AutomaticCard(const std::array<int16_t, 13>& held, int lead_suit, bool spades) {
    int first = 0;
    int chosen = 0;
    for (const int16_t slot : held) {
        const int value = engine::CardValueOfControlCard(slot);
        if (!engine::IsCardValue(value)) {
            continue;
        }
        if (first == 0) {
            first = value;
        }
        const int suit = engine::SuitOfCardValue(value);
        const bool fits =
            lead_suit != engine::kNoSuit ? suit == lead_suit : spades && suit != engine::kSpades;
        if (fits) {
            chosen = value;
            break;
        }
    }
    return chosen != 0 ? chosen : first;
}

}  // namespace table_rules
