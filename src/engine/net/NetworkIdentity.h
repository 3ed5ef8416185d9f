#pragma once

#include "engine/net/Protocol.h"
#include "engine/scene/Object.h"

namespace ironhold {

class Connection;
class NetworkComponent;
class NetworkIdentity;
class NetworkStream;

namespace detail {
/// One of the spawned objects of a peer, which keeps them by identifier. Every step that sends walks them, and every
/// message received looks one up, so they lie side by side.
struct SpawnedIdentity {
    NetId id;
    Ref<NetworkIdentity> identity;
};
} // namespace detail

/// Lets the root of a catalogue template be spawned on the network. Each client builds its copy from the same key, so
/// the template must add the same networked components everywhere, all on the root.
///
/// A `Ref` to a spawned object, to its identity or to a component of its root can be an argument of a call. It arrives
/// empty where the object is unknown, and at the server when the sender does not observe the object.
class NetworkIdentity final : public Component {
public:
    /// The spawned object with that identifier on this peer, or null.
    static NetworkIdentity* Find(NetId id);
    static std::size_t SpawnedCount();

    /// `NetId::None` before spawning.
    NetId Id() const { return id; }
    /// False again from the moment that it is destroyed on the network; the answers below stay as they were.
    bool IsSpawned() const { return spawned; }
    /// This is the server's copy.
    bool IsServer() const { return onServer; }
    /// This peer's client owns it: its player, or what the server gave to its own connection.
    bool IsOwned() const { return owned; }
    bool IsLocalPlayer() const { return owned && player; }

    // Server only

    Connection* OwnerConnection() const;
    /// Makes `connection` the owner of a spawned object that has none. The authority start hooks run later.
    void GiveAuthority(Connection& connection);
    /// The same for the server's own connection, which a dedicated server has as a host does.
    void GiveAuthorityToServer();
    /// The server's own connection observes everything, and any other at least what it owns.
    bool IsObservedBy(const Connection& connection) const;

    void OnDestroy() override;

private:
    friend class NetworkClient;
    friend class NetworkComponent;
    friend class NetworkManager;
    friend class NetworkServer;
    friend class NetworkStream;

    enum class KeepOwner { No, Yes };

    struct Observer {
        Ref<Connection> connection;
        bool hasCopy = false;
    };

    using Spawn = detail::SpawnedIdentity;
    static std::vector<Spawn>& Spawned();

    /// In the order of their identifiers. What `visit` spawns may be visited too, and what it unspawns may move the
    /// next one out of its turn.
    template <class Visit>
    static void ForEachSpawned(const Visit& visit) {
        const std::vector<Spawn>& list = Spawned();
        for (std::size_t i = 0; i < list.size(); ++i)
            if (NetworkIdentity* identity = list[i].identity.Get())
                visit(*identity);
    }
    static void DestroyAllSpawned();

    void Register(NetId newId);
    void Unregister();
    /// Runs whichever of the client's start hooks are due.
    void RunStartHooks();
    void RunHook(void (NetworkComponent::*hook)());
    /// Takes a message that either side may send about this object; `sender` is null on a client.
    void Receive(Message& message, Channel channel, Connection* sender);
    /// Reads a component's number. Null when the component has been removed, or `body` has failed.
    NetworkComponent* ReadComponent(WireReader& body) const;

    // The server's side is in NetworkIdentityObservers.cpp.
    void SetObservers(std::span<Connection* const> connections, KeepOwner keepOwner = KeepOwner::Yes);
    void AddObserver(Connection& connection);
    void MarkChanged();
    /// Sends the changes to those who have a copy, and a copy to those who have not.
    void Publish(WireWriter& body);
    void SendCopy(Connection& connection, WireWriter& body);
    /// To the remote observers that have a copy.
    void Broadcast(MessageKind kind, ByteView body, Channel channel, const Connection* except = nullptr);

    std::vector<Ref<NetworkComponent>> components;
    std::vector<Ref<NetworkStream>> streams;
    std::vector<Observer> observers; // Remote ones only.
    Ref<Connection> owner;
    NetId id = NetId::None;
    bool spawned = false;
    bool onServer = false;
    bool owned = false;
    bool player = false;
    bool awaitingPublication = false;
    bool ownerUntold = false;
    bool clientStarted = false;
    bool authorityStarted = false;
};

/// Stands for a spawned object in a synchronized field. Unlike a `Ref` it is looked up on each use, so it comes to life
/// on a client that learns of the object after the field. `T` is `Object` or a component of the root.
template <class T>
class NetRef {
public:
    NetRef() = default;
    /// Names nothing unless `target` has been spawned.
    NetRef(const T* target) {
        if (const NetworkIdentity* identity = target ? ObjectOf(*target).template Get<NetworkIdentity>() : nullptr)
            id = identity->Id();
    }

    T* Get() const {
        const NetworkIdentity* identity = NetworkIdentity::Find(id);
        if constexpr (std::same_as<T, Object>)
            return identity ? &identity->GetObject() : nullptr;
        else
            return identity ? identity->GetObject().template Get<T>() : nullptr;
    }
    bool operator==(const NetRef&) const = default;

    void WriteWire(WireWriter& writer) const { WriteId(writer, id); }
    void ReadWire(WireReader& reader);

private:
    static const Object& ObjectOf(const Object& object) { return object; }
    static const Object& ObjectOf(const Component& component) { return component.GetObject(); }

    NetId id = NetId::None;
};

namespace detail {
/// `NetId::None` in place of an object that the sender may not name.
NetId ReadReference(WireReader& reader);
} // namespace detail

template <class T>
void NetRef<T>::ReadWire(WireReader& reader) {
    id = detail::ReadReference(reader);
}

template <class T>
void WriteWire(WireWriter& writer, const Ref<T>& reference) {
    writer.Write(NetRef<T>{reference.Get()});
}

template <class T>
void ReadWire(WireReader& reader, Ref<T>& reference) {
    reference = reader.Read<NetRef<T>>().Get();
}

} // namespace ironhold
