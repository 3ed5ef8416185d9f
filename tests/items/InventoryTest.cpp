/*
 * Covers the player's stock of guns, items, magazines and resources, and the XP that unlocks them.
 * Items sit either in the armory, in lists kept by kind, or in the loadout, and most tests move
 * them between the two while checking that none is doubled or lost. The static functions of both
 * managers act on the instances the fixture creates, whose data the tests also edit directly. Guns
 * and items are handled as values, so a test has to carry on with the copy that an upgrade
 * returns.
 */
#include "engine/base/JsonWriter.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

struct InventoryTest : testing::Test {
    static constexpr int riches = 100'000;

    // Declared first because the managers below are created in it. The references after them point
    // into the inventory and stay in use after a Load, which therefore has to fill the existing
    // gun kinds and not replace them.
    TestApp app;
    InventoryManager& inventory = Object::Create("Inventory").Add<InventoryManager>();
    XPManager& xp = Object::Create("XP").Add<XPManager>();
    InventoryData& data = inventory.inventoryData;
    GunKind& handgun = *inventory.GetInventoryGuns().front();
    int loadoutEvents = 0;

    InventoryTest() {
        InventoryManager::OnLoadoutUpdated().Subscribe(&app.owner, [this] { ++loadoutEvents; });
    }

    template <class Kind>
    auto Craft(Kind& kind, int count = 1) {
        // Topped up on each call so that price is never the reason for a refusal.
        data.weaponResources = data.colonyResources = riches;
        while (count-- > 0)
            EXPECT_TRUE(kind.Craft());
        // Returns a copy of the newest item, which stays usable for lookups after the item itself
        // has moved.
        return kind.craftedItems.back();
    }
};

TEST_F(InventoryTest, ANewPlayerCanAffordTheTutorialsAndHasOneGunToCraft) {
    EXPECT_TRUE(inventory.HasWeaponResourcesForGunCraftTutorial());
    EXPECT_GE(InventoryManager::ColonyResources(), 1900);
    EXPECT_THAT(inventory.GetInventoryGunsForLevel(0), testing::ElementsAre(&handgun));
    EXPECT_EQ(handgun.GetStats().ammoType, AmmoType::Ammo_45ACP);
    // Holds only if no two kinds of gun share an ammo type, since the lookup by type returns a
    // single kind.
    for (const auto& kind : inventory.GetInventoryGuns())
        EXPECT_EQ(inventory.GetInventoryGunByAmmoType(kind->GetStats().ammoType), kind.get());
}

TEST_F(InventoryTest, SpendingIsAllOrNothingAndSumsSaturate) {
    int events = 0;
    InventoryManager::OnResourcesUpdated().Subscribe(&app.owner, [&] { ++events; });
    data.colonyResources = 49;
    // One short of the price: nothing is taken and no event is sent. The exact amount below goes
    // through and accounts for the single event.
    EXPECT_FALSE(InventoryManager::SpendColonyResources(50));
    EXPECT_TRUE(InventoryManager::SpendColonyResources(49));
    EXPECT_EQ(events, 1);

    constexpr int most = std::numeric_limits<int>::max();
    InventoryManager::AddWeaponResources(most);
    EXPECT_EQ(InventoryManager::WeaponResources(), most);
    int before = 0, after = 0;
    // Adding 100 here would overflow an int, so the total has to stop at the largest value.
    xp.xpData.totalXP = most - 1;
    XPManager::AddXP(100, before, after);
    EXPECT_EQ(XPManager::GetXP(), most);
}

TEST_F(InventoryTest, AFullArmoryRefusesMoreButStillTrades) {
    inventory.MoveGunToLoadout(Craft(handgun), Holsters::RightHip);
    const GunData first = inventory.GetLoadoutGun(Holsters::RightHip);
    // Fills each gun slot of the armory while the first gun is in the loadout. The slots are
    // shared between kinds, so the last kind cannot craft either.
    const GunData second = Craft(handgun, InventoryData::defaultSlots);
    EXPECT_FALSE(inventory.GetInventoryGuns().back()->Craft());

    // There is no room to put the gun down, so it stays in its holster.
    inventory.MoveGunToArmory(Holsters::RightHip);
    EXPECT_EQ(inventory.GetLoadoutGun(Holsters::RightHip), first);
    // A trade needs no free slot: the second gun leaves the armory as the first one enters, at the
    // end of the list.
    inventory.MoveGunToLoadout(second, Holsters::RightHip);
    EXPECT_EQ(inventory.GetLoadoutGun(Holsters::RightHip), second);
    EXPECT_EQ(handgun.craftedItems.back(), first);
    EXPECT_EQ(loadoutEvents, 3);
}

TEST_F(InventoryTest, AnItemEntersTheLoadoutOnlyByLeavingTheArmory) {
    const ExplosiveData grenade = Craft(*inventory.GetInventoryExplosives().front());
    inventory.MoveExplosiveToLoadout(3, grenade);
    // The grenade left the armory with the first call, so the second finds nothing to move and the
    // loadout keeps one.
    inventory.MoveExplosiveToLoadout(3, grenade);
    EXPECT_THAT(inventory.GetLoadout().explosives, testing::ElementsAre(grenade));

    // This gun is created but never put in the armory, so it cannot be equipped.
    inventory.MoveGunToLoadout(handgun.CreateCraftedItem(), Holsters::RightHip);
    EXPECT_THAT(inventory.GetLoadout().Guns(), testing::IsEmpty());
}

TEST_F(InventoryTest, UpgradesFindTheGunWhereItIsAndScrappingRefundsTheLastTiers) {
    GunData gun = handgun.UpgradeStock(Craft(handgun));
    inventory.MoveGunToLoadout(gun, Holsters::RightHip);
    // The gun is in the loadout now, and the upgrade has to reach it there. With the one made in
    // the armory, its stock is at tier 2.
    gun = handgun.CraftMagazineForGun(handgun.UpgradeStock(gun));
    EXPECT_EQ(inventory.GetLoadoutGun(Holsters::RightHip).stockTier, 2);

    // Taken before the two refused calls, so the final difference also proves that neither of them
    // cost or paid anything.
    const int balance = InventoryManager::WeaponResources();
    EXPECT_EQ(handgun.UpgradeSight(handgun.CreateCraftedItem()).sightTier, 0);
    EXPECT_FALSE(handgun.Scrap(gun));
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre("Gun to scrap not found in list"));

    inventory.MoveGunToArmory(Holsters::RightHip);
    EXPECT_TRUE(handgun.Scrap(gun));
    const InventoryGunUpgrades& prices = *handgun.gunUpgrades;
    // Index 1 is the price of the step to tier 2. The step to tier 1 is not refunded, and the
    // magazine pays back its full capacity in rounds. Each half is rounded down by itself.
    EXPECT_EQ(InventoryManager::WeaponResources() - balance, handgun.GetCraftCost() / 2 +
                                                                 prices.stockTierUpgradeWeaponCost[1] / 2 +
                                                                 prices.magazineCapacity * prices.ammoCraftCost);
}

TEST_F(InventoryTest, AnOverflowingPoolKeepsTheFullestAndTellsThePlayer) {
    data.weaponResources = riches;
    // Crafts until the pool refuses. The resources are set high so that the limit on magazines
    // ends the loop and not the price.
    while (handgun.CraftMagazine()) {
    }
    EXPECT_EQ(handgun.magazines.size(), 8u);
    const AmmoType type = AmmoType::Ammo_45ACP;
    inventory.MoveMagazineOfTypeToLoadout(type)->ammoCount = 1;
    inventory.MoveMagazineOfTypeToLoadout(type)->ammoCount = 5;
    // Two of the eight are out, so the pool goes from six to seven and has room for only one of
    // them. The magazine with 5 rounds gets the place before the one with 1.
    handgun.CraftMagazine();

    loadoutEvents = 0;
    inventory.MoveMagazinesOfTypeToArmory(type, inventory.GetLoadout().magazines);
    EXPECT_THAT(inventory.GetLoadout().magazines, testing::IsEmpty());
    EXPECT_EQ(handgun.magazines.back()->ammoCount, 5);
    EXPECT_EQ(loadoutEvents, 1);
}

TEST_F(InventoryTest, LoadingMatchesKindsByPositionAndMendsAbsentMagazines) {
    Craft(*inventory.GetInventoryGuns().back());
    InventoryData loaded;
    ASSERT_TRUE(
        FromJson(R"({"gunItems": [{"craftedItems": [{"id": 5, "prefabName": "M1911"}], "magazines": [null]}, null],
                             "loadout": {"gunDataRightHip": {"magazine": null}, "magazines": [null]}})",
                 loaded));
    inventory.Load(loaded);
    EXPECT_EQ(inventory.GetCraftedGunCount(), 2);
    // A gun saved without a magazine is given one, whether it is in the armory or in a holster.
    // Empty entries in the magazine lists are dropped instead.
    EXPECT_TRUE(handgun.craftedItems[0].magazine && inventory.GetLoadout().gunDataRightHip.magazine);
    EXPECT_TRUE(handgun.magazines.empty() && inventory.GetLoadout().magazines.empty());

    // Saving, loading and saving again must give the same text, which shows that loading changes
    // nothing in data that is already in order.
    const std::string saved = ToJson(data);
    ASSERT_TRUE(FromJson(saved, loaded));
    EXPECT_EQ(ToJson(inventory.Load(loaded)), saved);
}

TEST_F(InventoryTest, PriceTablesThatCannotWorkAreRefused) {
    for (const char* json : {R"({"stockTierUpgradeWeaponCost": [1]})", R"({"maxSightTier": 9})",
                             R"({"ammoCraftCost": -1})", R"({"magazineCapacity": 2000000000})"}) {
        // Starts from a working table on each pass, so that the one field in the JSON is the
        // reason for the refusal. The capacity of 2000000000 still fits an int, but multiplied by
        // a price of 2 it would not.
        InventoryGunUpgrades upgrades = *handgun.gunUpgrades;
        EXPECT_FALSE(FromJson(json, upgrades)) << json;
    }
}

TEST_F(InventoryTest, RaidersCarryOnlyWhatThePlayersLevelHasUnlocked) {
    // Loadouts are drawn at random, so one sample would prove little.
    for (int i = 0; i < 50; ++i) {
        const Loadout loadout = inventory.BuildRaiderLoadout();
        ASSERT_EQ(loadout.Guns().size(), 1u);
        EXPECT_TRUE(loadout.gunDataRightHip.magazine->IsFull() && loadout.gunDataRightHip.stockTier < 2);
        EXPECT_TRUE(loadout.explosives.empty() && !loadout.armorData.IsValid() && loadout.magazines.size() < 3);
    }
}

TEST_F(InventoryTest, SuppliesStartWithTheCategoryOfTheWeightAndPassOnWhenItCannotDeliver) {
    // Weight 91 belongs to armor, as the check with high XP shows. A new player has not unlocked
    // it, so the choice passes on to a consumable.
    EXPECT_TRUE(inventory.RandomItemForWeight(91)->As<ConsumableData>());
    xp.xpData.totalXP = riches;
    EXPECT_TRUE(inventory.RandomItemForWeight(92)->As<GunData>());
    EXPECT_TRUE(inventory.RandomItemForWeight(91)->As<ArmorData>());
    EXPECT_TRUE(inventory.RandomItemForWeight(40)->As<ExplosiveData>());

    // With no XP and no slots for guns or consumables, no category can deliver, and the result is
    // empty.
    xp.xpData.totalXP = 0;
    data.ArmoryGunSlots = data.ArmoryConsumableSlots = 0;
    EXPECT_FALSE(inventory.GetRandomItem());
}

TEST_F(InventoryTest, TheLevelCurveKeepsItsSinglePrecisionQuirks) {
    struct Row {
        int level, start, firstTotal;
    };
    // The starts match 156.25 times the level squared, rounded down. Level 1 begins at 156.25, so
    // it reports 156 but takes 157 XP to reach, while level 2 falls on exactly 625 and both
    // numbers agree.
    for (const Row row : {Row{1, 156, 157}, {2, 625, 625}, {3, 1406, 1407}, {7, 7656, 7657}, {10, 15625, 15625}}) {
        EXPECT_EQ(XPManager::GetXPAmountForLevel(row.level), row.start);
        EXPECT_EQ(XPManager::GetLevelForXP(row.firstTotal), row.level);
        EXPECT_EQ(XPManager::GetLevelForXP(row.firstTotal - 1), row.level - 1);
    }
}

} // namespace
} // namespace ironhold
