#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "wirelink/communicating.h"

namespace testserver {

// The room channel's listener of a client of the loopback server: the room says nothing here.
class QuietRoom : public Communicating {
  public:
    long GetVersion() override { return 3; }
    void OnReceive(std::string, const uint8_t*, size_t) override {}
    void SetValue(std::string, int) override {}
    int GetValue(std::string) override { return 0; }
};

}  // namespace testserver
