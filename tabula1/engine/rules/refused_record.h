#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string_view>

#include "logging/logging.h"

namespace engine::records {

// What refused a received record: the operation, and where known the type of the message that
// carried it and the message's length in bytes.
struct RefusedBy {
    std::string_view operation;
    std::optional<int32_t> type = std::nullopt;
    std::optional<size_t> length = std::nullopt;
};

// The one line of a refused record, at level 1, with the reason its reader gave:
// "<operation> - Refused message <type> of <length> bytes: <reason>", the type or the length
// left out where unknown, and "<operation> - Refused record: <reason>" when both are.
void LogRefused(Logging& log, const RefusedBy& by, std::string_view reason, Print who = Print());

}  // namespace engine::records
