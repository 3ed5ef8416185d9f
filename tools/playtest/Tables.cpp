/*
 * Plays a visit to the crafting or colony table by tapping the screens' own buttons, with the
 * inventory and colony managers read only to decide what to tap and to see that it worked. Each
 * visit opens its table, runs smaller scripts one after another and closes the table. The helpers
 * rely on that order, since they look up screens that must already exist. Balances, counts and
 * loadouts are read again after taps, because the taps are what changes them.
 */
#include "playtest/Tables.h"

#include "colony/ColonyManager.h"
#include "colony/screens/ColonistInventoryUI.h"
#include "colony/screens/ColonyUI.h"
#include "engine/scene/World.h"
#include "engine/ui/Toggle.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "playtest/Hub.h"
#include "screens/armory/ArmoryGunUI.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/CraftingUI.h"
#include "screens/crafting/GunItemUI.h"
#include "screens/loadout/EditInventoryItemUI.h"
#include "screens/loadout/InventoryUI.h"
#include "screens/loadout/LoadoutItemUI.h"
#include "screens/picker/InventoryItemUI.h"
#include "screens/picker/InventoryItemsUI.h"
#include "screens/pouch/MagPouchUI.h"
#include "screens/pouch/MagazinesUI.h"
#include "screens/store/InAppProduct.h"
#include "screens/store/StorePage.h"
#include "screens/tables/Table.h"

#include <algorithm>

namespace ironhold {
namespace {

// Counted per ammo type and not per gun, so two guns that share a type also share these three.
constexpr int spareMagazinesWanted = 3;
constexpr std::size_t medsWanted = 2;
/// A gun is only worth crafting with this many magazines.
constexpr int magazinesPerGun = 3;

InventoryManager& Inventory() {
    return *InventoryManager::Instance();
}

// Dereferences the search result, so a `CraftingUI` must exist: call it only between `OpenTable`
// on the crafting table and `CloseTable`.
CraftingUI& Screen() {
    return *World::Find<CraftingUI>();
}

/// The first active `T` that passes `test`.
template <class T, class Test>
T* FindWhere(Test test) {
    const std::vector<T*> all = World::FindAll<T>();
    const auto found = std::ranges::find_if(all, [&](const T* candidate) { return test(*candidate); });
    return found == all.end() ? nullptr : *found;
}

/// The dearest kind that passes `test` and can be crafted now.
template <class Data, class Test>
const KindOf<Data>* BestKind(Test test) {
    // Only a strictly higher cost replaces the choice, so the first of equally dear kinds wins.
    // Stays null when nothing passes.
    const KindOf<Data>* best = nullptr;
    for (const KindOf<Data>* kind : Inventory().GetKindsForLevel<Data>(XPManager::GetLevel()))
        if (kind->CanCraft() && test(*kind) && (!best || kind->GetCraftCost() > best->GetCraftCost()))
            best = kind;
    return best;
}

// Does nothing when the tab is already on, so callers need not check. `name` is taken by value
// because a `Script` does not start until it is awaited, and then lives on over many frames.
Script OpenTab(Bot& bot, Ref<Toggle> tab, std::string name) {
    if (tab->IsOn())
        co_return;
    co_await bot.Tap(tab);
    co_await bot.LookAt(name + " tab");
}

// Null while no active tile shows `kind`, so callers wait for it before they use it.
template <class Data>
CraftingItem<Data>* FindTile(const KindOf<Data>* kind) {
    return FindWhere<CraftingItem<Data>>([kind](const auto& tile) { return tile.inventoryItem.Get() == kind; });
}

template <class Data>
Script Craft(Bot& bot, Ref<Toggle> tab, const KindOf<Data>* kind) {
    co_await OpenTab(bot, tab, std::string{Category<Data>::name});
    // Must be read before the tap: the craft counts as finished once the total rises above this.
    const int count = kind->GetCraftedCount();
    co_await bot.WaitFor("a craft tile", [&] { return FindTile<Data>(kind) != nullptr; });
    co_await bot.Tap(FindTile<Data>(kind)->craftButton);
    co_await bot.WaitFor("the crafted item", [&] { return kind->GetCraftedCount() > count; });
}

/// Fills a slot of the loadout editor that is showing with the armory's first item of that kind.
template <class Data>
Script Pick(Bot& bot, Ref<Button> changeButton, std::string prefabName) {
    co_await bot.Tap(changeButton);
    co_await bot.LookAt(fmt::format("{} picker", Category<Data>::name));
    // The card is searched for anew at each call, since the picker's cards need not be there yet.
    // Until one with this prefab name shows, the search gives null.
    co_await bot.Tap(prefabName, [&]() -> const Object* {
        const auto* card = FindWhere<InventoryItemUI<Data>>(
            [&](const auto& candidate) { return candidate.itemData.prefabName == prefabName; });
        return card ? &card->select->GetObject() : nullptr;
    });
}

/// Takes one from the armory, after crafting it if there is none.
template <class Data>
Script Supply(Bot& bot, Ref<Toggle> tab, Ref<LoadoutItemUI<Data>> slot) {
    // The kind is only used if the armory is empty; an item that is already there is worn before
    // anything is crafted.
    if (const auto* kind = BestKind<Data>([](const auto&) { return true; });
        kind && Inventory().GetArmory<Data>().empty())
        co_await Craft<Data>(bot, tab, kind);
    // Read after the craft, so that it holds the new item. If it is still empty, nothing could be
    // crafted and the slot stays as it was.
    const std::vector<Data> armory = Inventory().GetArmory<Data>();
    if (armory.empty())
        co_return;
    co_await OpenTab(bot, Screen().inventoryToggle, "loadout");
    co_await Pick<Data>(bot, slot->changeButton, armory.back().prefabName);
}

// Guns

Holsters HolsterFor(GunType type) {
    // Never names the left shoulder, so a newly crafted gun goes to the right hip or the right
    // shoulder.
    return type == GunType::Handgun ? Holsters::RightHip : Holsters::RightShoulder;
}

// Any holster other than the two on the right ends up at the left shoulder's slot.
LoadoutGunUI& SlotOf(const BaseLoadoutUI& editor, Holsters holster) {
    return holster == Holsters::RightHip        ? *editor.rightHipGun
           : holster == Holsters::RightShoulder ? *editor.rightShoulderGun
                                                : *editor.leftShoulderGun;
}

Script CraftBetterGun(Bot& bot) {
    // The balance must cover the gun and three magazines: a gun for 100 whose magazines take 10
    // each needs 130. It must also cost more than every gun in the loadout, so beside guns for 80
    // and 120 that same gun is refused. This also stops a second visit from crafting an equal of
    // what is already carried.
    const GunKind* better = BestKind<GunData>([](const GunKind& kind) {
        const auto isAsDear = [&](const GunData& gun) {
            return Inventory().GetInventoryGun(gun)->GetCraftCost() >= kind.GetCraftCost();
        };
        return InventoryManager::HasWeaponResources(kind.GetCraftCost() +
                                                    magazinesPerGun * kind.GetMagazineCraftAmount()) &&
               std::ranges::none_of(Inventory().GetLoadout().Guns(), isAsDear);
    });
    if (!better)
        co_return;
    co_await Craft<GunData>(bot, Screen().gunsToggle, better);
    co_await OpenTab(bot, Screen().inventoryToggle, "loadout");
    const LoadoutGunUI& slot = SlotOf(*Screen().inventoryUI, HolsterFor(better->GetStats().gunType));
    co_await Pick<GunData>(bot, slot.changeButton, better->GetStats().prefabName);
}

/// Fills the gun's own magazine, from its card.
Script LoadGun(Bot& bot, Holsters holster) {
    // A full magazine needs no visit to the card. One that is not valid goes on to the card like a
    // part-filled one.
    const SharedMagazine magazine = Inventory().GetLoadoutGun(holster).magazine;
    if (magazine->IsValid() && magazine->IsFull())
        co_return;
    co_await OpenTab(bot, Screen().inventoryToggle, "loadout");
    const InventoryUI& editor = *Screen().inventoryUI;
    co_await bot.Tap(SlotOf(editor, holster).editButton);
    co_await bot.LookAt("gun card");
    // The button may be disabled, for instance when there is nothing to load. The card is closed
    // either way, so the next step finds the loadout editor uncovered.
    if (const Ref<Button> reload = editor.editInventoryItemUI->armoryGunUI->reloadButton; reload->interactable)
        co_await bot.Tap(reload);
    co_await bot.Tap(editor.editInventoryItemUI->closeButton);
}

// Works in two stages: crafts until the kind's own stock covers what the loadout lacks, then moves
// magazines over one by one. With one spare carried and no stock, two are missing, so it crafts
// until the stock is two and then adds both.
Script PackMagazines(Bot& bot, const GunKind* kind) {
    const AmmoType ammoType = kind->GetStats().ammoType;
    // A lambda, so that each use counts the loadout again. The result drops below zero with more
    // than three spares, which ends both loops.
    const auto missing = [&] {
        return spareMagazinesWanted - std::ranges::count(Inventory().GetLoadout().magazines, ammoType,
                                                         [](const SharedMagazine& spare) { return spare->ammoType; });
    };
    const auto shouldCraft = [&] {
        // `std::ssize` keeps this comparison signed, as `missing()` can be negative.
        return std::ssize(kind->magazines) < missing() && kind->HasMagazineSlots() && kind->HasMagazineCraftAmount();
    };
    // A locked kind skips only the crafting; magazines already in stock are still packed below.
    if (shouldCraft() && kind->HasUnlocked()) {
        co_await OpenTab(bot, Screen().gunsToggle, "gun");
        co_await bot.WaitFor("a gun's tile", [&] { return FindTile<GunData>(kind) != nullptr; });
        const Ref<GunItemUI> tile = static_cast<GunItemUI*>(FindTile<GunData>(kind));
        co_await bot.Tap(tile->viewMagazinesButton);
        // Checked again before each tap, so it also stops when the slots or the balance run out
        // first.
        while (shouldCraft())
            co_await bot.Tap(tile->magazineCraftButton);
        co_await bot.LookAt("magazines");
        co_await bot.Tap(tile->closeMagazinesButton);
    }
    // An empty stock ends this even when fewer than three spares are carried.
    while (missing() > 0 && !kind->magazines.empty()) {
        co_await OpenTab(bot, Screen().inventoryToggle, "loadout");
        co_await bot.Tap(Screen().inventoryUI->magPouch->FindRow(ammoType)->addMagazineButton);
    }
}

// The better gun comes first, so that the loop loads it and packs for it too. The refill follows
// the loop, when the pouch has its final set of magazines.
Script ArmAndLoad(Bot& bot) {
    co_await CraftBetterGun(bot);
    for (const Holsters holster : gunHolsters) {
        // Read for each holster in turn, after any change of guns; an empty holster is skipped.
        const GunData gun = Inventory().GetLoadoutGun(holster);
        if (!gun.IsValid())
            continue;
        co_await LoadGun(bot, holster);
        co_await PackMagazines(bot, Inventory().GetInventoryGun(gun));
    }
    co_await OpenTab(bot, Screen().inventoryToggle, "loadout");
    if (const Ref<Button> refill = Screen().inventoryUI->magPouch->refillMagsButton; refill->interactable)
        co_await bot.TapIfPossible(refill->GetObject());
}

Script ChooseSpecial(Bot& bot) {
    const InventoryUI& editor = *Screen().inventoryUI;
    const EditInventoryItemUI& sheet = *editor.editInventoryItemUI;
    co_await bot.Tap(editor.editSpecialButton);
    co_await bot.LookAt("specials");
    const std::array choices{sheet.berserkSelected, sheet.stealthSelected, sheet.deadeyeSelected};
    // The remainder is always a valid index of the three: a random 7 gives 1, which is stealth.
    co_await bot.Tap(choices[bot.random.Next() % choices.size()]);
    // Tapped only if the choice has not already closed the sheet.
    if (sheet.GetObject().IsActiveInHierarchy())
        co_await bot.Tap(sheet.closeButton);
}

// Colonists

Script Recruit(Bot& bot, Ref<ColonyUI> screen) {
    // The screen has a separate recruit button for a colony with nobody in it.
    co_await bot.Tap(ColonyManager::GetColonistCount() == 0 ? screen->noColonistRecruitButton : screen->recruitButton);
    co_await bot.LookAt("new colonist");
    co_await bot.Tap(screen->createColonistFinishButton);
}

// Gives the other scripts a known starting point, as the editor may show anyone. The index is read
// again after each tap.
Script TurnToFirstColonist(Bot& bot, Ref<ColonistInventoryUI> editor) {
    while (editor->colonistIndex != 0)
        co_await bot.Tap(editor->prevColonist);
}

// Visits each colonist once: with three it taps "next" twice, and ends on the last one instead of
// stepping past it. The heal button is tapped only where it can be pressed.
Script HealEverybody(Bot& bot, Ref<ColonistInventoryUI> editor) {
    co_await TurnToFirstColonist(bot, editor);
    for (int left = ColonyManager::GetColonistCount(); left > 0; --left) {
        if (editor->healButton->craftButton->interactable)
            co_await bot.Tap(editor->healButton);
        if (left > 1)
            co_await bot.Tap(editor->nextColonist);
    }
}

Script ArmCompanion(Bot& bot, Ref<ColonistInventoryUI> editor) {
    co_await TurnToFirstColonist(bot, editor);
    // An existing companion is kept, since the button is only needed when there is none.
    if (!ColonyManager::GetCompanion())
        co_await bot.Tap(editor->companionButton);
    const std::vector<GunData> spares = Inventory().GetArmory<GunData>();
    // A gun is handed over only if the armory has one and the loadout in the editor has none, so
    // nothing is swapped out.
    if (!spares.empty() && editor->GetLoadout().Guns().empty()) {
        const GunStats& stats = Inventory().GetInventoryGun(spares.front())->GetStats();
        co_await Pick<GunData>(bot, SlotOf(*editor, HolsterFor(stats.gunType)).changeButton, stats.prefabName);
    }
    co_await bot.LookAt("companion");
}

} // namespace

Script GearUp(Bot& bot) {
    co_await OpenTable(bot, World::Find<CraftingTable>());
    co_await bot.LookAt("crafting table");
    const CraftingUI& screen = Screen();
    const InventoryUI& editor = *screen.inventoryUI;
    // A reference, so the checks below see what the scripts before them have put on.
    const Loadout& loadout = Inventory().GetLoadout();

    co_await ArmAndLoad(bot);
    // The second condition stops the loop once a supply fails. From no meds, a success makes the
    // size 1 and slot 1 goes on; a failure leaves it at 0, which no longer matches slot 1.
    for (std::size_t slot = loadout.consumables.size(); slot < medsWanted && slot == loadout.consumables.size(); ++slot)
        co_await Supply<ConsumableData>(bot, screen.consumablesToggle, editor.loadoutConsumables[slot]);
    if (!loadout.armorData.IsValid())
        co_await Supply<ArmorData>(bot, screen.armorToggle, editor.loadoutArmor);
    if (loadout.explosives.empty())
        co_await Supply<ExplosiveData>(bot, screen.explosivesToggle, editor.loadoutExplosives.front());
    co_await ChooseSpecial(bot);
    co_await bot.LookAt("loadout");
    co_await CloseTable(bot);
}

// The colonists are counted again after recruiting, because the first one may only just have
// arrived. An empty colony thus skips healing, but can still get a companion in the same visit.
Script TendColonists(Bot& bot) {
    co_await OpenTable(bot, World::Find<ColonyTable>());
    co_await bot.LookAt("colony table");
    const Ref<ColonyUI> screen = World::Find<ColonyUI>();
    if (ColonyManager::GetColonistCount() > 0)
        co_await HealEverybody(bot, screen->colonistInventoryUI);
    if (InventoryManager::HasColonyResources(ColonyManager::GetRecruitCost()))
        co_await Recruit(bot, screen);
    if (ColonyManager::GetColonistCount() > 0)
        co_await ArmCompanion(bot, screen->colonistInventoryUI);
    co_await CloseTable(bot);
}

Script VisitStore(Bot& bot) {
    co_await OpenTable(bot, World::Find<CraftingTable>());
    const Ref<StorePage> store = Screen().storePage;
    co_await bot.Tap(Screen().openStoreButton);
    co_await bot.LookAt("store");

    const InAppProduct* product = World::Find<InAppProduct>();
    // Without a product the second entry is null, and the loop passes over it as it does over a
    // hidden or disabled button.
    for (const Ref<Button>& offer : {store->rewardedAdButton, product ? product->purchaseButton : nullptr}) {
        if (!offer || !offer->interactable || !offer->GetObject().IsActiveInHierarchy())
            continue;
        // Read before each tap. Both offers are taken to have paid only when weapon resources rise
        // above this, so a reward of another sort would not end the wait.
        const int balance = InventoryManager::WeaponResources();
        co_await bot.Tap(offer);
        co_await bot.WaitFor("the store to pay", [&] { return InventoryManager::WeaponResources() > balance; });
        co_await bot.LookAt("store reward");
    }
    co_await bot.Tap(store->closeButton);
    co_await CloseTable(bot);
}

} // namespace ironhold
