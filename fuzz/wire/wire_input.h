#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <span>
#include <vector>

#include "wirelink/comm_frame.h"

namespace wirelink {

// Reads a fuzzer's input field by field; past its end every field reads as zero bytes.
class InputCursor {
  public:
    explicit InputCursor(std::span<const uint8_t> data) : data_(data) {}

    uint8_t Byte() { return at_ < data_.size() ? data_[at_++] : 0; }
    uint16_t Short() {
        uint16_t low = Byte();
        return static_cast<uint16_t>(low | Byte() << 8);
    }
    std::vector<uint8_t> Bytes(size_t count) {
        count = std::min(count, data_.size() - at_);
        std::vector<uint8_t> bytes(data_.begin() + at_, data_.begin() + at_ + count);
        at_ += count;
        return bytes;
    }
    bool empty() const { return at_ >= data_.size(); }

  private:
    std::span<const uint8_t> data_;
    size_t at_ = 0;
};

// Writes an input as InputCursor reads it, for the seeds.
class InputWriter {
  public:
    InputWriter& Byte(uint8_t value) {
        bytes_.push_back(value);
        return *this;
    }
    InputWriter& Short(uint16_t value) {
        return Byte(static_cast<uint8_t>(value)).Byte(static_cast<uint8_t>(value >> 8));
    }
    InputWriter& Bytes(std::span<const uint8_t> bytes) {
        // Appended one by one: gcc 12 at -O2 takes a range insert after the pushes above for a
        // write past the end (-Wstringop-overflow).
        std::copy(bytes.begin(), bytes.end(), std::back_inserter(bytes_));
        return *this;
    }
    const std::vector<uint8_t>& bytes() const { return bytes_; }

  private:
    std::vector<uint8_t> bytes_;
};

// The stream one side sends, shared by every socket, and the order in which its parts reach
// the sockets: the input is
//   stream length (2 bytes), the stream,
//   the sockets' headers (the target's own, one per socket),
//   then steps of 2 bytes: the socket (modulo the count) and 1 to 256 bytes that reach it.
//   A socket byte of 128 or more also lets the worker run what was posted before the step.
struct Step {
    size_t peer = 0;
    size_t count = 0;
    bool yield = false;
};

inline std::vector<Step> ReadSteps(InputCursor& input, size_t peers) {
    std::vector<Step> steps;
    while (!input.empty()) {
        uint8_t peer = input.Byte();
        steps.push_back({(peer & 0x7f) % peers, size_t{input.Byte()} + 1, peer >= 0x80});
    }
    return steps;
}

// One whole frame of a stream: where it ends, and the payload of a data frame.
struct StreamFrame {
    size_t end = 0;
    bool data = false;
    std::vector<uint8_t> payload;
};

// The whole frames at the front of `stream`, as a reader taking frames up to `max_frame` bytes
// cuts them; ends are counted from the stream's start.
inline std::vector<StreamFrame> FramesOf(std::span<const uint8_t> stream, size_t max_frame) {
    std::vector<StreamFrame> frames;
    size_t at = 0;
    for (;;) {
        FrameRead read = ReadFrame(stream.subspan(at), max_frame);
        if (read.status != FrameRead::Complete) {
            return frames;
        }
        at += read.consumed;
        frames.push_back({at, read.kind == MSG_DATA, {read.payload.begin(), read.payload.end()}});
    }
}

inline std::vector<uint8_t> Join(std::initializer_list<std::vector<uint8_t>> parts) {
    std::vector<uint8_t> joined;
    for (const auto& part : parts) {
        joined.insert(joined.end(), part.begin(), part.end());
    }
    return joined;
}

// A data frame as the transport tests build them: `size` bytes of `tag`.
inline std::vector<uint8_t> DataFrame(uint8_t tag, size_t size = 41) {
    return BuildFrame(MSG_DATA, std::vector<uint8_t>(size, tag));
}

}  // namespace wirelink
