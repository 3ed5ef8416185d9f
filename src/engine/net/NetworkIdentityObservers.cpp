/*
 * Decides which connections see a server's object and queues what each must be told about it.
 * `AddObserver`, `GiveAuthority` and state changes merely mark the identity as changed; `Publish`
 * later sends changes, first copies and news of ownership, in that order. Removal does not wait:
 * `SetObservers` queues the despawn at once. Everything goes into the outboxes of the connections,
 * and each message starts with the object's id.
 */
#include "engine/base/Log.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkStream.h"

#include <algorithm>

namespace ironhold {
namespace {

// Discards what `body` held. The returned view covers the id alone, so a caller that appends more
// must take a new view.
ByteView BodyOf(NetId id, WireWriter& body) {
    body.Clear();
    WriteId(body, id);
    return body.View();
}

} // namespace

Connection* NetworkIdentity::OwnerConnection() const {
    return owner.Get();
}

void NetworkIdentity::GiveAuthority(Connection& connection) {
    if (!NetworkServer::Require("GiveAuthority") || owner == &connection)
        return;
    if (!spawned || owner) {
        Log::Error("\"{}\" cannot be given an owner: it has one, or is not spawned", GetObject().name);
        return;
    }
    owner = connection;
    owned = connection.IsLocal();
    // `Publish` tells the owner after sending any copy due, because a client has to have the
    // object before it can be told that it owns it.
    ownerUntold = true;
    // Remote connections list what they own, and `Unregister` takes the object off that list
    // again.
    if (!owned)
        connection.owned.emplace_back(this);
    AddObserver(connection);
    // Needed although `AddObserver` marks too: that returns early when the connection observes the
    // object already, and the ownership message would then wait for some other change.
    MarkChanged();
}

void NetworkIdentity::GiveAuthorityToServer() {
    if (NetworkServer::Require("GiveAuthorityToServer"))
        GiveAuthority(*NetworkServer::LocalConnection());
}

bool NetworkIdentity::IsObservedBy(const Connection& connection) const {
    return connection.IsLocal() ||
           std::ranges::any_of(observers, [&](const Observer& observer) { return observer.connection == &connection; });
}

void NetworkIdentity::SetObservers(std::span<Connection* const> connections, KeepOwner keepOwner) {
    // Suppose connection 1 owns the object, 1 and 2 observe it, and `connections` holds just 3. By
    // default 1 stays, 2 is sent a despawn, and 3 is added below and gets its copy at the next
    // publication.
    std::erase_if(observers, [&](const Observer& observer) {
        Connection* connection = observer.connection.Get();
        if (!connection)
            return true;
        if ((keepOwner == KeepOwner::Yes && owner == connection) ||
            std::ranges::find(connections, connection) != connections.end())
            return false;
        // An observer added and removed between two publications has not heard of the object, so
        // there is nothing to despawn.
        if (observer.hasCopy)
            connection->outbox.Add(MessageKind::Despawn, BodyOf(id, NetworkServer::Get().publication));
        return true;
    });
    for (Connection* connection : connections)
        if (connection && connection->IsReady())
            AddObserver(*connection);
}

void NetworkIdentity::AddObserver(Connection& connection) {
    if (IsObservedBy(connection))
        return;
    observers.push_back({connection});
    MarkChanged();
}

void NetworkIdentity::MarkChanged() {
    // However many changes come before the next publication, the identity is queued once.
    // `Publish` lowers the flag.
    if (!std::exchange(awaitingPublication, true))
        NetworkServer::Get().changed.emplace_back(this);
}

void NetworkIdentity::Publish(WireWriter& body) {
    awaitingPublication = false;
    // Changes go out before the first copies. A copy holds the current state, so a new observer
    // that also got these changes would apply them, list operations included, a second time.
    for (const Ref<NetworkComponent>& component : components) {
        if (!component || !component->changed)
            continue;
        BodyOf(id, body);
        body.Write(component->number);
        component->WriteChanges(body);
        if (IsSendable(body, GetObject().name))
            Broadcast(MessageKind::Changes, body.View(), Channel::Reliable);
        component->ForgetChanges();
    }
    for (Observer& observer : observers)
        if (observer.connection && !std::exchange(observer.hasCopy, true))
            SendCopy(*observer.connection, body);
    if (std::exchange(ownerUntold, false) && owner)
        owner->outbox.Add(MessageKind::Ownership, BodyOf(id, body));
}

void NetworkIdentity::SendCopy(Connection& connection, WireWriter& body) {
    const Object& object = GetObject();
    if (object.TemplateKey().empty()) {
        Log::Error("\"{}\" cannot be shown to a client: it is not from the catalogue", object.name);
        return;
    }
    BodyOf(id, body);
    body.Write(owner == &connection, player, std::string{object.TemplateKey()}, object.Position(),
               glm::normalize(object.Rotation()));
    for (const Ref<NetworkComponent>& component : components) {
        // The flag holds the place of a removed component, so that the client matches the states
        // that follow to the right components.
        body.Write(static_cast<bool>(component));
        if (component)
            component->WriteState(body);
    }
    if (!IsSendable(body, object.name))
        return;
    connection.outbox.Add(MessageKind::Spawn, body.View());
    // Streams come after the spawn message, since what they send concerns an object that the
    // client must have first.
    for (const Ref<NetworkStream>& stream : streams)
        if (stream)
            stream->Introduce(connection, body);
}

void NetworkIdentity::Broadcast(MessageKind kind, ByteView body, Channel channel, const Connection* except) {
    // A null `except` leaves nobody out, as empty connections have already been skipped.
    for (const Observer& observer : observers)
        if (observer.connection && observer.hasCopy && observer.connection != except)
            observer.connection->outbox.Add(kind, body, channel);
}

} // namespace ironhold
