#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

namespace wirelink {

// 229 or 230: header with the channel name, then the user name (54 bytes).
std::vector<uint8_t> BuildChannelMessage(int32_t type, std::string_view channel,
                                         std::string_view user);
// 231: header only, the speed class in the first connection-speed slot.
std::vector<uint8_t> BuildSpeedMessage(int32_t speed_class);
// 801: header with an empty channel name, then the connection's user name (54 bytes).
std::vector<uint8_t> BuildLossMessage(std::string_view user);

// Class of a round trip: 1 up to 2,500 ms, 3 up to 5,000 ms, 5 above.
int32_t SpeedClass(int round_trip_ms);

}  // namespace wirelink
