#pragma once

#include <cstdint>
#include <functional>
#include <string>

namespace wirelink {

// Told how a frame awaiting acknowledgement was settled: its message number, the milliseconds
// since it was sent, 'A' (acknowledged), 'B' (connection lost) or 'C' (time-out), and a name
// (the connection's user on the client, the player on the server).
using AckCallback =
    std::function<void(int number, int elapsed_ms, char kind, const std::string& name)>;

// Told a frame's message number before the frame can leave, so that no acknowledgement of it
// arrives first.
using NumberedCallback = std::function<void(int number)>;

// One sent 'E' or 'F' frame awaiting its acknowledgement.
struct PendingMessage {
    AckCallback callback;
    std::string user;
    int64_t created_ms = 0;
    int number = 0;

    void Settle(char kind, int64_t now_ms) const;
};

// Message numbers come from one counter per process; the first is 1.
int NextMessageNumber();

}  // namespace wirelink
