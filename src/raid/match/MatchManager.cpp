/*
 * Owns the matches by partition and leads each connection to one. Players go into the newest match
 * while it is open and has room, and otherwise into a new one. Matches report back through
 * OnMatchStateChanged, which lets go of a closed one and passes the news on. Init has to come
 * first, because the spawning methods use the spawner without testing it.
 */
#include "raid/match/MatchManager.h"

#include "engine/base/Log.h"
#include "engine/net/Connection.h"
#include "engine/net/NetworkIdentity.h"
#include "raid/match/MatchSpawner.h"

namespace ironhold {

void MatchManager::Init(Callback<Match&> callback) {
    onMatchStateChanged = std::move(callback);
    spawner = GetObject().Get<MatchSpawner>();
}

// Matches

Match& MatchManager::CreateNewMatch() {
    // Counted up before use, so the first match gets partition 1 and later ones 2, 3 and so on.
    const Partition partition{++matchesCreated};
    std::unique_ptr<Match>& match = matches[partition];
    match = std::make_unique<Match>(partition, Callback<Match&>{this, &MatchManager::OnMatchStateChanged});
    newestMatch = *match;
    // The match may close and be destroyed within the wait, so the timer holds a Ref and tests it.
    CallLater(Match::openTime, [waiting = newestMatch] {
        if (waiting)
            waiting->StartMatch();
    });
    return *match;
}

std::vector<Match*> MatchManager::GetMatches() const {
    std::vector<Match*> all;
    for (const auto& [partition, match] : matches)
        all.push_back(match.get());
    return all;
}

Match* MatchManager::GetOpenMatch() const {
    // A player gets a new match only while none is open, so no older one can be.
    return newestMatch && newestMatch->State() == MatchState::Open ? newestMatch.Get() : nullptr;
}

Match* MatchManager::GetMatch(const std::string& id) const {
    for (const auto& [partition, match] : matches)
        if (match->id == id)
            return match.get();
    Log::Error("Match not found");
    return nullptr;
}

Match* MatchManager::GetMatchForPartition(Partition partition) const {
    const auto found = matches.find(partition);
    return found == matches.end() ? nullptr : found->second.get();
}

Match* MatchManager::GetMatchForPlayerConn(Connection& playerConn) const {
    const auto found = playerToMatch.find(playerConn);
    return found == playerToMatch.end() ? nullptr : found->second.Get();
}

void MatchManager::OnMatchStateChanged(Match& match) {
    // A closed match lives just long enough for the listener to clear it away.
    decltype(matches)::node_type closed;
    // Taken out before the listener runs, so GetMatches and GetMatchForPartition no longer find
    // it, while the node keeps the match itself alive until this method returns.
    if (match.State() == MatchState::Closed)
        closed = matches.extract(match.partition);
    onMatchStateChanged(match);
}

// Players

void MatchManager::AddPlayerToOpenMatch(Connection& playerConn) {
    Match* open = GetOpenMatch();
    Match& match = open && open->HasRoom() ? *open : CreateNewMatch();
    // Entered before AddPlayer, which may start the match and call the listener at once; a lookup
    // by connection must work from there.
    playerToMatch[playerConn] = match;
    match.AddPlayer(playerConn);
}

void MatchManager::AddPlayerToHostOnlyMatch(Connection& playerConn) {
    Match& match = CreateNewMatch();
    playerToMatch[playerConn] = match;
    match.AddPlayerHostOnly(playerConn);
}

void MatchManager::RemovePlayerFromMatch(Connection& playerConn) {
    Match* match = GetMatchForPlayerConn(playerConn);
    // Erased before RemovePlayer, which may close the match and run the listener; by then the
    // connection belongs to no match.
    playerToMatch.erase(playerConn);
    if (match)
        match->RemovePlayer(playerConn);
}

// Spawning

void MatchManager::MatchSceneLoaded() {
    spawner->GetSpawnPoints();
}

void MatchManager::HandlePlayerMessageForMatch(Connection& playerConn, const SharedColonist& companionData,
                                               Match& match) {
    if (companionData)
        spawner->SpawnCompanionForMatch(playerConn, companionData, match);
}

void MatchManager::MatchReadyForSpawning(Match& match) {
    spawner->HandleMatchSpawns(match);
}

void MatchManager::RemoveAIHumanFromMatch(NetworkIdentity& aiHumanId) {
    Match* match = GetMatchForPartition(aiHumanId.GetObject().GetPartition());
    // With the default maxHumans of 12 a wave comes when six or fewer are left, companions
    // counted. RemoveAIHuman is false for a character that was struck before, so a second report
    // of it starts no wave.
    if (match && match->RemoveAIHuman(aiHumanId) && std::ssize(match->AIHumans()) <= spawner->MinRaiders())
        spawner->AddRaidersToMatch(*match);
}

} // namespace ironhold
