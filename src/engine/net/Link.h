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

struct LinkEvent {
    enum class Kind { Connected, Received, Disconnected };

    Kind kind;
    PeerId peer;
    Channel channel = Channel::Reliable;
    /// Valid until the link is next used.
    ByteView packet;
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
    /// Poll no more than this many, so that a flood cannot keep a frame from ending.
    static constexpr int maxEventsPerFrame = 4096;

    virtual ~Link() = default;

    virtual std::optional<LinkEvent> Poll() = 0;
    virtual void Send(PeerId peer, Channel channel, ByteView packet) = 0;
    /// Puts on its way all that was sent.
    virtual void Flush() = 0;
    /// The peer is told; this side hears no more of it.
    virtual void Close(PeerId peer) = 0;
    virtual Traffic GetTraffic() const = 0;
    virtual std::uint16_t Port() const = 0;
};

/// Opens links. An app uses UDP unless it is given something else.
class Transport {
public:
    virtual ~Transport() = default;

    static Transport& Current();
    static void Use(std::shared_ptr<Transport> transport);

    /// Port 0 takes any that is free.
    virtual Result<std::unique_ptr<Link>> Listen(const std::string& address, std::uint16_t port, int maxPeers) = 0;
    /// The link reports `Connected` once the server has answered.
    virtual Result<std::unique_ptr<Link>> Connect(const std::string& address, std::uint16_t port) = 0;
};

} // namespace ironhold
