#pragma once

#include "engine/base/App.h"
#include "engine/net/Connection.h"
#include "engine/net/NetworkIdentity.h"

namespace ironhold {

class NetworkManager;

/// The current app's client, which `NetworkManager` starts and stops. It is active on every server too.
class NetworkClient {
public:
    /// A server that has not welcomed the client by then is taken to be unreachable.
    static constexpr float connectSeconds = 4;
    /// A server that shows the client more objects than this at once is left.
    static constexpr std::size_t maxObjects = 1024;

    static bool IsActive() { return Get().state != State::Stopped; }
    /// From just before `NetworkManager::OnClientConnect`; never on a dedicated server.
    static bool IsConnected() { return Get().state == State::Connected; }
    /// Null until its start hooks run, and once it has been destroyed.
    static NetworkIdentity* LocalPlayer() { return Get().localPlayer.Get(); }

    /// Sends a record to the server's handler of its type.
    template <class T>
    static void Send(const T& message) {
        if (const WireWriter& body = GameMessageBody(message); IsSendable(body, "A message"))
            Post(MessageKind::Game, body.View());
    }
    /// Sets the handler for records of type `T`, until the client stops.
    template <class T>
    static void Handle(Callback<const T&> handler) {
        Get().handlers.Set<T>(std::move(handler));
    }

    /// Holds back the server's further messages until `load` is done, so that what they spawn finds the scene there.
    static void WaitFor(std::shared_ptr<SceneLoad> load) { Get().awaitedLoad = std::move(load); }

    /// Gives up a server that does not play along, as a lost connection: `Leave("never started the match")`.
    static void Leave(std::string_view reason) { Get().Lose(reason); }

    /// Takes any bytes as a packet from the server.
    static void Receive(ByteView packet);
    static Traffic GetTraffic();

private:
    friend class NetworkComponent;
    friend class NetworkIdentity;
    friend class NetworkManager;
    friend class NetworkServer;
    friend class NetworkStream;

    enum class State { Stopped, Connecting, LoadingScene, Connected, ServingOnly };

    static NetworkClient& Get() { return App::Static<NetworkClient>(); }
    static void Post(MessageKind kind, ByteView body = {}, Channel channel = Channel::Reliable);

    void Start(NetworkManager& newManager);
    void Stop();
    void ReceiveAll();
    void SendAll();

    bool IsWaiting();
    void SayHello();
    void HandleEvent(const LinkEvent& event);
    void HandleInbox();
    void HandleMessage(Message& message);
    void HandleWelcome(WireReader& body);
    void HandleScene(WireReader& body);
    void HandleSpawn(WireReader& body);
    void HandleOwnership(WireReader& body);
    void HandleObjectMessage(Message& message);
    void FinishConnecting();
    void StartArrivals();
    void Lose(std::string_view reason);

    Ref<NetworkManager> manager;
    State state = State::Stopped;
    bool local = false; // It is a server's own.
    bool hadPlayer = false;
    std::unique_ptr<Link> link;
    PeerId server = PeerId::None;
    double connectDeadline = 0;
    Outbox outbox;
    Bytes inbox;
    std::size_t inboxRead = 0;
    std::shared_ptr<SceneLoad> awaitedLoad;
    MessageHandlers<> handlers;
    /// Objects that came together start together, so that they find each other.
    std::vector<Ref<NetworkIdentity>> arrivals;
    Ref<NetworkIdentity> localPlayer;
};

} // namespace ironhold
