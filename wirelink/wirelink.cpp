/*
 * Keeps one process-wide LinkState holding the channel registry and the single connection. A room
 * channel's Init creates the connection with Receive as its callback; other channels send an open
 * message over it and register their listener. Receive checks and copies each data frame and hands
 * Deliver to the registry, which calls the channel's listener. Acknowledged settles the awaited
 * room message that the room destructor waits for, and LossCheck releases a broken connection on
 * its own thread.
 */
#include "wirelink/wirelink.h"

#include <chrono>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "platform/bytes/codepage.h"
#include "platform/bytes/utf8_text.h"
#include "wirelink/channel_registry.h"
#include "wirelink/comm_facade.h"
#include "wirelink/comm_frame.h"
#include "wirelink/library_messages.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"

// Starts at -1; the room channel's destructor waits only while it is above zero, and -2 marks it
// cleared.
std::atomic<int> CWirelink::m_LastmessageSent{-1};

namespace {

// The room channel's destructor waits at most 3 rounds of 5 seconds, 15 seconds in all, for its
// last room message to be acknowledged.
constexpr int kExitWaitRounds = 3;
constexpr std::chrono::seconds kExitWaitRound{5};

// Case-sensitive substring match: "GameRoom1" is a room channel, "gameroom" is not.
bool IsRoomChannel(const std::string& channel) {
    return channel.find("Room") != std::string::npos;
}

// What the library keeps once per process: the channels, the connection and its release.
struct LinkState {
    Logging log{true};
    wirelink::ChannelRegistry registry;

    // Guards facade, teardown and release; once teardown is set, Facade() returns null so no new
    // sends reach a connection being released.
    std::mutex mutex;
    std::shared_ptr<wirelink::CommFacade> facade;
    bool teardown = false;
    std::thread release;

    // Elapsed time of the latest acknowledgement, turned into the speed class sent before room
    // deliveries; reset to 0 for each new connection.
    std::atomic<int> last_round_trip{0};

    // Wakes the closing room channel when the room message it waits for is settled.
    std::mutex exit_mutex;
    std::condition_variable exit_changed;

    LinkState() { log.SetClassName("Wirelink"); }
    ~LinkState() {
        JoinRelease();
        if (facade) {
            facade->Terminate();
        }
    }

    std::shared_ptr<wirelink::CommFacade> Facade() {
        std::lock_guard lock(mutex);
        return teardown ? nullptr : facade;
    }

    // The thread is moved out under the lock and joined outside it, so the mutex is not held while
    // Terminate runs; on the release thread itself it is detached, since a thread cannot join
    // itself.
    void JoinRelease() {
        std::thread finished;
        {
            std::lock_guard lock(mutex);
            finished.swap(release);
        }
        if (finished.joinable() && finished.get_id() != std::this_thread::get_id()) {
            finished.join();
        } else if (finished.joinable()) {
            finished.detach();
        }
    }

    // Stores -2 so the destructor's wait predicate holds, then wakes every waiter.
    void ClearExitWait() {
        CWirelink::m_LastmessageSent = -2;
        std::lock_guard lock(exit_mutex);
        exit_changed.notify_all();
    }
};

LinkState& State() {
    static LinkState state;
    return state;
}

// Runs on the worker when the connection gives up ('B'): releases the connection on a thread of
// its own (the worker cannot join itself) and tells every listener once.
void LossCheck(char kind, const std::string& name) {
    LinkState& state = State();
    if (kind != wirelink::MSG_BROKEN) {
        return;
    }
    {
        std::lock_guard lock(state.mutex);
        if (state.teardown) {
            return;
        }
        state.teardown = true;
        std::shared_ptr<wirelink::CommFacade> facade = std::move(state.facade);
        // The release thread first clears the exit wait, so a room destructor waiting for an
        // acknowledgement stops waiting.
        state.release = std::thread([facade = std::move(facade)]() mutable {
            State().ClearExitWait();
            if (facade) {
                facade->Terminate();
            }
        });
    }
    state.log.Add(DebugNotice, "Connection lost: telling every listener");
    std::vector<uint8_t> loss = wirelink::BuildLossMessage(name);
    // Handed like a message, so the loss notice follows the deliveries handed before it; each
    // listener's exception is caught so the rest still hear of it.
    state.registry.Hand([loss = std::move(loss)] {
        State().registry.ForEachListener([&loss](Communicating* listener) {
            try {
                listener->OnReceive(std::string(), loss.data(), loss.size());
            } catch (const std::exception& error) {
                State().log.Add(DebugError, "OnReceive - Exception !!! %s", error.what());
            }
        });
    });
}

// Runs where the delivery hook puts it: finds the channel's listener and calls it, after the
// connection speed when it is the room channel.
void Deliver(const std::string& channel, const std::string& user, const uint8_t* message,
             size_t length) {
    LinkState& state = State();
    try {
        if (IsRoomChannel(channel)) {
            std::vector<uint8_t> speed =
                wirelink::BuildSpeedMessage(wirelink::SpeedClass(state.last_round_trip));
            state.registry.WithListener(channel, [&](Communicating* listener) {
                state.log.Add(DebugDetail, "SetSpeedBefore");
                listener->OnReceive(std::string(), speed.data(), speed.size());
                state.log.Add(DebugDetail, "SetSpeedAfter");
            });
        }
        // WithListener returns false when no listener is registered, as after BlockRx; the message
        // is then dropped and its type logged.
        if (!state.registry.WithListener(channel, [&](Communicating* listener) {
                listener->OnReceive(user, message, length);
            })) {
            state.log.Add(DebugNotice, "Deliver - No listener on channel %s; message %d dropped",
                          channel.c_str(), ReadMessageType({message, length}));
        }
    } catch (const std::exception& error) {
        state.log.Add(DebugError, "OnReceive - Exception !!! %s", error.what());
    }
}

// The connection's receive callback, on its worker.
void Receive(const uint8_t* payload, size_t length, char kind, const std::string& user) {
    LinkState& state = State();
    // Every kind other than data goes to LossCheck, which acts only on a broken connection.
    if (kind != wirelink::MSG_DATA) {
        LossCheck(kind, user);
        return;
    }
    // The channel name and type are read from the header, so a shorter frame is dropped before
    // either is read.
    if (length < BaseCommSt::kSize) {
        state.log.Add(DebugError,
                      "Receive - Message of %zu bytes is shorter than its header; dropped", length);
        return;
    }
    std::optional<std::string> channel = ReadChannelName({payload, length});
    if (!channel) {
        state.log.Add(DebugError, "Receive - Channel name without terminator; message dropped");
        return;
    }
    int32_t type = ReadMessageType({payload, length});
    state.log.Add(DebugDetail, "Wirelink Receive Message: From: %s, Message: %d, size %zu",
                  user.c_str(), type, length);
    // Deliver may run after this callback returns, so it gets its own copy of the bytes.
    std::vector<uint8_t> copy(payload, payload + length);
    state.registry.Hand([channel = std::move(*channel), user, copy = std::move(copy)] {
        Deliver(channel, user, copy.data(), copy.size());
    });
}

// Settles the room channel's messages, on the worker.
void Acknowledged(int number, int elapsed_ms, char kind, const std::string& name) {
    LinkState& state = State();
    int expected = number;
    // Clears only when this acknowledgement is for the awaited number: awaiting 7, an ack of 7
    // stores -2 and wakes the destructor, an ack of 6 leaves 7.
    if (CWirelink::m_LastmessageSent.compare_exchange_strong(expected, -2)) {
        state.ClearExitWait();
    }
    state.last_round_trip = elapsed_ms;
    LossCheck(kind, name);
    state.log.Add(DebugDetail, "Ack % d received from server :", number);
}

}  // namespace

long GetCommVersion() {
    return 3;
}

void CWirelink::SetDeliveryHook(DeliveryHook hook) {
    State().registry.SetHook(std::move(hook));
}

CWirelink::CWirelink(Communicating* listener, const Logging&) : listener_(listener) {}

unsigned long CWirelink::Init(std::string host, std::string channel, std::string user,
                              unsigned short port, int timeout_seconds, int sockets) {
    LinkState& state = State();
    // Both name checks come before any state changes, so a refused name opens, registers and sends
    // nothing.
    if (bytes::CharacterCount(channel) > kMaxChannelName) {
        state.log.Add(DebugError, "Init - Channel name %s is longer than %zu characters, refused",
                      channel.c_str(), kMaxChannelName);
        return kNameRefused;
    }
    if (!bytes::FitsCp1252(channel)) {
        state.log.Add(DebugError,
                      "Init - Channel name %s holds a character Windows-1252 does not, refused",
                      channel.c_str());
        return kNameRefused;
    }
    channel_ = std::move(channel);
    user_ = std::move(user);
    if (IsRoomChannel(channel_)) {
        // Waits for the release of a connection lost earlier before a new one is made.
        state.JoinRelease();
        std::shared_ptr<wirelink::CommFacade> facade;
        {
            std::lock_guard lock(state.mutex);
            // With a connection open already, this channel only registers its listener and mode_
            // stays kUnopened, so its destructor leaves the connection alone.
            if (state.facade) {
                state.log.Add(DebugError, "Init - A connection is open already; %s only listens",
                              channel_.c_str());
            } else {
                facade = std::make_shared<wirelink::CommFacade>(state.log);
                state.facade = facade;
                state.teardown = false;
                state.last_round_trip = 0;
                state.registry.Open();
                mode_ = kRoom;
            }
        }
        if (listener_) {
            state.registry.Register(channel_, listener_);
        }
        // A failed start is only logged; Init still returns 0.
        if (facade &&
            facade->StartClient(host, Receive, user_, port, timeout_seconds, sockets) != 0) {
            state.log.Add(DebugError, "Init - Connection to %s:%u could not be opened",
                          host.c_str(), port);
        }
        return 0;
    }
    // A shared channel announces itself over the room channel's connection; with none open, Send
    // drops the message.
    std::vector<uint8_t> open = wirelink::BuildChannelMessage(FuncC_OpenChannel, channel_, user_);
    Send(open.data(), static_cast<int>(open.size()));
    mode_ = kShared;
    if (listener_) {
        state.registry.Register(channel_, listener_);
    }
    return 0;
}

unsigned long CWirelink::Send(const void* message, int length) {
    LinkState& state = State();
    if (!message || length < static_cast<int>(BaseCommSt::kSize) ||
        static_cast<size_t>(length) > wirelink::kMaxClientMessage) {
        state.log.Add(DebugError, "Send - Message of %d bytes refused on channel %s", length,
                      channel_.c_str());
        return kSendRefused;
    }
    const auto* bytes = static_cast<const uint8_t*>(message);
    std::vector<uint8_t> copy(bytes, bytes + length);
    WriteChannelName(copy, channel_);
    int32_t type = ReadMessageType(copy);
    bool room_message = type == kRoomMessageType;
    int number = -1;
    // Only the channel that opened the connection asks for acknowledgements, and only room
    // messages record their number in m_LastmessageSent.
    if (auto facade = state.Facade()) {
        // The number is recorded before the frame can leave, so its acknowledgement finds it.
        number = facade->Send(
            wirelink::MSG_DATA, copy,
            mode_ == kRoom ? wirelink::AckCallback(Acknowledged) : nullptr,
            room_message ? wirelink::NumberedCallback([](int sent) { m_LastmessageSent = sent; })
                         : nullptr);
    }
    // A room message that was not sent resets the awaited number to -1, so the destructor does not
    // wait for it.
    if (room_message && number == -1) {
        m_LastmessageSent = -1;
    }
    state.log.Add(DebugDetail, "Message %d Sent from client. MessageID %d", number, type);
    return 0;
}

unsigned long CWirelink::BlockRx() {
    State().registry.Remove(channel_);
    return 0;
}

unsigned long CWirelink::GetIP(std::string& address) {
    address = wirelink::CommFacade::LocalAddress();
    return 0;
}

int CWirelink::SetExitFlag() {
    State().ClearExitWait();
    return 0;
}

CWirelink::~CWirelink() {
    LinkState& state = State();
    BlockRx();
    if (mode_ == kShared) {
        // The close message is sent only while the connection is there and not being released.
        if (state.Facade()) {
            std::vector<uint8_t> close =
                wirelink::BuildChannelMessage(FuncC_CloseChannel, channel_, user_);
            Send(close.data(), static_cast<int>(close.size()));
        }
    } else if (mode_ == kRoom) {
        std::shared_ptr<wirelink::CommFacade> facade;
        {
            std::lock_guard lock(state.mutex);
            // A loss may have taken the connection already; then there is nothing to wait for or
            // terminate here.
            if (!state.teardown) {
                state.teardown = true;
                facade = std::move(state.facade);
            }
        }
        if (facade) {
            state.log.Add(DebugStep, "GetQueue");
            std::unique_lock lock(state.exit_mutex);
            // Waits while a room message is unacknowledged, at most three rounds; an ack, a loss
            // or SetExitFlag ends the wait early.
            for (int round = 0; round < kExitWaitRounds && m_LastmessageSent > 0; ++round) {
                state.log.Add(DebugStep, "m_LastmessageSent > 0");
                state.exit_changed.wait_for(lock, kExitWaitRound,
                                            [] { return m_LastmessageSent <= 0; });
            }
        }
        state.log.Add(DebugStep, "Terminate Room");
        state.registry.Close();
        if (facade) {
            state.log.Add(DebugStep, "Before m_Dp->Terminate();");
            facade->Terminate();
            state.log.Add(DebugStep, "After  m_Dp->Terminate();");
        }
        // Also finishes a release started by a loss, so no release thread outlives the channel.
        state.JoinRelease();
        std::lock_guard lock(state.mutex);
        state.facade.reset();
    } else {
        // A channel whose Init never ran, was refused, or found a connection open already has only
        // its listener to remove.
        state.log.Add(DebugStep, "Terminate Default");
    }
}
