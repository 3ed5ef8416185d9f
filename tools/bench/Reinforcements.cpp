/*
 * Tops up matches that have lost characters, by polling rather than by reacting to deaths. A count
 * that falls due compares the standing characters of each match with its target, and creates at
 * most one raider where they fall short. Targets are 12 unless a strength was recorded for that
 * match earlier.
 */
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

// An empty reference counts as fallen.
bool IsStanding(const Ref<NetworkIdentity>& character) {
    return character && !character->GetObject().Get<Human>()->IsIncapacitated();
}

// Players count whatever their condition; only the AI characters are tested.
int StandingIn(const Match& match) {
    return static_cast<int>(std::ssize(match.Players()) + std::ranges::count_if(match.AIHumans(), IsStanding));
}

std::vector<Match*> Matches() {
    return NetworkMatchManager::Current()->matches->GetMatches();
}

} // namespace

// Twelve is the floor: a match with 9 standing is held at 12, one with 15 at 15.
void Reinforcements::HoldPresentStrength() {
    strengths.clear();
    for (const Match* match : Matches())
        strengths[match] = std::max(StandingIn(*match), fullMatch);
}

void Reinforcements::Send() {
    if (Time::Now() < nextCount)
        return;
    // Counted from now, so a long frame is not followed by a burst of catching up.
    nextCount = Time::Now() + countSeconds;

    MatchManager& manager = *NetworkMatchManager::Current()->matches;
    MatchSpawner& spawner = *manager.GetObject().Get<MatchSpawner>();
    for (Match* match : manager.GetMatches()) {
        const auto held = strengths.find(match);
        const int strength = held == strengths.end() ? fullMatch : held->second;
        // The first wave is left to come out by itself.
        if (match->HumanCount() < spawner.MinRaiders() || StandingIn(*match) >= strength)
            continue;
        if (const std::vector<Transform> points = spawner.GetSpawnPoints(*match); !points.empty()) {
            const int index = Random::Range(0, static_cast<int>(points.size()));
            spawner.CreateRaider(*match, points[static_cast<std::size_t>(index)], index, nullptr);
        }
    }
}

int Reinforcements::Standing() {
    int standing = 0;
    for (const Match* match : Matches())
        standing += StandingIn(*match);
    return standing;
}

} // namespace ironhold
