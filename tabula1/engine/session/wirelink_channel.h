#pragma once

#include "tabula1/engine/game/table_channel.h"
#include "wirelink/wirelink.h"

// A table channel over the process's connection to the game server. Destroying it closes the
// channel on the server.
class WirelinkChannel : public TableChannel {
  public:
    WirelinkChannel(Communicating* listener, const Logging& log) : link_(listener, log) {}

    unsigned long Init(std::string host, std::string channel, std::string user, unsigned short port,
                       int timeout_seconds, int sockets) override {
        return link_.Init(std::move(host), std::move(channel), std::move(user), port,
                          timeout_seconds, sockets);
    }
    unsigned long Send(const void* message, int length) override {
        return link_.Send(message, length);
    }
    unsigned long BlockRx() override { return link_.BlockRx(); }
    unsigned long GetIP(std::string& address) override { return link_.GetIP(address); }

  private:
    CWirelink link_;
};
