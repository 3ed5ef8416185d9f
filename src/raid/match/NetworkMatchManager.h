#pragma once

#include "engine/net/NetworkManager.h"
#include "items/records/Messages.h"

#include <unordered_map>

namespace ironhold {

class Exit;
class Match;
class MatchInterestManager;
class MatchManager;

/// The network manager of a raid, from the map's loading scene until `Disconnect`. On a player's device it joins a
/// server or hosts a match for one; on a server it runs any number of matches in one copy of the map.
///
/// Reach it through `Current`, and do without when that is null: the colony has a manager of its own.
class NetworkMatchManager : public NetworkManager {
public:
    static NetworkMatchManager* Current() { return CurrentAs<NetworkMatchManager>(); }

    /// The map, which is loaded on top of the online scene.
    std::string matchScene;
    Ref<MatchInterestManager> matchInterestManager;
    Ref<MatchManager> matches;
    /// This process hosts a match for its own player alone.
    bool hostOnlyMatch = false;
    float matchTimeSeconds = 0;

    /// A player who is not in the map this long after connecting gives the server up.
    static constexpr float longestMatchWait = 30;
    /// A server ends a match this long after its time is up, whatever its players do. It covers the players' loading,
    /// their first-run tour, and the time that the countdown takes to begin.
    static constexpr float overtimeSeconds = 30;

    void OnCreate() override;
    void OnFirstFrame() override;

    /// Seeds the game's random numbers from the clock.
    static void InitRandom();
    /// Ends any role without loading a scene, and destroys the manager.
    void Disconnect();

    // The player's device, in NetworkMatchClient.cpp

    /// Joins the server when the game is online, and else hosts after an ad and a short wait.
    void InitClient();
    /// Starts a host, whose matches are open to others unless `hostOnlyMatch` is set.
    void InitServer();
    void InitHostMatch();
    /// Joins a server on this machine.
    void GetServerAddressForClient() { GotServerAddressForClient("localhost"); }
    void GotServerAddressForClient(std::string address);

    /// The exit that this player must reach; null until the player is in the map.
    Exit* GetExit() const;
    /// Empty until then.
    std::string GetExitName() const;
    Object* GetExitTransform() const;

    // The server, in NetworkMatchServer.cpp

    /// Puts a spawned object into the match of `inMatch`, and shows it to that match's players.
    void AddItemToMatch(NetworkIdentity& inMatch, NetworkIdentity& toAdd);
    /// For an object that is about to be destroyed.
    void RemoveItemFromMatch(NetworkIdentity& inMatch);
    /// For a character that is about to be destroyed. It may bring on a new wave.
    void OnAIHumanDeath(NetworkIdentity& aiHumanId);
    /// Clears away all of the match's objects.
    void CloseMatch(const Match& match);
    /// Null when the object is in none.
    Match* GetMatchForNetId(NetworkIdentity& identity) const;

protected:
    void OnServerStart() override;
    void OnServerSceneChanged(std::string_view sceneName) override;
    void OnServerConnect(Connection& connection) override;
    void OnServerDisconnect(Connection& connection) override;

    void OnClientConnect() override;
    void OnClientChangeScene(const SceneMessage& message) override;
    void OnClientDisconnect() override;
    bool AcceptsObject(std::string_view templateKey, Standing standing) const override;
    bool AcceptsScene(const SceneMessage& message) const override;

private:
    // The player's device
    void InterstitialAdCompletedHandler();
    Routine WaitForHost();
    void SendPlayerMessage() const;
    Routine WatchServer();
    void ClientMoveToScene(Scene& scene);
    void SetExit(Vec3 playerPosition);
    void OnUIReady();
    void OnFirstRun();
    void OnTourFinished() const;
    void SetMatchTimeoutUI() const;

    // The server
    void LoadMatchScene();
    void OnCreatePlayer(Connection& connection, const InitPlayerMessage& message);
    Object* FreeStartPosition(const Match& match);
    void RemovePlayerFromMatch(Connection& connection);
    void OnMatchStateChanged(Match& match);
    Routine StartMatch(Ref<Match> match);
    void MovePlayersToMatch(Match& match);
    /// Sends home those who stayed in a match that is over, which closes it and frees all that it held.
    Routine EndMatchesOnTime();

    Ref<Scene> loadedMatchScene;
    /// Kept from a player's creation until the start of its match.
    std::unordered_map<Ref<Connection>, InitPlayerMessage> playerMessages;
    bool hasConnected = false;
    Ref<Exit> exit;
};

} // namespace ironhold
