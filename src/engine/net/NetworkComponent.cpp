/*
 * Serializes a component's synchronized state and routes its remote calls. `SyncedState` and
 * `RemoteCallBase` objects register with their component as they are constructed, and the order of
 * registration is what tells them apart on the wire, so both peers must construct the same ones in
 * the same order. A change flags the state, then the component, then the identity, whose
 * publication writes it with `WriteChanges` and clears it with `ForgetChanges`. Calls leave
 * through `Begin` and `SendCall` and arrive in `ReceiveCall`, which checks direction and ownership
 * before running them.
 */
#include "engine/net/NetworkComponent.h"

#include "engine/base/Log.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"
#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"

namespace ironhold {

NetworkIdentity* NetworkComponent::Identity() const {
    // The cached reference spares a search of the object. It is searched again when the cache is
    // empty, so an object without an identity pays for the search on each call.
    if (NetworkIdentity* known = identity.Get())
        return known;
    identity = GetObject().Get<NetworkIdentity>();
    return identity.Get();
}

bool NetworkComponent::IsServer() const {
    if (ofServerCopy)
        return true;
    const NetworkIdentity* own = Identity();
    return own && own->IsServer();
}

bool NetworkComponent::IsOwned() const {
    const NetworkIdentity* own = Identity();
    return own && own->IsOwned();
}

bool NetworkComponent::IsLocalPlayer() const {
    const NetworkIdentity* own = Identity();
    return own && own->IsLocalPlayer();
}

// State

SyncedState::SyncedState(NetworkComponent& component, Kind kind) : component(component) {
    (kind == Kind::List ? component.lists : component.fields).push_back(this);
}

bool SyncedState::MarkDirty() {
    dirty = true;
    return component.MarkChanged();
}

bool SyncedState::IsServerActive() {
    return NetworkServer::IsActive();
}

bool NetworkComponent::MarkChanged() {
    // It may still be in its constructor, so the identity is not looked for: spawning has set it.
    changed = true;
    // Before spawning, and on a client, the change stays flagged but is not queued. Nothing is
    // lost by that: a client's first copy carries the full state.
    if (!identity || !identity->IsServer() || !identity->IsSpawned())
        return false;
    identity->MarkChanged();
    return true;
}

// No count or mask goes with the values, so `ReadState` has to walk the same lists and fields in
// the same order.
void NetworkComponent::WriteState(WireWriter& writer) const {
    for (const SyncedState* list : lists)
        list->WriteAll(writer);
    for (const SyncedState* field : fields)
        field->WriteAll(writer);
}

void NetworkComponent::ReadState(WireReader& reader) {
    for (SyncedState* list : lists)
        list->ReadAll(reader);
    for (SyncedState* field : fields)
        field->ReadAll(reader);
}

void NetworkComponent::WriteChanges(WireWriter& writer) const {
    // Lists have no bit in the mask: each one writes its part even when it has not changed, since
    // the reader takes one part per list.
    for (const SyncedState* list : lists)
        list->WriteChanges(writer);
    std::uint64_t mask = 0;
    // Bit n stands for the field at index n. With fields 0 and 2 dirty the mask is 5, and those
    // two fields follow it in that order.
    for (std::size_t bit = 0; bit < fields.size(); ++bit)
        mask |= std::uint64_t{fields[bit]->dirty} << bit;
    writer.Write(mask);
    for (const SyncedState* field : fields)
        if (field->dirty)
            field->WriteChanges(writer);
}

void NetworkComponent::ReadChanges(WireReader& reader) {
    for (SyncedState* list : lists)
        list->ReadChanges(reader);
    auto mask = reader.Read<std::uint64_t>();
    for (SyncedState* field : fields) {
        // The lowest bit belongs to the current field. A mask of 5 with three fields reads field
        // 0, skips field 1, reads field 2 and ends as 0.
        if (mask & 1)
            field->ReadChanges(reader);
        mask >>= 1;
    }
    // A bit left over names a field that this component does not have, such as mask 5 with two
    // fields, so the message is malformed.
    if (mask != 0)
        reader.Fail();
}

void NetworkComponent::ForgetChanges() {
    changed = false;
    for (SyncedState* list : lists)
        list->ForgetChanges();
    for (SyncedState* field : fields)
        field->dirty = false;
}

// Calls

RemoteCallBase::RemoteCallBase(NetworkComponent& component, const char* name, Route route)
    : component(component), name(name), route(route), number(static_cast<std::uint8_t>(component.calls.size())) {
    // `number` was taken from the size before this push, so it equals the call's index in `calls`:
    // 0 for the first, 2 for the third.
    component.calls.push_back(this);
}

// Every call starts with the object, the component and the call number. `ReadComponent` and
// `ReceiveCall` take the last two off in that order. Without an identity the id is `None`, and
// `SendCall` then refuses to send.
WireWriter& RemoteCallBase::Begin() const {
    WireWriter& body = BeginBody();
    WriteId(body, component.Identity() ? component.Identity()->Id() : NetId::None);
    body.Write(component.number, number);
    return body;
}

void NetworkComponent::SendCall(const RemoteCallBase& call, const WireWriter& body) {
    // `Identity()` also fills the cached reference, which the rest of this method follows
    // directly.
    if (!Identity() || identity->Id() == NetId::None) {
        Log::Warning("{} was called on \"{}\", which is not spawned", call.name, GetObject().name);
        return;
    }
    // An object carries on until the end of the frame in which it leaves the network.
    if (!identity->IsSpawned() || !IsSendable(body, call.name))
        return;

    if (call.IsCommand()) {
        if (call.route == Route::FromOwner && !IsOwned())
            Log::Warning("Command {} was called on \"{}\" without authority", call.name, GetObject().name);
        else
            NetworkClient::Post(MessageKind::Call, body.View());
        return;
    }

    if (!NetworkServer::Require(call.name))
        return;
    // State changed before the call must reach clients ahead of it. Publishing also gives new
    // observers their copy, without which `Broadcast` would pass them over.
    NetworkServer::Get().PublishChanges();
    Connection* owner = identity->OwnerConnection();
    if (call.route == Route::ToOwner) {
        if (owner)
            owner->outbox.Add(MessageKind::Call, body.View());
        return;
    }
    const Connection* except = call.route == Route::ToAllButOwner ? owner : nullptr;
    identity->Broadcast(MessageKind::Call, body.View(), Channel::Reliable, except);
    // `Broadcast` covers remote observers, so the server's own client is served here, unless it is
    // the owner being left out.
    if (Connection* local = NetworkServer::LocalConnection(); local != except)
        local->outbox.Add(MessageKind::Call, body.View());
}

void NetworkComponent::ReceiveCall(WireReader& body, Connection* sender) {
    const std::size_t callNumber = body.Read<std::uint8_t>();
    if (!body || callNumber >= calls.size())
        return body.Fail();
    const RemoteCallBase& call = *calls[callNumber];

    if (call.IsCommand() && !sender)
        Log::Warning("Command {} called on client.", call.name);
    else if (!call.IsCommand() && sender)
        Log::Warning("{} {} called on server.", call.route == Route::ToOwner ? "TargetRPC" : "RPC", call.name);
    else if (call.route == Route::FromOwner && identity->OwnerConnection() != sender)
        Log::Warning("Command {} came from connection {} without authority", call.name, sender->Number());
    else
        return call.Run(body);
    // Reached for refused calls: one that ran has returned above, and a malformed one has failed
    // the body instead.
    NetworkServer::ChargeSender();
}

} // namespace ironhold
