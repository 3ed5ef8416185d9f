#pragma once

#include "engine/base/Random.h"
#include "engine/net/Link.h"

#include <array>
#include <map>

namespace ironhold {

/// A network inside one process that is as bad as asked, and alike on every run. Give the same one, made with
/// `std::make_shared`, to each app through `Transport::Use`. It tells servers apart by port alone.
class SimulatedNetwork final : public Transport, public std::enable_shared_from_this<SimulatedNetwork> {
public:
    /// One way.
    float delaySeconds = 0;
    /// Below 1. A lost reliable packet comes a round trip later, and holds up those behind it.
    float lossChance = 0;

    /// Moves its clock on; once for each frame of the apps.
    void Advance(float seconds) { now += seconds; }
    /// From now on nothing passes on that connection, and both ends notice only by the silence. Connections count from
    /// 1 in the order of connecting, and `Connection::Number` is the same.
    void Cut(std::uint32_t connectionNumber);

    /// It has no addresses, so `maxPeersPerAddress` does not apply.
    Result<std::unique_ptr<Link>> Listen(const std::string& address, std::uint16_t port, int maxPeers,
                                         int maxPeersPerAddress) override;
    Result<std::unique_ptr<Link>> Connect(const std::string& address, std::uint16_t port) override;

private:
    class Endpoint;

    struct End {
        Endpoint* endpoint = nullptr; // Null once it has closed.
        double lastReliableArrival = 0;
    };

    struct Path {
        std::array<End, 2> ends;
        bool cut = false;
    };

    /// Sends to `end`, from the other.
    void Carry(End& end, const LinkEvent& event);

    std::map<std::uint16_t, Endpoint*> listeners;
    std::map<PeerId, Path> paths;
    RandomStream random{1};
    double now = 0;
    std::uint32_t lastId = 0;
};

} // namespace ironhold
