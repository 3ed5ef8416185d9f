#include "raid/loot/LootNetwork.h"

#include "characters/human/Human.h"
#include "engine/net/NetworkServer.h"
#include "raid/loot/Loot.h"

namespace ironhold {
namespace {

constexpr Seconds despawnDelay{10};

/// The character of whoever sent the command that is being handled, if it has one.
Human* Looter() {
    const Connection* sender = NetworkServer::CurrentSender();
    const NetworkIdentity* player = sender ? sender->GetPlayer() : nullptr;
    return player ? player->GetObject().Get<Human>() : nullptr;
}

/// Notes down on the server what a looter has taken, which bounds what it can say that it leaves behind.
void Credit(int Human::*taken, int amount) {
    if (Human* looter = Looter())
        looter->*taken = Extensions::SaturatingAdd(looter->*taken, std::max(amount, 0));
}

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
    Credit(&Human::takenWeaponResources, weaponResources);
    weaponResources = 0;
}

void LootNetwork::OnCmdClearColonyResources() {
    Credit(&Human::takenColonyResources, colonyResources);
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
