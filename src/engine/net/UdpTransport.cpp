#include "engine/net/UdpTransport.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <map>
#include <thread>
#include <utility>

namespace ironhold {
namespace {

constexpr std::size_t channelCount = 2;
constexpr std::uint64_t ipAndUdpHeaderBytes = 28;
// What one peer can make the other hold in memory.
constexpr std::size_t maxBytesFromClient = 128 * 1024;
constexpr std::size_t maxBytesFromServer = 1024 * 1024;
/// A peer that leaves this much unacknowledged, on purpose or not, is given up.
constexpr std::size_t maxBytesOnTheWay = 1024 * 1024;
constexpr std::chrono::seconds longestLookUp{1};

using Host = std::unique_ptr<ENetHost, decltype(&enet_host_destroy)>;
using Packet = std::unique_ptr<ENetPacket, decltype(&enet_packet_destroy)>;

Host CreateHost(const ENetAddress* address, int maxPeers, std::size_t maxIncomingBytes) {
    [[maybe_unused]] static const int initialized = enet_initialize();
    Host host{enet_host_create(address, static_cast<std::size_t>(maxPeers), channelCount, 0, 0), enet_host_destroy};
    if (host)
        host->maximumPacketSize = host->maximumWaitingData = maxIncomingBytes;
    return host;
}

Result<ENetAddress> LookUp(const std::string& name, std::uint16_t port) {
    ENetAddress address{ENET_HOST_ANY, port};
    if (enet_address_set_host(&address, name.c_str()) != 0)
        return Failure{fmt::format("The address \"{}\" is not known", name)};
    return address;
}

/// The system's look-up cannot be interrupted, so one that takes too long is left to finish on its own.
Result<ENetAddress> ResolveInTime(const std::string& name, std::uint16_t port) {
    std::packaged_task lookUp{[=] { return LookUp(name, port); }};
    std::future answer = lookUp.get_future();
    std::thread thread{std::move(lookUp)};
    if (answer.wait_for(longestLookUp) == std::future_status::timeout) {
        thread.detach();
        return Failure{fmt::format("The address \"{}\" was not found in time", name)};
    }
    thread.join();
    return answer.get();
}

/// Counts `packet` in `total` for as long as ENet holds it.
void CountWhileHeld(ENetPacket& packet, std::size_t& total) {
    total += packet.dataLength;
    packet.userData = &total;
    packet.freeCallback = [](ENetPacket* freed) { *static_cast<std::size_t*>(freed->userData) -= freed->dataLength; };
}

class UdpLink final : public Link {
public:
    explicit UdpLink(Host host) : bytesOnTheWay(host->peerCount), host(std::move(host)), ids(this->host->peerCount) {}

    ~UdpLink() override {
        Flush();
        for (const auto& [id, peer] : peers)
            enet_peer_disconnect_now(peer, 0);
    }

    std::optional<LinkEvent> Poll() override {
        ENetEvent event{};
        if (enet_host_service(host.get(), &event, 0) <= 0)
            return std::nullopt;
        PeerId& id = IdOf(event.peer);
        if (event.type == ENET_EVENT_TYPE_CONNECT) {
            id = PeerId{++lastId};
            peers[id] = event.peer;
            Configure(event.peer);
            return LinkEvent{LinkEvent::Kind::Connected, id};
        }
        if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
            peers.erase(id);
            return LinkEvent{LinkEvent::Kind::Disconnected, std::exchange(id, PeerId::None)};
        }
        received.reset(event.packet);
        return LinkEvent{LinkEvent::Kind::Received,
                         id,
                         static_cast<Channel>(event.channelID),
                         {received->data, received->dataLength}};
    }

    void Send(PeerId id, Channel channel, ByteView bytes) override {
        const auto found = peers.find(id);
        if (found == peers.end())
            return;
        const bool reliable = channel == Channel::Reliable;
        const enet_uint32 flags = reliable ? ENET_PACKET_FLAG_RELIABLE : ENET_PACKET_FLAG_UNRELIABLE_FRAGMENT;
        ENetPacket* packet = enet_packet_create(bytes.data(), bytes.size(), flags);
        std::size_t& held = bytesOnTheWay[found->second->incomingPeerID];
        CountWhileHeld(*packet, held);
        if (held <= maxBytesOnTheWay && enet_peer_send(found->second, static_cast<enet_uint8>(channel), packet) == 0)
            return;
        enet_packet_destroy(packet);
        // Nothing that follows would make sense without it.
        if (reliable)
            enet_peer_disconnect(found->second, 0);
    }

    void Flush() override {
        enet_host_flush(host.get());
        // ENet's own counters would overflow.
        traffic.sent += std::exchange(host->totalSentData, 0);
        traffic.sent += std::exchange(host->totalSentPackets, 0) * ipAndUdpHeaderBytes;
        traffic.received += std::exchange(host->totalReceivedData, 0);
        traffic.received += std::exchange(host->totalReceivedPackets, 0) * ipAndUdpHeaderBytes;
    }

    void Close(PeerId id) override {
        if (const auto entry = peers.extract(id)) {
            IdOf(entry.mapped()) = PeerId::None;
            enet_peer_disconnect_now(entry.mapped(), 0);
        }
    }

    Traffic GetTraffic() const override { return traffic; }
    std::uint16_t Port() const override { return host->address.port; }

private:
    static void Configure(ENetPeer* peer) {
        constexpr auto milliseconds = static_cast<enet_uint32>(silenceSeconds * 1000);
        enet_peer_timeout(peer, 0, milliseconds, milliseconds);
        // The traffic is slight, and dropping samples whenever the round trip wavers would only make motion jerk.
        enet_peer_throttle_configure(peer, ENET_PEER_PACKET_THROTTLE_INTERVAL, ENET_PEER_PACKET_THROTTLE_ACCELERATION,
                                     0);
    }

    PeerId& IdOf(const ENetPeer* peer) { return ids[peer->incomingPeerID]; }

    std::vector<std::size_t> bytesOnTheWay; // By ENet's slot. The host counts down in it as it goes.
    Host host;
    std::vector<PeerId> ids; // By ENet's slot, which is used again.
    std::map<PeerId, ENetPeer*> peers;
    Packet received{nullptr, enet_packet_destroy};
    Traffic traffic;
    std::uint32_t lastId = 0;
};

} // namespace

Result<std::unique_ptr<Link>> UdpTransport::Listen(const std::string& address, std::uint16_t port, int maxPeers) {
    const Result<ENetAddress> resolved = LookUp(address, port);
    if (!resolved)
        return Failure{resolved.Error()};
    Host host = CreateHost(&*resolved, maxPeers, maxBytesFromClient);
    if (!host)
        return Failure{fmt::format("Cannot listen on {}:{}: {}", address, port, std::strerror(errno))};
    return {std::make_unique<UdpLink>(std::move(host))};
}

Result<std::unique_ptr<Link>> UdpTransport::Connect(const std::string& address, std::uint16_t port) {
    const Result<ENetAddress> resolved = ResolveInTime(address, port);
    if (!resolved)
        return Failure{resolved.Error()};
    Result<ENetAddress> local{ENetAddress{ENET_HOST_ANY, 0}};
    if (!localAddress.empty())
        local = LookUp(localAddress, 0);
    if (!local)
        return Failure{local.Error()};
    Host host = CreateHost(localAddress.empty() ? nullptr : &*local, 1, maxBytesFromServer);
    if (!host || !enet_host_connect(host.get(), &*resolved, channelCount, 0))
        return Failure{fmt::format("Cannot connect to {}:{}: {}", address, port, std::strerror(errno))};
    return {std::make_unique<UdpLink>(std::move(host))};
}

} // namespace ironhold
