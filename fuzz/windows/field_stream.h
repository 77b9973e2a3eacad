#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "fuzz/support/seeds.h"

namespace fuzzing {

// The values a window target takes from its input, in turn: each reads the next bytes, zero or
// empty once the input has run out.
class FieldStream {
  public:
    explicit FieldStream(std::span<const uint8_t> input) : rest_(input) {}

    uint8_t U8();
    bool Flag() { return (U8() & 1) != 0; }
    int32_t I32();
    // A name as a record holds it: a length byte, then that many Windows-1252 bytes, as UTF-8.
    std::string Name();
    bool empty() const { return rest_.empty(); }

  private:
    std::span<const uint8_t> rest_;
};

// A seed in the stream's form: a first byte, then the values in the order they are read.
class FieldSeed {
  public:
    explicit FieldSeed(uint8_t first) : seed_{first} {}

    FieldSeed& U8(uint8_t value);
    FieldSeed& I32(int32_t value);
    FieldSeed& Name(const std::string& cp1252);
    const Seed& seed() const { return seed_; }

  private:
    Seed seed_;
};

}  // namespace fuzzing
