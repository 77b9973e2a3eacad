#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace testserver {

// What the table server sends through: the server side of the transport in the program, a
// recording in tests. Each message is whole, its channel name already in its header.
class ServerLink {
  public:
    virtual ~ServerLink() = default;

    // True when the player's connection took the message.
    virtual bool SendToPlayer(const std::string& player, std::span<const uint8_t> message) = 0;
    // True when at least one member of the group took the message.
    virtual bool SendToGroup(const std::string& group, std::span<const uint8_t> message) = 0;
    virtual bool AddToGroup(const std::string& player, const std::string& group) = 0;
    virtual bool RemoveFromGroup(const std::string& player, const std::string& group) = 0;
};

}  // namespace testserver
