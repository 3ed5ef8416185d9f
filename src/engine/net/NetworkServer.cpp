/*
 * Gives objects their network ids, decides who observes them, and turns packets from clients into
 * handler calls. ReceiveAll takes the local client's messages first, then events from the link,
 * and removes closed connections last; SendAll publishes changed objects into the outboxes and
 * sends these. A connection goes in stages: it is marked as closing, later taken out of `remotes`,
 * and then kept in `discarded` until SendAll, since a handler further up the stack may still be
 * using it.
 */
#include "engine/net/NetworkServer.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkManager.h"

namespace ironhold {

bool NetworkServer::Require(std::string_view operation) {
    if (!IsActive())
        Log::Warning("{} was called while the server was not active", operation);
    return IsActive();
}

// Objects

void NetworkServer::Spawn(Object& object) {
    if (Require("Spawn"))
        Get().Spawn(object, nullptr);
}

void NetworkServer::AddPlayer(Connection& connection, Object& object) {
    if (!Require("AddPlayer"))
        return;
    if (std::exchange(connection.hadPlayer, true)) {
        connection.Drop("asked for a second player");
        object.Destroy();
        return;
    }
    Get().Spawn(object, &connection);
}

void NetworkServer::Spawn(Object& object, Connection* playerOf) {
    NetworkIdentity* identity = object.Get<NetworkIdentity>();
    if (!identity || identity->Id() != NetId::None) {
        Log::Error("\"{}\" cannot be spawned: it has been already, or has no network identity", object.name);
        return;
    }
    identity->onServer = true;
    identity->Register(NetId{++lastId});
    identity->MarkChanged();
    // Ownership is settled before the hook below runs, so OnServerStart already finds the player
    // and its owner in place.
    if (playerOf) {
        playerOf->player = identity;
        identity->player = true;
        identity->GiveAuthority(*playerOf);
    }
    // The server's own client shares the object, so its message needs no more than the id.
    WireWriter& body = BeginBody();
    WriteId(body, identity->Id());
    local->outbox.Add(MessageKind::Spawn, body.View());

    identity->RunHook(&NetworkComponent::OnServerStart);
    RebuildObservers(*identity);
}

void NetworkServer::Destroy(Object& object) {
    if (!Require("Destroy"))
        return;
    if (NetworkIdentity* identity = object.Get<NetworkIdentity>())
        identity->Unregister();
    object.Destroy();
}

void NetworkServer::RebuildObservers(NetworkIdentity& identity) {
    if (!identity.IsSpawned() || !identity.IsServer())
        return;
    NetworkServer& server = Get();
    server.candidates.clear();
    if (InterestManager* interest = server.manager->interestManager.Get())
        interest->CollectObservers(identity, server.candidates);
    else
        for (const auto& [peer, connection] : server.remotes)
            server.candidates.push_back(connection.get());
    identity.SetObservers(server.candidates);
}

void NetworkServer::PublishChanges() {
    // An object may have gone since it was listed, hence both tests. Nothing may add to `changed`
    // during the loop: growth would invalidate its iterators, and the clear would lose the entry.
    for (const Ref<NetworkIdentity>& identity : changed)
        if (identity && identity->IsSpawned())
            identity->Publish(publication);
    changed.clear();
}

// Connections

std::vector<Connection*> NetworkServer::Connections() {
    const NetworkServer& server = Get();
    std::vector<Connection*> connections;
    if (server.local && server.local->greeted)
        connections.push_back(server.local.get());
    for (const auto& [peer, connection] : server.remotes)
        if (connection->greeted)
            connections.push_back(connection.get());
    return connections;
}

void NetworkServer::ChargeSender() {
    if (Connection* connection = CurrentSender())
        connection->ChargeForWork();
}

std::uint16_t NetworkServer::Port() {
    return Get().link ? Get().link->Port() : 0;
}

Traffic NetworkServer::GetTraffic() {
    return Get().link ? Get().link->GetTraffic() : Traffic{};
}

void NetworkServer::Start(NetworkManager& newManager, std::unique_ptr<Link> newLink) {
    manager = newManager;
    link = std::move(newLink);
    local = std::make_unique<Connection>(PeerId::None);
}

void NetworkServer::Stop() {
    if (!local)
        return;
    link.reset();
    // Moving `local` out makes IsActive false before the connection is retired. In the same way
    // `remotes` is emptied before its loop starts.
    Discard(std::move(local));
    for (auto& [peer, connection] : std::exchange(remotes, {}))
        Discard(std::move(connection));
    handlers.Clear();
    changed.clear();
}

void NetworkServer::Discard(std::unique_ptr<Connection> connection) {
    connection->Retire();
    discarded.push_back(std::move(connection));
}

void NetworkServer::RemoveClosedConnections() {
    std::vector<Ref<Connection>> closed;
    for (const auto& [peer, connection] : remotes) {
        // With `joinSeconds` at 10, a connection opened at 50 that is not ready is dropped once
        // the time is past 60. The question is whether it has had a player, not whether it has one
        // now.
        const bool joined = connection->ready && connection->hadPlayer;
        if (!joined && Time::Now() - connection->openedAt > manager->joinSeconds)
            connection->Drop("did not join in time");
        if (connection->closing)
            closed.emplace_back(connection.get());
    }
    // Any hook may stop the server.
    for (const Ref<Connection>& connection : closed) {
        if (connection && connection->greeted)
            manager->OnServerDisconnect(*connection);
        // Stop retires every connection, which empties these references, so the rest of the list
        // is void as well.
        if (!connection)
            return;
        // The list is taken out first, so that destroying the objects cannot change it under the
        // loop.
        for (const Ref<NetworkIdentity>& identity : std::exchange(connection->owned, {}))
            if (identity)
                Destroy(identity->GetObject());
        link->Close(connection->peer);
        Discard(std::move(remotes.extract(connection->peer).mapped()));
    }
}

// Traffic

void NetworkServer::ReceiveAll() {
    if (!local)
        return;
    packet.clear();
    NetworkClient::Get().outbox.MoveTo(packet);
    Receive(*local, packet);

    // Events beyond the limit are left in the link for a later call. `link` is tested on every
    // turn, as a handler may stop the server and so reset it.
    for (int count = 0; link && count < Link::maxEventsPerFrame; ++count) {
        const std::optional<LinkEvent> event = link->Poll();
        if (!event)
            break;
        HandleEvent(*event);
    }
    RemoveClosedConnections();
}

void NetworkServer::SendAll() {
    // Must not run inside a handler, since it frees connections that one may still hold.
    discarded.clear();
    PublishChanges();
    if (!link)
        return;
    for (const auto& [peer, connection] : remotes)
        connection->outbox.SendTo(*link, peer);
    link->Flush();
}

void NetworkServer::MoveLocalMessagesTo(Bytes& inbox) {
    PublishChanges();
    local->outbox.MoveTo(inbox);
}

void NetworkServer::HandleEvent(const LinkEvent& event) {
    if (event.kind == LinkEvent::Kind::Connected) {
        if (!manager->acceptsClients)
            return link->Refuse(event.peer, Refusal::Closing);
        // Small identifiers are shorter on the wire, and nobody is left who knows the old ones.
        if (remotes.empty() && NetworkIdentity::SpawnedCount() == 0)
            lastId = 0;
        remotes[event.peer] = std::make_unique<Connection>(event.peer);
        return;
    }
    const auto found = remotes.find(event.peer);
    if (found == remotes.end())
        return;
    if (event.kind == LinkEvent::Kind::Disconnected) {
        found->second->closing = true;
    } else {
        // A copy, since a handler may close the link.
        packet.assign(event.packet.begin(), event.packet.end());
        Receive(*found->second, packet, event.channel);
    }
}

void NetworkServer::Receive(Connection& connection, ByteView packet, Channel channel) {
    NetworkServer& server = Get();
    server.sender = connection;
    // A packet costs `messageCost` plus its size, and each message in it `messageCost` again: 100
    // bytes holding three messages come to four times `messageCost` plus 100.
    connection.Charge(Connection::messageCost + static_cast<double>(packet.size()));
    while (!packet.empty() && !connection.closing && !connection.IsGone()) {
        connection.Charge(Connection::messageCost);
        Message message = TakeMessage(packet);
        // HandleMessage takes the message by reference and fails its body when the contents are
        // wrong, so the second test catches that as well as bad framing.
        if (message.body)
            server.HandleMessage(connection, message, channel);
        if (!message.body)
            connection.Drop("sent a malformed or unknown message");
    }
    server.sender = nullptr;
}

void NetworkServer::HandleMessage(Connection& connection, Message& message, Channel channel) {
    WireReader& body = message.body;
    // Fails a Hello from a greeted connection and anything else from an ungreeted one. The local
    // connection is exempt, since a dedicated server's own need not be greeted to send calls.
    if (connection.greeted == (message.kind == MessageKind::Hello) && !connection.IsLocal())
        return body.Fail();

    switch (message.kind) {
    case MessageKind::Hello: return HandleHello(connection, body);
    case MessageKind::Ready:
        if (body.Finish())
            HandleReady(connection);
        return;
    case MessageKind::Game: return handlers.Dispatch(connection, body);
    case MessageKind::Call:
    case MessageKind::Motion:
    case MessageKind::Animation:
    case MessageKind::Trigger:
        // An honest client too may name an object that it is about to learn has gone.
        if (NetworkIdentity* identity = NetworkIdentity::Find(ReadId(body)))
            if (identity->IsObservedBy(connection))
                identity->Receive(message, channel, &connection);
        return;
    default: return body.Fail();
    }
}

void NetworkServer::HandleHello(Connection& connection, WireReader& body) {
    // Compared before Finish, so that a peer of another version, whose Hello may be longer, is
    // told the real reason.
    if (const auto version = body.Read<std::uint32_t>(); body && version != protocolVersion)
        return connection.Drop(fmt::format("speaks protocol {}, not {}", version, protocolVersion));
    if (!body.Finish())
        return;
    // Set and answered before the hook, so that Connections lists the client and what the hook
    // sends follows the Welcome.
    connection.greeted = true;
    connection.outbox.Add(MessageKind::Welcome);
    manager->OnServerConnect(connection);
}

void NetworkServer::HandleReady(Connection& connection) {
    // Only the first Ready counts. With an interest manager nothing is rebuilt here.
    if (!std::exchange(connection.ready, true) && !manager->interestManager)
        NetworkIdentity::ForEachSpawned(RebuildObservers);
}

} // namespace ironhold
