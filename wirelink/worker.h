#pragma once

#include <asio.hpp>
#include <functional>
#include <future>
#include <optional>
#include <thread>
#include <type_traits>

namespace wirelink {

// The one thread that owns an io_context: sockets and timers live on it, other threads only
// post to it.
class Worker {
  public:
    Worker();
    ~Worker();
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    asio::io_context& io() { return io_; }
    bool OnWorker() const { return std::this_thread::get_id() == thread_.get_id(); }
    void Post(std::function<void()> work) { asio::post(io_, std::move(work)); }

    // Runs `work` on the worker and returns its result: at once on the worker itself, else
    // waiting for it. Once the worker has stopped, nothing runs and the result is empty.
    template <typename Work>
    auto Call(Work work) -> std::optional<std::invoke_result_t<Work>>;

    // Ends the loop and joins the thread; handlers not yet run never run. Not on the worker.
    void Stop();

  private:
    asio::io_context io_;
    asio::executor_work_guard<asio::io_context::executor_type> guard_;
    std::thread thread_;
};

template <typename Work>
auto Worker::Call(Work work) -> std::optional<std::invoke_result_t<Work>> {
    using Result = std::invoke_result_t<Work>;
    if (OnWorker()) {
        return work();
    }
    if (!thread_.joinable() || io_.stopped()) {
        return std::nullopt;
    }
    auto promise = std::make_shared<std::promise<Result>>();
    std::future<Result> future = promise->get_future();
    Post([promise, work = std::move(work)]() mutable { promise->set_value(work()); });
    try {
        return future.get();
    } catch (const std::future_error&) {
        return std::nullopt;
    }
}

}  // namespace wirelink
