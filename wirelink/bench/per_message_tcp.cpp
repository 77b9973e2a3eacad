/*
 * Measures the per-message TCP baseline with blocking calls only. An echo thread reads and writes
 * back one whole frame at a time, a reader thread counts each echoed frame into Replies, and the
 * send lambda writes one frame under a mutex. The shared io_context is never run.
 */
#include <atomic>
#include <mutex>
#include <thread>
#include <vector>

#include "wirelink/bench/plain_tcp.h"
#include "wirelink/bench/tcp_pair.h"

namespace bench {

Figures MeasurePerMessageTcp() {
    asio::io_context io;
    TcpPair pair = ConnectPair(io, io);
    std::atomic<bool> done{false};
    std::thread echo([&] {
        std::vector<uint8_t> frame(kFrameSize);
        std::error_code error;
        while (!done) {
            asio::read(pair.server, asio::buffer(frame), error);
            if (error) {
                return;
            }
            asio::write(pair.server, asio::buffer(frame), error);
        }
    });
    Replies replies;
    std::thread reader([&] {
        std::vector<uint8_t> frame(kFrameSize);
        std::error_code error;
        while (true) {
            asio::read(pair.client, asio::buffer(frame), error);
            if (error) {
                return;
            }
            replies.Add();
        }
    });
    std::vector<uint8_t> frame(kFrameSize, 0);
    std::mutex write_mutex;
    Figures figures = Measure(
        [&] {
            std::lock_guard lock(write_mutex);
            asio::write(pair.client, asio::buffer(frame));
        },
        replies);
    // `done` alone cannot wake a thread blocked in read. Shutting both ends makes the blocked
    // reads of both threads fail, so they return before the joins.
    done = true;
    std::error_code ignored;
    pair.client.shutdown(asio::socket_base::shutdown_both, ignored);
    pair.server.shutdown(asio::socket_base::shutdown_both, ignored);
    echo.join();
    reader.join();
    return figures;
}

}  // namespace bench
