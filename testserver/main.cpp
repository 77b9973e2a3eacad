// The loopback game server: one bridge, spades or hearts table with robot players on 127.0.0.1.
// Prints the port it listens on as its first line; with --boards N it ends with exit code 0 once
// N boards are scored. See docs/loopback_server.md.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "logging/logging.h"
#include "testserver/loopback_server.h"
#include "testserver/server_options.h"

namespace {

volatile std::sig_atomic_t g_stop = 0;

void OnSignal(int) {
    g_stop = 1;
}

}  // namespace

int main(int argc, char** argv) {
    testserver::ServerOptions options;
    const std::string problem =
        testserver::ParseServerOptions(std::vector<std::string>(argv + 1, argv + argc), options);
    if (!problem.empty()) {
        std::fprintf(stderr, "testserver: %s\n%s", problem.c_str(),
                     testserver::ServerUsage().c_str());
        return 2;
    }
    if (options.help) {
        std::printf("%s", testserver::ServerUsage().c_str());
        return 0;
    }
    if (!options.log_folder.empty()) {
        // The log files go to <folder>/quillory/logs.
        setenv("XDG_STATE_HOME", options.log_folder.c_str(), 1);
    }
    std::signal(SIGINT, OnSignal);
    std::signal(SIGTERM, OnSignal);
    Logging log;
    log.SetClassName("testserver");
    testserver::LoopbackServer server(options, log);
    if (!server.Start()) {
        std::fprintf(stderr, "testserver: cannot listen on 127.0.0.1 port %u\n",
                     static_cast<unsigned>(options.port));
        return 1;
    }
    std::printf("%u\n", static_cast<unsigned>(server.port()));
    std::fflush(stdout);
    while (g_stop == 0 && !server.finished()) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    const bool finished = server.finished();
    if (finished) {
        // The last messages reach the players before their connections close.
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    server.Stop();
    return finished ? 0 : 1;
}
