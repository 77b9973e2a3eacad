#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "tabula1/engine/records/tests/table_fixtures.h"
#include "tabula1/engine/session/testing/table_session_fixtures.h"

namespace table_test {

// Where a full-player block keeps the robot flag.
constexpr size_t kRobotFlag = 44 + 144;

// 406: `name` seated at `direction`, with the money table's start timer; a human player.
inline ByteBuilder SeatedNotice(const std::string& name, int32_t direction, int32_t timer = 0) {
    ByteBuilder bytes = Notice(406, 562);
    WriteFullPlayer(bytes, 41, name);
    bytes.U8(41 + kRobotFlag, 0).I32(553, direction).I32(558, timer);
    return bytes;
}

// Fields of 400 a test sets after building it.
constexpr size_t kTableKind = 54 + 44;
constexpr size_t kDummyPlays = 2411;
inline size_t RobotFlagOf(size_t seat) {
    return 122 + 512 * seat + kRobotFlag;
}
inline size_t AssignedNameOf(size_t seat) {
    return 2187 + 54 * seat + 41;
}

// 400 for table "3-12" with the players of the four seats (empty: a free seat), all human, and
// the kibitzers.
inline ByteBuilder TableInfo(const std::array<std::string, 4>& seats,
                             const std::vector<std::string>& kibitzers = {}) {
    ByteBuilder bytes = Notice(400, 2412 + 54 * kibitzers.size());
    bytes.Text(41, "3-12").I32(118, 'M').Text(2174, "A");
    for (size_t seat = 0; seat < 4; ++seat) {
        if (!seats[seat].empty()) {
            WriteFullPlayer(bytes, 122 + 512 * seat, seats[seat]);
            bytes.U8(RobotFlagOf(seat), 0);
        }
    }
    bytes.I32(2407, static_cast<int32_t>(kibitzers.size()));
    for (size_t index = 0; index < kibitzers.size(); ++index) {
        bytes.Text(2412 + 54 * index + 41, kibitzers[index]);
    }
    return bytes;
}

}  // namespace table_test
