/*
 * Carries link events between endpoints in one process by putting each into the receiver's
 * time-ordered queue, to be polled once the shared clock reaches its arrival time. What one end
 * sends goes through the path both ends share, where `Carry` adds delay and loss. A delayed event
 * comes due only as `Advance` moves the clock. The network keeps plain pointers to its endpoints
 * while each endpoint shares ownership of the network, so endpoints must take themselves out of it
 * when destroyed.
 */
#include "engine/net/SimulatedNetwork.h"

#include <fmt/core.h>

#include <algorithm>
#include <set>

namespace ironhold {
namespace {

/// IP, UDP and ENet together.
constexpr std::uint64_t headerBytes = 40;
/// How much longer than a round trip a sender waits before it sends again.
constexpr double resendMargin = 0.05;
constexpr std::uint16_t firstFreePort = 49152;

} // namespace

class SimulatedNetwork::Endpoint final : public Link {
public:
    /// A client has port 0.
    Endpoint(SimulatedNetwork& network, std::uint16_t port, int maxPeers)
        : network(network.shared_from_this()), port(port), maxPeers(static_cast<std::size_t>(maxPeers)) {}

    ~Endpoint() override {
        // Each `Close` removes the peer from the set, which ends the loop, and clears the path's
        // pointer here, which `Carry` would otherwise still follow.
        while (!peers.empty())
            Close(*peers.begin());
        network->listeners.erase(port);
    }

    bool HasRoom() const { return peers.size() < maxPeers; }
    void Open(PeerId peer) { peers.insert(peer); }

    void Expect(double time, const LinkEvent& event) {
        // The event only views the sender's bytes, so they are copied. Parcels with equal times
        // keep the order in which they were added.
        parcels.emplace(time, Parcel{event, {event.packet.begin(), event.packet.end()}});
    }

    std::optional<LinkEvent> Poll() override {
        while (!parcels.empty() && parcels.begin()->first <= network->now) {
            delivered = std::move(parcels.extract(parcels.begin()).mapped());
            LinkEvent event = delivered.event;
            // Whatever was still on its way when this end closed is dropped uncounted.
            if (!peers.contains(event.peer))
                continue;
            if (event.kind == LinkEvent::Kind::Disconnected)
                Close(event.peer);
            // The view now points into `delivered`, so it holds only until a later `Poll` takes
            // another parcel.
            event.packet = delivered.bytes;
            traffic.received += headerBytes + event.packet.size();
            return event;
        }
        return std::nullopt;
    }

    void Send(PeerId peer, Channel channel, ByteView packet) override {
        traffic.sent += headerBytes + packet.size();
        SendEvent({LinkEvent::Kind::Received, peer, channel, packet});
    }

    void Flush() override {}

    void Close(PeerId peer) override { Refuse(peer, Refusal::None); }

    void Refuse(PeerId peer, Refusal why) override {
        // This has to precede the erasing, because `SendEvent` ignores a peer that is not in the
        // set.
        SendEvent({LinkEvent::Kind::Disconnected, peer, Channel::Reliable, {}, why});
        if (peers.erase(peer) == 0)
            return;
        auto& ends = network->paths[peer].ends;
        ends[Side()].endpoint = nullptr;
        // The path stays until both ends have closed, since the other may yet send or close.
        if (!ends[1 - Side()].endpoint)
            network->paths.erase(peer);
    }

    Traffic GetTraffic() const override { return traffic; }
    std::uint16_t Port() const override { return port; }

private:
    struct Parcel {
        LinkEvent event{};
        Bytes bytes;
    };

    /// A path's first end is the server's.
    std::size_t Side() const { return port != 0 ? 0 : 1; }

    void SendEvent(const LinkEvent& event) {
        if (!peers.contains(event.peer))
            return;
        if (Path& path = network->paths[event.peer]; !path.cut)
            network->Carry(path.ends[1 - Side()], event);
    }

    std::shared_ptr<SimulatedNetwork> network;
    std::uint16_t port;
    std::size_t maxPeers;
    std::set<PeerId> peers;
    std::multimap<double, Parcel> parcels; // By time of arrival.
    Parcel delivered;
    Traffic traffic;
};

void SimulatedNetwork::Carry(End& end, const LinkEvent& event) {
    if (!end.endpoint)
        return;
    double arrival = now + delaySeconds;
    if (event.channel == Channel::Reliable) {
        // Each loss costs a round trip and the margin: with a delay of 0.1, one loss means arrival
        // after 0.35 instead of 0.1.
        while (random.Value() < lossChance)
            arrival += 2 * delaySeconds + resendMargin;
        // Never earlier than the reliable event before it, which keeps their order.
        arrival = end.lastReliableArrival = std::max(arrival, end.lastReliableArrival);
    } else if (random.Value() < lossChance) {
        return;
    }
    end.endpoint->Expect(arrival, event);
}

void SimulatedNetwork::Cut(std::uint32_t connectionNumber) {
    const auto found = paths.find(PeerId{connectionNumber});
    if (found == paths.end())
        return;
    found->second.cut = true;
    // Queued directly, as a cut path carries nothing. Packets already queued still arrive.
    for (const End& end : found->second.ends)
        if (end.endpoint)
            end.endpoint->Expect(now + Link::silenceSeconds, {LinkEvent::Kind::Disconnected, found->first});
}

Result<std::unique_ptr<Link>> SimulatedNetwork::Listen(const std::string& address, std::uint16_t port, int maxPeers,
                                                       int /*maxPeersPerAddress*/) {
    if (port == 0)
        for (port = firstFreePort; listeners.contains(port);)
            ++port;
    if (listeners.contains(port))
        return Failure{fmt::format("Cannot listen on {}:{}: the port is taken", address, port)};
    auto endpoint = std::make_unique<Endpoint>(*this, port, maxPeers);
    listeners[port] = endpoint.get();
    return {std::move(endpoint)};
}

Result<std::unique_ptr<Link>> SimulatedNetwork::Connect(const std::string&, std::uint16_t port) {
    auto client = std::make_unique<Endpoint>(*this, 0, 1);
    // As with UDP, nobody answers where there is no server or no room.
    if (const auto server = listeners.find(port); server != listeners.end() && server->second->HasRoom()) {
        const PeerId peer{++lastId};
        Path& path = paths[peer] = {{End{server->second}, End{client.get()}}};
        double answered = now;
        for (End& end : path.ends) {
            // The place is taken at once, before either end hears of the connection.
            end.endpoint->Open(peer);
            // With a delay of 0.1 the server hears after 0.1 and the client after 0.2. No reliable
            // packet can overtake that news.
            end.lastReliableArrival = answered += delaySeconds;
            end.endpoint->Expect(answered, {LinkEvent::Kind::Connected, peer});
        }
    }
    return {std::move(client)};
}

} // namespace ironhold
