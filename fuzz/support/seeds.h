#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace fuzzing {

using Seed = std::vector<uint8_t>;

// The inputs a target's corpus starts from, built from the tests' fixtures. Each target defines
// it; it is called only when the fuzz script asks the target for its seeds.
std::vector<Seed> Seeds();

Seed SeedOf(const std::string& text);

}  // namespace fuzzing
