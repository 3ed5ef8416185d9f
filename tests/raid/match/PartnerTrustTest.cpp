#include "characters/explosives/ProximityExplosive.h"
#include "characters/weapons/GunHits.h"
#include "colony/ColonyManager.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "raid/loot/LootNetwork.h"
#include "raid/results/MatchEndUI.h"
#include "raid/results/MatchResultsUI.h"
#include "support/HostileClient.h"
#include "support/Raids.h"

#include <algorithm>

namespace ironhold {
namespace {

/// A new player cannot be hurt, and cannot act, until the tour is over.
constexpr float tourSeconds = 20;
/// Far beyond what any hit can do, and the most that a message may claim.
constexpr int hugeDamage = 100'000;
constexpr int claims = 100;

struct Progress {
    int xp = 0;
    MatchResources balance;

    static Progress Now() {
        return {XPManager::GetXP(), {InventoryManager::WeaponResources(), InventoryManager::ColonyResources()}};
    }
    bool operator==(const Progress&) const = default;
};

/// A raid in which one player stands still and leaves, while its partner, a hostile client, does what it can to it.
/// Everything travels over real sockets.
class PartnerTrust : public testing::Test {
protected:
    PartnerTrust() {
        raids.Join({&villainApp, &partnerApp});
        raids.StepSeconds(tourSeconds);
        partnerApp.MakeCurrent();
        before = Progress::Now();
        partner = Player::Local();
    }

    /// What a raid pays one who took nothing, hit nobody and left through the exit: the match bonus, and the least
    /// haul raised by the colony's bonus.
    static Progress HonestPayOfStandingStill(const Progress& start) {
        MatchResources haul{MatchResultsExitedUI::resourceMinimum, MatchResultsExitedUI::resourceMinimum};
        haul.AddMultiplier(ColonyManager::GetColonyBonus());
        return {start.xp + MatchResultsUI::matchXPBonus,
                {start.balance.weaponResources + haul.weaponResources,
                 start.balance.colonyResources + haul.colonyResources}};
    }

    /// The partner leaves through its exit, and returns once its results are paid and saved.
    void PartnerLeaves() {
        partnerApp.MakeCurrent();
        const Object& exit = *NetworkMatchManager::Current()->GetExitTransform();
        partner->GetObject().SetPosition(exit.Position());
        ASSERT_TRUE(raids.StepUntil(partnerApp, [&] { return partner->nearbyExit.Get() != nullptr; }));
        partner->UpdateInteract();
        ASSERT_TRUE(raids.StepUntil(partnerApp, [] { return World::Find<MatchEndUI>() != nullptr; }));
        raids.StepFrames(5);
        partnerApp.MakeCurrent();
    }

    /// What the save in the partner's folder holds, as the next start of the game reads it.
    Progress PartnersSave() const {
        const GameApp nextRun{Managers::Standing, partnerApp.DataDirectory()};
        return Progress::Now();
    }

    OnlineRaids raids{0, TestNetwork::Links::Loopback};
    GameApp& villainApp = raids.AddClient();
    GameApp& partnerApp = raids.AddClient();
    HostileClient villain{villainApp};
    Ref<Player> partner;
    Progress before;
};

TEST_F(PartnerTrust, ClaimsOfDamageOnAPartnerPayItNothingAndHitsAreNoHarderThanTheShootersGun) {
    const GunData pistol{7, "M1911", Magazine::Create(ItemTuning::Stats<GunStats>("M1911")->ammoType, 7, 7)};
    const int largestHit = GunHits::Largest(*ItemTuning::Stats<GunStats>("M1911"));
    villain.Self().SetLoadout({.gunDataRightHip = pistol});
    raids.StepSeconds(1);
    Player& self = villain.Self();
    Player& partnerCopy = *villain.Partner();

    // What it may say of its own character and its own shots goes through, held to what its gun can do.
    villain.CreditDamage(self, hugeDamage, claims);
    villain.ReportHit(partnerCopy, hugeDamage, &self);
    raids.StepSeconds(1);
    villainApp.MakeCurrent();
    EXPECT_EQ(MatchResults::GetMatchXP().damageXP, claims * largestHit);
    partnerApp.MakeCurrent();
    EXPECT_EQ(partner->stats.maxHealth - partner->stats.health, largestHit);

    // What it says for others is refused, until it is dropped for saying so much.
    villain.ReportHit(partnerCopy, hugeDamage, &partnerCopy);
    villain.ReportHit(partnerCopy, hugeDamage, nullptr);
    villain.ReportHit(self, hugeDamage, &partnerCopy);
    villain.CreditDamage(partnerCopy, hugeDamage, claims);
    raids.StepSeconds(1);
    raids.server.MakeCurrent();
    EXPECT_EQ(Log::Count("asked for too much"), 1);
    partnerApp.MakeCurrent();
    EXPECT_EQ(MatchResults::GetMatchXP(), MatchXP{}) << "The partner was credited with what it never did";
    EXPECT_EQ(partner->stats.maxHealth - partner->stats.health, largestHit);

    PartnerLeaves();
    const Progress honest = HonestPayOfStandingStill(before);
    EXPECT_EQ(Progress::Now(), honest);
    EXPECT_EQ(PartnersSave(), honest);
    villainApp.TakeErrors();
}

TEST_F(PartnerTrust, ABackpackHoldsNoMoreThanItsOwnerWasSeenToTake) {
    villainApp.MakeCurrent();
    LootNetwork& crate = *World::Find<Loot>()->lootNetwork;
    const MatchResources taken{crate.weaponResources, crate.colonyResources};
    ASSERT_GT(taken.weaponResources + taken.colonyResources, 0);
    crate.ClearWeaponResources();
    crate.ClearColonyResources();
    raids.StepSeconds(0.5f);

    villain.DieLeaving(INT32_MAX, INT32_MAX);
    const auto backpackIsOut = [] {
        const std::vector<Loot*> loot = World::FindAll<Loot>();
        return std::ranges::any_of(loot, [](const Loot* each) { return each->GetObject().name == "Backpack"; });
    };
    ASSERT_TRUE(raids.StepUntil(partnerApp, backpackIsOut, 3));
    raids.StepSeconds(0.5f);
    partnerApp.MakeCurrent();
    Loot* backpack = nullptr;
    for (Loot* each : World::FindAll<Loot>())
        if (each->GetObject().name == "Backpack")
            backpack = each;
    ASSERT_TRUE(backpack);
    EXPECT_EQ(backpack->lootNetwork->weaponResources, taken.weaponResources);
    EXPECT_EQ(backpack->lootNetwork->colonyResources, taken.colonyResources);

    partner->GetObject().SetPosition(backpack->GetObject().Position());
    partner->StartLooting(*backpack, {});
    ASSERT_TRUE(raids.StepUntil(
        partnerApp, [&] { return !partner->isLooting; }, 10));
    EXPECT_EQ(partner->weaponResources, taken.weaponResources);
    EXPECT_EQ(partner->colonyResources, taken.colonyResources);
    PartnerLeaves();
    MatchResources haul{std::max(taken.weaponResources, MatchResultsExitedUI::resourceMinimum),
                        std::max(taken.colonyResources, MatchResultsExitedUI::resourceMinimum)};
    haul.AddMultiplier(ColonyManager::GetColonyBonus());
    EXPECT_EQ(Progress::Now().balance, (MatchResources{before.balance.weaponResources + haul.weaponResources,
                                                       before.balance.colonyResources + haul.colonyResources}));
    EXPECT_LE(XPManager::GetXP(), HonestPayOfStandingStill(before).xp + taken.weaponResources + taken.colonyResources);
    villainApp.TakeErrors();
}

TEST_F(PartnerTrust, AMineGoesOffOnlyUnderSomebodysFeet) {
    partnerApp.MakeCurrent();
    partner->CmdAddExplosive({1, "PipeBomb", ExplosiveType::Planted});
    partner->CmdThrowExplosive({});
    ASSERT_TRUE(raids.StepUntil(raids.server, [] {
        const ProximityExplosive* mine = World::Find<ProximityExplosive>();
        return mine && mine->IsArmed();
    }));

    villain.SetOffMines();
    raids.StepSeconds(5);
    raids.server.MakeCurrent();
    ASSERT_TRUE(World::Find<ProximityExplosive>());
    EXPECT_TRUE(World::Find<ProximityExplosive>()->IsArmed());
    partnerApp.MakeCurrent();
    EXPECT_EQ(partner->stats.health, partner->stats.maxHealth);
}

} // namespace
} // namespace ironhold
