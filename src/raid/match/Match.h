#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

#include <limits>
#include <set>

namespace ironhold {

class Connection;
class NetworkIdentity;

enum class MatchState { Open, InProgress, Closed };

/// One or two players and all that was spawned for them. It is gone as soon as it has closed, so whatever holds it by
/// `Ref`, or makes it the owner of a callback, ends with it.
class Match : public Tracked {
public:
    using Identities = std::set<Ref<NetworkIdentity>>;

    static constexpr int maxPlayerCount = 2;
    /// Seconds for which a new match waits for a second player.
    static constexpr float openTime = 1;
    /// More than a raid's fights leave lying about. Beyond it the oldest make way.
    static constexpr std::size_t maxItemCount = 128;

    Match(Partition partition, Callback<Match&> onMatchStateChanged);

    const std::string id;
    /// Keeps its objects from meeting those of the other matches in the same map.
    const Partition partition;
    /// In the app's time: when a dedicated server ends the match, whatever its players do. Set as it starts.
    double endsAt = std::numeric_limits<double>::infinity();

    MatchState State() const { return state; }
    /// Only an open match starts.
    void StartMatch();
    /// The match may be gone when this returns.
    void CloseMatch();

    // Players

    const std::set<Ref<Connection>>& Players() const { return players; }
    bool HasRoom() const { return state == MatchState::Open && std::ssize(players) < maxPlayerCount; }
    bool HasPlayerConn(Connection& playerConn) const;
    /// Every player's connection is ready and has its character.
    bool IsReadyToStart() const;
    void AddPlayer(Connection& playerConn);
    void AddPlayerHostOnly(Connection& playerConn);
    /// False for a stranger. The last to leave closes the match.
    bool RemovePlayer(Connection& playerConn);

    // Objects

    const Identities& AIHumans() const { return aiHumans; }
    const Identities& Crates() const { return loot; }
    const Identities& Items() const { return items; }
    int HumanCount() const { return static_cast<int>(players.size() + aiHumans.size()); }
    /// Players, computer-controlled characters, crates and items, in that order.
    std::vector<NetworkIdentity*> GetAllIdentities() const;

    void AddAIHuman(NetworkIdentity& identity);
    /// False when it was not one of this match's.
    bool RemoveAIHuman(NetworkIdentity& identity);
    void AddLoot(NetworkIdentity& identity);
    void AddItem(NetworkIdentity& identity);
    void RemoveItem(NetworkIdentity& identity);
    /// Takes the object out of whichever set holds it.
    void Forget(const Ref<NetworkIdentity>& identity);

    /// The spawner leaves such a match empty.
    void SetBackgroundMatch() { backgroundMatch = true; }
    bool IsBackgroundMatch() const { return backgroundMatch; }

private:
    MatchState state = MatchState::Open;
    std::set<Ref<Connection>> players;
    Identities aiHumans;
    Identities loot;
    Identities items;
    bool backgroundMatch = false;
    Callback<Match&> onMatchStateChanged;
};

} // namespace ironhold
