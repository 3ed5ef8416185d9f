#pragma once

#include "engine/net/InterestManager.h"

#include <span>
#include <unordered_map>

namespace ironhold {

class Match;

/// Shows each object to the players of its own match, and one that is in no match to nobody. Nothing here looks at
/// another match's objects or connections.
class MatchInterestManager : public InterestManager {
public:
    void CollectObservers(NetworkIdentity& identity, std::vector<Connection*>& observers) override;
    /// Whether the object and the connection's player are in one match. It is an error for either to be in none.
    bool CheckObserver(NetworkIdentity& identity, const Connection& newObserver) const;

    /// Shows the object to the match's players at once. One that is in a match already stays there. When it is
    /// destroyed, however that comes about, it leaves the map and the match's sets.
    void AddToMatch(NetworkIdentity& identity, Match& match);
    /// The same for one of the match's items.
    void AddItem(NetworkIdentity& item, Match& match);
    void RemoveFromMatch(const Ref<NetworkIdentity>& identity) { identityToMatch.erase(identity); }
    /// Shows all of the match's objects to all who are now its players.
    void UpdateMatch(Match& match);
    /// The same for each of these. The objects of any other match are then in none, and are shown to nobody.
    void UpdateMatches(std::span<Match* const> matches);
    /// Destroys all of the match's objects.
    void RemoveMatch(const Match& match);

    /// Null when the object is in none.
    Match* GetMatchForNetId(NetworkIdentity& identity) const;
    std::size_t MappedCount() const { return identityToMatch.size(); }

private:
    void Map(NetworkIdentity& identity, Match& match);

    std::unordered_map<Ref<NetworkIdentity>, Ref<Match>> identityToMatch;
};

} // namespace ironhold
