#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

namespace wirelink {

// Told, on the worker, of each received data message (kind 'F'; the payload is valid during the
// call only) and, once, of the end of the connection (kind 'B', no payload).
using ReceiveCallback =
    std::function<void(const uint8_t* payload, size_t length, char kind, const std::string& user)>;

// Told, on the server's worker, of a data message from a player ('F', payload valid during the
// call), of a new player ('D') and of a player that is gone ('B'); the name is the player's.
using ServerReceive = std::function<void(const uint8_t* payload, size_t length, char kind,
                                         const std::string& player)>;

}  // namespace wirelink
