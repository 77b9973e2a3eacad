/*
 * Runs the io_context on its own thread, kept alive by a work guard until Stop.
 */
#include "wirelink/worker.h"

namespace wirelink {

Worker::Worker() : guard_(asio::make_work_guard(io_)), thread_([this] { io_.run(); }) {}

Worker::~Worker() {
    Stop();
}

void Worker::Stop() {
    if (!thread_.joinable()) {
        return;
    }
    guard_.reset();
    io_.stop();
    thread_.join();
}

}  // namespace wirelink
