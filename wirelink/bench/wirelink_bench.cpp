// Messages per second and round-trip latency of 138-byte messages over loopback: through a
// table channel of CWirelink with one and three sockets against the library's own server side
// (which echoes each message), and through a plain TCP socket pair as the baseline.
#include <algorithm>
#include <asio.hpp>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/bytes/byte_writer.h"
#include "wirelink/comm_facade.h"
#include "wirelink/protocol/base_comm_st.h"
#include "wirelink/protocol/message_type.h"
#include "wirelink/tests/manual_timers.h"
#include "wirelink/wirelink.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr size_t kMessageSize = 138;
constexpr int kRoundTrips = 5000;
constexpr int kThroughputMessages = 100000;
constexpr int kWindow = 32;

struct Figures {
    double messages_per_second = 0;
    double median_round_trip_us = 0;
};

// Counts replies and lets the sender wait for them.
class Replies {
  public:
    void Add() {
        std::lock_guard lock(mutex_);
        ++count_;
        changed_.notify_all();
    }
    void WaitFor(long count) {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [&] { return count_ >= count; });
    }

  private:
    std::mutex mutex_;
    std::condition_variable changed_;
    long count_ = 0;
};

// Runs the two measurements over any road that sends one message and counts its echo.
Figures Measure(const std::function<void()>& send, Replies& replies) {
    Figures figures;
    long sent = 0;
    std::vector<double> round_trips;
    for (int i = 0; i < kRoundTrips; ++i) {
        auto start = Clock::now();
        send();
        replies.WaitFor(++sent);
        round_trips.push_back(
            std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    std::nth_element(round_trips.begin(), round_trips.begin() + kRoundTrips / 2, round_trips.end());
    figures.median_round_trip_us = round_trips[kRoundTrips / 2];

    auto start = Clock::now();
    long first = sent;
    for (int i = 0; i < kThroughputMessages; ++i) {
        if (sent - first >= kWindow) {
            replies.WaitFor(sent - kWindow + 1);
        }
        send();
        ++sent;
    }
    replies.WaitFor(sent);
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    figures.messages_per_second = kThroughputMessages / seconds;
    return figures;
}

class EchoListener : public Communicating {
  public:
    explicit EchoListener(Replies& replies) : replies_(replies) {}
    long GetVersion() override { return 3; }
    void OnReceive(std::string, const uint8_t*, size_t length) override {
        if (length == kMessageSize) {
            replies_.Add();
        }
    }
    void SetValue(std::string, int) override {}
    int GetValue(std::string) override { return 0; }

  private:
    Replies& replies_;
};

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
    server = facade.server();

    Replies replies;
    EchoListener listener(replies);
    Figures figures;
    {
        CWirelink room(nullptr, log);
        room.Init("127.0.0.1", "BenchRoom", "bench", server->port(), 30, sockets);
        CWirelink table(&listener, log);
        table.Init("127.0.0.1", "TableB1", "bench", server->port(), 30, sockets);
        for (int grown = 1; grown < sockets; ++grown) {
            timers->Fire(wirelink::kKeepAliveTimerId);
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
        }
        bytes::ByteWriter writer(kMessageSize);
        BaseCommSt(FuncGame_AddBid).Write(writer);
        writer.PadTo(kMessageSize);
        std::vector<uint8_t> message = writer.Take();
        figures =
            Measure([&] { table.Send(message.data(), static_cast<int>(message.size())); }, replies);
        room.SetExitFlag();
    }
    wirelink::SetConnectionTimerSource(nullptr);
    return figures;
}

// The baseline: a length-prefixed message over one plain TCP socket pair, echoed by a thread.
Figures MeasurePlainTcp() {
    asio::io_context io;
    asio::ip::tcp::acceptor acceptor(io, {asio::ip::make_address("127.0.0.1"), 0});
    asio::ip::tcp::socket client(io);
    client.connect(acceptor.local_endpoint());
    asio::ip::tcp::socket server = acceptor.accept();
    client.set_option(asio::ip::tcp::no_delay(true));
    server.set_option(asio::ip::tcp::no_delay(true));
    constexpr size_t kFrame = kMessageSize + 5;
    std::atomic<bool> done{false};
    std::thread echo([&] {
        std::vector<uint8_t> frame(kFrame);
        std::error_code error;
        while (!done) {
            asio::read(server, asio::buffer(frame), error);
            if (error) {
                return;
            }
            asio::write(server, asio::buffer(frame), error);
        }
    });
    Replies replies;
    std::thread reader([&] {
        std::vector<uint8_t> frame(kFrame);
        std::error_code error;
        while (true) {
            asio::read(client, asio::buffer(frame), error);
            if (error) {
                return;
            }
            replies.Add();
        }
    });
    std::vector<uint8_t> frame(kFrame, 0);
    std::mutex write_mutex;
    Figures figures = Measure(
        [&] {
            std::lock_guard lock(write_mutex);
            asio::write(client, asio::buffer(frame));
        },
        replies);
    done = true;
    std::error_code ignored;
    client.shutdown(asio::socket_base::shutdown_both, ignored);
    server.shutdown(asio::socket_base::shutdown_both, ignored);
    echo.join();
    reader.join();
    return figures;
}

void Report(const char* what, const Figures& figures, const Figures& baseline) {
    std::printf(
        "%-22s %12.0f msg/s  median round trip %8.1f us   throughput ratio %.2f   "
        "latency ratio %.2f\n",
        what, figures.messages_per_second, figures.median_round_trip_us,
        figures.messages_per_second / baseline.messages_per_second,
        figures.median_round_trip_us / baseline.median_round_trip_us);
}

}  // namespace

int main() {
    Figures baseline = MeasurePlainTcp();
    Figures one = MeasureWirelink(1);
    Figures three = MeasureWirelink(3);
    std::printf("%zu-byte messages over loopback, window of %d for throughput\n", kMessageSize,
                kWindow);
    Report("plain TCP (baseline)", baseline, baseline);
    Report("CWirelink, 1 socket", one, baseline);
    Report("CWirelink, 3 sockets", three, baseline);
    std::printf(
        "goal: 1 socket at least 0.50 of the baseline's msg/s and at most 2.00 of its "
        "median round trip\n");
    return 0;
}
