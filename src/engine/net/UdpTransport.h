#pragma once

#include "engine/net/Link.h"

#include <string>

namespace ironhold {

/// Links over real sockets, on ENet. Nothing is encrypted.
class UdpTransport final : public Transport {
public:
    /// A client's links leave from `localAddress`, or from any when it is empty.
    explicit UdpTransport(std::string localAddress = {}) : localAddress(std::move(localAddress)) {}

    Result<std::unique_ptr<Link>> Listen(const std::string& address, std::uint16_t port, int maxPeers) override;
    Result<std::unique_ptr<Link>> Connect(const std::string& address, std::uint16_t port) override;

private:
    std::string localAddress;
};

} // namespace ironhold
