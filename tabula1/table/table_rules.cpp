#include "tabula1/table/table_rules.h"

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

}  // namespace table_rules
