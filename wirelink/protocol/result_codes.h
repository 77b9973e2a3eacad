#pragma once

#include <cstdint>

// Values of the header's result field that the client tells apart. Any other non-zero value is
// a failure without a particular meaning.
constexpr int32_t kResultSuccess = 0;
constexpr int32_t kResultSeatTaken = static_cast<int32_t>(0x80004000);
constexpr int32_t kResultPlayerDoesNotExist = static_cast<int32_t>(0x80004001);
constexpr int32_t kResultPlayerExcluded = static_cast<int32_t>(0x80004002);
// Outcomes of a game-creation request (message 411).
constexpr int32_t kResultGameCreationFirst = 8200;
constexpr int32_t kResultGameCreationLast = 8217;
constexpr int32_t kResultGameCreationFailed = static_cast<int32_t>(0x80004005);
