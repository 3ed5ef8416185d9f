/*
 * Checks the datagrams that the server sends to a service manager about its state. A local socket
 * plays the manager: it is bound first, and its path is put into NOTIFY_SOCKET before a notifier
 * is created. The notifier then speaks, and the test reads back one message after each call.
 */
#include "app/game/ServiceNotifier.h"
#include "support/TestApp.h"

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace ironhold {
namespace {

/// The service manager's end: a datagram socket at the path that it hands the server.
class ServiceManager {
public:
    explicit ServiceManager(const std::string& path) : socket(::socket(AF_UNIX, SOCK_DGRAM | SOCK_NONBLOCK, 0)) {
        sockaddr_un address{};
        address.sun_family = AF_UNIX;
        std::string name = path;
        // A leading @ stands for a zero byte, which on Linux names an abstract socket that has no
        // file.
        if (name[0] == '@')
            name[0] = '\0';
        std::memcpy(address.sun_path, name.data(), name.size());
        // Each byte of an abstract name counts, so the length must stop at the name's end; the
        // whole structure's size would bind another name.
        const auto length = static_cast<socklen_t>(offsetof(sockaddr_un, sun_path) + name.size());
        EXPECT_EQ(bind(socket, reinterpret_cast<const sockaddr*>(&address), length), 0) << std::strerror(errno);
        setenv("NOTIFY_SOCKET", path.c_str(), 1);
    }
    ~ServiceManager() {
        unsetenv("NOTIFY_SOCKET");
        close(socket);
    }

    /// Empty when nothing came.
    std::string Heard() const {
        std::array<char, 512> buffer{};
        // The socket does not block, so this returns at once with an error when nothing waits, and
        // otherwise takes a single datagram.
        const ssize_t size = recv(socket, buffer.data(), buffer.size(), 0);
        return size > 0 ? std::string(buffer.data(), static_cast<std::size_t>(size)) : "";
    }

private:
    int socket;
};

TEST(ServiceNotifier, TellsAManagerThatAsksHowTheServerIs) {
    const TemporaryDirectory folder;
    for (const std::string& path :
         {(folder.path / "notify").string(), fmt::format("@ironhold-test-notify-{}", getpid())}) {
        SCOPED_TRACE(path);
        const ServiceManager manager{path};
        ServiceNotifier notifier;
        notifier.Ready("Serving raids in west on port 7777");
        EXPECT_EQ(manager.Heard(), "READY=1\nSTATUS=Serving raids in west on port 7777");
        notifier.Alive();
        EXPECT_EQ(manager.Heard(), "WATCHDOG=1");
        notifier.Closing("Finishing");
        EXPECT_EQ(manager.Heard(), "STOPPING=1\nSTATUS=Finishing");
    }
    // The manager's destructor has cleared the variable by now, so the call has nobody to tell and
    // must simply return.
    ServiceNotifier unasked;
    unasked.Ready("nobody hears this");
}

} // namespace
} // namespace ironhold
