// The receive buffer: a stream poured in parts of the input's sizes gives the same frames, in
// the same order, as the whole stream read at once, and a frame that fits is never refused
// room.
#include "wirelink/receive_buffer.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "fuzz/support/seeds.h"
#include "fuzz/wire/wire_input.h"

namespace {

using wirelink::BuildFrame;
using wirelink::DataFrame;
using wirelink::FrameRead;
using wirelink::FramesOf;
using wirelink::InputCursor;
using wirelink::InputWriter;
using wirelink::Join;
using wirelink::kFrameLengthSize;
using wirelink::MSG_ACK;
using wirelink::MSG_DATA;
using wirelink::MSG_KEEP_ALIVE;
using wirelink::ReadFrame;
using wirelink::ReceiveBuffer;
using wirelink::StreamFrame;

// The input: the capacity (5 and up, 2 bytes), the stream (its length in 2 bytes), then the
// sizes of the parts (1 to 256 each, used in turn; no sizes: the stream in parts as large as
// the room).
fuzzing::Seed Encode(uint16_t capacity, const std::vector<uint8_t>& stream,
                     const std::vector<uint8_t>& parts) {
    InputWriter input;
    input.Short(static_cast<uint16_t>(capacity - 5))
        .Short(static_cast<uint16_t>(stream.size()))
        .Bytes(stream);
    for (uint8_t part : parts) {
        input.Byte(static_cast<uint8_t>(part - 1));
    }
    return input.bytes();
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    const std::vector<uint8_t> stream =
        Join({BuildFrame(MSG_DATA, std::vector<uint8_t>(20, 7)), BuildFrame(MSG_ACK), DataFrame(1),
              BuildFrame(MSG_KEEP_ALIVE)});
    const std::vector<uint8_t> sixteen = BuildFrame(MSG_DATA, std::vector<uint8_t>(16, 0));
    return {
        Encode(128, stream, {1}),
        Encode(128, stream, {10}),
        Encode(128, stream, {}),
        Encode(40, Join({sixteen, sixteen, sixteen}), {24, 3, 21}),
        // Longer than the buffer.
        Encode(64, Join({sixteen, {65, 0, 0, 0, 'F'}}), {}),
        Encode(46, DataFrame(1), {46}),
    };
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    InputCursor input({data, size});
    const size_t capacity = 5 + input.Short() % 4096;
    const std::vector<uint8_t> stream = input.Bytes(input.Short());
    const std::vector<uint8_t> parts = input.Bytes(size);
    const std::vector<StreamFrame> expected = FramesOf(stream, capacity);
    const FrameRead after =
        ReadFrame(std::span(stream).subspan(expected.empty() ? 0 : expected.back().end), capacity);

    ReceiveBuffer buffer(capacity);
    size_t poured = 0;
    size_t taken = 0;
    size_t part = 0;
    bool bad = false;
    while (poured < stream.size() && !bad) {
        std::span<uint8_t> space = buffer.FreeSpace();
        if (buffer.offset() + buffer.length() + space.size() != capacity || space.empty()) {
            std::abort();
        }
        size_t count = std::min(space.size(), stream.size() - poured);
        if (!parts.empty()) {
            count = std::min<size_t>(count, size_t{parts[part++ % parts.size()]} + 1);
        }
        std::copy_n(stream.begin() + static_cast<std::ptrdiff_t>(poured), count, space.begin());
        buffer.Added(count);
        poured += count;
        for (;;) {
            FrameRead read = buffer.NextFrame();
            if (read.status == FrameRead::Incomplete) {
                break;
            }
            if (read.status == FrameRead::Bad) {
                bad = true;
                break;
            }
            if (taken == expected.size() ||
                read.kind != static_cast<char>(
                                 stream[expected[taken].end - read.consumed + kFrameLengthSize]) ||
                read.consumed != expected[taken].end - (taken ? expected[taken - 1].end : 0) ||
                !std::equal(read.payload.begin(), read.payload.end(),
                            stream.begin() + static_cast<std::ptrdiff_t>(expected[taken].end -
                                                                         read.payload.size()))) {
                std::abort();
            }
            ++taken;
        }
    }
    // All the whole frames came out; a bad length where the whole read finds one.
    if (taken != expected.size() || bad != (after.status == FrameRead::Bad)) {
        std::abort();
    }
    return 0;
}
