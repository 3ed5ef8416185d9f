#include "raid/loot/LootNetwork.h"

#include "raid/loot/Loot.h"

namespace ironhold {
namespace {

constexpr Seconds despawnDelay{10};

} // namespace

bool LootNetwork::HasLoot() const {
    return weaponResources > 0 || colonyResources > 0 || !magazines.empty() || consumable->IsValid() ||
           explosive->IsValid();
}

void LootNetwork::SetLootValues(const LootValues& values) {
    weaponResources = values.weaponResources;
    colonyResources = values.colonyResources;
    for (const SharedMagazine& magazine : values.magazines)
        if (magazine)
            magazines.Add(magazine);
    consumable = values.consumable;
    explosive = values.explosive;
}

void LootNetwork::StopLoot() {
    // Only the server can tell: this copy may not have heard yet that the last thing has been taken.
    CmdSetIsLooted(true);
}

void LootNetwork::Clear(const RemoteCall<void()>& command, void (LootNetwork::*effect)()) {
    command();
    if (!IsServer())
        (this->*effect)();
}

void LootNetwork::IsLooted(bool, bool newIsLooted) {
    if (newIsLooted)
        GetObject().Get<Loot>()->ShowLooted();
}

Routine LootNetwork::DelayedDespawn() {
    co_await despawnDelay;
    GetObject().Get<Loot>()->Despawn();
}

void LootNetwork::OnCmdSetIsLooted(bool newIsLooted) {
    isLooted = newIsLooted && !HasLoot();
    if (isLooted && despawnAfterLooted && !despawn)
        despawn = StartRoutine(DelayedDespawn());
}

void LootNetwork::OnCmdClearWeaponResources() {
    weaponResources = 0;
}

void LootNetwork::OnCmdClearColonyResources() {
    colonyResources = 0;
}

void LootNetwork::OnCmdClearMagazines() {
    magazines.Clear();
}

void LootNetwork::OnCmdClearConsumable() {
    consumable = ConsumableData{};
}

void LootNetwork::OnCmdClearExplosive() {
    explosive = ExplosiveData{};
}

} // namespace ironhold
