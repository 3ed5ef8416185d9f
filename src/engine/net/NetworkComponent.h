#pragma once

#include "engine/net/NetworkIdentity.h"

namespace ironhold {

class RemoteCallBase;
class SyncedState;

/// A component with state and calls that cross the network: see Synced.h and RemoteCall.h. They count in the order of
/// their declaration, a base class's first. It also works on an object that is never spawned, or has no identity.
class NetworkComponent : public Component {
public:
    // Hooks. Each runs for all of an object's components, in template order, before the next.

    /// Inside `NetworkServer::Spawn`.
    virtual void OnServerStart() {}
    /// On every peer, a dedicated server too: after the code that spawned the object has returned, or after the first
    /// state has been applied.
    virtual void OnClientStart() {}
    /// On the peer that owns the object, after its client start.
    virtual void OnAuthorityStart() {}
    /// On the peer whose player this is, after its authority start.
    virtual void OnLocalPlayerStart() {}

    /// Null on an object without one.
    NetworkIdentity* Identity() const;
    // As `NetworkIdentity` has them; all false before spawning.
    bool IsServer() const;
    bool IsOwned() const;
    bool IsLocalPlayer() const;

    /// The lists, then every field.
    void WriteState(WireWriter& writer) const;
    /// The lists' operations, then the 64-bit mask of dirty fields and those fields.
    void WriteChanges(WireWriter& writer) const;

private:
    friend class NetworkClient;
    friend class NetworkIdentity;
    friend class RemoteCallBase;
    friend class SyncedState;

    void ReadState(WireReader& reader);
    void ReadChanges(WireReader& reader);
    void ForgetChanges();
    /// True when there are clients to be told.
    bool MarkChanged();
    void SendCall(const RemoteCallBase& call, const WireWriter& body);
    void ReceiveCall(WireReader& body, Connection* sender);

    std::vector<SyncedState*> lists;
    std::vector<SyncedState*> fields;
    std::vector<RemoteCallBase*> calls;
    mutable Ref<NetworkIdentity> identity;
    std::uint8_t number = 0; // Among its object's networked components.
    /// Set while it is a component of the server's copy of a spawned object, which then answers `IsServer` without
    /// following the reference: the server's components ask that on almost every hook.
    bool ofServerCopy = false;
    bool changed = false;
};

} // namespace ironhold
