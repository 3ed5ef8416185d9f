/*
 * Fires real guns on a small range and checks wounds, ammunition, effects and the objects that
 * shots leave behind. Most tests arm the shooter at the origin, pull the trigger and step time,
 * since bursts, flights and impacts finish only as the range advances. The range has no screen
 * until a test creates a `BlindDevice`, and without one, shots make no visual objects, so where
 * that line stands decides what gets counted. The last two tests run a host and a watching peer to
 * compare their copies.
 */
#include "characters/weapons/BaseBullet.h"
#include "characters/weapons/BaseFire.h"
#include "characters/weapons/Nail.h"
#include "engine/audio/AudioSource.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/MeshRenderer.h"
#include "support/BlindDevice.h"
#include "support/FiringRange.h"

namespace ironhold {
namespace {

using testing::ElementsAre;
using testing::FloatNear;

// Differs from the partition that the other humans get by default, so whoever is placed here must
// be neither hit nor hindered.
constexpr Partition otherMatch{7};

struct Guns : testing::Test {
    void Pull(float thenSeconds) {
        shooter.UseEquippedGun();
        range.StepSeconds(thenSeconds);
    }

    // Has to stay declared above `shooter`, whose initialiser already uses it.
    FiringRange range;
    Human& shooter = range.Host().AddHuman({});
};

struct EveryGun : Guns, testing::WithParamInterface<const char*> {};

TEST_P(EveryGun, HurtsItsTargetFromPointBlankOutButNobodyBehindCoverOrInAnotherMatch) {
    Gun& gun = range.Arm(shooter, GetParam());
    // Stands between the shooter and the victim, right in the line of fire, so the bullets have to
    // pass through this human to reach the one behind.
    const Human& stranger = range.AddHuman({0, 0, 1.2f}, otherMatch);
    Human& victim = range.AddHuman({0, 0, 2.2f});
    shooter.target = victim;
    // All bullets of one pull together: five bullets of 10 damage would make 50. Spread is set to
    // zero below so that none of them can miss.
    const int fullHit = gun.gunStats->baseDamage * gun.gunStats->bulletCount;
    gun.baseFire->bullet->bulletSpread = 0;

    Pull(1);
    EXPECT_EQ(range.Wounds(victim), fullHit);

    // The muzzle is inside the victim.
    victim.GetObject().SetPosition({0, 0, 0.85f});
    Pull(1);
    // Wounds add up over the test, so a second full hit makes twice the damage, and the blocked
    // third pull must leave that total as it is.
    EXPECT_EQ(range.Wounds(victim), 2 * fullHit);

    // It pokes through a thin fence.
    victim.GetObject().SetPosition({0, 0, 3});
    range.AddWall(0.55f);
    Pull(1);
    EXPECT_EQ(range.Wounds(victim), 2 * fullHit);
    EXPECT_EQ(range.Wounds(stranger), 0);
    EXPECT_EQ(range.Wounds(shooter), 0);
}

TEST_P(EveryGun, ReusesWhatItsShotsMakeAndLeavesOnlyWhatGunsShare) {
    // Needed for the shots to make any objects to count. The wall gives them something to strike.
    const BlindDevice device;
    range.AddWall(10);
    // Counted after the wall is up, so the wall drops out of every difference below.
    const std::size_t before = World::ObjectCount();
    Human& gunner = range.AddHuman({3, 0, 0}, otherMatch);
    range.Arm(gunner, GetParam());
    const auto volley = [&](float thenSeconds) {
        gunner.UseEquippedGun();
        range.StepSeconds(thenSeconds);
        return World::ObjectCount();
    };
    const std::size_t armed = World::ObjectCount();
    const std::size_t afterOne = volley(6);
    EXPECT_GT(afterOne, armed);
    // Six seconds let everything from the first volley finish, so the second must find it all
    // ready for use and add nothing.
    EXPECT_EQ(volley(6), afterOne);

    // Tracers and impacts are shared by every gun: they outlive this one, and the next gun takes them again.
    volley(0.1f);
    // The gunner goes a tenth of a second after firing, while the effects of that volley may still
    // be under way.
    NetworkServer::Destroy(gunner.GetObject());
    range.StepSeconds(6);
    const std::size_t shared = World::ObjectCount() - before;
    EXPECT_LE(shared, afterOne - armed);

    Human& next = range.AddHuman({3, 0, 0}, otherMatch);
    range.Arm(next, GetParam());
    const std::size_t nextArmed = World::ObjectCount();
    next.UseEquippedGun();
    range.StepSeconds(6);
    // If a volley made 5 objects and 2 of them were shared, the next gun should add only the other
    // 3.
    EXPECT_EQ(World::ObjectCount() - nextArmed, afterOne - armed - shared);
    NetworkServer::Destroy(next.GetObject());
    range.StepFrames(3);
    // With the second gunner gone as well, the shared objects are all that remains, and their
    // number has not grown.
    EXPECT_EQ(World::ObjectCount(), before + shared);
}

INSTANTIATE_TEST_SUITE_P(, EveryGun,
                         testing::Values("AK47", "M1911", "M4Carbine", "NailGun", "Revolver", "Shotgun", "Vector"),
                         [](const auto& each) { return each.param; });

TEST_F(Guns, AGunInHandIsDrawnAndFlashesOnlyWhereThereIsAScreenAndFiresFromTheSameMuzzleEverywhere) {
    struct Look {
        std::size_t objects;
        std::size_t renderers;
        bool flashes;
        bool hasMagazine;
        bool hasStock;
        Vec3 muzzle;
    };
    const auto arm = [&](Human& human) {
        const Gun& gun = range.Arm(human, "AK47");
        std::size_t objects = 0;
        gun.GetObject().ForEachInTree([&](const Object&) { ++objects; });
        // The muzzle is taken relative to the gun, so that two humans standing in different places
        // can be compared.
        return Look{objects,
                    gun.GetObject().GetAllInChildren<MeshRenderer>(Inactive::Include).size(),
                    static_cast<bool>(gun.baseFire->muzzleFlash),
                    static_cast<bool>(gun.magazineObj),
                    static_cast<bool>(gun.attachments.stocks[0]),
                    gun.GetObject().WorldTransform().Undo(gun.baseFire->GetObject().Position())};
    };
    // Must be measured before the device exists, because the same call afterwards builds the gun
    // with all its visible parts.
    const Look bare = arm(shooter);
    const BlindDevice device;
    const Look drawn = arm(range.AddHuman({3, 0, 0}));

    EXPECT_EQ(bare.renderers, 0);
    EXPECT_FALSE(bare.flashes || bare.hasMagazine || bare.hasStock);
    EXPECT_EQ(bare.objects, 3) << "the gun, its model and its muzzle";
    EXPECT_LT(bare.objects, drawn.objects);
    EXPECT_GT(drawn.renderers, 8) << "every part, the unused attachments too";
    EXPECT_TRUE(drawn.flashes && drawn.hasMagazine && drawn.hasStock);
    EXPECT_LT(glm::distance(bare.muzzle, drawn.muzzle), 1e-4f);
    // Without this, two muzzles both left at the gun's origin would agree and prove nothing.
    EXPECT_GT(glm::length(bare.muzzle), 0.1f);
}

TEST_F(Guns, AnImpactIsTakenAgainOnlyOnceItHasPlayedOut) {
    const BlindDevice device;
    range.AddWall(10);
    range.Arm(shooter, "Revolver");
    Pull(1);
    const std::size_t afterFirst = World::ObjectCount();
    Pull(1);
    // The count grows by one impact only, so whatever else the first shot made has been used
    // again.
    EXPECT_EQ(World::ObjectCount(), afterFirst + 1) << "the first impact still plays, and the second is new";
    range.StepSeconds(5);
    Pull(1);
    Pull(1);
    EXPECT_EQ(World::ObjectCount(), afterFirst + 1) << "both have played out, and serve the next two shots";
}

TEST_F(Guns, SingleShotsKeepTheirRateAndAnEmptyGunClicks) {
    Gun& gun = range.Arm(shooter, "Revolver", 2);
    const std::size_t objects = World::ObjectCount();
    std::vector<int> left;
    for (int pull = 0; pull < 3; ++pull) {
        // The pulls come at 0, 0.6 and 1.2 intervals. The first fires and leaves 1, the second is
        // too early, and the third fires and leaves 0.
        Pull(gun.gunStats->baseFireRate * 0.6f);
        left.push_back(gun.magazine->ammoCount);
    }
    EXPECT_THAT(left, ElementsAre(1, 1, 0));

    // Only 0.6 of an interval after the last shot, and yet it clicks: the rate that holds back
    // shots does not silence an empty gun.
    Pull(0.05f);
    EXPECT_TRUE(gun.audioSource->IsPlaying("EmptyClick"));
    EXPECT_EQ(World::ObjectCount(), objects) << "without a screen, shots make no objects";
}

TEST_F(Guns, ABurstTakesItsCartridgesAtOnceAndCannotBeHurriedAndEachShotSaysSo) {
    const BlindDevice device;
    Gun& gun = range.Arm(shooter, "AK47", 5);
    const ParticleSystem& words = *gun.baseFire->shotWord;
    // Calls the fire component directly, because its result tells whether the pull was accepted.
    const auto pull = [&] { return gun.baseFire->Fire(*gun.magazine, shooter); };

    EXPECT_TRUE(pull());
    EXPECT_FALSE(pull());
    // Three cartridges leave at once, 5 to 2, though only the first shot has shown its word. The
    // other two words follow within half a second.
    EXPECT_EQ(gun.magazine->ammoCount, 2);
    EXPECT_EQ(words.EmittedCount(), 1);
    EXPECT_EQ(words.CurrentMaterial().icon, "words/bang");
    range.StepSeconds(0.5f);
    EXPECT_EQ(words.EmittedCount(), 3);

    // Two cartridges are too few for a full burst. The pull is still accepted, shows the click at
    // once, and adds three words, from 3 to 6.
    EXPECT_TRUE(pull());
    EXPECT_FALSE(pull());
    EXPECT_EQ(words.CurrentMaterial().icon, "words/click");
    range.StepSeconds(0.5f);
    EXPECT_EQ(words.EmittedCount(), 6);
}

TEST_F(Guns, AMuzzleAgainstABuildingDoesNothing) {
    const BlindDevice device;
    Gun& gun = range.Arm(shooter, "M1911", 1);
    // The layer matters here: against a building the pull spends no cartridge and shows no word.
    range.AddWall(0.9f, LayerMasks::buildingsLayer);
    Pull(0.2f);
    EXPECT_EQ(gun.magazine->ammoCount, 1);
    EXPECT_EQ(gun.baseFire->shotWord->EmittedCount(), 0);
}

TEST_F(Guns, AShotAtSomeoneBehindPassesThroughTheShooter) {
    Gun& gun = range.Arm(shooter, "M1911");
    // With no spread, a miss cannot come from chance, only from the shooter's own body being in
    // the way.
    gun.baseFire->bullet->bulletSpread = 0;
    Human& victim = range.AddHuman({0, 0, -2});
    shooter.target = victim;
    Pull(0.5f);
    EXPECT_EQ(range.Wounds(shooter), 0);
    EXPECT_GT(range.Wounds(victim), 0);
}

TEST_F(Guns, PelletsFanOutToAlternateSidesAndLeanTowardTheBarrel) {
    BaseBullet& bullet = *range.Arm(shooter, "Shotgun").baseFire->bullet;
    range.AddWall(10);
    const Object& muzzle = bullet.GetObject();
    std::vector<float> yaws;
    // A constant curve makes the angles predictable whatever the curve is asked for.
    bullet.bulletSpreadCurve = [](float) { return 3.0f; };
    bullet.BulletCollisionCallback = {
        &range.owner, [&](Object&, int, Vec3 point) {
            // Height is dropped from both directions, so only the sideways angle from the barrel
            // is recorded, with its sign telling the side.
            yaws.push_back(SignedAngle(Flat(muzzle.Forward()), Flat(point - muzzle.Position()), Axis::up));
        }};
    bullet.Shoot(5, {});
    const auto near = [](float degrees) { return FloatNear(degrees, 0.1f); };
    // The curve's 3 degrees would put the pellets at 0, 3, 6, 9 and 12. Drawn in by a third, they
    // land at 0, 2, 4, 6 and 8, with the sign changing from one pellet to the next.
    EXPECT_THAT(yaws, ElementsAre(near(0), near(2), near(-4), near(6), near(-8)));
}

TEST_F(Guns, ANailSticksInAWallForAWhileAndOneThatMissesComesBackToo) {
    range.Arm(shooter, "NailGun");
    Pull(0.2f);
    const Ref<Nail> nail = World::Find<Nail>();
    ASSERT_TRUE(nail);
    // There is no wall yet, so the nail flies on until it is switched off. The reference stays
    // valid because the object is kept, and the next shot uses it again.
    range.StepSeconds(3);
    EXPECT_FALSE(nail->GetObject().IsActiveSelf());

    const Object& wall = range.AddWall(8);
    Pull(3.5f);
    EXPECT_EQ(nail->GetObject().Parent(), &wall);
    EXPECT_NEAR(nail->GetObject().Position().z, 8, 0.2f);
    range.StepSeconds(1);
    EXPECT_FALSE(nail->GetObject().IsActiveSelf());
    // It has to come off the wall as well as being switched off, so that it returns free of any
    // parent.
    EXPECT_EQ(nail->GetObject().Parent(), nullptr);
}

TEST_F(Guns, UpgradesShowAndImproveTheAim) {
    // A gun in a hand has its attachments only where they can be seen.
    const BlindDevice device;
    Gun& gun = range.Arm(shooter, "AK47");
    const auto shown = [](const GunAttachments::Attachments& parts) {
        std::vector<bool> active;
        for (const Ref<Object>& part : parts)
            active.push_back(part->IsActiveSelf());
        return active;
    };
    gun.SetGunData({.stockTier = 4, .sightTier = 2});
    const GunStats& stats = *gun.gunStats;
    // The list is indexed by tier, so sight tier 2 shows the part at index 2. Stock tier 4 shows
    // no part at all, while tier 3 in the last test shows index 3.
    EXPECT_THAT(shown(gun.attachments.sights), ElementsAre(false, false, true, false));
    EXPECT_THAT(shown(gun.attachments.stocks), testing::Each(false));
    EXPECT_FLOAT_EQ(gun.baseFire->bullet->bulletSpread, (stats.baseBulletSpread - stats.sightModifiers.tierTwo) / 4);
    // The record just set has no magazine, so none is shown until the reload puts in one with 12
    // rounds.
    EXPECT_FALSE(gun.magazineObj->IsActiveSelf());

    gun.Reload(Magazine::Create(stats.ammoType, 30, 12));
    EXPECT_TRUE(gun.magazineObj->IsActiveSelf());
    EXPECT_EQ(gun.EjectMagazine()->ammoCount, 12);
    EXPECT_FALSE(gun.HasMagazine());
}

TEST(GunsOnline, EveryPeerFiresButOnlyTheDriverHurts) {
    WatchedRange game;
    Human& shooter = game.host.AddHuman({});
    const Human& victim = game.host.AddHuman({0, 0, 3});
    const int damage = game.host.Arm(shooter, "M1911", 5).gunStats->baseDamage;
    game.network.StepSeconds(2);
    // Stepping the network may leave the watcher current, and the shot has to be fired in the
    // host's world.
    game.host.MakeCurrent();
    shooter.UseEquippedGun();
    game.network.StepSeconds(1);

    EXPECT_EQ(game.CopyOf(shooter).equippedGun->magazine->ammoCount, 4);
    // Both peers fire their own copy of the gun, so damage dealt by each would show up here as
    // twice the amount.
    EXPECT_EQ(FiringRange::Wounds(game.CopyOf(victim)), damage);
    EXPECT_EQ(FiringRange::Wounds(victim), damage);
}

TEST(GunsOnline, ADroppedGunKeepsItsRecordOnEveryPeer) {
    WatchedRange game;
    Gun& dropped = *game.host.Spawn(ItemKeys::Networked("AK47"), {0, 1, 0}).Get<Gun>();
    GunData record = FiringRange::Record("AK47", 17);
    record.stockTier = 3;
    dropped.SetGunData(record);

    const Gun& copy = game.CopyOf(dropped);
    EXPECT_EQ(*copy.magazine, *record.magazine);
    EXPECT_TRUE(copy.attachments.stocks[3]->IsActiveSelf());
}

} // namespace
} // namespace ironhold
