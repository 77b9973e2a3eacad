#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "testing/byte_builder.h"

namespace table_test {

using testing_support::ByteBuilder;

// Writes a full-player block at `at` (header space, the record from +44, the counts at +496
// and +500, the names from +508): a player of `name` with a few fields set.
inline void WriteFullPlayer(ByteBuilder& bytes, size_t at, const std::string& name,
                            int32_t friends = 0, int32_t undesirables = 0) {
    const size_t record = at + 44;
    bytes.Text(record + 41, name)
        .Text(record + 55, "Full " + name)
        .Text(record + 92, "Norway")
        .I32(record + 124, 'F')
        .I32(record + 128, 0x3fc00000)  // 1.5f
        .I32(record + 132, 0x40200000)  // 2.5f
        .U8(record + 137, 1)
        .U8(record + 142, 1)
        .U8(record + 144, 1)
        .I32(record + 148, 'E')
        .Text(record + 153, "Plays fast")
        .Text(record + 409, "Acol")
        .Text(record + 432, "partner1")
        .I32(record + 448, 0);
    bytes.I32(at + 496, friends).I32(at + 500, undesirables);
    bytes.Resize(std::max(bytes.size(), at + 512));
}

}  // namespace table_test
