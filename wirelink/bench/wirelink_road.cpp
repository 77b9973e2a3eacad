/*
 * Measures CWirelink against the library's own server within one process. The server callback
 * echoes each data message of kMessageSize back to its sender, and EchoListener counts each such
 * echo into Replies for Measure. Timers are manual, so sockets beyond the first open only when the
 * keep-alive timer is fired by hand.
 */
#include "wirelink/bench/wirelink_road.h"

#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "wirelink/comm_facade.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"
#include "wirelink/server.h"
#include "wirelink/tests/manual_timers.h"
#include "wirelink/wirelink.h"

namespace bench {

namespace {

// Counts the echoes that reach the table channel.
class EchoListener : public Communicating {
  public:
    explicit EchoListener(Replies& replies) : replies_(replies) {}
    long GetVersion() override { return 3; }
    void OnReceive(std::string, const uint8_t*, size_t length) override {
        // Only messages of the measured size count, so other traffic on the channel does not
        // advance Replies.
        if (length == kMessageSize) {
            replies_.Add();
        }
    }
    void SetValue(std::string, int) override {}
    int GetValue(std::string) override { return 0; }

  private:
    Replies& replies_;
};

}  // namespace

Figures MeasureWirelink(int sockets) {
    Logging log;
    auto timers = std::make_shared<wirelink_testing::ManualTimers>();
    wirelink::SetConnectionTimerSource(timers);
    wirelink::CommFacade facade(log);
    wirelink::CServer* server = nullptr;
    facade.StartServer(
        [&server](const uint8_t* payload, size_t length, char kind, const std::string& name) {
            if (kind == wirelink::MSG_DATA && length == kMessageSize) {
                server->SendToPlayer(name, wirelink::MSG_DATA, {payload, length});
            }
        },
        0, 30, 0, 0);
    // The server's port feeds both Init calls below, so this must come first.
    server = facade.server();

    Replies replies;
    EchoListener listener(replies);
    Figures figures;
    {
        CWirelink room(nullptr, log);
        room.Init("127.0.0.1", "BenchRoom", "bench", server->port(), 30, sockets);
        CWirelink table(&listener, log);
        table.Init("127.0.0.1", "TableB1", "bench", server->port(), 30, sockets);
        // Each keep-alive tick opens one more socket, up to the number wanted.
        for (int grown = 1; grown < sockets; ++grown) {
            timers->Fire(wirelink::kKeepAliveTimerId);
            // The pause gives each new connect time to finish before the next tick or the
            // measurement.
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        bytes::ByteWriter writer(kMessageSize);
        BaseCommSt(FuncGame_AddBid).Write(writer);
        // Padding brings the encoded message up to exactly kMessageSize, the length the server
        // echoes and the listener counts.
        writer.PadTo(kMessageSize);
        std::vector<uint8_t> message = writer.Take();
        figures =
            Measure([&] { table.Send(message.data(), static_cast<int>(message.size())); }, replies);
        room.SetExitFlag();
    }
    // This runs only after the scope has destroyed table and room, so neither outlives the manual
    // timers it was given.
    wirelink::SetConnectionTimerSource(nullptr);
    return figures;
}

}  // namespace bench
