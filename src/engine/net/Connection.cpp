/*
 * Queues messages for one client and keeps account of what that client costs. Typed sends end in
 * `SendInOrder`, which publishes pending changes before it fills the outbox. Overspending ends in
 * `Drop`, which only marks a remote connection as closing.
 */
#include "engine/net/Connection.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkServer.h"

namespace ironhold {

Connection::Connection(PeerId peer) : peer(peer), openedAt(Time::Now()), chargedAt(openedAt) {}

NetworkIdentity* Connection::GetPlayer() const {
    return player && player->IsSpawned() ? player.Get() : nullptr;
}

void Connection::Send(const SceneMessage& message) {
    WireWriter& body = BeginBody();
    body.Write(message);
    SendInOrder(MessageKind::Scene, body);
}

void Connection::Drop(std::string_view reason) {
    if (IsLocal())
        Log::Error("The server's own client {}", reason);
    else if (!std::exchange(closing, true))
        Log::Warning("Dropped connection {}: it {}", Number(), reason);
}

void Connection::Charge(double cost) {
    if (IsLocal())
        return;
    // A full allowance is 10 s * 48 KiB = 480 KiB. At 6 KiB each, 80 work charges at once bring it
    // to 0, and the 81st drops the client.
    const double earned = (Time::Now() - std::exchange(chargedAt, Time::Now())) * allowancePerSecond;
    allowance = std::min(allowance + earned, maxAllowance) - cost;
    if (allowance < 0)
        Drop("asked for too much");
}

void Connection::SendInOrder(MessageKind kind, const WireWriter& body) {
    if (!IsSendable(body, "A message"))
        return;
    NetworkServer::Get().PublishChanges();
    outbox.Add(kind, body.View());
}

} // namespace ironhold
