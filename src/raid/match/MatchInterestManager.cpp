#include "raid/match/MatchInterestManager.h"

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
            if (player->GetPlayer())
                observers.push_back(player.Get());
}

void MatchInterestManager::AddToMatch(NetworkIdentity& identity, Match& match) {
    if (identityToMatch.try_emplace(identity, match).second)
        identity.GetObject().Add<Membership>(*this, match, identity);
    NetworkServer::RebuildObservers(identity);
}

void MatchInterestManager::UpdateMatch(Match& match) {
    for (NetworkIdentity* identity : match.GetAllIdentities())
        AddToMatch(*identity, match);
}

void MatchInterestManager::RemoveMatch(const Match& match) {
    for (NetworkIdentity* identity : match.GetAllIdentities()) {
        RemoveFromMatch(identity);
        NetworkServer::Destroy(identity->GetObject());
    }
}

Match* MatchInterestManager::GetMatchForNetId(NetworkIdentity& identity) const {
    const auto found = identityToMatch.find(identity);
    return found == identityToMatch.end() ? nullptr : found->second.Get();
}

} // namespace ironhold
