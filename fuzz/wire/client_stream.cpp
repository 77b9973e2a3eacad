// The client's read path over several sockets: each socket opens with its offset preamble and
// carries the server's one stream from that offset; the stream's parts reach the sockets in the
// input's order. Every data frame reaches the listener at most once and in the stream's order,
// and every whole frame the connection has taken in reaches it.
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/support/seeds.h"
#include "fuzz/wire/memory_wire.h"
#include "fuzz/wire/wire_input.h"
#include "platform/bytes/byte_reader.h"
#include "wirelink/client_connection.h"
#include "wirelink/comm_frame.h"

namespace {

using wirelink::BuildFrame;
using wirelink::BuildOffsetFrame;
using wirelink::ClientConnection;
using wirelink::DataFrame;
using wirelink::FrameRead;
using wirelink::FramesOf;
using wirelink::InputCursor;
using wirelink::InputWriter;
using wirelink::Join;
using wirelink::kOffsetFrameSize;
using wirelink::MemoryPeer;
using wirelink::MemoryWire;
using wirelink::MSG_ACK;
using wirelink::MSG_BROKEN;
using wirelink::MSG_KEEP_ALIVE;
using wirelink::MSG_OFFSET;
using wirelink::ReadFrame;
using wirelink::ReadSteps;
using wirelink::Step;
using wirelink::StreamFrame;

constexpr uint8_t kCloses = 1;
constexpr uint8_t kRawPreamble = 2;

// The position a preamble gives (its low 32 bits are the position's: the stream here is far
// shorter than 2^31), or -1 when the client refuses it.
int64_t PreamblePosition(const std::vector<uint8_t>& preamble) {
    if (preamble.size() < kOffsetFrameSize) {
        return -1;
    }
    FrameRead frame = ReadFrame(preamble, kOffsetFrameSize);
    bytes::ByteReader reader(frame.payload);
    uint32_t position = reader.ReadU32();
    if (frame.status != FrameRead::Complete || frame.kind != MSG_OFFSET || !reader.ok()) {
        return -1;
    }
    return position;
}

struct SeedPeer {
    uint8_t flags = 0;
    uint16_t position = 0;
    std::vector<uint8_t> raw;
};

fuzzing::Seed Encode(const std::vector<uint8_t>& stream, const std::vector<SeedPeer>& peers,
                     const std::vector<Step>& steps) {
    InputWriter input;
    input.Short(static_cast<uint16_t>(stream.size())).Bytes(stream);
    input.Byte(static_cast<uint8_t>(peers.size() - 1));
    for (const SeedPeer& peer : peers) {
        input.Byte(peer.flags);
        if (peer.flags & kRawPreamble) {
            input.Bytes(peer.raw);
        } else {
            input.Short(peer.position);
        }
    }
    for (const Step& step : steps) {
        input.Byte(static_cast<uint8_t>(step.peer)).Byte(static_cast<uint8_t>(step.count - 1));
    }
    return input.bytes();
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    const std::vector<uint8_t> first = DataFrame(1);
    const std::vector<uint8_t> second = DataFrame(2, 300);
    const std::vector<uint8_t> stream =
        Join({first, BuildFrame(MSG_ACK), second, BuildFrame(MSG_KEEP_ALIVE), DataFrame(3, 0)});
    const auto past_first = static_cast<uint16_t>(first.size());
    const auto past_ack = static_cast<uint16_t>(first.size() + 5);
    std::vector<uint8_t> short_offset = BuildFrame(MSG_OFFSET);
    short_offset.resize(kOffsetFrameSize);
    std::vector<uint8_t> corrupt = Join({first, std::vector<uint8_t>{0xff, 0xff, 0xff, 0xff}});
    return {
        // One socket, the stream in small parts.
        Encode(stream, {{}}, {{0, 7}, {0, 60}, {0, 200}, {0, 256}}),
        // Two sockets from the start, each part reaching one of them.
        Encode(stream, {{}, {}}, {{0, 20}, {1, 100}, {1, 100}, {0, 256}, {0, 256}, {1, 256}}),
        // A socket ahead of the connection, one behind that catches up, one that closes.
        Encode(stream, {{0, past_first, {}}, {0, 0, {}}, {kCloses, past_ack, {}}},
               {{0, 100}, {1, 30}, {2, 256}, {1, 256}, {2, 256}, {0, 256}, {1, 256}}),
        // A refused preamble next to a good one, and a corrupt length in the stream.
        Encode(stream, {{kRawPreamble, 0, short_offset}, {}}, {{0, 9}, {1, 256}, {1, 256}}),
        Encode(corrupt, {{}, {kCloses, 0, {}}}, {{1, 60}, {0, 60}}),
    };
}

}  // namespace fuzzing

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Log files would grow from input to input.
    static const int quiet = setenv("QUILLORY_LOG_LEVEL", "0", 1);
    (void)quiet;
    InputCursor input({data, size});
    const std::vector<uint8_t> stream = input.Bytes(input.Short());
    std::vector<MemoryPeer> peers(1 + input.Byte() % 3);
    for (MemoryPeer& peer : peers) {
        uint8_t flags = input.Byte();
        peer.closes = flags & kCloses;
        int64_t position = 0;
        if (flags & kRawPreamble) {
            peer.stream = input.Bytes(kOffsetFrameSize);
            position = PreamblePosition(peer.stream);
        } else {
            position = input.Short() % (stream.size() + 1);
            peer.stream = BuildOffsetFrame(static_cast<uint32_t>(position));
        }
        if (position >= 0 && static_cast<size_t>(position) <= stream.size()) {
            peer.stream.insert(peer.stream.end(), stream.begin() + position, stream.end());
        }
    }
    const std::vector<Step> steps = ReadSteps(input, peers.size());

    std::vector<std::vector<uint8_t>> received;
    int broken = 0;
    Logging log;
    {
        ClientConnection client(static_cast<int>(peers.size()), log);
        // No address: the receiver and user are set and no socket is opened.
        client.Start(
            "",
            [&](const uint8_t* payload, size_t length, char kind, const std::string&) {
                if (kind == MSG_BROKEN) {
                    ++broken;
                } else if (broken > 0) {
                    std::abort();
                } else {
                    received.emplace_back(payload, payload + length);
                }
            },
            "ann", 0, 0);
        // The read path posts nothing: the whole input runs in one turn of the worker.
        const std::optional<ClientConnection::Status> status =
            MemoryWire::WorkerOf(client).Call([&] {
                for (MemoryPeer& peer : peers) {
                    MemoryWire::Adopt(client, peer);
                }
                for (const Step& step : steps) {
                    peers[step.peer].Arrive(step.count);
                    if (!MemoryWire::Settle(peers, step.peer)) {
                        std::abort();
                    }
                }
                for (MemoryPeer& peer : peers) {
                    peer.Arrive(peer.stream.size());
                }
                if (!MemoryWire::Settle(peers, 0)) {
                    std::abort();
                }
                // On the worker it answers at once.
                return client.GetStatus();
            });
        const std::vector<StreamFrame> frames =
            FramesOf(stream, ClientConnection::kReceiveCapacity);
        std::vector<std::vector<uint8_t>> expected;
        for (const StreamFrame& frame : frames) {
            if (frame.data &&
                (status->stopped || frame.end <= static_cast<size_t>(status->offset_in))) {
                expected.push_back(frame.payload);
            }
        }
        if (status->offset_in < 0 || static_cast<size_t>(status->offset_in) > stream.size() ||
            received.size() > expected.size() ||
            !std::equal(received.begin(), received.end(), expected.begin()) ||
            (!status->stopped && received.size() != expected.size())) {
            std::abort();
        }
    }
    if (broken != 1) {
        std::abort();
    }
    return 0;
}
