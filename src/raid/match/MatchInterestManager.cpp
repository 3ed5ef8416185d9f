/*
 * Decides which connections see an object by looking up its match in one map, identityToMatch. Map
 * enters an object there, and only then may its observers be rebuilt, since CollectObservers and
 * CheckObserver both answer from the map. A Membership component on each mapped object clears its
 * entries when the object is destroyed.
 */
#include "raid/match/MatchInterestManager.h"

#include "engine/base/Log.h"
#include "engine/net/NetworkServer.h"
#include "raid/match/Match.h"

namespace ironhold {
namespace {

/// Sits on the server's copy of an object, and strikes it from the books when it is destroyed.
class Membership final : public Component {
public:
    Membership(MatchInterestManager& interest, Match& match, NetworkIdentity& identity)
        : interest(interest), match(match), identity(identity) {}

    void OnDestroy() override {
        // The match or the manager may be gone before the object is, so each is told only if its
        // Ref still holds.
        if (match)
            match->Forget(identity);
        if (interest)
            interest->RemoveFromMatch(identity);
    }

private:
    Ref<MatchInterestManager> interest;
    Ref<Match> match;
    Ref<NetworkIdentity> identity;
};

} // namespace

void MatchInterestManager::CollectObservers(NetworkIdentity& identity, std::vector<Connection*>& observers) {
    if (const Match* match = GetMatchForNetId(identity))
        for (const Ref<Connection>& player : match->Players())
            if (player->GetPlayer() && CheckObserver(identity, *player))
                observers.push_back(player.Get());
}

bool MatchInterestManager::CheckObserver(NetworkIdentity& identity, const Connection& newObserver) const {
    const Match* match = GetMatchForNetId(identity);
    const Match* observersMatch = newObserver.GetPlayer() ? GetMatchForNetId(*newObserver.GetPlayer()) : nullptr;
    if (!match || !observersMatch)
        Log::Error("Identities not found");
    // Testing match first keeps two failed lookups from passing as the same match, since null
    // equals null.
    return match && match == observersMatch;
}

void MatchInterestManager::Map(NetworkIdentity& identity, Match& match) {
    // try_emplace leaves an existing entry alone, so an object stays with its first match.
    // UpdateMatches empties the map and enters the same objects again, and the test for a
    // Membership keeps them from getting a second one.
    if (identityToMatch.try_emplace(identity, match).second && !identity.GetObject().Get<Membership>())
        identity.GetObject().Add<Membership>(*this, match, identity);
}

void MatchInterestManager::AddToMatch(NetworkIdentity& identity, Match& match) {
    Map(identity, match);
    NetworkServer::RebuildObservers(identity);
}

void MatchInterestManager::AddItem(NetworkIdentity& item, Match& match) {
    match.AddItem(item);
    AddToMatch(item, match);
    if (match.Items().size() > Match::maxItemCount) {
        NetworkIdentity& oldest = **match.Items().begin();
        match.RemoveItem(oldest);
        NetworkServer::Destroy(oldest.GetObject());
    }
}

void MatchInterestManager::UpdateMatch(Match& match) {
    const std::vector<NetworkIdentity*> identities = match.GetAllIdentities();
    // All are mapped before the first rebuild. CheckObserver needs the entry of the object and
    // that of the player's character, so a rebuild in between would leave out a player whose
    // character was not mapped yet.
    for (NetworkIdentity* identity : identities)
        Map(*identity, match);
    for (NetworkIdentity* identity : identities)
        NetworkServer::RebuildObservers(*identity);
}

void MatchInterestManager::UpdateMatches(std::span<Match* const> matches) {
    // The old map is set aside to find the objects that no match took up again. They need a
    // rebuild too, or their former observers would keep them.
    const auto former = std::exchange(identityToMatch, {});
    for (Match* match : matches)
        UpdateMatch(*match);
    for (const auto& [identity, match] : former)
        if (!identityToMatch.contains(identity))
            NetworkServer::RebuildObservers(*identity);
}

void MatchInterestManager::RemoveMatch(const Match& match) {
    for (NetworkIdentity* identity : match.GetAllIdentities()) {
        // Membership erases the entry once more when the object is destroyed; for one that is
        // already gone that does nothing.
        RemoveFromMatch(identity);
        NetworkServer::Destroy(identity->GetObject());
    }
}

Match* MatchInterestManager::GetMatchForNetId(NetworkIdentity& identity) const {
    const auto found = identityToMatch.find(identity);
    return found == identityToMatch.end() ? nullptr : found->second.Get();
}

} // namespace ironhold
