/*
 * Keeps a raid's tally in one shared instance, reached through static methods. Amounts are brought
 * to zero or more on their way in, and sums and products stop at the largest int instead of
 * overflowing.
 */
#include "raid/results/MatchResults.h"

#include "core/util/Extensions.h"
#include "engine/base/App.h"
#include "engine/base/Log.h"

#include <algorithm>
#include <limits>

namespace ironhold {
namespace {

int NotNegative(int amount) {
    return std::max(amount, 0);
}

/// The product is the single-precision one; it is brought within range before it becomes an `int` again.
void Scale(int& amount, float multiplier) {
    // Converting a float beyond the range of int is undefined, so the clamp comes first. It is
    // done in double, which holds the largest int exactly. Scaling 7 by 0.5 gives 3.5, stored as
    // 3.
    const double product = static_cast<float>(amount) * multiplier;
    amount = static_cast<int>(std::clamp(product, 0.0, double{std::numeric_limits<int>::max()}));
}

void Add(int& part, int amount) {
    part = Extensions::SaturatingAdd(NotNegative(part), NotNegative(amount));
}

} // namespace

void MatchResources::AddMultiplier(float multiplier) {
    Scale(weaponResources, multiplier);
    Scale(colonyResources, multiplier);
}

int MatchXP::GetTotalXP() const {
    // The first term is 64 bits wide, which widens the whole sum; three of the largest int fit in
    // it.
    return Extensions::Saturate(std::int64_t{NotNegative(lootXP)} + NotNegative(damageXP) + NotNegative(executionXP));
}

void MatchXP::AddMultiplier(float multiplier) {
    Scale(lootXP, multiplier);
    Scale(damageXP, multiplier);
    Scale(executionXP, multiplier);
}

MatchResults& MatchResults::Get() {
    return App::Static<MatchResults>();
}

void MatchResults::SetMatchResources(int newWeaponResources, int newColonyResources) {
    Get().matchResources = {NotNegative(newWeaponResources), NotNegative(newColonyResources)};
}

void MatchResults::AddXP(int amount, XPType type) {
    MatchXP& xp = Get().matchXP;
    switch (type) {
    case XPType::Loot: return Add(xp.lootXP, amount);
    case XPType::Damage: return Add(xp.damageXP, amount);
    case XPType::Execution: return Add(xp.executionXP, amount);
    }
    // Each case returns, so only a value outside the enum gets here, and it adds nothing.
    Log::Error("Invalid XP Type to Add XP");
}

} // namespace ironhold
