#pragma once

#include <string>
#include <vector>

#include "controls/roomgrid/roomgrid_interfaces.h"

namespace room_fixtures {

// A seated player with no flags; a man unless `gender` says otherwise.
tagPlayer Seat(const std::string& name, int gender = 0, const std::string& country = "");
tagPlayer EmptySeat();
// A table of four seated players named after the table ("N7", "E7", ...).
tagTABLEINFO Table(int table, int round = 0);
// A room of twenty tables with a mix of seats, roles, kinds and counts.
std::vector<tagTABLEINFO> Room();

}  // namespace room_fixtures
