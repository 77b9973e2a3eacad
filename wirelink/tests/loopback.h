#pragma once

#include <asio.hpp>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <span>
#include <string>
#include <thread>
#include <vector>

#include "platform/bytes/byte_reader.h"
#include "wirelink/comm_frame.h"

namespace wirelink_testing {

constexpr std::chrono::seconds kWait{5};

// Polls `done` until it holds or a few seconds have passed.
inline bool WaitUntil(const std::function<bool()>& done, std::chrono::milliseconds limit = kWait) {
    auto deadline = std::chrono::steady_clock::now() + limit;
    while (!done()) {
        if (std::chrono::steady_clock::now() > deadline) {
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

// Something a callback reported, recorded for the test thread.
struct Event {
    char kind = 0;
    std::string name;
    std::vector<uint8_t> bytes;
    int number = 0;
};

// Collects events from any thread; the test waits for a count with a bounded wait.
class Events {
  public:
    void Add(Event event) {
        std::lock_guard lock(mutex_);
        events_.push_back(std::move(event));
        changed_.notify_all();
    }
    bool WaitFor(size_t count, std::chrono::milliseconds limit = kWait) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, limit, [&] { return events_.size() >= count; });
    }
    std::vector<Event> All() const {
        std::lock_guard lock(mutex_);
        return events_;
    }
    size_t size() const {
        std::lock_guard lock(mutex_);
        return events_.size();
    }

  private:
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<Event> events_;
};

// A hand-driven end for byte-exact tests: accepts client sockets on 127.0.0.1 and reads their
// MSG_CONNECT, or connects to a server, and lets the test write any bytes to any of its
// sockets. Every wait is bounded.
class RawPeer {
  public:
    RawPeer() : acceptor_(io_, asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), 0)) {}

    uint16_t port() const { return acceptor_.local_endpoint().port(); }

    // Accepts the next socket and reads its MSG_CONNECT text; the socket's index, or none.
    std::optional<size_t> Accept() {
        auto socket = std::make_unique<asio::ip::tcp::socket>(io_);
        bool accepted = false;
        acceptor_.async_accept(*socket, [&](std::error_code error) { accepted = !error; });
        Run([&] { return accepted; });
        if (!accepted) {
            acceptor_.cancel();
            Run([] { return false; }, std::chrono::milliseconds(50));
            return std::nullopt;
        }
        socket->set_option(asio::ip::tcp::no_delay(true));
        sockets_.push_back(std::move(socket));
        size_t index = sockets_.size() - 1;
        auto frame = ReadFrame(index);
        if (!frame || frame->first != wirelink::MSG_CONNECT) {
            return std::nullopt;
        }
        connect_texts_.push_back(std::string(frame->second.begin(), frame->second.end() - 1));
        return index;
    }

    // Connects a socket to a server, as a client that writes its frames by hand.
    std::optional<size_t> Connect(uint16_t port) {
        auto socket = std::make_unique<asio::ip::tcp::socket>(io_);
        std::error_code error;
        socket->connect(asio::ip::tcp::endpoint(asio::ip::make_address("127.0.0.1"), port), error);
        if (error) {
            return std::nullopt;
        }
        sockets_.push_back(std::move(socket));
        connect_texts_.emplace_back();
        return sockets_.size() - 1;
    }

    const std::string& connect_text(size_t index) const { return connect_texts_[index]; }

    void Write(size_t index, std::span<const uint8_t> bytes) {
        std::error_code ignored;
        asio::write(*sockets_[index], asio::buffer(bytes.data(), bytes.size()), ignored);
    }
    void Close(size_t index) {
        std::error_code ignored;
        sockets_[index]->shutdown(asio::socket_base::shutdown_both, ignored);
        sockets_[index]->close(ignored);
    }

    // Reads exactly `count` bytes from a socket, or none when they do not come in time.
    std::optional<std::vector<uint8_t>> Read(size_t index, size_t count) {
        std::vector<uint8_t> bytes(count);
        bool done = false;
        bool failed = false;
        asio::async_read(*sockets_[index], asio::buffer(bytes), [&](std::error_code error, size_t) {
            done = true;
            failed = static_cast<bool>(error);
        });
        Run([&] { return done; });
        if (!done) {
            sockets_[index]->cancel();
            Run([&] { return done; }, std::chrono::milliseconds(200));
            return std::nullopt;
        }
        return failed ? std::nullopt : std::optional(bytes);
    }

    // Reads one frame: its kind and payload.
    std::optional<std::pair<char, std::vector<uint8_t>>> ReadFrame(size_t index) {
        auto length = Read(index, 4);
        if (!length) {
            return std::nullopt;
        }
        bytes::ByteReader reader(length->data(), length->size());
        int32_t total = reader.ReadI32();
        if (total < 5) {
            return std::nullopt;
        }
        auto rest = Read(index, static_cast<size_t>(total) - 4);
        if (!rest) {
            return std::nullopt;
        }
        return std::pair(static_cast<char>((*rest)[0]),
                         std::vector<uint8_t>(rest->begin() + 1, rest->end()));
    }

  private:
    void Run(const std::function<bool()>& done, std::chrono::milliseconds limit = kWait) {
        io_.restart();
        auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done() && std::chrono::steady_clock::now() < deadline) {
            io_.run_for(std::chrono::milliseconds(10));
            io_.restart();
        }
    }

    asio::io_context io_;
    asio::ip::tcp::acceptor acceptor_;
    std::vector<std::unique_ptr<asio::ip::tcp::socket>> sockets_;
    std::vector<std::string> connect_texts_;
};

}  // namespace wirelink_testing
