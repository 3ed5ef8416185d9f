/*
 * Drives animators by stepping a test app and reads back their states, events, bone transforms and
 * skin matrices. The fixture parses a graph from JSON layers and puts an animator on a new object.
 * Triggers and parameters are set between steps, and the transitions answer to them when the app
 * steps next. The tests at the end need no app: they pose a limb, sample clips and parse faulty
 * graphs directly.
 */
#include "engine/animation/Animator.h"

#include "engine/animation/AnimatorGraph.h"
#include "engine/animation/ClipSet.h"
#include "engine/animation/PoseSolver.h"
#include "engine/base/JsonReader.h"
#include "engine/scene/Object.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using testing::HasSubstr;

constexpr AnimatorId go{"Go"};
constexpr AnimatorId keep{"Keep"};
constexpr AnimatorId step{"Step"};

// Wraps the layers in a complete graph, so that a test states only what it is about. The text goes
// between the brackets unchanged, so several layers must already be separated by commas. Go is a
// plain trigger and Keep a queued one.
std::string GraphWith(std::string_view layers) {
    return R"({"rig": "Human", "clips": ["Human/Poses", "Human/Locomotion", "Human/Weapons", "Human/Actions"],
               "parameters": [{"name": "Go"}, {"name": "Keep", "queued": true}], "events": ["Step"], "layers": [)" +
           std::string{layers} + "]}";
}

class AnimatorTest : public testing::Test {
protected:
    Animator& Make(std::string_view layers) {
        auto graph = std::make_shared<AnimatorGraph>();
        const Status status = FromJson(GraphWith(layers), *graph, UnknownKeys::Refuse);
        // An ASSERT cannot be used in a function that returns a value, so a refused graph is
        // reported here and the test runs on.
        EXPECT_TRUE(status) << status.Error();
        return Object::Create("Character").Add<Animator>(graph);
    }
    static Transform Bone(Animator& animator, std::string_view name) {
        return animator.BoneTransform(animator.GetSkeleton().FindBone(name));
    }

    // Being a member, the app exists before Make creates an object and lasts until the test body
    // has ended.
    TestApp app;
};

TEST_F(AnimatorTest, OnlyAQueuedTriggerWaitsAndEveryLayerSeesIt) {
    // Both triggers are set during Busy, which no transition leaves, so they meet no taker until
    // its clip hands over to Ready. Had Go waited too, Ready could have led to Went.
    const std::string layer = R"({"states": [{"name": "Busy", "clip": "Execute", "then": "Ready"}, {"name": "Ready"},
                                             {"name": "Went"}, {"name": "Kept"}],
                                  "transitions": [{"from": ["Ready"], "when": ["Go"], "to": "Went"},
                                                  {"from": ["Ready"], "when": ["Keep"], "to": "Kept"}]})";
    // The same layer is used twice, so a trigger used up by the first layer would leave the second
    // in Ready.
    Animator& animator = Make(layer + "," + layer);
    animator.SetTrigger(go);
    animator.SetTrigger(keep);
    app.StepSeconds(2);
    EXPECT_EQ(animator.StateName(0), "Kept");
    EXPECT_EQ(animator.StateName(1), "Kept");
    // Once the layers have taken it, the queued trigger is cleared and cannot fire again later.
    EXPECT_FALSE(animator.GetBool(keep));

    // A name that the graph does not declare logs a single error, and the program goes on.
    animator.SetTrigger(AnimatorId{"Unknown"});
    EXPECT_THAT(app.TakeErrors(), testing::SizeIs(1));
}

TEST_F(AnimatorTest, TransitionsSeeEveryChangeOnTheFrameAfterItHowLongSoEverTheyWaited) {
    auto graph = std::make_shared<AnimatorGraph>();
    // The first layer's transition on Go names an event but no state to go to. The handler of that
    // event sets Keep, for which the second layer waits in Waiting.
    const Status status = FromJson(R"({"rig": "Human", "clips": ["Human/Poses"],
        "parameters": [{"name": "Go"}, {"name": "Keep", "queued": true}, {"name": "Speed", "kind": "Float"}],
        "events": ["Step"],
        "layers": [{"states": [{"name": "Idle"}, {"name": "Running"}],
                    "transitions": [{"from": ["Idle"], "when": ["Speed > 0.5"], "to": "Running"},
                                    {"from": ["Running"], "when": ["Speed <= 0.5"], "to": "Idle"},
                                    {"from": ["Idle"], "when": ["Go"], "event": "Step"}]},
                   {"states": [{"name": "Start"}, {"name": "Waiting"}, {"name": "Answered"}],
                    "transitions": [{"from": ["Start"], "to": "Waiting"},
                                    {"from": ["Waiting"], "when": ["Keep"], "to": "Answered"}]}]})",
                                   *graph, UnknownKeys::Refuse);
    ASSERT_TRUE(status) << status.Error();
    Animator& animator = Object::Create("Character").Add<Animator>(graph);
    constexpr AnimatorId speed{"Speed"};
    int steps = 0;
    // Set while the first layer takes its transitions, so the second sees it only on the next frame.
    animator.OnEvent(step).Subscribe(&app.owner, [&] {
        ++steps;
        animator.SetTrigger(keep);
    });

    // These frames let the second layer leave Start, whose transition has no condition, and then
    // keep both layers idle for a while before anything changes.
    app.StepFrames(10);
    EXPECT_EQ(animator.StateName(1), "Waiting");
    animator.SetFloat(speed, 1);
    app.StepFrames(1);
    EXPECT_EQ(animator.StateName(0), "Running");
    app.StepFrames(10);
    // Exactly 0.5 fails "Speed > 0.5" and meets "Speed <= 0.5", so the two conditions leave no gap
    // between them.
    animator.SetFloat(speed, 0.5f);
    app.StepFrames(1);
    EXPECT_EQ(animator.StateName(0), "Idle");

    animator.SetTrigger(go);
    app.StepFrames(1);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(animator.StateName(1), "Waiting");
    app.StepFrames(1);
    EXPECT_EQ(animator.StateName(1), "Answered");
    // Still one: Go was used up on the frame that took it, although the first layer may take the
    // same transition from Idle again.
    EXPECT_EQ(steps, 1);
}

TEST_F(AnimatorTest, EventsComeOnceACycleWhileItRunsAndMayDestroyIt) {
    Animator& animator = Make(R"({"states": [{"name": "Loot", "clip": "Loot", "events": {"Step": 1}}]})");
    // At weight 0 the layer adds nothing to the pose, yet its events must still come.
    animator.SetLayerWeight(0, 0);
    int count = 0;
    animator.OnEvent(step).Subscribe(&app.owner, [&] { ++count; });
    // A cycle lasts 0.8 seconds, so three have ended after 2.4; the extra 0.1 keeps rounding from
    // deciding whether the third one counts.
    app.StepSeconds(3 * 0.8f + 0.1f);
    EXPECT_EQ(count, 3);

    animator.GetObject().SetActive(false);
    // Time spent inactive must not count. If it did, the clip would have run for 5.3 seconds by
    // the next check, and the count would be 6.
    app.StepSeconds(2);
    animator.GetObject().SetActive(true);
    app.StepSeconds(0.8f);
    EXPECT_EQ(count, 4);

    // The object goes while its own event is being raised. The count rises once more and then
    // stays, though three seconds would hold three more cycles, and stepping must survive the loss
    // of the animator.
    animator.OnEvent(step).Subscribe(&app.owner, [&] { animator.GetObject().DestroyNow(); });
    app.StepSeconds(3);
    EXPECT_EQ(count, 5);
}

TEST_F(AnimatorTest, RootMotionIsAppliedInTheWorldOrTakenOver) {
    Animator& animator = Make(R"({"states": [{"name": "Run", "clip": "Run"}]})");
    Object& character = animator.GetObject();
    // A quarter turn makes forward point along x, so motion that was not turned with the character
    // would fail the check on x below.
    character.SetRotation(AngleAxis(90, Axis::up));
    app.StepSeconds(1);
    // Without applyRootMotion the clip plays on the spot, so the position is compared exactly.
    EXPECT_EQ(character.Position(), Vec3{0});

    animator.applyRootMotion = true;
    app.StepSeconds(1);
    const Vec3 travelled = character.Position();
    EXPECT_GT(travelled.x, 1);

    Vec3 given{0};
    // A handler takes the motion over: it is given the steps in world space, which add up to the
    // distance of the second before, while the object itself stays exactly where it was.
    animator.onRootMotion = {&app.owner, [&](Vec3 delta) { given += delta; }};
    app.StepSeconds(1);
    EXPECT_THAT(given, IsNear(travelled));
    EXPECT_EQ(character.Position(), travelled);
}

TEST_F(AnimatorTest, ALayerShowsByItsMaskAndWeightUnlessASoloStateHidesIt) {
    Animator& animator = Make(R"({"states": [{"name": "Rest"}, {"name": "Solo", "solo": true}],
                                  "transitions": [{"from": ["Rest"], "when": ["Go"], "to": "Solo"}]},
                                 {"mask": ["handR"], "states": [{"name": "Hold", "clip": "HoldHandgun"}]})");
    // The character is never moved or turned, so a bone can be compared directly with its place in
    // the skeleton; less than 0.001 apart counts as at rest.
    const auto isAtRest = [&](std::string_view bone) {
        const Skeleton& skeleton = animator.GetSkeleton();
        return glm::distance(Bone(animator, bone).position, skeleton.bones[skeleton.FindBone(bone)].position) < 1e-3f;
    };
    EXPECT_FALSE(isAtRest("Hand_R"));
    EXPECT_TRUE(isAtRest("Hand_L"));
    // No frame passes between this and the next check, so a pose kept from the earlier read would
    // show up as a failure.
    animator.SetLayerWeight(1, 0);
    EXPECT_TRUE(isAtRest("Hand_R"));
    // With the weight back at 1, only the first layer's solo state can bring the hand to rest. The
    // half second below leaves time for the change to it.
    animator.SetLayerWeight(1, 1);
    animator.SetTrigger(go);
    app.StepSeconds(0.5f);
    EXPECT_TRUE(isAtRest("Hand_R"));
}

TEST_F(AnimatorTest, ExposedBonesFollowThePoseThroughRebindsAndTheRestGo) {
    Animator& animator = Make(R"({"states": [{"name": "Run", "clip": "Run"}]})");
    Object& character = animator.GetObject();
    character.SetPosition({3, 0, 5});
    animator.GetSkeleton().BuildBones(character.CreateChild(""));
    const std::string_view path = "Root/Hips/UpperLeg_R/LowerLeg_R";
    const Ref<Object> knee = character.FindChild(path);
    // The charm is a foreign child of the exposed bone and must survive the optimising. The ankle
    // is a bone below it that is not exposed and must go, which its reference shows by turning
    // false.
    const Ref<Object> charm = knee->CreateChild("Charm");
    const Ref<Object> ankle = knee->FindChild("Ankle_R");

    // Rebinding happens once with all bone objects present and once with the reduced set, and the
    // knee must follow the pose after both.
    animator.Rebind();
    animator.OptimizeHierarchy({&path, 1});
    animator.Rebind();
    EXPECT_FALSE(ankle);
    EXPECT_EQ(character.FindChild("Root/Hips/Spine_01"), nullptr);
    ASSERT_TRUE(charm);

    const Vec3 before = charm->Position();
    app.StepFrames(17);
    const int index = animator.GetSkeleton().FindBone("LowerLeg_R");
    // A skin matrix carries a point from its rest place to its posed one, so the bone's own rest
    // position gives the posed joint in the character's space. Adding the character's position is
    // enough for the world, as it has not been turned yet.
    const Vec3 skinned = animator.SkinMatrices()[index] * Vec4{animator.GetSkeleton().bones[index].position, 1};
    EXPECT_THAT(charm->Position(), IsNear(character.Position() + skinned));
    // Makes sure that the pose really moved, since the check above would also pass for a bone that
    // never left its start.
    EXPECT_GT(glm::distance(charm->Position(), before), 0.1f);

    // A bone is placed from its animator at once, where the posed bones above it would put it.
    character.SetRotation(AngleAxis(70, Axis::up));
    // Collected from the knee upwards but inserted at the front, so that the local transforms
    // below are multiplied from the character down.
    std::vector<const Object*> chain;
    for (const Object* bone = knee.Get(); bone != &character; bone = bone->Parent())
        chain.insert(chain.begin(), bone);
    Transform walked = character.WorldTransform();
    for (const Object* bone : chain)
        walked = walked * bone->Local();
    EXPECT_THAT(knee->Position(), IsNear(walked.position));
    // Forward and up together fix the whole rotation; either alone would miss a twist about
    // itself.
    EXPECT_THAT(knee->Forward(), IsNear(walked.rotation * Axis::forward));
    EXPECT_THAT(knee->Up(), IsNear(walked.rotation * Axis::up));
}

TEST_F(AnimatorTest, ABoneReadAloneIsWhereItIsInTheWholePose) {
    // Two characters that play alike, one of them asked for a hand and then the head in each step, the other for its
    // whole skin: every bone must come out the same to the bit, through layers, blends, fades and the feet's steps.
    Animator& alone = Object::Create("Alone").Add<Animator>("Human");
    Animator& whole = Object::Create("Whole").Add<Animator>("Human");
    const Skeleton& skeleton = alone.GetSkeleton();
    const int hand = skeleton.FindBone("Hand_R");
    const int head = skeleton.FindBone("Head");
    // The inputs change at steps 20, 40, 60 and 70, so that single reads are also compared while
    // the pose is passing from one motion to another.
    for (int step = 0; step < 120; ++step) {
        for (Animator* animator : {&alone, &whole}) {
            animator->SetFloat(AnimatorId{"Vertical"}, step < 60 ? 1.0f : 0.3f);
            animator->SetFloat(AnimatorId{"Horizontal"}, step < 60 ? 0.0f : -0.8f);
            animator->SetFloat(AnimatorId{"MovementMagnitude"}, 1);
            animator->SetBool(AnimatorId{"HandgunEquipped"}, step >= 20);
            if (step == 40)
                animator->SetTrigger(AnimatorId{"Reloading"});
            if (step == 70)
                animator->SetTrigger(AnimatorId{"Shoot"});
        }
        app.StepFrames(1);
        // These two reads must come before anything asks this animator for its other bones in the
        // frame, or they would no longer test a bone read alone.
        const Transform aimed = alone.BoneTransform(hand);
        const Transform looked = alone.BoneTransform(head);
        // Only the call matters, as it makes the other animator work out its whole skin before its
        // bones are read.
        std::ignore = whole.SkinMatrices();
        ASSERT_EQ(aimed, whole.BoneTransform(hand)) << "step " << step;
        ASSERT_EQ(looked, whole.BoneTransform(head)) << "step " << step;
        // The rest is read last, so a pose worked out in part for the hand and head must also be
        // completed correctly.
        for (int bone = 0; bone < std::ssize(skeleton.bones); ++bone)
            ASSERT_EQ(alone.BoneTransform(bone), whole.BoneTransform(bone)) << skeleton.bones[bone].name;
    }
}

TEST(PoseSolverTest, ALimbReachesItsTargetOrPointsAtItWithoutStretching) {
    const auto skeleton = Skeleton::Get("Human");
    const Skeleton::Limb& arm = skeleton->limbs.front();
    PoseSolver solver{*skeleton};
    // An offset of 0.4 is within the arm's reach and one of 3 is not.
    for (const auto& [target, reachable] : {std::pair{Vec3{0, 0, 0.4f}, true}, std::pair{Vec3{0, 0, 3}, false}}) {
        Pose pose = skeleton->restPose;
        pose[arm.targetChannel] = target;
        pose[skeleton->FindChannel("chest")] = {10, 30, 0};
        solver.SetPose(pose);
        // The target is an offset from the anchor as posed, so the anchor is read after SetPose,
        // when the change to the chest is already in it.
        const Vec3 wanted = solver.Bone(arm.anchor).position + target;
        // Comparing with the flag demands a miss for the far target as firmly as a hit for the
        // near one.
        EXPECT_EQ(glm::distance(solver.Bone(arm.end).Apply(arm.tip), wanted) < 1e-3f, reachable);
        for (const auto& [bone, child] : {std::pair{arm.upper, arm.lower}, std::pair{arm.lower, arm.end}}) {
            // The child's rest offset, carried along by its posed parent, must land on the posed
            // child. It would not if the bone had been stretched to reach the target.
            const Vec3 rest = skeleton->bones[child].position - skeleton->bones[bone].position;
            EXPECT_THAT(solver.Bone(bone).Apply(rest), IsNear(solver.Bone(child).position));
        }
    }
}

TEST(ClipSetTest, ASymmetricLoopMirrorsItsFirstHalfAndCloses) {
    const auto skeleton = Skeleton::Get("Human");
    ClipSet set{*skeleton};
    ASSERT_TRUE(FromJson(R"({"poses": {"Lean": {"hips": [1, 2, 3], "handL": [-1, 2, 3]}},
                             "clips": {"Sway": {"loop": true, "symmetric": true, "keys": [{"at": 0.25, "pose": "Lean"}]},
                                       "Tall": {"like": "Sway", "add": {"handR": [0, 1, 0]}}}})",
                         set));
    const auto sample = [&](int clip, const char* channel, float phase) {
        Pose pose{};
        // All channels are let through and the pose starts at zero, so the result is the clip's
        // own value.
        set.clips[clip].Apply(phase, 1, ChannelMask{}.set(), {}, pose);
        return pose[skeleton->FindChannel(channel)];
    };
    // Half a cycle after the key at 0.25 comes its mirror image: the hips keep x and negate y and
    // z, so (1, 2, 3) becomes (1, -2, -3).
    EXPECT_THAT(sample(0, "hips", 0.75f), IsNear(Vec3{1, -2, -3}));
    // Phase 0 lies midway between the mirrored key and the real one, so 2 and -2 cancel, as do 3
    // and -3. Phase 1 must agree, or the loop would jump.
    EXPECT_THAT(sample(0, "hips", 0), IsNear(Vec3{1, 0, 0}));
    EXPECT_THAT(sample(0, "hips", 1), IsNear(Vec3{1, 0, 0}));
    // The left hand's (-1, 2, 3) crosses to the right as (1, 2, 3), and what Tall adds to Sway
    // makes it (1, 3, 3).
    EXPECT_THAT(sample(1, "handR", 0.75f), IsNear(Vec3{1, 3, 3}));
}

TEST(AnimatorGraphTest, AMistakeIsReportedWithItsField) {
    // Each layer has one mistake, paired with the field that the error must name. An event at 0 is
    // refused, for instance, while the looting test above uses one at 1.
    const std::pair<const char*, const char*> cases[]{
        {R"({"states": [{"name": "A", "clip": "Dance"}]})", "clip"},
        {R"({"states": [{"name": "A", "then": "B"}]})", "then"},
        {R"({"states": [{"name": "A", "events": {"Step": 0}}]})", "Step"},
        {R"({"mask": ["tail"], "states": [{"name": "A"}]})", "mask"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": ["A"], "when": ["Go = 1"], "to": "A"}]})", "when"},
        {R"({"states": [{"name": "A"}], "transitions": [{"from": ["B"], "when": ["Go"], "to": "A"}]})", "from"}};
    for (const auto& [layer, field] : cases) {
        // A new graph for each case keeps a failed parse from affecting the next.
        AnimatorGraph graph;
        const Status status = FromJson(GraphWith(layer), graph, UnknownKeys::Refuse);
        ASSERT_FALSE(status) << layer;
        EXPECT_THAT(status.Error(), HasSubstr(field));
    }
}

} // namespace
} // namespace ironhold
