#pragma once

#include <fmt/core.h>

#include <string>
#include <string_view>

namespace ironhold {

/// Tells the service manager that started the server, where it asks to be told (systemd's `Type=notify`, which sets
/// NOTIFY_SOCKET), that the server is ready, still stepping, or closing. Elsewhere it says nothing.
class ServiceNotifier {
public:
    /// Reads NOTIFY_SOCKET.
    ServiceNotifier();

    /// Once listening.
    void Ready(std::string_view status) { Send(fmt::format("READY=1\nSTATUS={}", status)); }
    /// From the loop that steps the server, so that a server that hangs is seen to.
    void Alive() { Send("WATCHDOG=1"); }
    void Closing(std::string_view status) { Send(fmt::format("STOPPING=1\nSTATUS={}", status)); }

private:
    void Send(const std::string& message) const;

    std::string socketPath; // Empty where nobody listens; a leading NUL names an abstract socket.
};

} // namespace ironhold
