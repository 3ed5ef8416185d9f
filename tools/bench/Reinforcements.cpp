#include "bench/Reinforcements.h"

#include "characters/human/Human.h"
#include "engine/base/Random.h"
#include "engine/base/Time.h"
#include "raid/match/MatchManager.h"
#include "raid/match/MatchSpawner.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {
namespace {

constexpr double countSeconds = 0.25;

bool IsStanding(const Ref<NetworkIdentity>& character) {
    return character && !character->GetObject().Get<Human>()->IsIncapacitated();
}

} // namespace

void Reinforcements::Send() {
    if (Time::Now() < nextCount)
        return;
    nextCount = Time::Now() + countSeconds;

    MatchManager& manager = *NetworkMatchManager::Current()->matches;
    MatchSpawner& spawner = *manager.GetObject().Get<MatchSpawner>();
    for (Match* match : manager.GetMatches()) {
        // The first wave is left to come out by itself.
        if (match->HumanCount() < spawner.MinRaiders() ||
            std::ssize(match->Players()) + std::ranges::count_if(match->AIHumans(), IsStanding) >= fullMatch)
            continue;
        if (const std::vector<Transform> points = spawner.GetSpawnPoints(*match); !points.empty()) {
            const int index = Random::Range(0, static_cast<int>(points.size()));
            spawner.CreateRaider(*match, points[static_cast<std::size_t>(index)], index, nullptr);
        }
    }
}

} // namespace ironhold
