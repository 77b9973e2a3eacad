#pragma once

#include <functional>
#include <string>

#include "tabula1/engine/game/table_channel.h"
#include "tabula1/engine/rules/result_code.h"

namespace table {

// The chat session's way to the server: the channel of the table session open at the time of
// each call, so a line sent while a table ends never reaches a channel that is gone.
class SessionChannel : public TableChannel {
  public:
    // The open session's channel, or null when none is open.
    explicit SessionChannel(std::function<TableChannel*()> current)
        : current_(std::move(current)) {}

    unsigned long Init(std::string, std::string, std::string, unsigned short, int, int) override {
        return 0;
    }
    unsigned long Send(const void* message, int length) override {
        TableChannel* channel = current_();
        return channel != nullptr ? channel->Send(message, length)
                                  : engine::ToUnsignedLong(engine::kChatSendFailed);
    }
    unsigned long BlockRx() override { return 0; }
    unsigned long GetIP(std::string& address) override {
        TableChannel* channel = current_();
        return channel != nullptr ? channel->GetIP(address)
                                  : engine::ToUnsignedLong(engine::kChatSendFailed);
    }

  private:
    std::function<TableChannel*()> current_;
};

}  // namespace table
