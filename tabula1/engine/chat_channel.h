#pragma once

#include <cstdint>
#include <span>

// Where a chat session sends its lines: the channel of the connection it shares.
class ChatChannel {
  public:
    virtual ~ChatChannel() = default;

    // Sends one whole message; the result of the connection's send (0 when sent).
    virtual unsigned long Send(std::span<const uint8_t> message) = 0;
};
