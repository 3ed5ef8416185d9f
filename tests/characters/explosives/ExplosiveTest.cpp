/*
 * Sets off thrown, laid and planted explosives in simulated worlds and checks where they land,
 * whom they hurt and what is left of them. A bomb comes either out of a human's own explosives
 * through a throw, or straight into the world through Lay, after which the test triggers it
 * itself. Time is advanced in explicit steps, and many checks are placed just before or just after
 * the bomb's own triggerTime. Where a host and a client are joined, World::Find looks into the
 * current peer's world, so the right peer has to be made current first.
 */
#include "characters/explosives/NailBomb.h"
#include "characters/explosives/ProximityExplosive.h"
#include "core/util/LayerMasks.h"
#include "engine/effects/ParticleSystem.h"
#include "engine/render/Camera.h"
#include "support/BlindDevice.h"
#include "support/FiringRange.h"
#include "support/PlayerYard.h"

#include <set>

namespace ironhold {
namespace {

template <class T = Explosive>
T& Lay(FiringRange& range, const std::string& prefabName, Vec3 position = {}) {
    // The bomb starts 0.2 above the given position. The result is dereferenced without a check, so
    // T has to be a component that the named prefab carries.
    return *range.Spawn(ItemKeys::Networked(prefabName), position + Axis::up * 0.2f).Get<T>();
}

/// The objects of the blasts that are out, playing or not.
std::set<Object*> Blasts() {
    // Blasts are told apart by address, so two sets are equal only when the very same objects are
    // out. That is how a reused blast is told from a newly made one.
    std::set<Object*> blasts;
    for (ParticleSystem* effect : World::FindAll<ParticleSystem>())
        if (effect->GetObject().name == "Blast")
            blasts.insert(&effect->GetObject());
    return blasts;
}

/// Whether any of them still plays or has particles to show.
bool BlastShows() {
    return std::ranges::any_of(World::FindAll<ParticleSystem>(), [](const ParticleSystem* effect) {
        return effect->GetObject().name == "Blast" && (effect->IsPlaying() || effect->ParticleCount() > 0);
    });
}

TEST(Explosives, AGrenadeHurtsEveryoneInReachOnceOnEveryPeerAndThenGoes) {
    WatchedRange game;
    const auto stats = ItemTuning::Stats<ExplosiveStats>("Grenade");
    Human& thrower = game.host.AddHuman({});
    thrower.explosives.Add({1, "Grenade"});
    thrower.UseExplosive();
    // The throw needs some frames before a grenade exists, so the host's world is asked again
    // after each step.
    ASSERT_TRUE(game.network.StepUntil(game.host, [] { return World::Find<Grenade>() != nullptr; }));
    const Ref<Grenade> grenade = World::Find<Grenade>();
    // Stopping 0.4 seconds short of the fuse leaves a grenade on both peers to look at, lying
    // close to where it will go off.
    game.network.StepSeconds(stats->triggerTime - 0.4f);
    EXPECT_EQ(game.CopyOf(*grenade).GetObject().Layer(), LayerMasks::defaultLayer);

    // The client's copy was looked at just before, so the host is made current again before humans
    // are added to its world.
    game.host.MakeCurrent();
    const Vec3 spot = Flat(grenade->GetObject().Position());
    // The lower bound keeps the thrower, who stands at the origin, at least 2 units outside the
    // blast. The zero wounds expected of the thrower below depend on it.
    EXPECT_THAT(spot.z, testing::AllOf(testing::Gt(stats->explosionRadius + 2), testing::Lt(11)));
    const Human& near = game.host.AddHuman(spot + Axis::right);
    // Stands 0.2 inside the radius, while the next human stands 1 beyond it, so the two bracket
    // the reach of the blast.
    const Human& atTheEdge = game.host.AddHuman(spot - Axis::right * (stats->explosionRadius - 0.2f));
    const Human& far = game.host.AddHuman(spot + Axis::right * (stats->explosionRadius + 1));
    // Stands on the very spot but in partition 7, so only the partition can explain why this human
    // goes unhurt.
    const Human& stranger = game.host.AddHuman(spot, Partition{7});
    game.network.StepSeconds(1);
    // The same full baseDamage is expected 1 unit away and close to the edge, so damage does not
    // fall off with distance. A second hit on the same human would double the number.
    EXPECT_EQ(FiringRange::Wounds(near), stats->baseDamage);
    EXPECT_EQ(FiringRange::Wounds(atTheEdge), stats->baseDamage);
    EXPECT_EQ(FiringRange::Wounds(far) + FiringRange::Wounds(stranger) + FiringRange::Wounds(thrower), 0);

    game.network.StepSeconds(5);
    for (FiringRange* peer : {&game.host, &game.client}) {
        peer->MakeCurrent();
        EXPECT_EQ(World::Find<Grenade>(), nullptr);
    }
}

// Where the grenade lies a moment before it goes off, when thrown at someone: near and at the whole reach, under a low
// roof, up on a platform, and off to the side.
TEST(Explosives, AThrowAtSomeoneLandsAtTheirFeet) {
    struct Case {
        Vec3 target;
        bool underARoof;
        bool onAPlatform = false;
    };
    constexpr float platformHeight = 2.5f;
    const Case cases[]{{{0, 0, 3}, false},  {{0, 0, 5}, false},  {{0, 0, 12}, false},
                       {{7, 0, 12}, false}, {{0, 0, 15}, false}, {{0, 0, Human::longestAimedThrow}, false},
                       {{0, 0, 9}, true},   {{0, 0, 15}, true},  {{0, platformHeight, 5}, false, true}};
    for (const Case& each : cases) {
        FiringRange range;
        range.Host();
        if (each.underARoof)
            Instantiate([](Object& roof) {
                // A thickness of 0.2 around a height of 2.5 leaves 2.4 units of headroom. The 16
                // units of length around z = 8 run from 0 to 16 and so cover the thrower and the
                // targets at 9 and 15.
                roof.SetLocalPosition({0, 2.5f, 8});
                roof.Add<BoxCollider>(Vec3{8, 0.2f, 16}).AsStatic();
            });
        if (each.onAPlatform)
            Instantiate([&](Object& platform) {
                // Centred at half its height, the platform reaches from the ground to exactly 2.5,
                // which is where the target's feet are. Its depth of 3 around z = 5 starts at 3.5,
                // well clear of the thrower.
                platform.SetLocalPosition({0, platformHeight / 2, each.target.z});
                platform.Add<BoxCollider>(Vec3{4, platformHeight, 3}).AsStatic();
            });
        Human& thrower = range.AddHuman({});
        Human& target = range.AddHuman(each.target);
        target.isInvincible = true;
        thrower.target = target;
        thrower.explosives.Add({1, "Grenade"});
        // A lock-on aims at the ground; a point up on something comes from the cursor.
        if (each.onAPlatform)
            thrower.CmdThrowExplosive(each.target);
        else
            thrower.UseExplosive();
        // A grenade can be in the world without being live, so both are asked for. Null means that
        // the throw is still on its way.
        const auto thrown = [] {
            const Grenade* grenade = World::Find<Grenade>();
            return grenade && grenade->IsLive() ? grenade : nullptr;
        };
        ASSERT_TRUE(range.StepUntil([&] { return thrown() != nullptr; }));
        // The Ref turns false when the grenade goes, which lets the assertion after the wait tell
        // a grenade that lies ready from one that has already gone off.
        const Ref<const Grenade> grenade = thrown();
        range.StepSeconds(grenade->explosiveStats->triggerTime - 0.2f);
        ASSERT_TRUE(grenade);
        EXPECT_LT(glm::distance(Flat(grenade->GetObject().Position()), Flat(each.target)), 1.0f)
            << each.target.x << ", " << each.target.z << (each.underARoof ? " under a roof" : "")
            << (each.onAPlatform ? " on a platform" : "");
        // The flat distance alone would accept a grenade that rolled off and lies beside the
        // platform's foot. With a target at 2.5 the height has to be above 2, and for targets on
        // the ground above -0.5.
        EXPECT_GT(grenade->GetObject().Position().y, each.target.y - 0.5f) << each.target.z;
    }
}

// With a mouse and no one locked on, a throw goes to the ground under the cursor, in either view, and as far as a throw
// goes toward a spot beyond its reach; the button on the screen keeps the plain throw. The view from above leads the
// player's facing, so the cursor is kept on the spot as a player's hand would keep it.
TEST(Explosives, AThrowWithTheMouseLandsUnderTheCursor) {
    struct Case {
        bool topDown;
        Vec3 cursor;
        Vec3 landing;
        float within = 1.0f;
        /// From the button on the screen, clicked: the plain throw ahead, wherever the cursor is.
        bool fromTheButton = false;
    };
    constexpr float reach = Human::longestAimedThrow;
    // A cursor beyond the reach keeps its direction and loses the excess: {6, 0, 21} is about 21.8
    // away, so the landing is that direction times the reach. The last case expects {0, 0, 9}
    // although the cursor is at {4, 0, 6}, and has a wider tolerance because the plain throw is
    // not aimed at a point.
    const Case cases[]{{false, {0, 0, 12}, {0, 0, 12}},
                       {false, {4, 0, 6}, {4, 0, 6}},
                       {true, {0, 0, 12}, {0, 0, 12}},
                       {true, {-6, 0, 3}, {-6, 0, 3}},
                       {true, {0, 0, 3}, {0, 0, 3}},
                       {false, {6, 0, 21}, Normalized(Vec3{6, 0, 21}) * reach},
                       {true, {0, 0, 20}, Axis::forward * reach},
                       {false, {4, 0, 6}, {0, 0, 9}, 1.5f, true}};
    for (const Case& each : cases) {
        // Each case gets a fresh yard, so no grenade, view or facing carries over from the one
        // before.
        PlayerYard app;
        Player& player = app.Host();
        // The other cases press nothing here and rely on the yard starting in third person.
        if (each.topDown)
            app.Press("v", 2);
        player.LootExplosive(InventoryManager::Instance()->GetKind<ExplosiveData>("Grenade")->CreateCraftedItem());
        const std::string label = fmt::format("{} at {}, {}{}", each.topDown ? "from above" : "in third person",
                                              each.cursor.x, each.cursor.z, each.fromTheButton ? " by the button" : "");
        const auto pointAt = [&] {
            // The pixel is worked out anew at each call because the view moves along with the
            // player's facing. A z above 0 means in front of the camera; a point behind it could
            // still give x and y within the screen.
            const Vec3 pixel = Camera::Main()->WorldToScreen(each.cursor);
            const Vec2 screen{Camera::Main()->TargetSize()};
            EXPECT_TRUE(pixel.z > 0 && pixel.x > 0 && pixel.y > 0 && pixel.x < screen.x && pixel.y < screen.y)
                << label << " shows at " << pixel.x << ", " << pixel.y;
            Input::Inject(MouseMoveEvent{Vec2{pixel}});
        };
        const auto thrown = [] {
            const Grenade* grenade = World::Find<Grenade>();
            return grenade && grenade->IsLive() ? grenade : nullptr;
        };
        // Sixty frames of pointing let the view and the facing settle on the spot before the throw
        // is asked for.
        for (int frame = 0; frame < 60; ++frame) {
            pointAt();
            app.StepFrames();
        }
        if (each.fromTheButton)
            Input::SendClick("<Touch>/grenade");
        else
            PlayerYard::Type("g");
        ASSERT_TRUE(app.StepUntil([&] {
            pointAt();
            return thrown() != nullptr;
        })) << label;
        // With someone locked on, the throw would go to their feet, and the landing would say
        // nothing about the cursor.
        EXPECT_EQ(player.target.Get(), nullptr);
        const Ref<const Grenade> grenade = thrown();
        app.StepSeconds(grenade->explosiveStats->triggerTime - 0.2f);
        ASSERT_TRUE(grenade) << label;
        const Vec3 spot = Flat(grenade->GetObject().Position());
        EXPECT_LT(glm::distance(spot, each.landing), each.within) << label << " lies at " << spot.x << ", " << spot.z;
    }
}

TEST(Explosives, NailsReachBeyondTheBlastButNotThroughWallsEvenWhenTheThrowerHasGone) {
    FiringRange range;
    const BlindDevice device;
    Human& thrower = range.Host().AddHuman({30, 0, 0});
    NailBomb& bomb = Lay<NailBomb>(range, "NailBomb");
    // Taken as a copy, since the numbers are still needed after the explosion, when the bomb may
    // be gone.
    const ExplosiveStats stats = *bomb.explosiveStats;
    // A ring without gaps, so that some of them are hit whatever the nails' directions.
    std::vector<const Human*> ring;
    // Yaw 120 to 240 in steps of 15 places nine humans on an arc 3 units away, about 0.8 apart,
    // all at negative z and so on the far side from the covered human.
    for (float yaw = 120; yaw <= 240; yaw += 15)
        ring.push_back(&range.AddHuman(AngleAxis(yaw, Axis::up) * Axis::forward * 3.0f));
    // Nearer to the bomb than the ring is, so distance cannot be what keeps the nails off.
    const Human& covered = range.AddHuman({0, 0, 2.6f});
    const Human& tooFar = range.AddHuman({stats.explosionRadius + 0.6f, 0, 0});
    range.AddWall(2);

    bomb.GetObject().SetRotation(AngleAxis(90, Axis::right));
    bomb.Trigger(&thrower);
    // The thrower goes between the trigger and the explosion, so the damage has to be dealt
    // without a thrower to refer to.
    NetworkServer::Destroy(thrower.GetObject());
    range.StepSeconds(stats.triggerTime + 1);
    int nails = 0;
    for (const Human* victim : ring) {
        // A nail costs one baseDamage, so wounds have to be a whole multiple of it, and the
        // quotient counts the nails: wounds of twice baseDamage are two nails.
        EXPECT_EQ(range.Wounds(*victim) % stats.baseDamage, 0);
        nails += range.Wounds(*victim) / stats.baseDamage;
    }
    EXPECT_GE(nails, 8);
    EXPECT_EQ(range.Wounds(covered) + range.Wounds(tooFar), 0);

    // The blast has to be seen first, or its absence five seconds later would also hold for one
    // that never played.
    EXPECT_TRUE(BlastShows());
    range.StepSeconds(5);
    EXPECT_FALSE(BlastShows());
}

TEST(Explosives, TheNextBombPlaysTheLastOnesBlastAfreshWhereItGoesOff) {
    FiringRange range;
    const BlindDevice device;
    Explosive& first = Lay(range, "Grenade");
    const float fuse = first.explosiveStats->triggerTime;
    first.Trigger(nullptr);
    range.StepSeconds(fuse + 0.1f);
    const std::set<Object*> blasts = Blasts();
    ASSERT_EQ(blasts.size(), 1U);
    EXPECT_NEAR((*blasts.begin())->Position().x, 0, 0.01f);
    // The first blast has to die down completely, so that whatever shows after the second bomb can
    // only come from the second.
    range.StepSeconds(6);
    EXPECT_FALSE(BlastShows());

    const Vec3 elsewhere{6, 0, 0};
    Lay(range, "Grenade", elsewhere).Trigger(nullptr);
    range.StepSeconds(fuse + 0.1f);
    // Equal sets mean that the second bomb made no new blast object but moved the first one to its
    // own place and played it again.
    EXPECT_EQ(Blasts(), blasts);
    EXPECT_TRUE(BlastShows());
    EXPECT_NEAR((*blasts.begin())->Position().x, elsewhere.x, 0.01f);
}

TEST(Explosives, AMineSparesItsPlanterUntilSomeoneWalksUpAndThenGoesOffOnce) {
    WatchedRange game;
    Human& planter = game.host.AddHuman({});
    const std::array walkers{&game.host.AddHuman({10, 0, 0}), &game.host.AddHuman({-10, 0, 0})};
    planter.explosives.Add({1, "PipeBomb", ExplosiveType::Planted});
    planter.UseExplosive();
    // Four seconds are enough for the mine to be planted and armed, with only the planter beside
    // it.
    game.network.StepSeconds(4);
    game.host.MakeCurrent();
    const PipeBomb& mine = *World::Find<PipeBomb>();
    EXPECT_TRUE(mine.IsArmed());

    // Only their reach touches it.
    walkers[0]->GetObject().SetPosition({2.8f, 0, 1});
    game.network.StepSeconds(0.5f);
    EXPECT_TRUE(mine.IsArmed());

    game.host.MakeCurrent();
    // Both walk up before the next step, so the mine meets two visitors at once and still has to
    // go off a single time.
    walkers[0]->GetObject().SetPosition({1.5f, 0, 1});
    walkers[1]->GetObject().SetPosition({-1.5f, 0, 1});
    game.network.StepSeconds(mine.explosiveStats->triggerTime + 1);
    // The planter does not set the mine off but is hurt like anyone else once it goes. Exactly one
    // baseDamage also rules out a second explosion.
    EXPECT_EQ(FiringRange::Wounds(planter), mine.explosiveStats->baseDamage);
    EXPECT_EQ(game.CopyOf(mine).triggeredParticle->EmittedCount(), 3);
}

TEST(Explosives, AClientCannotSetOffAMineThatIsStillAPickup) {
    WatchedRange game;
    const PipeBomb& mine = Lay<PipeBomb>(game.host, "PipeBomb");
    // Sends the command from the client's copy although the mine was only laid, never planted. The
    // host has to ignore it, which the model that is still active after three seconds shows.
    game.CopyOf(mine).proximityNetwork->CmdExplosionTriggered();
    game.network.StepSeconds(3);
    game.host.MakeCurrent();
    EXPECT_TRUE(mine.model->IsActiveSelf());
}

} // namespace
} // namespace ironhold
