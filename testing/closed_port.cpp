/*
 * Finds a loopback TCP port by binding a socket, reading back the port the kernel chose, and
 * closing the socket so that nothing listens there.
 */
#include "testing/closed_port.h"

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

namespace testing_support {

uint16_t ClosedPort() {
    const int probe = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    // Port zero, left by the zeroed address, lets the kernel choose a free port.
    bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof(address));
    getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
    close(probe);
    return ntohs(address.sin_port);
}

}  // namespace testing_support
