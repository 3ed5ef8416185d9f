#pragma once

#include "engine/net/Link.h"

#include <string>

namespace ironhold {

/// Links over real sockets, on ENet. Nothing is encrypted.
class UdpTransport final : public Transport {
public:
    /// A client connects from `clientAddress`, or from any when that is empty. Tests on one machine give their clients
    /// addresses of their own in 127.0.0.0/8 this way.
    explicit UdpTransport(std::string clientAddress = {}) : clientAddress(std::move(clientAddress)) {}

    Result<std::unique_ptr<Link>> Listen(const std::string& address, std::uint16_t port, int maxPeers,
                                         int maxPeersPerAddress) override;
    Result<std::unique_ptr<Link>> Connect(const std::string& address, std::uint16_t port) override;

private:
    std::string clientAddress;
};

} // namespace ironhold
