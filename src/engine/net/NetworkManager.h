#pragma once

#include "engine/net/InterestManager.h"
#include "engine/net/NetworkClient.h"
#include "engine/net/NetworkServer.h"

namespace ironhold {

enum class NetworkRole { Offline, ServerOnly, ClientOnly, Host };

/// Marks its object, while that is active, as a place where players may start.
class StartPosition final : public Component {
public:
    void OnEnable() override;
    void OnDisable() override;
};

/// Starts and stops the app's server and client, and tells a derived class what becomes of them. The hooks do nothing
/// here: the layer's own part is done either way. Only an override of `OnCreate` or `OnDestroy` calls the base's.
class NetworkManager : public Component {
public:
    static constexpr std::uint16_t defaultPort = 7777;

    /// The one that was created last, or null. A new one stops and destroys the one before.
    static NetworkManager* Current();
    template <class T>
    static T* CurrentAs() {
        return dynamic_cast<T*>(Current());
    }

    // Settings

    /// Loaded in place of all others when a server starts or a client is accepted, unless empty or active already.
    std::string onlineScene;
    /// Loaded after `Stop` or a lost connection, unless empty; never after a failed connect.
    std::string offlineScene;
    /// The catalogue key of the player's template, for the derived class: the layer creates no players.
    std::string playerTemplate;
    std::string serverAddress = "localhost";
    std::string bindAddress = "127.0.0.1";
    /// 0 lets a server take any that is free: see `NetworkServer::Port`.
    std::uint16_t port = defaultPort;
    /// A host's own counts, and a host with room for no other opens no socket.
    int maxConnections = 1;
    /// How many remote connections may come from one address; unset, as many as there is room for.
    std::optional<int> maxConnectionsPerAddress;
    /// While false, a server turns new clients away as closing, and those that it has play on.
    bool acceptsClients = true;
    /// A remote connection that is not ready, or has no player, after this long is dropped.
    float joinSeconds = 10;
    /// Set it in the builder. A manager with an online scene needs it.
    bool survivesScenes = false;
    Ref<InterestManager> interestManager;

    // Roles

    NetworkRole Role() const { return role; }
    /// These two fail when a role is running or the port cannot be had; the caller says so.
    Status StartHost();
    Status StartServer();
    /// Ends in `OnClientConnect` or, within five seconds, `OnClientDisconnect`.
    void StartClient();
    /// Ends any role and destroys every spawned object at the end of the frame. No disconnect hook runs.
    void Stop();

    /// In order of activation.
    static std::vector<Object*> StartPositions();
    /// Each in turn, from a random first one; null when there is none.
    Object* NextStartPosition();

    void OnCreate() override;
    void OnDestroy() override;

protected:
    /// Before the online scene is loaded. The place for `NetworkServer::Handle`.
    virtual void OnServerStart() {}
    /// The online scene is there. No client has been accepted yet.
    virtual void OnServerSceneChanged(std::string_view /*sceneName*/) {}
    virtual void OnServerConnect(Connection&) {}
    /// Afterwards the objects that it owns are destroyed.
    virtual void OnServerDisconnect(Connection&) {}

    /// The online scene has loaded and the client has declared itself ready; what is sent here arrives with that.
    virtual void OnClientConnect() {}
    /// The scene is in the catalogue. With custom handling, load it and hand the load to `NetworkClient::WaitFor`.
    virtual void OnClientChangeScene(const SceneMessage&) {}
    /// The connect failed or the connection was lost. The role is offline already, so another may be started.
    virtual void OnClientDisconnect() {}
    /// Whether, and why, the server turned the client away, from then until the next `StartClient`.
    Refusal RefusalHeard() const { return refusal; }

    // What a remote server may ask of this client. One that asks for anything else is left.

    struct Standing {
        bool owned = false;
        bool player = false;
    };
    /// Asked before anything is made from the template.
    virtual bool AcceptsObject(std::string_view /*templateKey*/, Standing) const { return true; }
    virtual bool AcceptsScene(const SceneMessage&) const { return true; }

private:
    friend class NetworkClient;
    friend class NetworkServer;

    Status StartServing(NetworkRole newRole);
    /// Null when there is nothing to load.
    std::shared_ptr<SceneLoad> LoadOnlineScene();
    void LoadOfflineScene() const;
    void Shutdown();
    void LoseClient(bool wasConnected);
    void ReceiveAll();
    void SendAll();

    NetworkRole role = NetworkRole::Offline;
    Refusal refusal = Refusal::None;
    std::shared_ptr<SceneLoad> onlineLoad;
    std::optional<std::size_t> nextStart;
    float sinceSample = 0;
};

} // namespace ironhold
