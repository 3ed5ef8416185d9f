#pragma once

#include "items/records/ColonistData.h"
#include "raid/match/Match.h"

#include <map>
#include <unordered_map>

namespace ironhold {

class MatchSpawner;

/// Groups a server's connections into matches, which it owns, and has the spawner on its object fill them.
class MatchManager : public Component {
public:
    /// `callback` hears of every match that starts or closes.
    void Init(Callback<Match&> callback);

    // Matches

    Match& CreateNewMatch();
    void CreateBackgroundMatch() { CreateNewMatch().SetBackgroundMatch(); }
    /// The oldest first.
    std::vector<Match*> GetMatches() const;
    Match* GetOpenMatch() const;
    /// Logs an error when there is none.
    Match* GetMatch(const std::string& id) const;
    /// Null once that match has closed. No later match has the same partition.
    Match* GetMatchForPartition(Partition partition) const;
    Match* GetMatchForPlayerConn(Connection& playerConn) const;

    // Players

    void AddPlayerToOpenMatch(Connection& playerConn);
    void AddPlayerToHostOnlyMatch(Connection& playerConn);
    void RemovePlayerFromMatch(Connection& playerConn);

    // Spawning

    void MatchSceneLoaded();
    void HandlePlayerMessageForMatch(Connection& playerConn, const SharedColonist& companionData, Match& match);
    void MatchReadyForSpawning(Match& match);
    /// Starts a wave when that leaves the match thin.
    void RemoveAIHumanFromMatch(NetworkIdentity& aiHumanId);

private:
    void OnMatchStateChanged(Match& match);

    Ref<MatchSpawner> spawner;
    std::map<Partition, std::unique_ptr<Match>> matches;
    std::unordered_map<Ref<Connection>, Ref<Match>> playerToMatch;
    Ref<Match> newestMatch;
    int matchesCreated = 0;
    Callback<Match&> onMatchStateChanged;
};

} // namespace ironhold
