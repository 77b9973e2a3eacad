#pragma once

#include <cstdint>

#include "wirelink/protocol/result_codes.h"

// Results of the table session. The server's own results (seat taken, player does not exist,
// player excluded) are in result_codes.h.
constexpr uint32_t kTableSuccess = 0;
// An exception was caught in the dispatch of a notice.
constexpr uint32_t kTableException = 0x80000001u;
constexpr uint32_t kTableOutOfMemory = 0x80000002u;
// A request before the session has its channel (or its user name).
constexpr uint32_t kSessionNotInitialized = 0x80000003u;
// No message, or one too short for what its type carries.
constexpr uint32_t kNullMessage = 0x80000004u;
constexpr uint32_t kSeatTaken = static_cast<uint32_t>(kResultSeatTaken);
constexpr uint32_t kPlayerDoesNotExist = static_cast<uint32_t>(kResultPlayerDoesNotExist);
// A seat operation given a direction outside 0 to 3.
constexpr uint32_t kInvalidDirection = 0x80070057u;
