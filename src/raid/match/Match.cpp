/*
 * Keeps the players and the spawned objects of one match and moves it from open to in progress to
 * closed. Adding players can start the match and removing the last one closes it; the state is set
 * before the listener is told of the change. The object sets are only books: entering or striking
 * an object neither creates nor destroys it.
 */
#include "raid/match/Match.h"

#include "engine/net/Connection.h"
#include "engine/net/NetworkIdentity.h"
#include "engine/storage/Guid.h"

#include <algorithm>

namespace ironhold {

Match::Match(Partition partition, Callback<Match&> onMatchStateChanged)
    : id(NewGuid()), partition(partition), onMatchStateChanged(std::move(onMatchStateChanged)) {}

void Match::StartMatch() {
    // A full match starts from AddPlayer, yet the timer of MatchManager::CreateNewMatch still
    // fires later. That second call ends here, so the listener hears of the start once.
    if (state != MatchState::Open)
        return;
    state = MatchState::InProgress;
    onMatchStateChanged(*this);
}

void Match::CloseMatch() {
    state = MatchState::Closed;
    onMatchStateChanged.CallOnce(*this);
}

// Players

bool Match::HasPlayerConn(Connection& playerConn) const {
    return players.contains(playerConn);
}

bool Match::IsReadyToStart() const {
    return std::ranges::all_of(players,
                               [](const Ref<Connection>& player) { return player->IsReady() && player->GetPlayer(); });
}

void Match::AddPlayer(Connection& playerConn) {
    players.emplace(playerConn);
    // With a maxPlayerCount of 2 the first player leaves room and the match stays open; the second
    // fills it and starts it at once.
    if (!HasRoom())
        StartMatch();
}

void Match::AddPlayerHostOnly(Connection& playerConn) {
    players.emplace(playerConn);
    StartMatch();
}

bool Match::RemovePlayer(Connection& playerConn) {
    if (players.erase(playerConn) == 0)
        return false;
    if (players.empty())
        CloseMatch();
    // Closing may have destroyed this match, so nothing after it may touch a member.
    return true;
}

// Objects

std::vector<NetworkIdentity*> Match::GetAllIdentities() const {
    // A list of its own, so callers can destroy the objects while they walk it, although that
    // strikes them from the sets.
    std::vector<NetworkIdentity*> identities;
    for (const Ref<Connection>& player : players)
        if (NetworkIdentity* character = player ? player->GetPlayer() : nullptr)
            identities.push_back(character);
    for (const Identities* set : {&aiHumans, &loot, &items})
        for (const Ref<NetworkIdentity>& identity : *set)
            if (identity)
                identities.push_back(identity.Get());
    return identities;
}

void Match::AddAIHuman(NetworkIdentity& identity) {
    aiHumans.emplace(identity);
}

bool Match::RemoveAIHuman(NetworkIdentity& identity) {
    return aiHumans.erase(identity) > 0;
}

void Match::AddLoot(NetworkIdentity& identity) {
    loot.emplace(identity);
}

void Match::AddItem(NetworkIdentity& identity) {
    items.emplace(identity);
}

void Match::RemoveItem(NetworkIdentity& identity) {
    items.erase(identity);
}

void Match::Forget(const Ref<NetworkIdentity>& identity) {
    for (Identities* set : {&aiHumans, &loot, &items})
        set->erase(identity);
}

} // namespace ironhold
