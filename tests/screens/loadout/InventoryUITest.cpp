/*
 * Equips, swaps, stashes and refills through the loadout editor, which is a page of the crafting
 * screen, and checks both the loadout data and the widgets. Tests stock the armory, call Open to
 * build the screen, then tap and wait framesToLoad for pictures and cards to arrive. The loadout
 * member is a live reference into the inventory, so writes to it made before Open are what the
 * editor starts from. The loadoutUpdates counter records the screen's reports of a change.
 */
#include "screens/loadout/InventoryUI.h"

#include "characters/figure/UIPlayer.h"
#include "characters/figure/UIPlayerCamera.h"
#include "characters/weapons/Gun.h"
#include "core/util/Colors.h"
#include "core/util/LayerMasks.h"
#include "engine/render/MeshRenderer.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/CraftingUI.h"
#include "screens/parts/ItemPicture.h"
#include "support/Armory.h"
#include "support/GameApp.h"

namespace ironhold {
namespace {

class LoadoutEditor : public testing::Test {
protected:
    InventoryUI& Open() {
        screen = Assets::CreateNow(CraftingUI::templateKey)->Get<CraftingUI>();
        // The first callback counts loadout changes; the second, run when the screen is finished,
        // destroys the screen itself.
        screen->Init({&listener, [this] { ++loadoutUpdates; }}, {&listener, [this] { screen->GetObject().Destroy(); }});
        app.StepFrames(framesToLoad);
        return *screen->inventoryUI;
    }

    void Equip(std::string_view gun, Holsters holster) { inventory.MoveGunToLoadout(Stock<GunData>(gun), holster); }

    GameApp app;
    InventoryManager& inventory = *InventoryManager::Instance();
    Loadout& loadout = inventory.inventoryData.loadout;
    Ref<CraftingUI> screen;
    Tracked listener;
    int loadoutUpdates = 0;
};

TEST_F(LoadoutEditor, AGunGoesFromTheArmoryOntoTheFigureAndBack) {
    const GunData handgun = Stock<GunData>("M1911");
    InventoryUI& editor = Open();
    LoadoutGunUI& hip = *editor.rightHipGun;
    EXPECT_EQ(hip.itemName->text, "Empty");
    EXPECT_EQ(hip.changeButtonText->text, "Add");
    EXPECT_FALSE(TryTap(app, *hip.stashButton));
    EXPECT_FALSE(TryTap(app, *hip.editButton));
    EXPECT_FALSE(TryTap(app, *editor.rightShoulderGun->changeButton)) << "the armory has no long gun";

    // Stocked while the editor is open, so the picker has a gun that it must leave out for the
    // hip.
    Stock<GunData>("AK47");
    Tap(app, *hip.changeButton);
    app.StepFrames(framesToLoad);
    ASSERT_EQ(editor.inventoryItemsUI->gridContent->Children().size(), 1u) << "only handguns fit the hip";
    EXPECT_FALSE(editor.loadoutText->IsActiveSelf());
    TapText(app, "Equip");
    app.StepFrames(framesToLoad);

    EXPECT_EQ(loadout.gunDataRightHip, handgun);
    EXPECT_EQ(loadoutUpdates, 1);
    EXPECT_EQ(hip.changeButtonText->text, "Swap");
    EXPECT_TRUE(hip.picture->itemImage->IsEnabled() && hip.picture->itemImage->texture);
    EXPECT_TRUE(editor.loadoutText->IsActiveSelf());
    const Object& figure = editor.uiPlayerCamera->uiPlayer->GetObject();
    EXPECT_EQ(figure.GetAllInChildren<Gun>().size(), 1u);
    for (const MeshRenderer* renderer : figure.GetAllInChildren<MeshRenderer>())
        EXPECT_EQ(renderer->GetObject().Layer(), LayerMasks::weaponTextureLayer) << renderer->GetObject().name;

    Tap(app, *hip.stashButton);
    app.StepFrames(framesToLoad);
    EXPECT_FALSE(loadout.gunDataRightHip.IsValid());
    EXPECT_EQ(inventory.GetCraftedGunCount(), 2);
    EXPECT_FALSE(hip.picture->itemImage->IsEnabled());
    EXPECT_THAT(figure.GetAllInChildren<Gun>(), testing::IsEmpty());
}

TEST_F(LoadoutEditor, PocketsFillFromTheLeftAndAFullArmoryTakesNothingBack) {
    const ExplosiveData grenade = Stock<ExplosiveData>("Grenade");
    // Put straight into a pocket, past the armory, so that the armory can then be filled to the
    // last slot with bandages.
    loadout.consumables = {inventory.GetInventoryConsumableByName("MedKit")->CreateCraftedItem()};
    while (inventory.HasArmoryConsumableSlots())
        Stock<ConsumableData>("Bandage");
    InventoryUI& editor = Open();

    // The tap is on the third pocket, yet the grenade lands in the first, because the loadout
    // keeps explosives as a list without gaps.
    PickFirst(app, editor, *editor.loadoutExplosives[2]);
    EXPECT_THAT(loadout.explosives, testing::ElementsAre(grenade));
    EXPECT_EQ(editor.loadoutExplosives[0]->changeButtonText->text, "Swap");
    EXPECT_EQ(editor.loadoutExplosives[2]->itemName->text, "Empty");

    // Stashing needs a free slot and there is none. A swap still works, because the bandage leaves
    // the armory as the medkit enters it.
    EXPECT_FALSE(TryTap(app, *editor.loadoutConsumables[0]->stashButton));
    PickFirst(app, editor, *editor.loadoutConsumables[0]);
    EXPECT_EQ(loadout.consumables.at(0).prefabName, "Bandage");
    EXPECT_EQ(inventory.GetInventoryConsumableByName("MedKit")->GetCraftedCount(), 1);
}

TEST_F(LoadoutEditor, ChoosingASpecialClosesWhateverWasOpen) {
    Stock<GunData>("M1911");
    InventoryUI& editor = Open();
    Tap(app, *editor.rightHipGun->changeButton);
    // The picker is still open here; choosing a special has to close it rather than open a second
    // panel over it.
    Tap(app, *editor.editSpecialButton);
    EXPECT_FALSE(editor.inventoryItemsUI->GetObject().IsActiveSelf());
    TapText(app, "Stealth");

    EXPECT_EQ(loadout.special, 1);
    EXPECT_EQ(loadoutUpdates, 1);
    EXPECT_EQ(editor.specialName->text, "Stealth");
    EXPECT_TRUE(editor.loadoutUI->IsActiveSelf());
    EXPECT_FALSE(editor.editInventoryItemUI->GetObject().IsActiveSelf());
}

TEST_F(LoadoutEditor, TheGunCardUpgradesTheHolsteredGun) {
    Equip("M1911", Holsters::RightHip);
    InventoryUI& editor = Open();
    Tap(app, *editor.rightHipGun->editButton);
    Tap(app, *editor.editInventoryItemUI->armoryGunUI->sightUpgradeButton->craftButton);
    TapText(app, "Back");
    // The upgrade has to reach the gun in the loadout, not just the card that shows it.
    EXPECT_EQ(loadout.gunDataRightHip.sightTier, 1);
    EXPECT_TRUE(editor.loadoutUI->IsActiveSelf());
}

TEST_F(LoadoutEditor, ACardThatArrivesAfterItsPickerClosedIsDiscarded) {
    Stock<GunData>("M1911");
    Stock<ExplosiveData>("Grenade");
    InventoryItemsUI& picker = *Open().inventoryItemsUI;
    int closes = 0;
    picker.ShowGunsOfType(GunType::Handgun, {}, {&listener, [&] { ++closes; }});
    // Closes before a frame has run, so the handgun's card is still loading. Arriving late, it
    // must not join the explosives in the grid they share.
    picker.CloseInventory();
    picker.ShowExplosives({}, {&listener, [&] { ++closes; }});
    app.StepFrames(framesToLoad);
    ASSERT_EQ(picker.gridContent->Children().size(), 1u);
    EXPECT_TRUE(picker.gridContent->Children()[0]->Get<InventoryExplosiveUI>());
    EXPECT_EQ(closes, 1);

    Tap(app, *screen->gunsToggle);
    EXPECT_THAT(picker.gridContent->Children(), testing::IsEmpty());
    EXPECT_EQ(closes, 2);
}

TEST_F(LoadoutEditor, ClosingTheScreenOverAnOpenPickerLeavesNothingBehind) {
    Stock<GunData>("M1911");
    Tap(app, *Open().rightHipGun->changeButton);
    // The picker's cards may still be loading here, so they have to cope with the screen going
    // away.
    Tap(app, *screen->finishButton);
    app.StepFrames(framesToLoad);
    EXPECT_FALSE(screen);
    // The figure and its camera are looked up in the whole world, since they could outlive the
    // screen.
    EXPECT_FALSE(World::Find<UIPlayerCamera>());
    EXPECT_FALSE(World::Find<UIPlayer>());
}

TEST_F(LoadoutEditor, ItemsOfUnknownKindsShowByName) {
    // Written directly, because no known kind could craft these. The editor falls back to the
    // item's own name, and keeps the gun from being edited and the armor from being stashed.
    loadout.gunDataRightHip = {.id = 1, .prefabName = "RayGun", .magazine = Magazine::CreateEmpty()};
    loadout.armorData = {.id = 2, .prefabName = "Barrel"};
    loadout.explosives = {{.id = 3, .prefabName = "Firework"}};
    InventoryUI& editor = Open();
    EXPECT_THAT(ScreenTexts(), testing::IsSupersetOf({"RayGun", "Barrel", "Firework"}));
    EXPECT_FALSE(TryTap(app, *editor.rightHipGun->editButton));
    EXPECT_FALSE(TryTap(app, *editor.loadoutArmor->stashButton));
}

TEST_F(LoadoutEditor, ThePouchTakesTheFullestAndReturnsTheEmptiest) {
    Equip("AK47", Holsters::RightShoulder);
    Equip("AK47", Holsters::LeftShoulder);
    const SharedMagazine low = StockMagazine("AK47", 12);
    const SharedMagazine high = StockMagazine("AK47", 30);
    const MagPouchUI& pouch = *Open().magPouch;
    // Two guns share one ammo type, so they share one row.
    ASSERT_EQ(pouch.magList->Children().size(), 1u);
    const MagazinesUI& row = *pouch.FindRow(AmmoType::Ammo_762x39mm);
    EXPECT_EQ(pouch.refillMagsButtonText->text, "Empty");
    EXPECT_FALSE(TryTap(app, *row.removeMagazineButton));

    Tap(app, *row.addMagazineButton);
    // Of 12 and 30 rounds, the magazine with 30 goes first.
    EXPECT_THAT(loadout.magazines, testing::ElementsAre(high));
    Tap(app, *row.addMagazineButton);
    EXPECT_THAT(ScreenTexts(), testing::IsSupersetOf({"2 Mags", "42 Rounds"}));
    EXPECT_FALSE(TryTap(app, *row.addMagazineButton));

    // Starts at 1 to leave exactly one place in the pool. The magazine with 12 rounds takes it,
    // and the fuller one then has nowhere to go.
    for (int i = 1; i < InventoryGunUpgrades::maxMagazineCount; ++i)
        StockMagazine("AK47", 1);
    Tap(app, *row.removeMagazineButton);
    EXPECT_THAT(loadout.magazines, testing::ElementsAre(high));
    EXPECT_FALSE(TryTap(app, *row.removeMagazineButton)) << "the pool is full";
}

TEST_F(LoadoutEditor, ThePouchRefillsEverythingOrNothing) {
    Equip("AK47", Holsters::RightShoulder);
    loadout.magazines = {Magazine::Create(AmmoType::Ammo_762x39mm, 30, 12),
                         Magazine::Create(AmmoType::Ammo_762x39mm, 30, 28)};
    // The magazines lack 30 - 12 = 18 and 30 - 28 = 2 rounds, 20 together.
    const int cost = 20 * inventory.GetInventoryGunByName("AK47")->gunUpgrades->ammoCraftCost;
    // One short of the full price. No partial refill is offered, although the money would cover
    // part of it.
    inventory.inventoryData.weaponResources = cost - 1;
    const MagPouchUI& pouch = *Open().magPouch;
    EXPECT_EQ(pouch.refillAmount->text, std::to_string(cost));
    EXPECT_EQ(pouch.refillMagsButtonText->color, Colors::disabledColor);
    EXPECT_FALSE(TryTap(app, *pouch.refillMagsButton));

    InventoryManager::AddWeaponResources(1);
    TapText(app, "Refill Mags");
    EXPECT_EQ(InventoryManager::WeaponResources(), 0);
    EXPECT_THAT(ScreenTexts(), testing::IsSupersetOf({"All Mags Full", "60 Rounds"}));
}

TEST_F(LoadoutEditor, MagazinesWithoutAGunReturnToTheArmoryOnce) {
    Equip("AK47", Holsters::RightShoulder);
    Equip("M1911", Holsters::RightHip);
    const SharedMagazine rifle = Magazine::Create(AmmoType::Ammo_762x39mm, 30, 30);
    const SharedMagazine handgun = Magazine::Create(AmmoType::Ammo_45ACP, 7, 7);
    loadout.magazines = {rifle, handgun};
    InventoryUI& editor = Open();

    Tap(app, *editor.rightShoulderGun->stashButton);
    // By now the stashed gun's magazine has gone back. A second update must not return it again,
    // which would list the rifle magazine twice in the pool.
    editor.UpdateLoadoutUI();
    app.StepFrames(framesToLoad);
    EXPECT_THAT(loadout.magazines, testing::ElementsAre(handgun));
    EXPECT_THAT(inventory.GetInventoryGunByName("AK47")->magazines, testing::ElementsAre(rifle));
    EXPECT_EQ(editor.magPouch->magList->Children().size(), 1u);
}

} // namespace
} // namespace ironhold
