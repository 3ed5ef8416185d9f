/*
 * Hands a container's contents to a looter one kind at a time, and shows the floating text, the
 * open lid and the emptied state. The contents themselves live in `LootNetwork`, which is read
 * here and asked to clear whatever is taken. Resources and magazines are handed over regardless of
 * room, while a consumable or an explosive waits for a free slot. `HasLoot` and `GetNextLoot` must
 * keep the same conditions, or a looter would go on stepping and receive nothing.
 */
#include "raid/loot/Loot.h"

#include "core/util/LayerMasks.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/scene/Tween.h"
#include "items/inventory/InventoryManager.h"
#include "items/records/ItemNames.h"
#include "raid/loot/LootNetwork.h"
#include "raid/loot/LootText.h"

#include <fmt/format.h>

namespace ironhold {
namespace {

constexpr float lidSeconds = 1;

constexpr const char* colonyPrefixStr =
    R"(<voffset=0.2em><size=160%><sprite="ColonyResources" index=0></voffset><size=100%><space=-0.6em>+)";
constexpr const char* weaponPrefixStr =
    R"(<voffset=0.2em><size=160%><sprite="WeaponResources" index=0></voffset><size=100%><space=-0.6em>+)";

} // namespace

void Loot::SetHightlight(bool active) {
    Item::SetHightlight(active && HasAnyLoot());
}

// `lootNetwork` must be set before this, as the values go straight to it.
void Loot::SetLootData(const LootData& data) {
    lootData = data.lootData;
    SetLootValues(data.lootValues);
}

void Loot::SetLootValues(const LootValues& values) {
    lootNetwork->SetLootValues(values);
}

// If only a consumable is left and the looter's slots are full, this is false but `HasAnyLoot` is
// true, so `StopLoot` leaves the layer alone and others can still find the container.
bool Loot::HasLoot(const ILootProcessor& lootProcessor) const {
    const LootNetwork& held = *lootNetwork;
    return held.weaponResources > 0 || held.colonyResources > 0 || !held.magazines.empty() ||
           (held.consumable->IsValid() && !lootProcessor.ConsumableSlotsFull()) ||
           (held.explosive->IsValid() && !lootProcessor.ExplosiveSlotsFull());
}

bool Loot::HasAnyLoot() const {
    return lootNetwork->HasLoot();
}

// One branch runs per call, in a fixed order: with 5 weapon resources and two magazines, the first
// call hands over the 5 and the second both magazines.
void Loot::GetNextLoot(ILootProcessor& lootProcessor) {
    LootNetwork& held = *lootNetwork;
    // Copied first, because clearing empties a remote looter's own copy at once, before the amount
    // is handed over. The other kinds are copied for the same reason.
    if (const int weaponResources = held.weaponResources; weaponResources > 0) {
        ShowWeaponText(weaponResources);
        held.ClearWeaponResources();
        lootProcessor.LootWeaponResources(weaponResources);
    } else if (const int colonyResources = held.colonyResources; colonyResources > 0) {
        ShowColonyText(colonyResources);
        held.ClearColonyResources();
        lootProcessor.LootColonyResources(colonyResources);
    } else if (const Magazines magazines = held.magazines.Items(); !magazines.empty()) {
        ShowMagazineText(magazines);
        held.ClearMagazines();
        lootProcessor.LootMagazines(magazines);
    } else if (const ConsumableData consumable = held.consumable;
               consumable.IsValid() && !lootProcessor.ConsumableSlotsFull()) {
        ShowConsumableText(consumable);
        held.ClearConsumable();
        lootProcessor.LootConsumable(consumable);
    } else if (const ExplosiveData explosive = held.explosive;
               explosive.IsValid() && !lootProcessor.ExplosiveSlotsFull()) {
        ShowExplosiveText(explosive);
        held.ClearExplosive();
        lootProcessor.LootExplosive(explosive);
    }
}

void Loot::StopLoot() {
    lootNetwork->StopLoot();
    if (!HasAnyLoot())
        GetObject().SetLayer(LayerMasks::defaultLayer);
}

// May run twice, from `StartLoot` and then `ShowLooted`. The tween heads for fixed angles, so the
// lid does not swing any further the second time.
void Loot::OpenLid() {
    if (lid)
        Tween::LocalRotation(*lid, lidRot, lidSeconds);
    SetHightlight(false);
}

// Called by `LootNetwork::IsLooted` when the synced flag turns true. The glint exists only where
// there is a graphics device.
void Loot::ShowLooted() {
    GetObject().SetLayer(LayerMasks::defaultLayer);
    OpenLid();
    if (glint)
        glint->Stop();
    if (contents)
        contents->SetActive(false);
}

// Floating texts

void Loot::SetLootText(std::string text) {
    lootText->ShowLootText(std::move(text));
}

void Loot::ShowWeaponText(int amount) {
    SetLootText(weaponPrefixStr + std::to_string(amount));
}

void Loot::ShowColonyText(int amount) {
    SetLootText(colonyPrefixStr + std::to_string(amount));
}

void Loot::ShowConsumableText(const ConsumableData& consumable) {
    SetLootText("+ " + InventoryManager::GetConsumableName(consumable));
}

void Loot::ShowExplosiveText(const ExplosiveData& explosive) {
    SetLootText("+ " + InventoryManager::GetExplosiveName(explosive));
}

// The list must not be empty, which `GetNextLoot` has checked, since the first magazine names the
// ammunition for the whole line. Three magazines start with "+3" and end in "Mags", one ends in
// "Mag".
void Loot::ShowMagazineText(const Magazines& magazines) {
    const AmmoType ammoType = magazines.front() ? magazines.front()->ammoType : AmmoType::None;
    SetLootText(fmt::format("+{} {} {}", magazines.size(), AmmoTypeInfo::GetAmmoTypeName(ammoType),
                            magazines.size() == 1 ? "Mag" : "Mags"));
}

} // namespace ironhold
