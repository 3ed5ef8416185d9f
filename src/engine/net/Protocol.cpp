/*
 * Frames messages for the wire and gathers them by channel. Outbox::Add writes a length, a kind
 * and a body, and TakeMessage takes one such message off the front of a packet. SendTo hands the
 * gathered bytes to a link, while MoveTo appends them to a buffer.
 */
#include "engine/net/Protocol.h"

#include "engine/base/Log.h"

namespace ironhold {

Message TakeMessage(ByteView& packet) {
    WireReader framing{packet};
    WireReader body{framing.ReadBytes(framing.ReadCompact())};
    // The packet moves on before the body is read, so a handler that leaves bytes over cannot
    // shift the next message.
    packet = packet.last(framing.Remaining());
    const MessageKind kind{body.Read<std::uint8_t>()};
    return {kind, body};
}

void Outbox::Add(MessageKind kind, ByteView body, Channel channel) {
    WireWriter& packet = packets[static_cast<std::size_t>(channel)];
    // The length counts the kind too, because TakeMessage reads it from within the body: 4 bytes
    // of body are announced as 5.
    packet.WriteCompact(static_cast<std::uint32_t>(sizeof kind + body.size()));
    packet.Write(static_cast<std::uint8_t>(kind));
    packet.WriteBytes(body);
}

void Outbox::SendTo(Link& link, PeerId peer) {
    for (const Channel channel : {Channel::Reliable, Channel::Unreliable}) {
        WireWriter& packet = packets[static_cast<std::size_t>(channel)];
        if (packet.Size() > 0)
            link.Send(peer, channel, packet.View());
        packet.Clear();
    }
}

void Outbox::MoveTo(Bytes& destination) {
    for (WireWriter& packet : packets) {
        destination.insert(destination.end(), packet.View().begin(), packet.View().end());
        packet.Clear();
    }
}

WireWriter& BeginBody() {
    struct Scratch {
        WireWriter writer;
    };
    WireWriter& writer = App::Static<Scratch>().writer;
    // One writer serves all callers, so a view of an earlier body ends here.
    writer.Clear();
    return writer;
}

std::uint32_t MessageTypeOf(const std::type_info& type) {
    // FNV-1a of a name on which g++ and clang agree.
    std::uint32_t hash = 2166136261u;
    for (const char letter : std::string_view{type.name()})
        hash = (hash ^ static_cast<std::uint8_t>(letter)) * 16777619u;
    return hash;
}

bool IsSendable(const WireWriter& body, std::string_view what) {
    if (!body)
        Log::Error("{} was not sent: it holds a text that is too long or a number that is not finite", what);
    return static_cast<bool>(body);
}

} // namespace ironhold
