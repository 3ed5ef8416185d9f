/*
 * Finds the service manager's socket once, on construction, and sends each message to it as a
 * single datagram from a short-lived socket.
 */
#include "app/game/ServiceNotifier.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>

namespace ironhold {

ServiceNotifier::ServiceNotifier() {
    const char* path = std::getenv("NOTIFY_SOCKET");
    // The length check keeps the later memcpy within sun_path, with a byte to spare.
    if (!path || (path[0] != '/' && path[0] != '@') || std::strlen(path) >= sizeof(sockaddr_un::sun_path))
        return;
    socketPath = path;
    if (socketPath[0] == '@')
        socketPath[0] = '\0';
}

void ServiceNotifier::Send(const std::string& message) const {
    if (socketPath.empty())
        return;
    const int socket = ::socket(AF_UNIX, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (socket < 0)
        return;
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::memcpy(address.sun_path, socketPath.data(), socketPath.size());
    // An abstract name is as long as this length says, NULs included, so the exact size is passed
    // and not that of the whole structure.
    const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + socketPath.size());
    // The manager may be gone, and the server goes on without it.
    [[maybe_unused]] const auto sent = sendto(socket, message.data(), message.size(), MSG_NOSIGNAL,
                                              reinterpret_cast<const sockaddr*>(&address), length);
    close(socket);
}

} // namespace ironhold
