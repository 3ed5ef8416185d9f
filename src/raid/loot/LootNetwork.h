#pragma once

#include "engine/net/RemoteCall.h"
#include "engine/net/Synced.h"
#include "items/records/LootValues.h"

namespace ironhold {

/// What the `Loot` on the same object holds. Looters decide from their own copies and the server only clears, so two
/// who take the same thing in the same instant both get it.
class LootNetwork : public NetworkComponent {
public:
    bool despawnAfterLooted = false;

    // The order is the wire's.

    SyncedList<SharedMagazine> magazines{this};
    Synced<bool> isLooted{this, &LootNetwork::IsLooted};
    Synced<int> weaponResources{this};
    Synced<int> colonyResources{this};
    Synced<ConsumableData> consumable{this};
    Synced<ExplosiveData> explosive{this};

    COMMAND(CmdSetIsLooted, Sender::Any, bool newIsLooted);
    COMMAND(CmdClearWeaponResources, Sender::Any);
    COMMAND(CmdClearColonyResources, Sender::Any);
    COMMAND(CmdClearMagazines, Sender::Any);
    COMMAND(CmdClearConsumable, Sender::Any);
    COMMAND(CmdClearExplosive, Sender::Any);

    bool HasLoot() const;
    /// On the server. The magazines join those that it holds.
    void SetLootValues(const LootValues& values);
    /// Marks it looted if nothing at all is left.
    void StopLoot();

    // These send the commands. A remote looter's copy is emptied at once, since the answer may take longer than a step
    // of looting, and the same thing would be taken again.
    void ClearWeaponResources() { Clear(CmdClearWeaponResources, &LootNetwork::OnCmdClearWeaponResources); }
    void ClearColonyResources() { Clear(CmdClearColonyResources, &LootNetwork::OnCmdClearColonyResources); }
    void ClearMagazines() { Clear(CmdClearMagazines, &LootNetwork::OnCmdClearMagazines); }
    void ClearConsumable() { Clear(CmdClearConsumable, &LootNetwork::OnCmdClearConsumable); }
    void ClearExplosive() { Clear(CmdClearExplosive, &LootNetwork::OnCmdClearExplosive); }

private:
    void Clear(const RemoteCall<void()>& command, void (LootNetwork::*effect)());
    void IsLooted(bool oldIsLooted, bool newIsLooted);
    Routine DelayedDespawn();

    RoutineHandle despawn;
};

} // namespace ironhold
