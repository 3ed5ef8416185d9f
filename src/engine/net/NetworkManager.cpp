/*
 * Starts and stops the app's network roles, loads the scenes that go with them, and drives server
 * and client through the receive and send phases of each frame. Serving starts the server and then
 * its own client; `StartClient` starts the client alone. `Stop`, `LoseClient`, `OnDestroy` and a
 * replacing manager all end in `Shutdown`, which resets the role first and so acts once per
 * session.
 */
#include "engine/net/NetworkManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "engine/net/NetworkStream.h"

#include <cmath>

namespace ironhold {
namespace {

/// Keeps rounding from putting off a sample by a whole frame.
constexpr float sampleTolerance = 0.001f;

// Belongs to the app rather than to a manager, so start positions can register before one exists
// and stay listed when it is replaced.
struct Shared {
    Ref<NetworkManager> current;
    std::vector<Object*> startPositions;
};

Shared& GetShared() {
    return App::Static<Shared>();
}

} // namespace

void StartPosition::OnEnable() {
    GetShared().startPositions.push_back(&GetObject());
}

// The list holds plain pointers, so a position has to leave it here before its object goes away.
void StartPosition::OnDisable() {
    std::erase(GetShared().startPositions, &GetObject());
}

NetworkManager* NetworkManager::Current() {
    return GetShared().current.Get();
}

std::vector<Object*> NetworkManager::StartPositions() {
    return GetShared().startPositions;
}

Object* NetworkManager::NextStartPosition() {
    const std::vector<Object*>& positions = GetShared().startPositions;
    if (positions.empty())
        return nullptr;
    // The first pick is random and the rest follow in turn: with three positions and a start of 2,
    // the indices are 2, 0, 1. The remainder is taken on each use, so the list may grow or shrink
    // in between.
    if (!nextStart)
        nextStart = static_cast<std::size_t>(Random::Range(0, static_cast<int>(positions.size())));
    return positions[(*nextStart)++ % positions.size()];
}

void NetworkManager::OnCreate() {
    // The previous session ends before this manager becomes current. The `Shutdown` in the old
    // one's `OnDestroy` then finds the role offline and does nothing.
    if (NetworkManager* previous = Current()) {
        previous->Shutdown();
        previous->GetObject().Destroy();
    }
    GetShared().current = this;
    if (survivesScenes)
        World::KeepAcrossScenes(GetObject());
    App::On(Phase::NetworkReceive).Subscribe(this, &NetworkManager::ReceiveAll);
    App::On(Phase::NetworkSend).Subscribe(this, &NetworkManager::SendAll);
}

void NetworkManager::OnDestroy() {
    Shutdown();
}

// Roles

Status NetworkManager::StartHost() {
    return StartServing(NetworkRole::Host);
}

Status NetworkManager::StartServer() {
    return StartServing(NetworkRole::ServerOnly);
}

Status NetworkManager::StartServing(NetworkRole newRole) {
    if (NetworkClient::IsActive())
        return Failure{"The network is running already"};

    std::unique_ptr<Link> link;
    // A host's own client takes one of the connections: with `maxConnections` at 8, a host listens
    // for 7 remotes and a dedicated server for 8. At 1 a host opens no link and plays alone.
    if (const int maxRemotes = maxConnections - (newRole == NetworkRole::Host ? 1 : 0); maxRemotes > 0) {
        auto opened = Transport::Current().Listen(bindAddress, port, maxRemotes,
                                                  std::min(maxConnectionsPerAddress.value_or(maxRemotes), maxRemotes));
        if (!opened)
            return Failure{opened.Error()};
        link = std::move(*opened);
    }
    // Opening the link is the step that can fail, so it comes before this, and a failure leaves
    // the role as it was.
    role = newRole;
    NetworkServer::Get().Start(*this, std::move(link));
    NetworkClient::Get().Start(*this);
    OnServerStart();
    // `OnServerStart` may have stopped the network, in which case no scene must be loaded for it.
    if (role == NetworkRole::Offline || onlineScene.empty())
        return {};

    onlineLoad = LoadOnlineScene();
    // No load means that the scene is active already, so the hook runs at once instead of on
    // completion.
    if (onlineLoad)
        onlineLoad->onCompleted.Subscribe(this, [this] { OnServerSceneChanged(onlineScene); });
    else
        OnServerSceneChanged(onlineScene);
    return {};
}

void NetworkManager::StartClient() {
    if (NetworkClient::IsActive()) {
        Log::Warning("A client was started while the network was running");
        return;
    }
    role = NetworkRole::ClientOnly;
    refusal = Refusal::None;
    NetworkClient::Get().Start(*this);
}

void NetworkManager::Stop() {
    if (role == NetworkRole::Offline)
        return;
    Shutdown();
    LoadOfflineScene();
}

void NetworkManager::Shutdown() {
    if (std::exchange(role, NetworkRole::Offline) == NetworkRole::Offline)
        return;
    if (const std::shared_ptr<SceneLoad> load = std::exchange(onlineLoad, {}))
        load->held = true;
    NetworkClient::Get().Stop();
    NetworkServer::Get().Stop();
    NetworkIdentity::DestroyAllSpawned();
}

void NetworkManager::LoseClient(bool wasConnected) {
    Shutdown();
    OnClientDisconnect();
    // `OnClientDisconnect` may have started a new session, which loading the offline scene would
    // disturb.
    if (wasConnected && role == NetworkRole::Offline)
        LoadOfflineScene();
}

std::shared_ptr<SceneLoad> NetworkManager::LoadOnlineScene() {
    if (onlineScene.empty() || World::ActiveScene().name == onlineScene)
        return nullptr;
    return SceneLoader::LoadAsync(onlineScene);
}

void NetworkManager::LoadOfflineScene() const {
    if (!offlineScene.empty())
        SceneLoader::LoadAsync(offlineScene);
}

// The frame

void NetworkManager::ReceiveAll() {
    // While a server loads its online scene, neither side takes in messages. `SendAll` has no such
    // wait.
    if (role == NetworkRole::Offline || (onlineLoad && !onlineLoad->IsDone()))
        return;
    // The server first, so that a host hears the answer to its command in the frame after it sent it.
    NetworkServer::Get().ReceiveAll();
    NetworkClient::Get().ReceiveAll();
}

void NetworkManager::SendAll() {
    if (role == NetworkRole::Offline)
        return;
    // Publishing first queues the copies of new objects ahead of the stream samples taken below.
    NetworkServer::Get().PublishChanges();
    sinceSample += Time::Delta();
    if (sinceSample >= NetworkStream::sampleSeconds - sampleTolerance) {
        // The remainder carries over to keep the average rate. If `sampleSeconds` were 0.05, a sum
        // of 0.0495 would sample and carry -0.0005, while a long frame of 0.12 would sample once
        // and carry 0.02.
        sinceSample = std::fmod(sinceSample - NetworkStream::sampleSeconds, NetworkStream::sampleSeconds);
        NetworkIdentity::ForEachSpawned([](NetworkIdentity& identity) {
            for (const Ref<NetworkStream>& stream : identity.streams)
                if (stream)
                    stream->SendIfDue();
        });
    }
    // Sending comes last, so that what was published and sampled above leaves in this frame.
    NetworkServer::Get().SendAll();
    NetworkClient::Get().SendAll();
}

} // namespace ironhold
