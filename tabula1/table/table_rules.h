#pragma once

#include <string>

// Small rules about seats and names that the table's reactions share. Directions are 0 North
// to 3 West.
namespace table_rules {

// A name of at least 6 characters that begins with "R" or "r" and goes on with "obot".
bool IsRobotName(const std::string& name);
// -1 for a value outside 0 to 3.
int PartnerOf(int direction);
int RightHandOf(int direction);
// The direction a kibitzer of mode 1 to 4 watches; -1 for any other mode.
int WatchDirection(int mode);
// How many steps clockwise lead from `from` to `to`; 4 when there is no such step.
int SeatsBetween(int from, int to);

}  // namespace table_rules
