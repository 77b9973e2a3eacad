// The server's read path: sockets open with MSG_CONNECT (who, which session, from which
// position of the client's stream) and carry the client's one stream from there; the stream's
// parts reach the sockets in the input's order. A player hears every data frame at most once
// and in the stream's order from where it connected, and every whole frame it has taken in.
#include <cstdint>
#include <cstdlib>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "fuzz/support/seeds.h"
#include "fuzz/wire/memory_wire.h"
#include "fuzz/wire/wire_input.h"
#include "wirelink/comm_frame.h"
#include "wirelink/server.h"

namespace {

using wirelink::BuildFrame;
using wirelink::ComposeConnectPayload;
using wirelink::CServer;
using wirelink::DataFrame;
using wirelink::FramesOf;
using wirelink::InputCursor;
using wirelink::InputWriter;
using wirelink::Join;
using wirelink::kFrameLengthSize;
using wirelink::MemoryPeer;
using wirelink::MemoryWire;
using wirelink::MSG_ACK;
using wirelink::MSG_BROKEN;
using wirelink::MSG_CONNECT;
using wirelink::MSG_DATA;
using wirelink::MSG_KEEP_ALIVE;
using wirelink::ParseConnectPayload;
using wirelink::PlayerRecord;
using wirelink::ReadSteps;
using wirelink::Step;
using wirelink::StreamFrame;
using wirelink::Worker;

constexpr uint8_t kCloses = 1;
// The socket opens with a MSG_CONNECT around payload bytes of the input.
constexpr uint8_t kRawPayload = 2;
// The socket's whole stream is bytes of the input, never a MSG_CONNECT frame (whose stream
// would not follow the client's).
constexpr uint8_t kRawFrame = 4;
constexpr uint8_t kSecondName = 8;

// A player from its MSG_CONNECT to its end: where in the client's stream it began, the stream's
// frames from there and how far it has heard them.
struct Life {
    size_t base = 0;
    bool ended = false;
    std::vector<StreamFrame> frames;
    size_t heard = 0;
};

struct SeedPeer {
    uint8_t flags = 0;
    uint8_t session = 1;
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
        if (peer.flags & (kRawPayload | kRawFrame)) {
            input.Byte(static_cast<uint8_t>(peer.raw.size())).Bytes(peer.raw);
        } else {
            input.Byte(peer.session).Short(peer.position);
        }
    }
    for (const Step& step : steps) {
        input.Byte(static_cast<uint8_t>(step.peer | (step.yield ? 0x80 : 0)))
            .Byte(static_cast<uint8_t>(step.count - 1));
    }
    return input.bytes();
}

std::vector<uint8_t> Text(const std::string& text) {
    return {text.begin(), text.end()};
}

size_t TotalRead(const std::vector<MemoryPeer>& peers) {
    size_t total = 0;
    for (const MemoryPeer& peer : peers) {
        total += peer.read;
    }
    return total;
}

}  // namespace

namespace fuzzing {

std::vector<Seed> Seeds() {
    const std::vector<uint8_t> first = DataFrame(1);
    const std::vector<uint8_t> stream = Join({first, BuildFrame(MSG_KEEP_ALIVE), DataFrame(2, 300),
                                              BuildFrame(MSG_ACK), DataFrame(3, 0)});
    const auto past_first = static_cast<uint16_t>(first.size());
    std::vector<uint8_t> corrupt = Join({first, std::vector<uint8_t>{0xff, 0xff, 0xff, 0x7f}});
    return {
        // One socket, the stream in small parts.
        Encode(stream, {{}}, {{0, 3}, {0, 40}, {0, 200}, {0, 256}}),
        // Three sockets of one session, one of them behind and one ahead; the catch-up runs
        // between steps.
        Encode(stream, {{}, {0, 1, past_first, {}}, {kCloses, 1, 0, {}}},
               {{0, 30}, {1, 100, true}, {2, 256}, {0, 256, true}, {1, 256}, {2, 256}}),
        // Another session of the same name replaces the player; another name is a player of
        // its own; session 0 is answered with an acknowledgement.
        Encode(stream, {{}, {0, 2, 0, {}}, {kSecondName, 0, 0, {}}},
               {{0, 100}, {1, 100}, {2, 256}, {1, 256}, {0, 256}}),
        // A colon in the name, a connect text without numbers, an opening that is no connect.
        Encode(stream,
               {{kRawPayload, 1, 0, Text("a:b:1:0")},
                {kRawPayload, 1, 0, Text("ann")},
                {kRawFrame, 1, 0, BuildFrame(MSG_DATA, Text("x"))}},
               {{0, 256}, {1, 256}, {2, 256}}),
        Encode(corrupt, {{}, {kCloses, 1, 0, {}}}, {{1, 60}, {0, 60}}),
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
    // Where in the client's stream each socket begins.
    std::vector<size_t> positions(peers.size());
    for (size_t index = 0; index < peers.size(); ++index) {
        MemoryPeer& peer = peers[index];
        uint8_t flags = input.Byte();
        peer.closes = flags & kCloses;
        if (flags & kRawFrame) {
            peer.stream = input.Bytes(input.Byte());
            if (peer.stream.size() > kFrameLengthSize &&
                peer.stream[kFrameLengthSize] == MSG_CONNECT) {
                peer.stream[kFrameLengthSize] = MSG_DATA;
            }
            continue;
        }
        std::vector<uint8_t> payload;
        size_t& position = positions[index];
        if (flags & kRawPayload) {
            payload = input.Bytes(input.Byte());
            position = ParseConnectPayload(payload).bytes_sent;
        } else {
            int session = input.Byte() % 3;
            position = input.Short() % (stream.size() + 1);
            payload = ComposeConnectPayload(flags & kSecondName ? "bob" : "ann", session,
                                            static_cast<uint32_t>(position));
        }
        peer.stream = BuildFrame(MSG_CONNECT, payload);
        if (position <= stream.size()) {
            peer.stream.insert(peer.stream.end(), stream.begin() + position, stream.end());
        }
    }
    const std::vector<Step> steps = ReadSteps(input, peers.size());

    std::map<std::string, Life> lives;
    std::optional<size_t> reading;
    auto heard = [&](const uint8_t* payload, size_t length, char kind, const std::string& name) {
        if (kind == MSG_CONNECT) {
            Life& life = lives[name] = Life{};
            life.base = positions.at(reading.value());
            if (life.base <= stream.size()) {
                life.frames =
                    FramesOf(std::span(stream).subspan(life.base), PlayerRecord::kReceiveCapacity);
            }
            return;
        }
        auto life = lives.find(name);
        if (life == lives.end() || life->second.ended) {
            std::abort();
        }
        if (kind == MSG_BROKEN) {
            life->second.ended = true;
            return;
        }
        Life& player = life->second;
        while (player.heard < player.frames.size() && !player.frames[player.heard].data) {
            ++player.heard;
        }
        if (player.heard == player.frames.size() ||
            !std::equal(payload, payload + length, player.frames[player.heard].payload.begin(),
                        player.frames[player.heard].payload.end())) {
            std::abort();
        }
        ++player.heard;
    };
    auto settle = [&](size_t first) {
        if (!MemoryWire::Settle(peers, first, [&](size_t index) { reading = index; })) {
            std::abort();
        }
        reading.reset();
    };

    Logging log;
    CServer server(log, 0, 0);
    // No address: the receiver is set and nothing listens.
    server.Start(heard, "", 0, 0);
    Worker& worker = MemoryWire::WorkerOf(server);
    size_t next = 0;
    // Each turn of the worker runs steps up to one that yields; what the read path posted runs
    // between turns.
    do {
        worker.Call([&] {
            if (next == 0) {
                for (MemoryPeer& peer : peers) {
                    MemoryWire::Adopt(server, peer);
                }
            }
            while (next < steps.size()) {
                peers[steps[next].peer].Arrive(steps[next].count);
                settle(steps[next].peer);
                if (++next < steps.size() && steps[next].yield) {
                    break;
                }
            }
            return true;
        });
    } while (next < steps.size());
    // Then every byte reaches its socket, turn after turn until a turn finds nothing posted
    // before it and nothing to read.
    size_t after_turn = SIZE_MAX;
    for (bool settled = false; !settled;) {
        settled = *worker.Call([&] {
            bool quiet = TotalRead(peers) == after_turn;
            for (MemoryPeer& peer : peers) {
                peer.Arrive(peer.stream.size());
            }
            settle(0);
            quiet = quiet && TotalRead(peers) == after_turn;
            after_turn = TotalRead(peers);
            return quiet;
        });
    }
    worker.Call([&] {
        for (auto& [name, life] : lives) {
            std::shared_ptr<PlayerRecord> player = MemoryWire::PlayerOf(server, name);
            if (life.ended || !player || player->closed || !player->named() ||
                life.base > stream.size()) {
                continue;
            }
            if (player->offset_in < static_cast<int64_t>(life.base) ||
                static_cast<size_t>(player->offset_in) > stream.size()) {
                std::abort();
            }
            size_t whole = 0;
            for (const StreamFrame& frame : life.frames) {
                whole += frame.end <= player->offset_in - life.base;
            }
            if (life.heard > whole) {
                std::abort();
            }
            size_t data_frames = 0;
            for (size_t n = 0; n < whole; ++n) {
                data_frames += life.frames[n].data;
            }
            size_t heard_data = 0;
            for (size_t n = 0; n < life.heard; ++n) {
                heard_data += life.frames[n].data;
            }
            if (heard_data != data_frames) {
                std::abort();
            }
        }
        return true;
    });
    return 0;
}
