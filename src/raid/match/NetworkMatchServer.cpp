#include "ai/AIHuman.h"
#include "characters/human/KnownItems.h"
#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Assets.h"
#include "items/CharacterStaticData.h"
#include "raid/match/MatchInterestManager.h"
#include "raid/match/MatchManager.h"
#include "raid/match/NetworkMatchManager.h"

#include <algorithm>

namespace ironhold {
namespace {

/// In bytes, and well above what the name field takes.
constexpr std::size_t maxCompanionNameSize = 256;
/// Two players are never made nearer to each other than this while another start is free.
constexpr float startClearance = 2;
/// How often a server looks for matches whose time is up.
constexpr Seconds matchEndCheck{1};

/// A skin becomes part of a catalogue key on every peer, so one that does not exist is never passed on.
void MendSkin(std::string& skin, const Connection& sender) {
    if (CharacterStaticData::IsSkin(skin))
        return;
    Log::Warning("Connection {} asked for an unknown skin", sender.Number());
    skin = CharacterStaticData::GetRandomSkin();
}

InitPlayerMessage Mended(InitPlayerMessage message, const Connection& sender) {
    MendSkin(message.skin, sender);
    if (ColonistData* companion = message.companionData.get()) {
        MendSkin(companion->skin, sender);
        if (companion->name.size() > maxCompanionNameSize)
            companion->name = CharacterStaticData::GetRandomNameForSkin(companion->skin);
        KnownItems::Mend(companion->loadout);
    }
    return message;
}

} // namespace

// Starting to serve

void NetworkMatchManager::OnServerStart() {
    matches->Init({this, &NetworkMatchManager::OnMatchStateChanged});
    NetworkServer::Handle<InitPlayerMessage>({this, &NetworkMatchManager::OnCreatePlayer});
    // A player's own countdown is no limit to a server, since a client may never keep it. A host's own player does.
    if (Role() == NetworkRole::ServerOnly)
        StartTask(EndMatchesOnTime());
}

void NetworkMatchManager::OnServerSceneChanged(std::string_view sceneName) {
    if (sceneName == onlineScene)
        LoadMatchScene();
}

void NetworkMatchManager::LoadMatchScene() {
    SceneLoader::LoadAsync(matchScene, SceneMode::Additive)->onCompleted.Subscribe(this, [this] {
        loadedMatchScene = World::FindScene(matchScene);
        matches->MatchSceneLoaded();
    });
}

// Connections

void NetworkMatchManager::OnServerConnect(Connection& connection) {
    if (hostOnlyMatch) {
        matches->AddPlayerToHostOnlyMatch(connection);
        return;
    }
    Log::Info("Connection {} joined", connection.Number());
    matches->AddPlayerToOpenMatch(connection);
}

void NetworkMatchManager::OnServerDisconnect(Connection& connection) {
    if (hostOnlyMatch)
        return;
    Log::Info("Connection {} left", connection.Number());
    RemovePlayerFromMatch(connection);
}

void NetworkMatchManager::OnCreatePlayer(Connection& connection, const InitPlayerMessage& message) {
    Match* match = matches->GetMatchForPlayerConn(connection);
    if (!match || connection.GetPlayer())
        return;

    Placement placement{.partition = match->partition};
    if (const Object* start = FreeStartPosition(*match)) {
        placement.position = start->Position();
        placement.rotation = start->Rotation();
    }
    Object* player = Assets::CreateNow(playerTemplate, placement);
    if (!player) {
        Log::Error("Error creating player");
        return;
    }
    const InitPlayerMessage& kept = playerMessages[connection] = Mended(message, connection);
    player->Get<Human>()->skin = kept.skin;
    NetworkServer::AddPlayer(connection, *player);
    matchInterestManager->UpdateMatch(*match);
}

Object* NetworkMatchManager::FreeStartPosition(const Match& match) {
    const auto isTaken = [players = match.GetAllIdentities()](const Object& start) {
        return std::ranges::any_of(players, [&start](const NetworkIdentity* player) {
            return glm::distance(player->GetObject().Position(), start.Position()) < startClearance;
        });
    };
    // The starts are handed out in turn to the players of all matches, so the next may be the partner's.
    Object* start = NextStartPosition();
    return start && isTaken(*start) ? NextStartPosition() : start;
}

void NetworkMatchManager::RemovePlayerFromMatch(Connection& connection) {
    playerMessages.erase(connection);
    matches->RemovePlayerFromMatch(connection);

    NetworkIdentity* player = connection.GetPlayer();
    if (!player)
        return;
    matchInterestManager->RemoveFromMatch(player);
    // A companion goes home with its player, while a partner plays on.
    const AIHuman* companion = player->GetObject().Get<Human>()->companion.Get();
    if (companion && companion->Identity()->IsSpawned()) {
        OnAIHumanDeath(*companion->Identity());
        NetworkServer::Destroy(companion->GetObject());
    }
}

// Matches

void NetworkMatchManager::OnMatchStateChanged(Match& match) {
    if (match.State() == MatchState::InProgress) {
        StartTask(StartMatch(match));
    } else if (match.State() == MatchState::Closed) {
        Log::Info("Match {} closed", match.id);
        CloseMatch(match);
    }
}

void NetworkMatchManager::CloseMatch(const Match& match) {
    matchInterestManager->RemoveMatch(match);
}

Routine NetworkMatchManager::StartMatch(Ref<Match> match) {
    // A host's own player exists here a moment before its client knows of it.
    const bool isHost = Role() == NetworkRole::Host;
    const auto isServing = [&] { return match && NetworkServer::IsActive(); };
    while (isServing() && !(loadedMatchScene && match->IsReadyToStart() && (!isHost || NetworkClient::LocalPlayer())))
        co_await NextFrame{};
    if (!isServing())
        co_return;

    Log::Info("Match {} started with {} of {} players", match->id, match->Players().size(), Match::maxPlayerCount);
    if (isHost && !exit)
        ClientMoveToScene(*loadedMatchScene);
    MovePlayersToMatch(*match);
    matches->MatchReadyForSpawning(*match);
    matchInterestManager->UpdateMatch(*match);
    match->endsAt = Time::Now() + matchTimeSeconds + overtimeSeconds;
}

Routine NetworkMatchManager::EndMatchesOnTime() {
    for (;;) {
        co_await matchEndCheck;
        for (Match* match : matches->GetMatches()) {
            if (Time::Now() < match->endsAt)
                continue;
            match->endsAt = std::numeric_limits<double>::infinity();
            Log::Info("Match {} ran out of time, with {} of its players still in it", match->id,
                      match->Players().size());
            for (const Ref<Connection>& connection : match->Players())
                connection->Drop("stayed after the end of the match");
        }
    }
}

void NetworkMatchManager::MovePlayersToMatch(Match& match) {
    for (const Ref<Connection>& connection : match.Players()) {
        connection->Send(SceneMessage{matchScene, SceneMode::Additive, true});
        World::MoveToScene(connection->GetPlayer()->GetObject(), *loadedMatchScene);
        if (const auto message = playerMessages.extract(connection))
            matches->HandlePlayerMessageForMatch(*connection, message.mapped().companionData, match);
    }
}

// What comes and goes during play

Match* NetworkMatchManager::GetMatchForNetId(NetworkIdentity& identity) const {
    return matchInterestManager->GetMatchForNetId(identity);
}

void NetworkMatchManager::AddItemToMatch(NetworkIdentity& inMatch, NetworkIdentity& toAdd) {
    Match* match = GetMatchForNetId(inMatch);
    if (!match) {
        Log::Error("AddItemToMatch: Doesn't exist in match");
        return;
    }
    toAdd.GetObject().SetPartition(match->partition);
    matchInterestManager->AddItem(toAdd, *match);
}

void NetworkMatchManager::RemoveItemFromMatch(NetworkIdentity& inMatch) {
    // An object whose match has closed in this very frame has been dealt with.
    if (Match* match = GetMatchForNetId(inMatch))
        match->RemoveItem(inMatch);
    else if (inMatch.IsSpawned())
        Log::Error("RemoveItemFromMatch: Doesn't exist in match");
}

void NetworkMatchManager::OnAIHumanDeath(NetworkIdentity& aiHumanId) {
    matches->RemoveAIHumanFromMatch(aiHumanId);
    matchInterestManager->RemoveFromMatch(aiHumanId);
}

} // namespace ironhold
