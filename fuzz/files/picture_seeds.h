#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "fuzz/support/seeds.h"

namespace fuzzing {

// Picture files the picture readers start from, made as the seat picture's tests make them:
// small PNG, JPEG and BMP files, and the near-misses: cut short, running on past the bytes a
// seat picture takes, a PNG and a BMP declaring a huge size. Needs a Qt application.
std::vector<Seed> PictureSeeds();

}  // namespace fuzzing
