/*
 * Keeps a peer's spawned objects in one list sorted by identifier, and takes each identity from
 * registration to removal. `Register` enters the object and numbers its components,
 * `RunStartHooks` then runs the client hooks that are due, and `Receive` uses the numbers to route
 * messages to a component or a stream. `Unregister` tells the observers, if this is the server's
 * copy, and takes the object off the list.
 */
#include "engine/net/NetworkIdentity.h"

#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkComponent.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/NetworkStream.h"

namespace ironhold {
namespace {

using SpawnedList = std::vector<detail::SpawnedIdentity>;

bool IdBelow(const detail::SpawnedIdentity& spawn, NetId id) {
    return spawn.id < id;
}

// Gives the first entry whose id is not below `id`, so callers must still compare. Among ids 3, 5
// and 9, seeking 6 gives the entry of 9, and seeking 10 gives the end.
SpawnedList::iterator Seek(SpawnedList& spawned, NetId id) {
    return std::lower_bound(spawned.begin(), spawned.end(), id, IdBelow);
}

} // namespace

std::vector<detail::SpawnedIdentity>& NetworkIdentity::Spawned() {
    return App::Static<SpawnedList>();
}

NetId detail::ReadReference(WireReader& reader) {
    const NetId id = ReadId(reader);
    const Connection* sender = NetworkServer::CurrentSender();
    // With no client's message being handled, an id unknown here is passed on as it is, so that a
    // `NetRef` can find the object once it arrives.
    if (!sender)
        return id;
    const NetworkIdentity* identity = NetworkIdentity::Find(id);
    return identity && identity->IsObservedBy(*sender) ? id : NetId::None;
}

NetworkIdentity* NetworkIdentity::Find(NetId id) {
    SpawnedList& list = Spawned();
    const auto found = Seek(list, id);
    return found == list.end() || found->id != id ? nullptr : found->identity.Get();
}

std::size_t NetworkIdentity::SpawnedCount() {
    return Spawned().size();
}

void NetworkIdentity::OnDestroy() {
    Unregister();
    // Its object's components may outlive it.
    for (const Ref<NetworkComponent>& component : components)
        if (component)
            component->ofServerCopy = false;
}

void NetworkIdentity::DestroyAllSpawned() {
    // Emptying the list and clearing `spawned` first makes the `Unregister` in `OnDestroy` return
    // at once. Otherwise it would send despawns and look for itself in the list for each object.
    for (const auto& [id, identity] : std::exchange(Spawned(), {})) {
        if (identity) {
            identity->spawned = false;
            identity->GetObject().Destroy();
        }
    }
}

void NetworkIdentity::Register(NetId newId) {
    id = newId;
    spawned = true;
    // A server names its objects in order, so that they join the end.
    if (SpawnedList& list = Spawned(); list.empty() || list.back().id < id) {
        list.push_back({id, *this});
    } else if (const auto at = Seek(list, id); at != list.end() && at->id == id) {
        // An id that is still listed gets the new object in place, which keeps identifiers unique.
        at->identity = *this;
    } else {
        list.insert(at, {id, *this});
    }
    // A component's number is its index in `components`, where `ReadComponent` looks it up.
    // `onServer` must be set before registration, since it is copied here.
    GetObject().ForEach<NetworkComponent>([this](NetworkComponent& component) {
        component.identity = this;
        component.ofServerCopy = onServer;
        component.number = static_cast<std::uint8_t>(components.size());
        components.emplace_back(component);
    });
    GetObject().ForEach<NetworkStream>([this](NetworkStream& stream) {
        stream.identity = this;
        streams.emplace_back(stream);
    });
}

void NetworkIdentity::Unregister() {
    if (!spawned)
        return;
    if (onServer) {
        // Its last changes may be what a client is waiting for.
        NetworkServer::Get().PublishChanges();
        // An empty set with `KeepOwner::No` sends a despawn to every remote observer with a copy.
        // The default would leave the owner its copy.
        SetObservers({}, KeepOwner::No);
        if (owner)
            std::erase(owner->owned, Ref{*this});
    }
    spawned = false;
    SpawnedList& list = Spawned();
    if (const auto at = Seek(list, id); at != list.end() && at->id == id)
        list.erase(at);
}

void NetworkIdentity::RunStartHooks() {
    // Set before the hooks, so that they can already use `LocalPlayer()`.
    if (spawned && IsLocalPlayer())
        NetworkClient::Get().localPlayer = this;
    // Each flag is raised before its hooks run, so a repeated call runs just what is new: an
    // object given to this peer later gets its client start on the first call and its authority
    // start on the second.
    if (!std::exchange(clientStarted, true))
        RunHook(&NetworkComponent::OnClientStart);
    if (owned && !std::exchange(authorityStarted, true)) {
        RunHook(&NetworkComponent::OnAuthorityStart);
        if (player)
            RunHook(&NetworkComponent::OnLocalPlayerStart);
    }
}

void NetworkIdentity::RunHook(void (NetworkComponent::*hook)()) {
    for (const Ref<NetworkComponent>& component : components)
        if (component && spawned)
            ((*component).*hook)();
}

void NetworkIdentity::Receive(Message& message, Channel channel, Connection* sender) {
    if (message.kind == MessageKind::Call) {
        if (NetworkComponent* component = ReadComponent(message.body))
            component->ReceiveCall(message.body, sender);
    } else if (!sender || owner == sender) {
        // A trigger has no stream kind of its own and goes to the animation stream. From a client,
        // stream messages are taken from the owner alone; others are dropped.
        const MessageKind streamKind = message.kind == MessageKind::Trigger ? MessageKind::Animation : message.kind;
        for (const Ref<NetworkStream>& stream : streams)
            if (stream && stream->kind == streamKind)
                return stream->Receive(message, channel);
    }
}

NetworkComponent* NetworkIdentity::ReadComponent(WireReader& body) const {
    const std::size_t number = body.Read<std::uint8_t>();
    // A number out of range fails the body, while a removed component gives null and leaves the
    // body intact, so its message is just ignored.
    if (number >= components.size())
        body.Fail();
    return body ? components[number].Get() : nullptr;
}

} // namespace ironhold
