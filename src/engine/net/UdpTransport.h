#pragma once

#include "engine/net/Link.h"

namespace ironhold {

/// Links over real sockets, on ENet. Nothing is encrypted.
class UdpTransport final : public Transport {
public:
    Result<std::unique_ptr<Link>> Listen(const std::string& address, std::uint16_t port, int maxPeers) override;
    Result<std::unique_ptr<Link>> Connect(const std::string& address, std::uint16_t port) override;
};

} // namespace ironhold
