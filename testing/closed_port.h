#pragma once

#include <cstdint>

namespace testing_support {

// A loopback port where nothing listens: bound for a moment to learn a free one, then closed.
uint16_t ClosedPort();

}  // namespace testing_support
