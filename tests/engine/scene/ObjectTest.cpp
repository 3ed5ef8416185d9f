/*
 * Checks the life of objects and components: when hooks run on creation, activation and
 * destruction, what references yield afterwards, and how placement carries over to a new parent.
 * Probes on the objects note each hook in the fixture's journal, and some run a test's own code
 * from inside a hook, to change the tree while it is being walked. Tests take the journal before
 * the action they examine, to discard the notes of the setup.
 */
#include "engine/scene/World.h"
#include "support/HookProbe.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct ObjectTest : testing::Test {
    Journal journal;
    TestApp app;

    /// "parent" with one child, "child".
    Object& Family() {
        // The function fills in the root before any hook runs, so "built" is noted ahead of the
        // first "create".
        return Instantiate([this](Object& root) {
            root.Add<HookProbe>(journal, "parent");
            root.CreateChild("child").Add<HookProbe>(journal, "child");
            journal.Note("built");
        });
    }
};

TEST_F(ObjectTest, ATemplateIsWholeBeforeAnyHookAndStartsInTheNextFrame) {
    Family();
    EXPECT_THAT(journal.Take(), ElementsAre("built", "parent create", "child create", "parent enable", "child enable"));
    app.Step(Time::physicsStep);
    EXPECT_THAT(journal.Take(), ElementsAre("parent first", "child first", "parent step", "child step", "parent frame",
                                            "child frame", "parent late", "child late"));
}

TEST_F(ObjectTest, AnInactiveObjectWaitsForActivationAndIsNotFound) {
    Object& object = Instantiate([this](Object& root) {
        root.tag = "sleeper";
        root.Add<HookProbe>(journal, "it");
        root.SetActive(false);
    });
    app.StepFrames();
    EXPECT_THAT(journal.Take(), IsEmpty());
    EXPECT_FALSE(World::Find<HookProbe>() || World::FindByTag("sleeper"));

    // Creation was put off along with enabling, so the first activation brings both hooks.
    object.SetActive(true);
    EXPECT_THAT(journal.Take(), ElementsAre("it create", "it enable"));
    Family();
    EXPECT_EQ(World::Find<HookProbe>(), object.Get<HookProbe>());
}

TEST_F(ObjectTest, DeactivationToleratesBeingUndoneFromAHook) {
    Object& parent = Family();
    journal.Take();
    // CallOnce uses the callback up, so the hook reactivates the parent a single time.
    Callback<> reactivate{&app.owner, [&] { parent.SetActive(true); }};
    parent.Get<HookProbe>()->onDisable = [&] { reactivate.CallOnce(); };

    parent.SetActive(false);
    // The parent is active again before the walk reaches the child, so the child gets neither hook
    // and keeps running.
    EXPECT_THAT(journal.Take(), ElementsAre("parent disable", "parent enable"));
    EXPECT_TRUE(parent.FindChild("child")->Get<HookProbe>()->IsRunning());
    // The hook refers to locals of this test, which are gone by the time the fixture's app ends
    // and disables the probe once more.
    parent.Get<HookProbe>()->onDisable = {};
}

TEST_F(ObjectTest, DestructionWaitsForTheEndOfTheFrameAndEmptiesReferences) {
    const Ref<Object> parent = Family();
    const Ref<HookProbe> probe = parent->FindChild("child")->Get<HookProbe>();
    parent->Destroy();
    EXPECT_TRUE(parent && probe);
    journal.Take();
    parent->DestroyNow();
    // The whole subtree is disabled first, parents before children, and only then destroyed.
    EXPECT_THAT(journal.Take(), ElementsAre("parent disable", "child disable", "parent destroy", "child destroy"));

    // A new object may reuse the storage of a destroyed one. The old references must stay empty
    // even then, and not lead to the successor.
    const Ref<Object> successor = Object::Create("takes a slot that was just freed");
    successor->DestroyAfter(1);
    app.StepSeconds(0.9f);
    EXPECT_FALSE(parent || probe);
    EXPECT_TRUE(successor);
    app.StepSeconds(0.2f);
    EXPECT_EQ(World::ObjectCount(), 0u);
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(ObjectTest, AHookMayDestroyTheObjectsAboveIt) {
    const Ref<Object> parent = Family();
    Object& child = *parent->FindChild("child");
    child.Get<HookProbe>()->onDisable = [&] { parent->DestroyNow(); };
    journal.Take();
    child.DestroyNow();
    // The child is already being disabled when its hook destroys the parent, so the nested
    // destruction does not disable it again, and each object is destroyed once.
    EXPECT_THAT(journal.Take(), ElementsAre("child disable", "parent disable", "parent destroy", "child destroy"));
    EXPECT_EQ(World::ObjectCount(), 0u);
}

TEST_F(ObjectTest, AComponentPaysOnlyForTheHooksThatItOverrides) {
    class Private : public Component {
        void OnLateFrame() override {}
    };
    struct Heir : Private {};
    // Heir overrides nothing itself; the override comes from its base, where it is private, and is
    // still detected.
    const Heir& heir = Object::Create("").Add<Heir>();
    EXPECT_TRUE(heir.Overrides(Hook::LateFrame));
    EXPECT_FALSE(heir.Overrides(Hook::Frame) || heir.Overrides(Hook::ContactStay));
}

TEST_F(ObjectTest, ReparentingKeepsThePlacementAskedForAndTakesThePartition) {
    Object& parent = Object::Create("parent");
    parent.SetLocal({{1, 0, 0}, FromEuler({0, 90, 0}), Vec3{2}});
    parent.SetPartition(Partition{3});
    Object& child = Object::Create("child");
    child.SetPosition({0, 0, 1});

    child.SetParent(&parent, Keep::LocalPlacement);
    // The local (0, 0, 1) is doubled to (0, 0, 2), turned by 90 degrees about y to (2, 0, 0) and
    // moved by the parent's (1, 0, 0), giving (3, 0, 0).
    EXPECT_THAT(child.Position(), IsNear(Vec3{3, 0, 0}));
    EXPECT_EQ(child.GetPartition(), Partition{3});
    // Without a Keep argument the world placement is kept, so the local position becomes the
    // former world position.
    child.SetParent(nullptr);
    EXPECT_THAT(child.LocalPosition(), IsNear(Vec3{3, 0, 0}));
    EXPECT_THAT(child.Forward(), IsNear(Axis::right));
}

} // namespace
} // namespace ironhold
