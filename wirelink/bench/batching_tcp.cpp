/*
 * Measures plain TCP shaped like the library's batching: a BatchingClient whose worker thread owns
 * the client socket, and an Echo loop on a thread of its own that answers on the server end. Send
 * copies each frame into the queue under the mutex and posts WriteQueued only when the queue was
 * empty, so one posted write carries every frame queued before it runs. The worker's read loop
 * counts whole echoed frames into Replies, which Measure waits on.
 */
#include <cstring>
#include <mutex>
#include <thread>
#include <vector>

#include "wirelink/bench/plain_tcp.h"
#include "wirelink/bench/tcp_pair.h"
#include "wirelink/worker.h"

namespace bench {

namespace {

constexpr size_t kReadSize = 64 * 1024;

// The client end: a worker owns the socket and reads the echoes; the caller queues frames and
// wakes the worker once for all the frames queued before it runs.
class BatchingClient {
  public:
    explicit BatchingClient(Replies& replies)
        : socket_(worker_.io()), replies_(replies), input_(kReadSize) {}
    // The socket belongs to the worker's io_context, so it is shut and closed on the worker thread
    // before the worker stops.
    ~BatchingClient() {
        worker_.Call([this] {
            std::error_code ignored;
            socket_.shutdown(asio::socket_base::shutdown_both, ignored);
            socket_.close(ignored);
            return true;
        });
        worker_.Stop();
    }

    asio::io_context& io() { return worker_.io(); }
    // Takes the connected socket (bound to io()) and starts reading.
    void Start(asio::ip::tcp::socket socket) {
        // Call runs the move and the first read on the worker, so `socket` is consumed before
        // Start returns and the capture by reference stays valid.
        worker_.Call([&] {
            socket_ = std::move(socket);
            Read();
            return true;
        });
    }

    void Send(const std::vector<uint8_t>& frame) {
        bool wake = false;
        {
            std::lock_guard lock(mutex_);
            // Only the send that finds the queue empty posts a write. Later sends ride on that
            // write until WriteQueued swaps the queue out, and the next send then posts again.
            wake = queue_.empty();
            queue_.push_back(frame);
        }
        if (wake) {
            worker_.Post([this] { WriteQueued(); });
        }
    }

  private:
    void WriteQueued() {
        // writing_ keeps the swapped frames alive during the gather write. It is emptied at the
        // start of the next turn, not after the write.
        writing_.clear();
        {
            std::lock_guard lock(mutex_);
            writing_.swap(queue_);
        }
        std::vector<asio::const_buffer> gather;
        gather.reserve(writing_.size());
        for (const std::vector<uint8_t>& frame : writing_) {
            gather.push_back(asio::buffer(frame));
        }
        // One blocking gather write on the worker thread sends every frame of this turn in a
        // single write call.
        asio::write(socket_, gather);
    }

    void Read() {
        socket_.async_read_some(asio::buffer(input_.data() + have_, input_.size() - have_),
                                [this](std::error_code error, size_t count) {
                                    // Any error ends the read loop, including the one caused by
                                    // the close in the destructor.
                                    if (error) {
                                        return;
                                    }
                                    have_ += count;
                                    // Counts whole frames and keeps the tail. With kFrameSize 143
                                    // and 300 bytes held, 2 frames are counted and 14 bytes move
                                    // to the front for the next read.
                                    size_t frames = have_ / kFrameSize;
                                    have_ -= frames * kFrameSize;
                                    std::memmove(input_.data(), input_.data() + frames * kFrameSize,
                                                 have_);
                                    if (frames > 0) {
                                        replies_.Add(static_cast<long>(frames));
                                    }
                                    Read();
                                });
    }

    wirelink::Worker worker_;
    asio::ip::tcp::socket socket_;
    Replies& replies_;
    std::mutex mutex_;
    std::vector<std::vector<uint8_t>> queue_;
    std::vector<std::vector<uint8_t>> writing_;
    std::vector<uint8_t> input_;
    size_t have_ = 0;
};

// Answers every complete frame of one read in one write, until the client closes.
void Echo(asio::ip::tcp::socket& socket) {
    std::vector<uint8_t> input(kReadSize);
    size_t have = 0;
    std::error_code error;
    while (true) {
        have += socket.read_some(asio::buffer(input.data() + have, input.size() - have), error);
        // An error ends the loop and the thread, such as the one raised when MeasureBatchingTcp
        // shuts the server end.
        if (error) {
            return;
        }
        // Rounds down to whole frames: 300 bytes held give 286 bytes echoed and 14 kept.
        size_t complete = have / kFrameSize * kFrameSize;
        if (complete > 0) {
            asio::write(socket, asio::buffer(input.data(), complete), error);
            if (error) {
                return;
            }
            have -= complete;
            std::memmove(input.data(), input.data() + complete, have);
        }
    }
}

}  // namespace

Figures MeasureBatchingTcp() {
    asio::io_context server_io;
    Replies replies;
    BatchingClient client(replies);
    // server_io is never run, because the echo side uses only blocking calls.
    TcpPair pair = ConnectPair(client.io(), server_io);
    client.Start(std::move(pair.client));
    std::thread echo([&] { Echo(pair.server); });
    std::vector<uint8_t> frame(kFrameSize, 0);
    Figures figures = Measure([&] { client.Send(frame); }, replies);
    std::error_code ignored;
    // Shutting the server end makes the echo thread's blocking read fail, so the join below
    // returns.
    pair.server.shutdown(asio::socket_base::shutdown_both, ignored);
    echo.join();
    return figures;
}

}  // namespace bench
