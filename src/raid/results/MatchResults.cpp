#include "raid/results/MatchResults.h"

#include "engine/base/App.h"
#include "engine/base/Log.h"

namespace ironhold {
namespace {

void Scale(int& amount, float multiplier) {
    amount = static_cast<int>(static_cast<float>(amount) * multiplier);
}

} // namespace

void MatchResources::AddMultiplier(float multiplier) {
    Scale(weaponResources, multiplier);
    Scale(colonyResources, multiplier);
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
    Get().matchResources = {newWeaponResources, newColonyResources};
}

void MatchResults::AddXP(int amount, XPType type) {
    MatchXP& xp = Get().matchXP;
    switch (type) {
    case XPType::Loot: xp.lootXP += amount; return;
    case XPType::Damage: xp.damageXP += amount; return;
    case XPType::Execution: xp.executionXP += amount; return;
    }
    Log::Error("Invalid XP Type to Add XP");
}

} // namespace ironhold
