#pragma once

#include "engine/base/Result.h"
#include "engine/net/Wire.h"

#include <memory>
#include <optional>
#include <string>

namespace ironhold {

enum class Channel {
    Reliable,  // Arrives once and in order, or the connection ends.
    Unreliable // May be lost or overtaken.
};

/// Names the far end of one of a link's connections, and is never used again.
enum class PeerId : std::uint32_t { None };

/// Why a server turned a client away. The client hears it as the reason for its disconnect.
enum class Refusal : std::uint32_t {
    None,
    Full,   // No room for another connection, in all or from the client's address.
    Closing // The server finishes the raids that it has, and takes no more players.
};

struct LinkEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind kind;
    PeerId peer;
    Channel channel = Channel::Reliable;
    /// Valid until the link is next used.
    ByteView packet;
    /// Of a `Disconnected`, on the client's side.
    Refusal refusal = Refusal::None;
};

/// Bytes so far, with the headers that a real network adds.
struct Traffic {
    std::uint64_t sent = 0;
    std::uint64_t received = 0;
};

/// Carries packets between a server and its clients. Destroying it closes its connections.
class Link {
public:
    /// A peer that stays silent this long is disconnected.
    static constexpr float silenceSeconds = 10;
    /// On a server, a connection that has not finished its handshake by then gives its place up without a word.
    static constexpr float handshakeSeconds = 3;
    /// Poll no more than this many, so that a flood cannot keep a frame from ending.
    static constexpr int maxEventsPerFrame = 4096;

    virtual ~Link() = default;

    virtual std::optional<LinkEvent> Poll() = 0;
    virtual void Send(PeerId peer, Channel channel, ByteView packet) = 0;
    /// Puts on its way all that was sent.
    virtual void Flush() = 0;
    /// The peer is told; this side hears no more of it.
    virtual void Close(PeerId peer) = 0;
    /// `Close`, telling the peer why.
    virtual void Refuse(PeerId peer, Refusal why) = 0;
    virtual Traffic GetTraffic() const = 0;
    virtual std::uint16_t Port() const = 0;
};

/// Opens links. An app uses UDP unless it is given something else.
class Transport {
public:
    virtual ~Transport() = default;

    static Transport& Current();
    static void Use(std::shared_ptr<Transport> transport);

    /// Port 0 takes any that is free. Beyond `maxPeers` connections in all, or `maxPeersPerAddress` from one address
    /// where the transport has addresses, a new one is refused as `Refusal::Full`.
    virtual Result<std::unique_ptr<Link>> Listen(const std::string& address, std::uint16_t port, int maxPeers,
                                                 int maxPeersPerAddress) = 0;
    /// The link reports `Connected` once the server has answered.
    virtual Result<std::unique_ptr<Link>> Connect(const std::string& address, std::uint16_t port) = 0;
};

} // namespace ironhold
