#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "fuzz/support/seeds.h"

namespace fuzzing {

// The input of the session targets: a first byte that chooses the table (the game and the
// room), then steps, each [kind: 1 byte][length: 2 bytes, little-endian][body: length bytes,
// cut at the input's end]. A kind below MessageTypes().size() is a message of that type: its
// four type bytes, then the body; kFireTimer fires a running timer of the window (the body's
// first byte picks which); any other kind takes the body as the whole message, type and all.
class MessageScript {
  public:
    struct Step {
        bool fire_timer = false;
        // The message, or the timer's pick in its first byte.
        std::vector<uint8_t> bytes;
    };

    // The types the table and game sessions handle, in the order their dispatch lists them.
    static const std::vector<int32_t>& MessageTypes();
    static constexpr uint8_t kFireTimer = 0xff;

    explicit MessageScript(std::span<const uint8_t> input);

    uint8_t table() const { return table_; }
    // The next step; false at the input's end.
    bool Next(Step& step);

    // The input that chooses `table` and runs `steps`: a message is written as a kind of its
    // type where it has one.
    static Seed Write(uint8_t table, const std::vector<Step>& steps);
    static Step Message(std::vector<uint8_t> bytes) { return Step{false, std::move(bytes)}; }
    static Step Timer(uint8_t pick) { return Step{true, {pick}}; }

  private:
    std::span<const uint8_t> rest_;
    uint8_t table_ = 0;
};

}  // namespace fuzzing
