/*
 * Drives the colony table's screen by taps and typed text, then compares what it shows with what
 * the managers hold. The tests set up balances, colonists and stock first, then call Open and act
 * through the controls. Colonists are held by shared handles, so a change made on the screen can
 * be read from the handle that the test kept. A refused tap is evidence too, that a control is
 * disabled or covered.
 */
#include "colony/screens/ColonyUI.h"

#include "characters/figure/UIPlayer.h"
#include "characters/figure/UIPlayerCamera.h"
#include "colony/ColonyManager.h"
#include "screens/crafting/CraftButton.h"
#include "screens/tables/Table.h"
#include "support/Armory.h"
#include "support/GameApp.h"

namespace ironhold {
namespace {

class ColonyScreen : public testing::Test {
protected:
    ColonistInventoryUI& Open() {
        screen = Assets::CreateNow(ColonyTable::screenKey)->Get<ColonyUI>();
        screen->Init({}, {});
        app.StepFrames(framesToLoad);
        return *screen->colonistInventoryUI;
    }

    static SharedColonist AddColonist(std::string name) {
        SharedColonist colonist = ColonyManager::AddColonist();
        colonist->name = std::move(name);
        colonist->loadout = {};
        return colonist;
    }

    // Members are built in this order, so the app is up before Instance() is dereferenced, and
    // `screen` is released before the app.
    GameApp app;
    InventoryManager& inventory = *InventoryManager::Instance();
    Ref<ColonyUI> screen;
};

TEST_F(ColonyScreen, RecruitsAndNamesColonistsWhileTheyCanBePaid) {
    // Pays for exactly one recruit, so the recruit button must refuse a tap until the same sum is
    // added again.
    inventory.inventoryData.colonyResources = ColonyManager::GetRecruitCost();
    const ColonistInventoryUI& editor = Open();
    EXPECT_EQ(app.CountEvents("colony_table"), 1);
    EXPECT_FALSE(screen->inventoryHolder->IsActiveSelf());

    Tap(app, *screen->noColonistRecruitButton);
    EXPECT_FALSE(TryTap(app, *screen->finishButton)) << "the naming screen covers the way out";
    TypeInto(app, *screen->colonyNameInput, "<b>Bartholomew the Unready III");
    Tap(app, *screen->createColonistFinishButton);
    app.StepFrames(framesToLoad);
    // Of the 30 characters typed, 24 are kept: 3 for the tag, 11 for the first name, 5 for "the"
    // with its spaces, and 5 of "Unready". The tag stays as plain text and counts toward the
    // limit.
    const std::string name = "<b>Bartholomew the Unrea";
    EXPECT_EQ(ColonyManager::GetColonistAtIndex(0)->name, name);
    EXPECT_THAT(ScreenTexts(), testing::IsSupersetOf({name, std::string{"+10% Colony Bonus"}}));
    EXPECT_EQ(*editor.uiPlayerCamera->uiPlayer->skin, editor.colonistData->skin);
    EXPECT_FALSE(TryTap(app, *screen->recruitButton));

    InventoryManager::AddColonyResources(ColonyManager::GetRecruitCost());
    Tap(app, *screen->recruitButton);
    // Read before the naming screen is finished, because the blank name typed next must fall back
    // to this suggestion.
    const std::string suggested = screen->colonyNameInput->placeholder;
    EXPECT_EQ(screen->colonyNameInput->text, "");
    TypeInto(app, *screen->colonyNameInput, " ");
    Tap(app, *screen->createColonistFinishButton);
    app.StepFrames(framesToLoad);
    EXPECT_EQ(ColonyManager::GetColonistAtIndex(0)->name, name);
    EXPECT_EQ(ColonyManager::GetColonistAtIndex(1)->name, suggested);
    EXPECT_EQ(screen->colonistCountText->text, "2");
    EXPECT_EQ(World::FindAll<UIPlayerCamera>().size(), 1u);
}

TEST_F(ColonyScreen, PagesHealsAndChoosesTheCompanion) {
    AddColonist("Ada");
    const SharedColonist bea = AddColonist("Bea");
    bea->health = 60;
    const ColonistInventoryUI& editor = Open();
    EXPECT_FALSE(TryTap(app, *editor.prevColonist));
    EXPECT_FALSE(TryTap(app, *editor.healButton));
    Tap(app, *editor.nextColonist);
    EXPECT_FALSE(TryTap(app, *editor.nextColonist));

    const int before = InventoryManager::ColonyResources();
    Tap(app, *editor.healButton);
    EXPECT_TRUE(bea->IsFullHealth());
    EXPECT_EQ(InventoryManager::ColonyResources(), before - 60);

    // Becoming the companion moves Bea from index 1 to index 0, while the editor goes on showing
    // her. Ada is then at index 1, so the next tap has to page forward to reach her.
    TapText(app, "Add\nCompanion");
    EXPECT_EQ(editor.colonistIndex, 0);
    EXPECT_EQ(editor.colonistData, bea);
    Tap(app, *editor.nextColonist);
    TapText(app, "Switch\nCompanion");
    EXPECT_EQ(ColonyManager::GetCompanion()->name, "Ada");
    TapText(app, "Remove\nCompanion");
    EXPECT_FALSE(ColonyManager::GetCompanion());
    EXPECT_EQ(editor.colonistData->name, "Ada");

    app.StepFrames(framesToLoad);
    EXPECT_EQ(World::FindAll<UIPlayer>().size(), 1u) << "quick paging leaves one figure";
}

TEST_F(ColonyScreen, EquipsAndUpgradesTheColonistAndLeavesThePlayerAlone) {
    const SharedColonist ada = AddColonist("Ada");
    AddColonist("Bea");
    const GunData old = ada->loadout.gunDataRightHip = inventory.GetInventoryGunByName("Revolver")->CreateCraftedItem();
    // Ada and the player each carry one AK47 magazine, differing only in the last number. Mixing
    // up the two loadouts, or returning Ada's magazine to the AK47's pool, would show in the last
    // checks.
    ada->loadout.magazines = {Magazine::Create(AmmoType::Ammo_762x39mm, 30, 30)};
    inventory.inventoryData.loadout.magazines = {Magazine::Create(AmmoType::Ammo_762x39mm, 30, 9)};
    const Loadout players = inventory.GetLoadout();
    const GunData fresh = Stock<GunData>("M1911");
    const SharedMagazine spare = StockMagazine("M1911", 3);
    const ColonistInventoryUI& editor = Open();

    // Picking swaps the guns: `fresh` leaves the armory for the hip and `old` takes its place, so
    // the armory again holds one gun.
    PickFirst(app, editor, *editor.rightHipGun);
    EXPECT_EQ(ada->loadout.gunDataRightHip, fresh);
    EXPECT_THAT(inventory.GetArmory<GunData>(), testing::ElementsAre(old));

    Tap(app, *editor.rightHipGun->editButton);
    Tap(app, *editor.editInventoryItemUI->armoryGunUI->stockUpgradeButton);
    // Reload comes first: it puts the spare with its 3 rounds in the gun, so Refill fills that
    // magazine, and `spare` shows it.
    TapText(app, "Reload");
    TapText(app, "Refill");
    EXPECT_EQ(ada->loadout.gunDataRightHip.stockTier, 1);
    EXPECT_EQ(ada->loadout.gunDataRightHip.magazine->id, spare->id);
    EXPECT_TRUE(spare->IsFull());

    // The card edits Ada's gun, so paging has to close it, or its buttons would stand beside Bea's
    // items.
    Tap(app, *editor.nextColonist);
    EXPECT_FALSE(editor.editInventoryItemUI->GetObject().IsActiveSelf()) << "the card was Ada's";
    EXPECT_EQ(inventory.GetLoadout(), players);
    EXPECT_EQ(ada->loadout.magazines.size(), 1u);
    EXPECT_THAT(inventory.GetInventoryGunByName("AK47")->magazines, testing::IsEmpty());
}

TEST_F(ColonyScreen, StashesTheColonistsItemsInTheArmoryAndLeavesThePlayerAlone) {
    const SharedColonist ada = AddColonist("Ada");
    const GunData gun = ada->loadout.gunDataRightHip = inventory.GetInventoryGunByName("Revolver")->CreateCraftedItem();
    // emplace_back returns a reference to the new element, and `grenade` copies it before stashing
    // removes it from the list.
    const ExplosiveData grenade =
        ada->loadout.explosives.emplace_back(inventory.GetInventoryExplosives().front()->CreateCraftedItem());
    const Loadout players = inventory.GetLoadout();
    const ColonistInventoryUI& editor = Open();

    Tap(app, *editor.rightHipGun->stashButton);
    Tap(app, *editor.loadoutExplosives[0]->stashButton);
    EXPECT_FALSE(ada->loadout.gunDataRightHip.IsValid());
    EXPECT_THAT(ada->loadout.explosives, testing::IsEmpty());
    EXPECT_THAT(inventory.GetArmory<GunData>(), testing::ElementsAre(gun));
    EXPECT_THAT(inventory.GetArmory<ExplosiveData>(), testing::ElementsAre(grenade));
    EXPECT_EQ(inventory.GetLoadout(), players);
}

} // namespace
} // namespace ironhold
