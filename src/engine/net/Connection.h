#pragma once

#include "engine/net/Protocol.h"
#include "engine/scene/SceneLoader.h"

namespace ironhold {

class NetworkIdentity;

constexpr auto EnumNames(SceneMode) {
    return std::array{"Single", "Additive"};
}

/// Asks a client to load a scene. A host's own client, which has the server's scenes, does not act on it.
struct SceneMessage {
    std::string sceneName;
    SceneMode mode = SceneMode::Single;
    /// Leaves the loading to `NetworkManager::OnClientChangeScene`.
    bool customHandling = false;
    FIELDS(sceneName, mode, customHandling)
};

/// A client as the server sees it. Hold it by `Ref`, which empties after `NetworkManager::OnServerDisconnect`.
class Connection : public Tracked {
public:
    /// `PeerId::None` makes the server's own.
    explicit Connection(PeerId peer);

    /// For the log; 0 is the server's own.
    std::uint32_t Number() const { return static_cast<std::uint32_t>(peer); }
    bool IsLocal() const { return peer == PeerId::None; }
    /// True once the client has loaded the online scene and can be shown objects.
    bool IsReady() const { return ready; }
    /// Null until `NetworkServer::AddPlayer`, and once that object has been destroyed.
    NetworkIdentity* GetPlayer() const;

    /// Sends a record to the client's handler of its type.
    template <class T>
    void Send(const T& message) {
        SendInOrder(MessageKind::Game, GameMessageBody(message));
    }
    void Send(const SceneMessage& message);

    /// For a client that has sent what no honest one would: `Drop("sent negative damage")`. It logs one line and
    /// ignores the client from now on; the disconnect hook runs later. The server's own only logs an error.
    void Drop(std::string_view reason);
    /// For a request that is small to send but dear to serve, as one that makes an object or a line in the log. A
    /// remote client has an allowance for these and for its traffic, and is dropped once it has used that up.
    void ChargeForWork() { Charge(workCost); }

private:
    // The allowance is in bytes. It holds what a busy player sends during the longest silence, several times over.
    static constexpr double allowancePerSecond = 48 * 1024;
    static constexpr double maxAllowance = allowancePerSecond * Link::silenceSeconds;
    static constexpr double messageCost = 16;
    static constexpr double workCost = 6 * 1024;

    friend class NetworkComponent;
    friend class NetworkIdentity;
    friend class NetworkServer;
    friend class NetworkStream;

    using Tracked::Retire;

    /// Behind every change that was made before it.
    void SendInOrder(MessageKind kind, const WireWriter& body);
    void Charge(double cost);

    PeerId peer;
    Outbox outbox;
    Ref<NetworkIdentity> player;
    std::vector<Ref<NetworkIdentity>> owned; // Not kept for the server's own.
    double openedAt;
    double chargedAt;
    double allowance = maxAllowance;
    bool greeted = false;
    bool ready = false;
    bool hadPlayer = false;
    bool closing = false;
};

} // namespace ironhold
