/*
 * Drives a character's animator through its parameters and checks what comes out: root motion,
 * events and bone positions. The fixture plays the part of the character's code, answering the
 * hand and holster events by setting the gun flags, with inHand and next as the state that the
 * handlers and the tests share. A test sets flags or triggers, steps the app and then reads the
 * velocity, the bones or the collected events. The last two tests go through the animator's whole
 * parameter list instead of named cases.
 */
#include "characters/body/HumanAnimations.h"

#include "engine/animation/Animator.h"
#include "engine/animation/Skeleton.h"
#include "engine/scene/Object.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using namespace HumanAnimations;
using namespace HumanAnimations::Params;
using testing::ElementsAre;

class HumanAnimationsTest : public testing::Test {
protected:
    HumanAnimationsTest() {
        // Lets the clips move the character object itself, which the checks of its position and of
        // planted feet depend on.
        animator.applyRootMotion = true;
        animator.OnEvent(Events::WeaponInHand).Subscribe(&app.owner, [this] {
            events.emplace_back("hand");
            animator.SetBool(inHand, true);
        });
        // Clears the old gun's flag before inHand moves on to next. In a switch from rifle to
        // handgun, this turns RifleEquipped off, and the hand event that follows then turns
        // HandgunEquipped on.
        animator.OnEvent(Events::WeaponInHolster).Subscribe(&app.owner, [this] {
            events.emplace_back("holster");
            animator.SetBool(inHand, false);
            inHand = next;
        });
        animator.OnEvent(Events::GrenadeInHand).Subscribe(&app.owner, [this] { events.emplace_back("throw"); });
    }

    void Steer(Vec2 stick) {
        animator.SetFloat(Horizontal, stick.x);
        animator.SetFloat(Vertical, stick.y);
        // The sum of both axes, not the stick's length: a push of -0.7, -0.7 gives 1.4.
        animator.SetFloat(MovementMagnitude, std::abs(stick.x) + std::abs(stick.y));
    }
    // Gives the speed of the last frame stepped, not an average over the time: DeltaPosition is
    // divided by the length of one frame.
    Vec3 VelocityAfter(float seconds) {
        app.StepSeconds(seconds);
        return animator.DeltaPosition() / TestApp::frameSeconds;
    }
    Transform Bone(std::string_view name) {
        // Bone transforms are relative to the character, so its world transform comes on top.
        return character.WorldTransform() * animator.BoneTransform(animator.GetSkeleton().FindBone(name));
    }
    // Sets inHand and next to the same flag, so a later holster event changes nothing about which
    // gun is drawn next. The second lets the draw finish, and its events are thrown away so that a
    // test starts with an empty list.
    void Hold(AnimatorId flag) {
        animator.SetBool(inHand = next = flag, true);
        app.StepSeconds(1);
        events.clear();
    }
    std::vector<std::string> EventsWithin(float seconds) {
        app.StepSeconds(seconds);
        // Empties the list as it returns it. Events from frames that a test stepped by itself
        // since the last call are included.
        return std::exchange(events, {});
    }

    TestApp app;
    Object& character = Object::Create("Character");
    Animator& animator = AddAnimator(character);
    std::vector<std::string> events;
    /// The flags of the gun in hand and of the one to switch to, which a character keeps up as its events come.
    AnimatorId inHand = RifleEquipped;
    AnimatorId next = RifleEquipped;
};

TEST_F(HumanAnimationsTest, MovesWhereTheStickPointsAtOnceAndInProportion) {
    Steer({0, 1});
    // A single frame has passed, so full speed must be there without any build-up.
    EXPECT_THAT(VelocityAfter(TestApp::frameSeconds), IsNear(Vec3{0, 0, 4.6f}));
    animator.SetFloat(SpeedScale, 1.4f);
    EXPECT_THAT(VelocityAfter(0.1f), IsNear(Vec3{0, 0, 4.6f * 1.4f}));
    animator.SetFloat(SpeedScale, 1);

    // Tries 24 headings with three strengths each.
    for (float heading = 0; heading < 360; heading += 15) {
        for (const float push : {0.2f, 0.45f, 1.0f}) {
            const Vec3 wanted = AngleAxis(heading, Axis::up) * Axis::forward * push;
            Steer({wanted.x, wanted.z});
            const Vec3 velocity = VelocityAfter(0.6f);
            EXPECT_LT(Angle(velocity, wanted), 2.5f) << heading << " " << push;
            // Speed must grow with the push: at 0.2 it has to lie between 0.73 and 0.93, at full
            // push between 3.65 and 4.65.
            EXPECT_NEAR(glm::length(velocity) / push, 4.15f, 0.5f) << heading << " " << push;
        }
    }
    Steer({0, 0});
    // Compared exactly, so not even a little drift may remain in the first frame after the stick
    // is let go.
    EXPECT_EQ(VelocityAfter(TestApp::frameSeconds), Vec3{0});
}

TEST_F(HumanAnimationsTest, APlantedFootDoesNotSlide) {
    // Applied to Ankle_R below, so the right leg has to stay the last limb in the skeleton's list.
    const Vec3 sole = animator.GetSkeleton().limbs.back().tip;
    for (const Vec2& stick :
         {Vec2{0, 1}, Vec2{0, 0.45f}, Vec2{1, 0}, Vec2{0.3f, 0.6f}, Vec2{-0.7f, -0.7f}, Vec2{0, -1}}) {
        Steer(stick);
        app.StepSeconds(1);
        int plantedFrames = 0;
        Vec3 before = Bone("Ankle_R").Apply(sole);
        for (int frame = 0; frame < 60; ++frame) {
            app.StepFrames();
            const Vec3 now = Bone("Ankle_R").Apply(sole);
            // Only a foot on the ground in both frames counts, since one that is lifting or
            // landing moves rightly.
            if (before.y < 0.001f && now.y < 0.001f) {
                ++plantedFrames;
                EXPECT_THAT(now, IsWithin(0.005f, before)) << stick.x << ", " << stick.y;
            }
            before = now;
        }
        // Without this, a foot that never touched the ground would pass.
        EXPECT_GE(plantedFrames, 10) << stick.x << ", " << stick.y;
    }
}

TEST_F(HumanAnimationsTest, StandsStillWhileDownOrBusyAndThenMovesAgain) {
    // Each pair holds what stops the character and what lets it go again.
    const std::pair<AnimatorId, AnimatorId> cases[]{
        {OnDowned, OnRevived}, {OnDownedExplosion, OnRevived}, {OnDeath, OnRevived}, {OnExecuted, OnRevived},
        {IsDead, OnRevived},   {LootStart, LootEnd},           {Crafting, LootEnd}};
    // The stick stays forward throughout, so standing still has to come from the state and moving
    // again needs no new input.
    Steer({0, 1});
    for (const auto& [start, end] : cases) {
        animator.SetBool(start, true);
        // Taken before the first step with the flag set, and compared exactly below, so the
        // character may not even take one last frame of movement.
        const Vec3 place = character.Position();
        app.StepSeconds(4);
        EXPECT_EQ(character.Position(), place) << animator.StateName(Layers::Base);
        // Cleared before the end trigger, so that nothing still asks for the old state when the
        // way out is taken.
        animator.SetBool(start, false);
        animator.SetTrigger(end);
        EXPECT_GT(VelocityAfter(1).z, 4) << animator.StateName(Layers::Base);
    }
}

TEST_F(HumanAnimationsTest, DrawHolsterAndThrowEventsComeOnceWhateverInterrupts) {
    for (const AnimatorId interruption : {IsHitBullet, IsHitExplosion, Reloading, OnDowned, OnDeath}) {
        // Cuts in three frames after the action began and collects what comes from then on.
        // ElementsAre fails on a missing event as well as on a doubled one, so each action must
        // report exactly once.
        const auto interruptAndWait = [&] {
            app.StepFrames(3);
            animator.SetTrigger(interruption);
            return EventsWithin(0.6f);
        };
        for (const auto& [flag, trigger] :
             {std::pair{RifleEquipped, EquippingRifle}, std::pair{HandgunEquipped, EquippingHandgun}}) {
            // Sets the fixture's flags afresh, because the holster event of the previous round
            // cleared them.
            animator.SetBool(inHand = next = flag, true);
            animator.SetTrigger(trigger);
            EXPECT_THAT(interruptAndWait(), ElementsAre("hand"));

            // The trigger comes a second time with the server's answer.
            animator.SetBool(flag, false);
            animator.SetTrigger(trigger);
            app.StepFrames(2);
            animator.SetTrigger(trigger);
            EXPECT_THAT(interruptAndWait(), ElementsAre("holster"));
        }
        animator.SetTrigger(GrenadeThrow);
        EXPECT_THAT(interruptAndWait(), ElementsAre("throw"));
    }
}

TEST_F(HumanAnimationsTest, ASwitchHolstersAndThenDrawsEvenWhenItCutsIntoAHolstering) {
    // The order matters: each switch starts from the gun that the one before it left in hand, and
    // the last ends on the rifle that the first needs.
    const std::tuple<AnimatorId, AnimatorId, const char*> switches[]{{RiflesSwitched, RifleEquipped, "HoldRifle"},
                                                                     {RifleToHandgun, HandgunEquipped, "HoldHandgun"},
                                                                     {HandgunToRifle, RifleEquipped, "HoldRifle"}};
    Hold(RifleEquipped);
    // The last delay lets the holstering end first, as on a copy whose trigger is late.
    for (const int framesHolstering : {0, 5, 30}) {
        for (const auto& [trigger, flag, endState] : switches) {
            // Must be set before the trigger, because the holster event copies it into inHand for
            // the draw that follows.
            next = flag;
            // With no delay the gun stays flagged and the switch starts from a held gun. Otherwise
            // the flag goes off first, so that holstering is already 5 or 30 frames old when the
            // trigger comes.
            animator.SetBool(inHand, framesHolstering == 0);
            app.StepFrames(framesHolstering);
            animator.SetTrigger(trigger);
            EXPECT_THAT(EventsWithin(0.8f), ElementsAre("holster", "hand")) << framesHolstering;
            EXPECT_EQ(animator.StateName(Layers::WeaponHandling), endState);
        }
    }
}

TEST_F(HumanAnimationsTest, ARequestThatIsTakenBackStillGetsItsAnswer) {
    animator.SetBool(RifleEquipped, true);
    app.StepFrames(5);
    // Five frames is too soon for the hand event, so the only answer expected is that the gun is
    // away.
    animator.SetBool(RifleEquipped, false);
    EXPECT_THAT(EventsWithin(1), ElementsAre("holster"));

    // The draw is asked for without a gun flag, so it too must end in a holster event.
    animator.SetTrigger(EquippingRifle);
    EXPECT_THAT(EventsWithin(1), ElementsAre("holster"));

    Hold(RifleEquipped);
    // Here the gun is already in hand, and the request must be confirmed all the same.
    animator.SetTrigger(EquippingRifle);
    EXPECT_THAT(EventsWithin(1), ElementsAre("hand"));

    animator.SetTrigger(GrenadeThrow);
    ASSERT_THAT(EventsWithin(0.35f), ElementsAre("throw"));
    // Asked again soon after the first throw's event, the second throw must still bring one of its
    // own.
    animator.SetTrigger(GrenadeThrow);
    EXPECT_THAT(EventsWithin(1), ElementsAre("throw"));
}

TEST_F(HumanAnimationsTest, EveryParameterShows) {
    // Fixed counts make a new parameter or layer fail here until this test takes account of it.
    ASSERT_EQ(animator.Parameters().size(), 36u);
    ASSERT_EQ(animator.LayerCount(), 6);
    // These only end or confirm something else, and have their own tests.
    const AnimatorId followers[]{LootEnd, OnRevived, EquippingRifle, EquippingHandgun};

    for (const AnimatorParameter& parameter : animator.Parameters()) {
        if (std::ranges::count(followers, parameter.id) > 0)
            continue;
        // Two figures start out alike, and then one parameter is changed on the second. Any gap
        // between their limbs comes from that parameter.
        Animator* twins[2];
        for (Animator*& twin : twins) {
            twin = &AddAnimator(Object::Create("Twin"));
            twin->SetBool(RifleEquipped, true);
            twin->SetFloat(MovementMagnitude, 1);
            twin->SetFloat(Vertical, 0.5f);
        }
        app.StepSeconds(1);
        // Flips any kind of parameter as a number: Vertical goes from 0.5 to 0, and one that is 0
        // goes to 1.
        twins[1]->SetFloat(parameter.id, twins[1]->GetFloat(parameter.id) != 0 ? 0.0f : 1.0f);
        // The rifle goes off for its own flag, and also for the handgun's so that the two are not
        // set together; for the rest it stays on.
        twins[1]->SetBool(RifleEquipped, parameter.id != RifleEquipped && parameter.id != HandgunEquipped);

        float largestGap = 0;
        for (int frame = 0; frame < 30; ++frame) {
            app.StepFrames();
            for (const Skeleton::Limb& limb : animator.GetSkeleton().limbs)
                largestGap = std::max(largestGap, glm::distance(twins[0]->BoneTransform(limb.end).position,
                                                                twins[1]->BoneTransform(limb.end).position));
        }
        // The limb ends must be more than 8 centimetres apart in at least one of the 30 frames.
        EXPECT_GT(largestGap, 0.08f) << parameter.name;
    }
}

TEST_F(HumanAnimationsTest, NoClipSnapsAJointRoundOrSinksItIntoTheGround) {
    // Small enough to tell a snap from a fast movement: the limits come to 3 centimetres and 4
    // degrees a tick.
    constexpr float tick = 0.001f;
    constexpr float fastestJoint = 30;  // Metres a second.
    constexpr float fastestTurn = 4000; // Degrees a second.
    const Skeleton& skeleton = animator.GetSkeleton();
    // MovementMagnitude stands for having no gun, as it sets neither gun's flag.
    for (const AnimatorId gun : {MovementMagnitude, RifleEquipped, HandgunEquipped}) {
        for (const AnimatorParameter& parameter : animator.Parameters()) {
            Animator& figure = AddAnimator(Object::Create("Figure"));
            figure.SetBool(gun, true);
            const AnimatorId switchesTo = parameter.id == RifleToHandgun ? HandgunEquipped : RifleEquipped;
            // Lets the figure settle into its pose, so that only the change made below is
            // measured. It is advanced by hand, since the app's frames would be too coarse.
            for (int second = 0; second < 3; ++second)
                figure.Advance(1);
            figure.OnEvent(Events::WeaponInHand).Subscribe(&figure, [&] { figure.SetBool(switchesTo, true); });
            // Flips the parameter, so a flag that is already on goes off: with the rifle in hand,
            // RifleEquipped tests putting it away.
            figure.SetBool(parameter.id, !figure.GetBool(parameter.id));

            std::map<int, Transform> before;
            std::map<std::string, float> faults;
            for (float time = 0; time < 2.5f; time += tick) {
                figure.Advance(tick);
                for (const Skeleton::Limb& limb : skeleton.limbs) {
                    const Transform now = figure.BoneTransform(limb.lower);
                    // On a joint's first tick try_emplace stores the current pose, so it is
                    // compared with itself and shows no jump. After that, exchange hands back the
                    // last pose and keeps the new one.
                    const Transform last = std::exchange(before.try_emplace(limb.lower, now).first->second, now);
                    const std::string& name = skeleton.bones[limb.lower].name;
                    // An entry that exists is left as it is, so each fault reports the time when
                    // it first appeared.
                    if (glm::distance(now.position, last.position) > fastestJoint * tick ||
                        Angle(now.rotation * Axis::right, last.rotation * Axis::right) > fastestTurn * tick)
                        faults.try_emplace(name + " snaps", time);
                    if (now.position.y < 0)
                        faults.try_emplace(name + " sinks", time);
                }
            }
            EXPECT_THAT(faults, testing::IsEmpty()) << parameter.name;
            // Destroyed at once, because the handler above refers to variables that end with this
            // round.
            figure.GetObject().DestroyNow();
        }
    }
}

} // namespace
} // namespace ironhold
