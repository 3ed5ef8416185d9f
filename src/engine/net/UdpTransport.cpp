#include "engine/net/UdpTransport.h"

#include "engine/base/Log.h"

#include <enet/enet.h>
#include <fmt/core.h>

#include <cerrno>
#include <cstring>
#include <future>
#include <map>
#include <span>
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

using Clock = std::chrono::steady_clock;
/// Room beside the connections that a server keeps, for those in their handshake and those being turned away.
constexpr int minSpareSlots = 8;
constexpr int spareSlotsPerKept = 8;
/// How often a link looks for peers that have fallen silent or not finished their handshake.
constexpr std::chrono::milliseconds sweepInterval{100};
/// The log says what a server turned away no more often than this.
constexpr std::chrono::seconds refusalLogInterval{10};
constexpr std::chrono::duration<float> silence{Link::silenceSeconds};
constexpr std::chrono::duration<float> longestHandshake{Link::handshakeSeconds};

struct Limits {
    int peers;
    int peersPerAddress;
};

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

bool IsHandshaking(ENetPeerState state) {
    return state == ENET_PEER_STATE_ACKNOWLEDGING_CONNECT || state == ENET_PEER_STATE_CONNECTION_PENDING ||
           state == ENET_PEER_STATE_CONNECTION_SUCCEEDED;
}

std::string AddressText(const ENetAddress& address) {
    std::array<char, 64> text{};
    enet_address_get_host_ip(&address, text.data(), text.size());
    return text.data();
}

Refusal RefusalOf(enet_uint32 data) {
    return data <= static_cast<enet_uint32>(Refusal::Closing) ? Refusal{data} : Refusal::None;
}

/// Counts `packet` in `total` for as long as ENet holds it.
void CountWhileHeld(ENetPacket& packet, std::size_t& total) {
    total += packet.dataLength;
    packet.userData = &total;
    packet.freeCallback = [](ENetPacket* freed) { *static_cast<std::size_t*>(freed->userData) -= freed->dataLength; };
}

class UdpLink final : public Link {
public:
    /// A server's link has limits, a client's none.
    UdpLink(Host host, std::optional<Limits> limits)
        : bytesOnTheWay(host->peerCount), host(std::move(host)), ids(this->host->peerCount),
          watches(this->host->peerCount), limits(limits) {}

    ~UdpLink() override {
        Flush();
        for (const auto& [id, peer] : peers)
            enet_peer_disconnect_now(peer, 0);
    }

    std::optional<LinkEvent> Poll() override {
        if (const Clock::time_point now = Clock::now(); now >= nextSweep) {
            nextSweep = now + sweepInterval;
            Sweep(now);
        }
        if (!silenced.empty()) {
            const PeerId id = silenced.back();
            silenced.pop_back();
            return LinkEvent{LinkEvent::Kind::Disconnected, id};
        }
        ENetEvent event{};
        while (enet_host_service(host.get(), &event, 0) > 0) {
            PeerId& id = IdOf(event.peer);
            if (event.type == ENET_EVENT_TYPE_CONNECT) {
                if (!Admit(*event.peer))
                    continue;
                id = PeerId{++lastId};
                peers[id] = event.peer;
                Configure(event.peer);
                return LinkEvent{LinkEvent::Kind::Connected, id};
            }
            if (event.type == ENET_EVENT_TYPE_DISCONNECT) {
                if (peers.erase(id) > 0)
                    Forget(*event.peer);
                return LinkEvent{LinkEvent::Kind::Disconnected,
                                 std::exchange(id, PeerId::None),
                                 Channel::Reliable,
                                 {},
                                 RefusalOf(event.data)};
            }
            received.reset(event.packet);
            return LinkEvent{LinkEvent::Kind::Received,
                             id,
                             static_cast<Channel>(event.channelID),
                             {received->data, received->dataLength}};
        }
        return std::nullopt;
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

    void Close(PeerId id) override { Refuse(id, Refusal::None); }

    void Refuse(PeerId id, Refusal why) override {
        if (const auto entry = peers.extract(id)) {
            IdOf(entry.mapped()) = PeerId::None;
            Forget(*entry.mapped());
            enet_peer_disconnect_now(entry.mapped(), static_cast<enet_uint32>(why));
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

    /// What the link knows of a peer beyond what ENet does.
    struct Watch {
        enet_uint32 address = 0;         // Of one that was admitted.
        enet_uint32 lastReceiveTime = 0; // ENet's, when it was last looked at.
        Clock::time_point heardAt;       // When that changed.
        std::optional<Clock::time_point> handshakeSince;
    };

    /// What a server has turned away since it last said so.
    struct Refused {
        int full = 0;
        int crowded = 0; // From an address at its limit.
        int unfinished = 0;
        std::string lastCrowded;
        Clock::time_point saidAt;
    };

    PeerId& IdOf(const ENetPeer* peer) { return ids[peer->incomingPeerID]; }
    Watch& WatchOf(const ENetPeer& peer) { return watches[peer.incomingPeerID]; }

    /// A server turns away one for whom it has no room; the client is told why.
    bool Admit(ENetPeer& peer) {
        const Clock::time_point now = Clock::now();
        WatchOf(peer) = {.address = peer.address.host, .lastReceiveTime = peer.lastReceiveTime, .heardAt = now};
        if (!limits)
            return true;
        int& fromAddress = perAddress[peer.address.host];
        const bool full = std::ssize(peers) >= limits->peers;
        if (!full && fromAddress < limits->peersPerAddress) {
            ++fromAddress;
            return true;
        }
        if (fromAddress == 0)
            perAddress.erase(peer.address.host);
        if (full) {
            ++refused.full;
        } else {
            ++refused.crowded;
            refused.lastCrowded = AddressText(peer.address);
        }
        WatchOf(peer) = {};
        enet_peer_disconnect_now(&peer, static_cast<enet_uint32>(Refusal::Full));
        SayWhatWasRefused(now);
        return false;
    }

    void Forget(const ENetPeer& peer) {
        Watch& watch = WatchOf(peer);
        if (const auto found = perAddress.find(watch.address); limits && found != perAddress.end())
            if (--found->second == 0)
                perAddress.erase(found);
        watch = {};
    }

    /// ENet alone notices silence only when it next sends again, which it puts off ever longer, and lets a handshake
    /// hold its place for half a minute.
    void Sweep(Clock::time_point now) {
        for (ENetPeer& peer : std::span{host->peers, host->peerCount}) {
            Watch& watch = WatchOf(peer);
            if (limits && IsHandshaking(peer.state)) {
                if (!watch.handshakeSince) {
                    watch.handshakeSince = now;
                } else if (now - *watch.handshakeSince > longestHandshake) {
                    enet_peer_reset(&peer);
                    watch = {};
                    ++refused.unfinished;
                }
                continue;
            }
            watch.handshakeSince.reset();
            const PeerId id = IdOf(&peer);
            if (id == PeerId::None)
                continue;
            if (peer.lastReceiveTime != watch.lastReceiveTime) {
                watch.lastReceiveTime = peer.lastReceiveTime;
                watch.heardAt = now;
            } else if (now - watch.heardAt > silence) {
                silenced.push_back(id);
                Close(id);
            }
        }
        SayWhatWasRefused(now);
    }

    void SayWhatWasRefused(Clock::time_point now) {
        if (refused.full + refused.crowded + refused.unfinished == 0 || now - refused.saidAt < refusalLogInterval)
            return;
        Log::Warning("Turned away: {} with the server full, {} from an address that had {} already{}, {} that did not "
                     "finish the handshake",
                     refused.full, refused.crowded, limits->peersPerAddress,
                     refused.crowded > 0 ? fmt::format(" (the last from {})", refused.lastCrowded) : "",
                     refused.unfinished);
        refused = {.saidAt = now};
    }

    std::vector<std::size_t> bytesOnTheWay; // By ENet's slot. The host counts down in it as it goes.
    Host host;
    std::vector<PeerId> ids;    // By ENet's slot, which is used again.
    std::vector<Watch> watches; // The same.
    std::map<PeerId, ENetPeer*> peers;
    std::optional<Limits> limits;
    std::map<enet_uint32, int> perAddress; // Admitted peers, by address.
    std::vector<PeerId> silenced;          // Closed, and not yet reported.
    Clock::time_point nextSweep;
    Refused refused;
    Packet received{nullptr, enet_packet_destroy};
    Traffic traffic;
    std::uint32_t lastId = 0;
};

} // namespace

Result<std::unique_ptr<Link>> UdpTransport::Listen(const std::string& address, std::uint16_t port, int maxPeers,
                                                   int maxPeersPerAddress) {
    const Result<ENetAddress> resolved = LookUp(address, port);
    if (!resolved)
        return Failure{resolved.Error()};
    const int slots = maxPeers + std::max(minSpareSlots, maxPeers / spareSlotsPerKept);
    if (slots > ENET_PROTOCOL_MAXIMUM_PEER_ID)
        return Failure{fmt::format("Cannot listen for {} connections: {} at most", maxPeers,
                                   ENET_PROTOCOL_MAXIMUM_PEER_ID * spareSlotsPerKept / (spareSlotsPerKept + 1))};
    Host host = CreateHost(&*resolved, slots, maxBytesFromClient);
    if (!host)
        return Failure{fmt::format("Cannot listen on {}:{}: {}", address, port, std::strerror(errno))};
    // ENet ignores an address's further handshakes itself. The one beyond the limit is let through, to be told so.
    host->duplicatePeers = static_cast<std::size_t>(maxPeersPerAddress) + 1;
    return {std::make_unique<UdpLink>(std::move(host), Limits{maxPeers, maxPeersPerAddress})};
}

Result<std::unique_ptr<Link>> UdpTransport::Connect(const std::string& address, std::uint16_t port) {
    const Result<ENetAddress> resolved = ResolveInTime(address, port);
    if (!resolved)
        return Failure{resolved.Error()};
    std::optional<ENetAddress> from;
    if (!clientAddress.empty()) {
        const Result<ENetAddress> local = LookUp(clientAddress, 0);
        if (!local)
            return Failure{local.Error()};
        from = *local;
    }
    Host host = CreateHost(from ? &*from : nullptr, 1, maxBytesFromServer);
    if (!host || !enet_host_connect(host.get(), &*resolved, channelCount, 0))
        return Failure{fmt::format("Cannot connect to {}:{}: {}", address, port, std::strerror(errno))};
    return {std::make_unique<UdpLink>(std::move(host), std::nullopt)};
}

} // namespace ironhold
