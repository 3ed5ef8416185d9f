/*
 * Hits, dresses, arms and downs a human and checks what becomes of its health, its belongings and
 * the gun in its hands. The fixture supplies a host range with one human, and a Witness that
 * counts the human's falls and deaths. Its helpers change the human on the host and then step a
 * few frames, because the effects are not all there at once. The last test does without the
 * fixture: it sends random holster requests over a slow, lossy link and compares the client's copy
 * with the last request.
 */
#include "characters/body/HumanAnimations.h"
#include "characters/explosives/Explosive.h"
#include "characters/items/Armor.h"
#include "core/util/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/base/Random.h"
#include "raid/loot/Loot.h"
#include "support/FiringRange.h"

namespace ironhold {
namespace {

// One hit of this size uses up the whole health of a human without armor.
constexpr int fatal = FiringRange::fullHealth;

// Keeps counts and not flags, so that a fall or a death reported twice shows up as 2.
struct Witness final : IHumanController {
    int falls = 0;
    int deaths = 0;

    void OnIncapacitated() override { ++falls; }
    void OnDeath() override { ++deaths; }
};

struct HumanTest : testing::Test {
    // Stands before the range because the human keeps a pointer to it: members are destroyed in
    // reverse order, so the witness outlives the human. The range in turn has to come before the
    // human that is made from it.
    Witness witness;
    FiringRange range;
    Human& human = range.Host().AddHuman({});

    HumanTest() {
        human.SetHumanController(&witness);
        // A chance above 1 makes sure that a fatal hit downs the human first. Tests that want
        // death at once set it to 0.
        human.downChance = 2;
    }

    // Deals all the hits before the first frame passes, so several fatal ones arrive together.
    void Hit(int damage, int times = 1) {
        while (times-- > 0)
            human.CmdTakeDamage(damage, {}, DamageType::Bullet, nullptr);
        range.StepFrames(6);
    }

    void Wear(const Loadout& loadout) {
        human.SetLoadout(loadout);
        range.StepFrames(5);
    }

    static SharedMagazine Spare(AmmoType type, int cartridges) { return Magazine::Create(type, 30, cartridges); }
};

TEST_F(HumanTest, ArmorRoundsHalvesToEvenAndNegativeDamageIsRefused) {
    Wear({.armorData = {1, "MediumArmor"}});
    ASSERT_EQ(human.equippedArmor->armorStats->damageAbsorption, 0.75f);
    Hit(6);
    // The figure of 0.75 is the share that still wounds: 6 becomes 4.5 and, rounded to even, 4.
    // The 10 below becomes 7.5 and then 8, which makes 12, so the hit of -100 has healed nothing.
    // Rounding halves up would give 5 here.
    EXPECT_EQ(FiringRange::Wounds(human), 4);
    Hit(10);
    Hit(-100);
    EXPECT_EQ(FiringRange::Wounds(human), 12);
}

TEST_F(HumanTest, ABlastOfFatalHitsGivesOneFallOneDeathAndOneBackpack) {
    human.weaponResources = 50;
    int timeouts = 0;
    human.SetOnExecutableTimeout({&range.owner, [&] { ++timeouts; }});
    Hit(fatal, 8);
    EXPECT_EQ(human.GetObject().Layer(), LayerMasks::executableLayer);
    // The human can still be executed after 11.5 seconds and has to be dead by 14.5, so the
    // timeout is bracketed between the two.
    range.StepSeconds(11.5f);
    EXPECT_TRUE(human.IsExecutable());

    range.StepSeconds(3);
    EXPECT_EQ(std::tuple(witness.falls, witness.deaths, timeouts), std::tuple(1, 1, 1));
    EXPECT_EQ(World::FindAll<Loot>().size(), 1u);
}

TEST_F(HumanTest, AnExecutionKillsOnlyTheDownedAndHealsTheExecutor) {
    Human& executor = range.AddHuman({0, 0, -1});
    // Low health leaves room for the reward, so that a limit at full health cannot hide one that
    // was paid twice.
    executor.stats.health = 10;
    // The human still stands, so this must have no effect.
    human.Execute();
    range.StepFrames(6);
    EXPECT_FALSE(human.isDead);

    Hit(fatal);
    ASSERT_TRUE(executor.ExecuteDownedTarget(&human, {}, {}));
    range.StepSeconds(1.3f);
    // The victim is dead by now. Whatever this call returns, it must add neither a second death
    // nor a second reward.
    executor.ExecuteDownedTarget(&human, {}, {});
    range.StepSeconds(1.3f);
    EXPECT_EQ(witness.deaths, 1);
    EXPECT_EQ(executor.stats.health, 10 + Human::executionHealthReward);
}

TEST_F(HumanTest, WhatWentIntoTheBackpackIsGoneAfterARevive) {
    const AmmoType first = AmmoType::Ammo_12Gauge, second = AmmoType::Ammo_45ACP;
    // Two of each kind tell apart what moved from what stayed: the first explosive and the first
    // magazine go into the backpack, the second ones are still carried after the revive.
    Wear({.explosives = {{1, "Grenade"}, {2, "NailBomb"}}, .magazines = {Spare(first, 1), Spare(second, 9)}});
    human.colonyResources = 70;
    human.downChance = 0;
    // Goes 500 past zero, and the revive still has to end with health above zero.
    Hit(fatal + 500);
    range.StepSeconds(2);
    human.HandleRevive(80);
    range.StepFrames(6);

    EXPECT_TRUE(!human.IsIncapacitated() && human.isInvincible && human.stats.health > 0);
    EXPECT_EQ(human.colonyResources, 0);
    EXPECT_FALSE(human.HasAmmoForType(first));
    EXPECT_TRUE(human.HasAmmoForType(second));
    EXPECT_THAT(human.explosives.Items(), testing::ElementsAre(ExplosiveData{2, "NailBomb"}));
}

TEST_F(HumanTest, TheBackpackAppearsEvenWhenItsOwnerHasGone) {
    human.weaponResources = 1;
    human.downChance = 0;
    Hit(fatal);
    // The owner is removed soon after the death, so the backpack must not depend on the owner
    // still being there.
    NetworkServer::Destroy(human.GetObject());
    EXPECT_TRUE(range.StepUntil([] { return World::Find<Loot>(); }, 2));
}

TEST_F(HumanTest, AReloadOnItsWayRefusesAnotherAndNoCartridgeIsLost) {
    const Gun& gun = range.Arm(human, "M1911", 2);
    const AmmoType type = gun.gunStats->ammoType;
    human.AddMagazinesToInventory({Spare(type, 5), Spare(type, 12), Spare(type, 0)});
    EXPECT_TRUE(human.ReloadEquippedGun());
    // The first reload is still under way, as no frame has passed since. The last line of the test
    // shows that the refusal ends with it.
    EXPECT_FALSE(human.ReloadEquippedGun());
    range.StepFrames(4);

    // The fullest spare goes into the gun, and the 2 cartridges left in the old magazine take its
    // place in the list: 5, 12, 0 becomes 5, 2, 0. Counting the gun, that is 19 cartridges before
    // and after.
    EXPECT_EQ(gun.magazine->ammoCount, 12);
    std::vector<int> spares;
    for (const SharedMagazine& magazine : human.GetAllMagazines())
        spares.push_back(magazine->ammoCount);
    EXPECT_THAT(spares, testing::ElementsAre(5, 2, 0));
    EXPECT_TRUE(human.ReloadEquippedGun());
}

TEST_F(HumanTest, TheHandsCatchUpWithAnyRunOfRequests) {
    Wear({FiringRange::Record("AK47", 1), FiringRange::Record("Shotgun", 1), FiringRange::Record("M1911", 1)});
    // The fixed seed gives the same run of requests each time, so a failing round can be repeated.
    RandomStream random{7};
    for (int round = 0; round < 60; ++round) {
        for (int i = 0; i < 3; ++i) {
            human.SetEquippedHolster(static_cast<Holsters>(random.Range(0, 4)));
            range.StepFrames(random.Range(1, 30));
        }
        range.StepSeconds(1.5f);
        ASSERT_FALSE(human.equipping) << round;
        ASSERT_EQ(human.equippedGun ? human.equippedGun->holster : Holsters::None, human.equippedHolster) << round;
        // Asked of all guns and not just the equipped one, which also catches a gun that was left
        // hanging in the hand after a switch.
        for (const Gun* gun : World::FindAll<Gun>())
            ASSERT_EQ(human.body.rightHand == gun->GetObject().Parent(), human.equippedGun == gun) << round;
    }
}

TEST_F(HumanTest, AGunLostInMidDrawLeavesTheHandsFreeForTheNext) {
    Wear({.gunDataRightShoulder = FiringRange::Record("AK47", 1), .gunDataRightHip = FiringRange::Record("M1911", 1)});
    human.ToggleEquipActiveGun();
    // Stops in the middle of the draw, the only moment at which losing the gun is of interest
    // here.
    ASSERT_TRUE(range.StepUntil([&] { return human.equipping; }));
    human.gunDataRightShoulder = GunData::GetEmpty();
    range.StepSeconds(1.5f);

    // A draw that never came to an end would keep the hands busy, and this toggle would bring up
    // nothing.
    human.ToggleEquipActiveGun();
    range.StepSeconds(1);
    ASSERT_TRUE(human.equippedGun);
    EXPECT_EQ(human.equippedGun->holster, Holsters::RightHip);
}

TEST_F(HumanTest, RecordsThatChangeWhileLoadingLeaveOneGunAndOneArmor) {
    // The second record is written before a frame passes, so the first may still be loading. Only
    // the last of each pair may end up as an object: one gun and one armor make the 2 below.
    for (const char* name : {"M1911", "Revolver"})
        human.gunDataRightHip = FiringRange::Record(name, 1);
    for (const char* name : {"LightArmor", "HeavyArmor"})
        human.armorData = ArmorData{1, name};
    range.StepFrames(3);
    ASSERT_EQ(World::FindAll<Gun>().size() + World::FindAll<Armor>().size(), 2u);
    EXPECT_EQ(World::Find<Gun>()->GetName(), "Revolver");
    EXPECT_EQ(human.equippedArmor->GetArmorType(), ArmorType::Heavy);
}

TEST_F(HumanTest, AFifthExplosiveReplacesTheFourthAndAnItemIsPickedUpOnce) {
    // Five entries for room for four, and the fifth has a path for a name. No trace of it may be
    // left at the end, when four are carried and a NailBomb is the only explosive lying about.
    Wear({.explosives = {{1, "Grenade"}, {2, "Grenade"}, {3, "Grenade"}, {4, "NailBomb"}, {5, "../Bandage"}}});
    Item* bomb = range.Spawn(ItemKeys::Networked("PipeBomb"), {0, 1, 1}).Get<Item>();
    human.PickupItem(bomb);
    // The second call comes before any frame has passed. Counted as another pickup, it would push
    // out one more explosive, and two would lie on the ground.
    human.PickupItem(bomb);
    range.StepFrames(5);

    ASSERT_EQ(human.explosives.size(), 4u);
    EXPECT_EQ(human.GetLastExplosive().prefabName, "PipeBomb");
    const std::vector<Explosive*> lying = World::FindAll<Explosive>();
    ASSERT_EQ(lying.size(), 1u);
    EXPECT_EQ(lying[0]->GetExplosiveData().prefabName, "NailBomb");
}

TEST_F(HumanTest, APickupOfTheWrongKindOrOfALiveExplosiveDoesNothing) {
    Object& bandage = range.Spawn(ItemKeys::Networked("Bandage"), {0, 1, 3});
    Object& vest = range.Spawn(ItemKeys::Networked("LightArmor"), {0, 1, -3});
    Explosive& grenade = *range.Spawn(ItemKeys::Networked("Grenade"), {3, 1, 0}).Get<Explosive>();
    grenade.Trigger(nullptr);
    // Each command is handed an object that exists but is not of its kind, so it has to check what
    // it was given. The grenade is of the right kind but has been triggered.
    human.CmdPickupExplosive(bandage);
    human.CmdPickupConsumable(vest);
    human.CmdPickupGun(bandage, Holsters::RightHip);
    human.CmdPickupArmor(bandage);
    human.CmdPickupExplosive(grenade.GetObject());
    EXPECT_FALSE(human.PickupItem(&grenade));
    range.StepFrames(5);

    EXPECT_TRUE(human.explosives.empty() && human.consumables.empty());
    EXPECT_FALSE(human.GetGunData(Holsters::RightHip).IsValid() || human.armorData->IsValid());
    EXPECT_EQ(World::FindAll<Item>().size(), 3u);
}

TEST_F(HumanTest, LootingTakesAStepAtATimeAndAHitEndsIt) {
    Loot& crate = *range.Spawn(ItemKeys::Networked("CrateSmall"), {0, 0, 1.2f}).Get<Loot>();
    crate.SetLootValues({10, 20});
    int ends = 0;
    human.StartLooting(crate, {&range.owner, [&] { ++ends; }});
    // Long enough for the first step, which brings the 10 weapon resources, but not for the
    // colony's 20. The hit then has to end the looting for good, so five more seconds add nothing.
    range.StepSeconds(1.5f);
    Hit(1);
    EXPECT_EQ(ends, 1);
    range.StepSeconds(5);
    EXPECT_EQ(std::tuple(human.weaponResources, human.colonyResources, ends), std::tuple(10, 0, 1));
}

TEST(RemoteHuman, EndsUpHoldingWhatTheServerSaysOverASlowAndLossyLink) {
    WatchedRange game;
    Human& human = game.host.AddHuman({});
    human.SetLoadout(
        {FiringRange::Record("AK47", 1), FiringRange::Record("Shotgun", 1), FiringRange::Record("M1911", 1)});
    const Human& copy = game.CopyOf(human);
    // The link is made bad only once the client has its copy, so that joining is no part of the
    // test.
    game.network.simulated->delaySeconds = 0.15f;
    game.network.simulated->lossChance = 0.25f;

    RandomStream random{7};
    for (int round = 0; round < 100; ++round) {
        Holsters wanted{};
        for (int i = 0; i < 3; ++i) {
            game.host.MakeCurrent();
            // Each request overwrites the last, so only the third of a round is compared with what
            // the copy ends up holding.
            human.SetEquippedHolster(wanted = static_cast<Holsters>(random.Range(0, 4)));
            game.network.StepFrames(random.Range(1, 50));
        }
        // Far longer than the delay of 0.15 seconds, so that messages lost on the way can be made
        // up for before the copy is judged.
        game.network.StepSeconds(4);
        game.client.MakeCurrent();
        const Gun* gun = copy.equippedGun.Get();
        // The pose follows from the requested holster: the M1911 sits at the right hip and is held
        // as a handgun, while the AK47 and the shotgun are held as rifles.
        const std::string_view pose = !gun ? "Unarmed" : wanted == Holsters::RightHip ? "HoldHandgun" : "HoldRifle";
        ASSERT_FALSE(copy.equipping) << round;
        ASSERT_EQ(gun ? gun->holster : Holsters::None, wanted) << round;
        ASSERT_TRUE(!gun || copy.body.rightHand == gun->GetObject().Parent()) << round;
        ASSERT_EQ(copy.animator->StateName(HumanAnimations::Layers::WeaponHandling), pose) << round;
    }
}

} // namespace
} // namespace ironhold
