#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

// The listener of a channel. The library calls only OnReceive: with the local user's name and
// a data message of the channel, or with an empty name and a message the library made up
// (231 connection speed, 801 connection lost). The message is valid during the call only.
class Communicating {
  public:
    virtual ~Communicating() = default;

    virtual long GetVersion() = 0;
    virtual void OnReceive(std::string name, const uint8_t* message, size_t length) = 0;
    virtual void SetValue(std::string name, int value) = 0;
    virtual int GetValue(std::string name) = 0;
};
