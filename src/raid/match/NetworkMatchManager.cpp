#include "raid/match/NetworkMatchManager.h"

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"

namespace ironhold {

void NetworkMatchManager::OnCreate() {
    NetworkManager::OnCreate();
    InitRandom();
}

void NetworkMatchManager::InitRandom() {
    const auto ticks = std::chrono::duration_cast<std::chrono::milliseconds>(Time::WallNow().time_since_epoch());
    Random::Seed(static_cast<std::uint64_t>(ticks.count()));
}

void NetworkMatchManager::OnFirstFrame() {
    // A server process has started its role by now, and has no player.
    if (Role() == NetworkRole::Offline)
        InitClient();
}

void NetworkMatchManager::Disconnect() {
    if (Role() == NetworkRole::Offline)
        Log::Warning("Not a valid network mode");
    // The caller loads the next scene.
    offlineScene.clear();
    Stop();
    GetObject().Destroy();
}

} // namespace ironhold
