#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "testserver/table_server.h"

namespace testserver {

// The command line of the loopback game server.
struct ServerOptions {
    // 0 takes a free port; the port in use is printed on the first line either way.
    uint16_t port = 0;
    TableConfig table;
    // Empty: the per-user state folder.
    std::string log_folder;
    // After this many cards of a board (0: never), one socket of the user's connection is
    // dropped, or the server falls silent.
    int drop_socket_at_card = 0;
    int silent_at_card = 0;
    bool help = false;
};

// Empty when the arguments (without the program name) are sound, else the reason.
std::string ParseServerOptions(const std::vector<std::string>& arguments, ServerOptions& out);
std::string ServerUsage();

}  // namespace testserver
