#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>

#include "logging/logging.h"
#include "platform/com/hresult.h"
#include "wirelink/communicating.h"

// A channel over the process's one connection to the game server: a name under which its owner
// sends messages and receives the messages addressed to that name. The first channel whose
// name contains "Room" opens the connection; other channels announce themselves over it.
class CWirelink {
  public:
    CWirelink(Communicating* listener, const Logging& log);
    ~CWirelink();
    CWirelink(const CWirelink&) = delete;
    CWirelink& operator=(const CWirelink&) = delete;

    // Host address (dotted), channel name, user name, port, time-out in seconds, sockets. A
    // channel name longer than the header's 12 characters, or with a character Windows-1252
    // does not hold, could never receive: it is refused with kNameRefused and nothing is opened
    // or sent.
    unsigned long Init(std::string host, std::string channel, std::string user, unsigned short port,
                       int timeout_seconds, int sockets);
    // Sends one message (its 41-byte header and payload) on this channel; the channel name is
    // written into the copy that is sent. A message shorter than its header or longer than a
    // frame carries (10,235 bytes) is refused with kSendRefused and the connection is untouched.
    unsigned long Send(const void* message, int length);
    // Nothing more is delivered to this channel's listener once it returns.
    unsigned long BlockRx();
    unsigned long GetIP(std::string& address);
    int SetExitFlag();

    // Every callback of a listener (messages, 231, 801) is handed to this hook, which runs it
    // later on the thread of its choice, in the order given; without a hook (or with an empty
    // one) callbacks run on the connection's worker. Process-wide; set it once, before the
    // first channel opens.
    using DeliveryHook = std::function<void(std::function<void()>)>;
    static void SetDeliveryHook(DeliveryHook hook);

    // Message number of the last type-106 message sent and not yet acknowledged; -1 at load,
    // -2 when cleared.
    static std::atomic<int> m_LastmessageSent;

    // Result of Send for a message it refuses and of Init for a name it refuses: the 32 bits of
    // E_INVALIDARG.
    static constexpr unsigned long kSendRefused = static_cast<uint32_t>(E_INVALIDARG);
    static constexpr unsigned long kNameRefused = static_cast<uint32_t>(E_INVALIDARG);
    static constexpr size_t kMaxChannelName = 12;

  private:
    enum Mode { kRoom = 1, kShared = 2, kUnopened = 3 };

    Communicating* listener_;
    Mode mode_ = kUnopened;
    std::string channel_;
    std::string user_;
};

long GetCommVersion();
