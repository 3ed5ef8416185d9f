/*
 * Tests how raiders behave by stepping a simulated world and waiting, up to a time limit, for a
 * state or an effect. The fixture provides flat ground with a navigation mesh, and helpers that
 * spawn armed raiders, deal damage and wait for a named state. Tests often set health, target or
 * planner action directly, to reach a situation without playing up to it. The last test does
 * without the fixture and watches a whole raid instead.
 */
#include "ai/Raider.h"
#include "ai/planner/Conditions.h"
#include "ai/planner/Planners.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "raid/loot/Loot.h"
#include "support/FiringRange.h"
#include "support/Matchers.h"
#include "support/Raids.h"

#include <map>

namespace ironhold {
namespace {

struct RaiderTest : testing::Test {
    FiringRange range;

    RaiderTest() {
        Instantiate([](Object& ground) {
            // One unit high and centred half a unit down, so its top lies at a height of 0, where
            // the tests place their characters.
            ground.Add<BoxCollider>(Vec3{80, 1, 80}, Vec3{0, -0.5f, 0}).AsStatic();
            ground.Add<NavMesh>(Rect{{-30, -30}, {30, 30}});
        });
        range.Host();
        // Offline, a new player's raiders carry only the handgun.
        GameManager::SetOnline(false);
    }

    // Steps the world until the raider has a gun, so characters added earlier may act in the
    // meantime. A leader is set before that wait, so that the raider does not spend it on its own.
    Raider& AddRaider(Vec3 position, Human* leader = nullptr) {
        Raider& raider = *range.Spawn(std::string{Raider::templateKey}, position).Get<Raider>();
        raider.skin = "Raider_Male";
        raider.Identity()->GiveAuthorityToServer();
        if (leader)
            leader->SetCompanion(raider);
        // Not an ASSERT, which would return without a value and so compiles only in functions that
        // return void.
        EXPECT_TRUE(range.StepUntil([&] { return raider.HasGun(); }));
        return raider;
    }

    void Hit(Human& victim, const Human* attacker, int damage = 1) {
        victim.CmdTakeDamage(damage, {}, DamageType::Bullet, attacker ? attacker->Identity() : nullptr);
        range.StepFrames(3);
    }

    // Fails no test by itself, hence nodiscard: the caller has to check the answer. Calls in a row
    // check an order of states.
    [[nodiscard]] bool Reaches(const AIHuman& character, std::string_view state, float seconds = 10) {
        return range.StepUntil([&] { return character.GetCurrentState() == state; }, seconds);
    }
};

TEST_F(RaiderTest, SeesOnlyAheadNearAndInTheOpen) {
    struct Case {
        Vec3 position;
        bool seen;
    };
    FiringRange::AddWall(2);
    Object& mark = Object::Create("Mark");
    Raider& raider = *Assets::CreateNow(Raider::templateKey)->Get<Raider>();
    // The raider looks along +z. The third position is near, but about 72 degrees off to the side,
    // and the last one is right behind it.
    const Case cases[]{{{0, 0, 3}, true}, {{0, 0, 10}, false}, {{3, 0, 1}, false}, {{0, 0, -1}, false}};
    for (const Case& each : cases) {
        mark.SetPosition(each.position);
        EXPECT_EQ(raider.PositionInVision(mark, true), each.seen) << each.position.z;
    }
    raider.SetRotation(LookRotation(-Axis::forward));
    const float sight = raider.aiData.sightDistance;
    // A tenth to either side brackets the limit. It is read from the raider's own data, so the
    // test still holds when that is tuned.
    for (const float distance : {sight - 0.1f, sight + 0.1f}) {
        mark.SetPosition({0, 0, -distance});
        EXPECT_EQ(raider.PositionInVision(mark, true), distance < sight) << distance;
    }
}

TEST_F(RaiderTest, PatrolsSurveysAndLootsWhatItComesAcross) {
    Raider& raider = AddRaider({});
    ASSERT_TRUE(Reaches(raider, AIKeys::Survey));
    // It started at the origin, so this shows that it walked before it surveyed.
    EXPECT_GT(glm::length(raider.Position()), 1);
    EXPECT_TRUE(raider.equippedGun);

    // One crate is to walk to, and one is within reach already.
    for (const float distance : {4.0f, 1.0f}) {
        // The crate lies towards the origin, which keeps it on the ground: for a raider at (10, 0,
        // 0) and a distance of 4 it is at (6, 0, 0).
        const Vec3 where = raider.Position() + Normalized(-raider.Position()) * distance;
        range.Spawn(ItemKeys::Networked("CrateSmall"), where).Get<Loot>()->SetLootValues({10, 0});
        // Begins a new survey now that the crate is there. Loot has to follow within a second.
        raider.planner->SetNewAction(AIKeys::Survey);
        ASSERT_TRUE(Reaches(raider, AIKeys::Loot, 1));
        ASSERT_TRUE(Reaches(raider, AIKeys::Patrol));
        ASSERT_TRUE(Reaches(raider, AIKeys::Survey));
    }
    // Two crates of 10 each, so neither was missed or counted twice.
    EXPECT_EQ(raider.weaponResources, 20);
}

TEST_F(RaiderTest, FightsItsAttackerPastItsLastMagazineAndFinishesThemOff) {
    Human& victim = range.AddHuman({0, 0, 9});
    // A chance above 1, so that the victim goes down first instead of dying outright; the wait for
    // isDowned below depends on it.
    victim.downChance = 2;
    Raider& raider = AddRaider({});
    Hit(raider, &victim);
    ASSERT_TRUE(Reaches(raider, AIKeys::Engage));

    // More than all the magazines that it can have brought.
    const int damage = 40 * raider.equippedGun->gunStats->baseDamage;
    ASSERT_TRUE(range.StepUntil([&] { return FiringRange::Wounds(victim) > damage; }, 240));
    // One point is left, so that the next wound ends the fight.
    victim.stats.health = 1;
    ASSERT_TRUE(range.StepUntil([&] { return victim.isDowned.Get(); }, 30));
    EXPECT_TRUE(range.StepUntil([&] { return victim.isDead.Get(); }, 11)) << "before it bleeds out";
    EXPECT_TRUE(Reaches(raider, AIKeys::Patrol));
}

TEST_F(RaiderTest, BacksOffToAStandOffPointEvenWhereNoneHasALineToItsTarget) {
    // Every point about twelve metres back lies behind the wall, which it can walk round.
    FiringRange::AddWall(5);
    Human& victim = range.AddHuman({});
    victim.isInvincible = true;
    Raider& raider = AddRaider({0, 0, 2});
    raider.SetRotation(LookRotation(-Axis::forward));
    Hit(raider, &victim);
    ASSERT_TRUE(Reaches(raider, AIKeys::Engage));
    const float standOff = glm::distance(raider.agent->Destination(), victim.Position());
    // These bounds allow 5 to either side of a stand-off of 12.
    EXPECT_GT(standOff, 7);
    EXPECT_LT(standOff, 17);
    // A destination alone proves little. The raider must also get more than 2 away from where it
    // began.
    EXPECT_TRUE(range.StepUntil([&] { return glm::distance(raider.Position(), Vec3{0, 0, 2}) > 2; }, 4));
}

TEST_F(RaiderTest, ThrowsNowAndThenWhileItHasExplosives) {
    Human& victim = range.AddHuman({0, 0, 9});
    // Keeps the target in the fight until both explosives have been thrown.
    victim.isInvincible = true;
    Raider& raider = AddRaider({});
    for (const char* bomb : {"Grenade", "PipeBomb"})
        raider.LootExplosive({0, bomb});
    range.StepFrames(3);
    ASSERT_EQ(raider.explosives.Items().size(), 2);
    Hit(raider, &victim);
    ASSERT_TRUE(Reaches(raider, AIKeys::Engage));

    // One step in ten throws, and a step is a shot or a throw.
    EXPECT_TRUE(range.StepUntil([&] { return !raider.HasExplosive(); }, 120));
    // Running out of explosives must not end the fight.
    EXPECT_EQ(raider.GetCurrentState(), AIKeys::Engage);
}

TEST_F(RaiderTest, FetchesALooseGunWhenItsOwnIsEmpty) {
    Raider& raider = AddRaider({});
    // Waits until the gun is fully drawn, because the lines below reach into equippedGun.
    ASSERT_TRUE(range.StepUntil([&] { return raider.equippedGun && !raider.equipping; }));
    range.Spawn(ItemKeys::Networked("Shotgun"), {8, 0.5f, 0}).Get<Gun>()->SetGunData(FiringRange::Record("Shotgun", 6));
    // An empty magazine and a forced action stand in for a long fight. The shotgun is spawned
    // first, so that there is something to find when the search begins.
    raider.equippedGun->magazine->ammoCount = 0;
    raider.planner->SetNewAction(AIKeys::FindNewGun);
    EXPECT_TRUE(range.StepUntil([&] { return raider.equippedGun && raider.equippedGun->GetName() == "Shotgun"; }));
}

TEST_F(RaiderTest, HealsAndDodgesWhenBadlyHurtAndPatrolsOnceItsTargetHasGone) {
    Human& attacker = range.AddHuman({0, 0, 8});
    Raider& raider = AddRaider({});
    raider.LootConsumable({1, "MedKit", ConsumableType::MedKit, 100});
    // Leaves a single point of health, so any rise above 1 must come from healing.
    Hit(raider, &attacker, raider.stats.health - 1);
    EXPECT_TRUE(range.StepUntil([&] { return raider.stats.health > 1; }));

    // Each of these states is entered without a target and has a tenth of a second to give way to
    // Patrol. The state is printed on failure, to tell the rounds of the loop apart.
    for (const std::string_view state : {AIKeys::Search, AIKeys::Flee, AIKeys::Execute, AIKeys::Engage}) {
        raider.target = nullptr;
        raider.planner->SetNewAction(state);
        EXPECT_TRUE(Reaches(raider, AIKeys::Patrol, 0.1f)) << state;
    }
}

TEST_F(RaiderTest, FleesAlongTheEdgeOfTheMapOutOfACorner) {
    // Straight away from the attacker is outside the map, and so are the ways to either side of that.
    const Vec3 from{20, 0, 20}, corner{28, 0, 28};
    Human& attacker = range.AddHuman(from);
    attacker.SetRotation(LookRotation(corner - from));
    Raider& raider = AddRaider(corner);
    raider.SetRotation(LookRotation(from - corner));
    raider.stats.health = 10;
    raider.target = attacker;
    raider.planner->SetNewAction(AIKeys::Flee);
    EXPECT_TRUE(Reaches(raider, AIKeys::Patrol, 20));
    // It began about 11.3 away, and even the outermost corner of the mesh at (30, 30) is only
    // about 14.1 from the attacker. More than 20 is possible only by leaving the corner along an
    // edge.
    EXPECT_GT(glm::distance(raider.Position(), from), 20);
}

TEST_F(RaiderTest, StaysDownAndIsRemovedThirtyTwoSecondsAfterDeath) {
    // A Ref and not a plain reference, because the raider is removed during the test and the last
    // checks ask whether it still exists.
    const Ref<Raider> raider = AddRaider({});
    raider->downChance = 2;
    raider->planner->SetNewAction(AIKeys::FindNewGun);
    // The raider is hit in the middle of a change of guns. Three seconds later it must still be
    // Downed, so nothing left over from that change may put it into another state.
    raider->planner->OnEvent(AIEvent::GunPickedUp);
    Hit(*raider, nullptr, 1000);
    range.StepSeconds(3);
    EXPECT_EQ(raider->GetCurrentState(), AIKeys::Downed);

    ASSERT_TRUE(range.StepUntil([&] { return raider->isDead.Get(); }));
    // Checks at 31.9 and at 32.1 seconds after death bracket the removal.
    range.StepSeconds(31.9f);
    EXPECT_TRUE(raider);
    range.StepSeconds(0.2f);
    EXPECT_FALSE(raider);
}

TEST_F(RaiderTest, ACompanionKeepsItsPlaceJoinsInAndGoesItAloneWhenItsLeaderFalls) {
    Human& leader = range.AddHuman({});
    Human& enemy = range.AddHuman({0, 0, 10});
    Raider& companion = AddRaider({-9, 0, -9}, &leader);
    range.StepSeconds(5);
    // The leader stands at the origin, so this place is diagonally behind it. The companion began
    // at (-9, 0, -9) and had to walk there.
    EXPECT_THAT(companion.Position(), IsWithin(1.0f, Vec3{1.6f, 0, -1.6f}));

    leader.target = enemy;
    EXPECT_TRUE(range.StepUntil([&] { return FiringRange::Wounds(enemy) > 0; }));
    // Without a target of its leader the companion has no fight of its own, and must fall in again
    // almost at once.
    leader.target = nullptr;
    EXPECT_TRUE(Reaches(companion, AIKeys::FollowLeader, 0.1f));

    Hit(leader, nullptr, FiringRange::fullHealth);
    // Finding a RaiderPlanner on the companion shows that it now plans for itself.
    EXPECT_TRUE(range.StepUntil([&] { return companion.GetObject().Get<RaiderPlanner>(); }, 1));
    EXPECT_FALSE(companion.leader);
}

TEST_F(RaiderTest, ACompanionHoldsItsFireBehindItsLeaderAndChangesTargetsWithIt) {
    Human& leader = range.AddHuman({});
    Human& first = range.AddHuman({0, 0, 10});
    Human& second = range.AddHuman({8, 0, 2});
    Raider& companion = AddRaider({0, 0, -3}, &leader);
    leader.target = first;
    // Rooted to the spot, so that it cannot step aside.
    ASSERT_TRUE(Reaches(companion, AIKeys::CompanionEngage));
    companion.SetMovementSpeed(0);
    // Companion, leader and first target now stand in one line, at z = -6, 0 and 10, so a straight
    // shot at the target would pass through the leader.
    companion.GetObject().SetPosition({0, 0, -6});
    range.StepSeconds(6);
    EXPECT_EQ(FiringRange::Wounds(leader), 0);

    leader.target = second;
    // The second target stands off that line, so the companion can hit it from where it is. This
    // also shows that it was able to fire all along.
    EXPECT_TRUE(range.StepUntil([&] { return FiringRange::Wounds(second) > 0; }));
}

// A companion's only way to more rounds is a gun that it finds, so that a dry one stays back by any leader.
TEST_F(RaiderTest, ACompanionThatHasRunDryStaysBack) {
    Human& enemy = range.AddHuman({0, 0, 10});
    // One round with a human leader and one with a raider. The cast gives both pointers the same
    // type, as the list requires.
    for (Human* leader : {&range.AddHuman({-4, 0, 0}), static_cast<Human*>(&AddRaider({4, 0, 0}))}) {
        Raider& companion = AddRaider(leader->Position() - Axis::forward * 2.0f, leader);
        companion.ArmWith({.gunDataRightHip = FiringRange::Record("M1911", 1)});
        leader->target = enemy;
        Hit(*leader, &enemy);
        ASSERT_TRUE(Reaches(companion, AIKeys::CompanionEngage));
        ASSERT_TRUE(Reaches(companion, AIKeys::FollowLeader));
        // Expecting false uses up the full two seconds, in which the companion must not join in
        // again although the leader still has its target.
        EXPECT_FALSE(Reaches(companion, AIKeys::CompanionEngage, 2));
        EXPECT_TRUE(Conditions::OutOfAmmo(companion));
    }
}

TEST(Raiders, FightEachOtherAmongRealWallsWithoutDithering) {
    GameApp app;
    EnterLocalRaid(app, 14);
    // The last state and health seen of each raider. A raider met for the first time starts with
    // an empty state and a health of 0, so its first frame counts neither as a lost sight nor as a
    // hit.
    std::map<const Raider*, std::string_view> states;
    int sightsLost = 0, hits = 0;
    std::map<const Raider*, int> health;
    for (int frame = 0; frame < 60 * 60; ++frame) {
        // Renewed before each frame, so that the player's wounds do not add up over the 3600
        // frames.
        World::Find<Player>()->stats = HumanStats{};
        app.StepFrames();
        for (const Raider* raider : World::FindAll<Raider>()) {
            const std::string_view state = raider->GetCurrentState();
            // The exchange stores the new state and returns the old one, so only the step from
            // Engage to Search adds 1.
            sightsLost += std::exchange(states[raider], state) == AIKeys::Engage && state == AIKeys::Search;
            // A fall from 100 to 80 counts once, however many shots caused it within the frame,
            // and a rise does not count.
            hits += std::exchange(health[raider], raider->stats.health) > raider->stats.health;
        }
    }
    EXPECT_GT(hits, 10);
    // Raiders that keep losing sight of each other without landing shots would push this count up
    // to the number of hits.
    EXPECT_LT(sightsLost, hits);
}

} // namespace
} // namespace ironhold
