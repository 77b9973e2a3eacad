#pragma once

#include <string>

// What the table session needs of its channel to the server. The product's channel is a
// `CWirelink` (`WirelinkChannel`); tests give the session one that records what it sends.
class TableChannel {
  public:
    virtual ~TableChannel() = default;

    // Host address, channel name, user name, port, time-out in seconds, sockets.
    virtual unsigned long Init(std::string host, std::string channel, std::string user,
                               unsigned short port, int timeout_seconds, int sockets) = 0;
    // Sends one whole message; 0 when it was sent.
    virtual unsigned long Send(const void* message, int length) = 0;
    // Nothing more reaches the listener once it returns.
    virtual unsigned long BlockRx() = 0;
    // The local host's address in dotted form.
    virtual unsigned long GetIP(std::string& address) = 0;
};
