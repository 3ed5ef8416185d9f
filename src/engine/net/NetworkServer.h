#pragma once

#include "engine/base/App.h"
#include "engine/net/Connection.h"
#include "engine/net/NetworkIdentity.h"

namespace ironhold {

class NetworkManager;

/// The current app's server, which `NetworkManager` starts and stops. It always has a client of its own, which shares
/// its objects and observes all of them. On a host that client is a player; on a dedicated server it only runs the
/// hooks and calls and owns what it is given.
class NetworkServer {
public:
    static bool IsActive() { return Get().local != nullptr; }
    /// For a server-only operation: false, with a warning that names it, where no server is active.
    static bool Require(std::string_view operation);

    // Objects. Each needs a `NetworkIdentity`, and must come from the catalogue to be shown to remote clients.

    /// Clients get the state that the object has once the calling code has returned, or sends a call.
    static void Spawn(Object& object);
    /// Spawns `object` as the connection's player. One that asks for a second is dropped, and the object destroyed.
    static void AddPlayer(Connection& connection, Object& object);
    /// Takes the object off the network at once, and destroys it everywhere.
    static void Destroy(Object& object);
    /// Asks the interest manager again who sees this one object; without one, every ready client does.
    static void RebuildObservers(NetworkIdentity& identity);

    // Connections

    /// Those that `NetworkManager::OnServerConnect` was told of: a host's own, but not a dedicated server's.
    static std::vector<Connection*> Connections();
    /// The server's own; null while it is not active.
    static Connection* LocalConnection() { return Get().local.get(); }
    /// Who sent the command or message that is being handled; null at other times.
    static Connection* CurrentSender() { return Get().sender.Get(); }
    /// `Connection::ChargeForWork` for that sender, if there is one.
    static void ChargeSender();

    /// Sets the handler for records of type `T`, until the server stops.
    template <class T>
    static void Handle(Callback<Connection&, const T&> handler) {
        Get().handlers.Set<T>(std::move(handler));
    }

    /// Takes any bytes as a packet from `connection`.
    static void Receive(Connection& connection, ByteView packet, Channel channel = Channel::Reliable);

    /// The port that it listens on; 0 without a socket.
    static std::uint16_t Port();
    static Traffic GetTraffic();

private:
    friend class Connection;
    friend class NetworkClient;
    friend class NetworkComponent;
    friend class NetworkIdentity;
    friend class NetworkManager;
    friend class NetworkStream;

    static NetworkServer& Get() { return App::Static<NetworkServer>(); }

    void Start(NetworkManager& newManager, std::unique_ptr<Link> newLink);
    void Stop();
    void ReceiveAll();
    void SendAll();
    /// Brings the clients up to date, so that what is sent next follows it.
    void PublishChanges();
    /// The messages for the server's own client.
    void MoveLocalMessagesTo(Bytes& inbox);

    void Spawn(Object& object, Connection* playerOf);
    void HandleEvent(const LinkEvent& event);
    void HandleMessage(Connection& connection, Message& message, Channel channel);
    void HandleHello(Connection& connection, WireReader& body);
    void HandleReady(Connection& connection);
    void RemoveClosedConnections();
    /// Empties references to it now, and frees it once no handler can be using it.
    void Discard(std::unique_ptr<Connection> connection);

    Ref<NetworkManager> manager;
    std::unique_ptr<Link> link;
    std::unique_ptr<Connection> local;
    std::map<PeerId, std::unique_ptr<Connection>> remotes;
    std::vector<std::unique_ptr<Connection>> discarded;
    MessageHandlers<Connection&> handlers;
    Ref<Connection> sender;
    std::vector<Ref<NetworkIdentity>> changed;
    std::uint32_t lastId = 0;

    // Kept for their memory.
    Bytes packet;
    WireWriter publication;
    std::vector<Connection*> candidates;
};

} // namespace ironhold
