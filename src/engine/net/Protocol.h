#pragma once

#include "engine/base/Callback.h"
#include "engine/net/Link.h"

#include <array>
#include <map>
#include <typeinfo>

// A packet is a run of messages, each a compact length, a `MessageKind` and a body. The game needs nothing from here.

namespace ironhold {

/// Raise it with any change to the messages below, or to the calls and fields of any networked component.
constexpr std::uint32_t protocolVersion = 2;

/// Names a spawned object alike on every peer.
enum class NetId : std::uint32_t { None };

enum class MessageKind : std::uint8_t {
    Hello,     // Client: protocol version. The first that it sends.
    Welcome,   // Server: nothing.
    Ready,     // Client: nothing.
    Game,      // Either: type, record.
    Scene,     // Server: `SceneMessage`.
    Spawn,     // Server: object, owned, player, template key, position, rotation, each component's state.
    Ownership, // Server: object, which the client now owns.
    Despawn,   // Server: object.
    Changes,   // Server: object, component, its changes.
    Call,      // Either: object, component, call, arguments.
    Motion,    // Either: object, sample.
    Animation, // Either: object, sample.
    Trigger,   // Either: object, parameter.
};

inline void WriteId(WireWriter& writer, NetId id) {
    writer.WriteCompact(static_cast<std::uint32_t>(id));
}

inline NetId ReadId(WireReader& reader) {
    return NetId{reader.ReadCompact()};
}

struct Message {
    MessageKind kind;
    WireReader body;
};

/// Takes the first message off `packet`. Its body has failed already when the packet is malformed.
Message TakeMessage(ByteView& packet);

/// Gathers what one peer has for another, to leave as one packet on each channel.
class Outbox {
public:
    void Add(MessageKind kind, ByteView body = {}, Channel channel = Channel::Reliable);
    void SendTo(Link& link, PeerId peer);
    /// For a peer in this process: appends everything to `packet`.
    void MoveTo(Bytes& packet);

private:
    std::array<WireWriter, 2> packets; // By channel.
};

/// An empty writer for a body that is sent before any other is begun. It saves allocating one.
WireWriter& BeginBody();

/// Tells the game's message types apart.
std::uint32_t MessageTypeOf(const std::type_info& type);

/// Logs an error and gives false when `body` could not be written.
bool IsSendable(const WireWriter& body, std::string_view what);

template <class T>
const WireWriter& GameMessageBody(const T& message) {
    WireWriter& body = BeginBody();
    body.Write(MessageTypeOf(typeid(T)), message);
    return body;
}

/// What one side does with each type of game message. A handler is given `Context` and then the message.
template <class... Context>
class MessageHandlers {
public:
    template <class T>
    void Set(Callback<Context..., const T&> handler) {
        handlers[MessageTypeOf(typeid(T))] = [handler = std::move(handler)](Context... context, WireReader& body) {
            if (const T message = body.Read<T>(); body.Finish())
                handler(context..., message);
        };
    }

    /// A type without a handler fails `body`.
    void Dispatch(Context... context, WireReader& body) const {
        const auto found = handlers.find(body.Read<std::uint32_t>());
        if (found == handlers.end())
            return body.Fail();
        // The handler may stop the network, and so remove itself.
        const auto handler = found->second;
        handler(context..., body);
    }

    void Clear() { handlers.clear(); }

private:
    std::map<std::uint32_t, std::function<void(Context..., WireReader&)>> handlers;
};

} // namespace ironhold
