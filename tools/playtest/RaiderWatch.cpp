/*
 * Samples each `AIHuman` in the world about once a second and fails when one with no excuse to
 * stand has neither moved over a metre nor changed its magazine's round count for more than 25
 * seconds. `records` keeps the state at each character's last sign of activity.
 */
#include "playtest/RaiderWatch.h"

#include "ai/AIHuman.h"
#include "characters/weapons/Gun.h"
#include "engine/base/Time.h"
#include "engine/scene/World.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

constexpr float checkSeconds = 1;
constexpr float movedMetres = 1;
/// Longer than any state lets a character stand about.
constexpr float stuckSeconds = 25;
/// A follower this near its leader is where it belongs.
constexpr float escortMetres = 8;

bool MayStand(const AIHuman& character) {
    const Human* leader = character.GetLeader();
    return !character.planner || character.IsIncapacitated() || character.isLooting ||
           (leader && glm::distance(leader->Position(), character.Position()) < escortMetres);
}

} // namespace

Status RaiderWatch::Check() {
    const double now = Time::Now();
    if (now < nextCheckTime)
        return {};
    nextCheckTime = now + checkSeconds;

    std::erase_if(records, [](const auto& entry) { return !entry.first; });
    for (AIHuman* character : World::FindAll<AIHuman>()) {
        const Vec3 position = character->Position();
        const Record current{position, character->equippedGun ? character->equippedGun->magazine->ammoCount : 0, now};
        // On first sight `current` itself becomes the record, so the clock starts now.
        Record& record = records.try_emplace(character, current).first->second;
        // Distance is measured from the last activity, not the last check, so slow progress
        // counts: at 0.4 m a check, the third check finds 1.2 m and restarts the clock.
        if (MayStand(*character) || record.rounds != current.rounds ||
            glm::distance(record.position, position) > movedMetres)
            record = current;
        else if (now - record.activeTime > stuckSeconds)
            return Failure{fmt::format("A {} is stuck in the state \"{}\" at {:.1f}, {:.1f}",
                                       character->GetObject().name, character->GetCurrentState(), position.x,
                                       position.z)};
    }
    return {};
}

} // namespace ironhold
