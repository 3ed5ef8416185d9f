/*
 * Registers small scenes, a template and a data asset in the catalogue and checks how loading them
 * behaves over time: what ends before what begins, when callbacks run and which requests are
 * dropped. The scenes and the template carry probes that write to the fixture's journal, and the
 * arrival callbacks write there too, so one list shows the order of both. Asynchronous work moves
 * on when the test steps the app, so expectations before a step check that nothing has come early.
 */
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "support/HookProbe.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct LoadingTest : testing::Test {
    // Declared before the app, so it is destroyed after it and outlives the probes that write to
    // it.
    Journal journal;
    TestApp app;

    LoadingTest() {
        for (const std::string name : {"A", "B", "C"})
            Catalogue::Get().AddScene(name, [this, name] { Object::Create(name).Add<HookProbe>(journal, name); });
        Catalogue::Get().AddTemplate("Things/Crate", [this](Object& root) { root.Add<HookProbe>(journal, "crate"); });
    }

    // The owner decides how long the request lives. A null object, which stands for a failed
    // request, is noted as "nothing".
    Callback<Object*> NoteArrival(const Tracked& owner) {
        return {&owner, [this](Object* object) { journal.Note(object ? object->name + " arrived" : "nothing"); }};
    }
};

TEST_F(LoadingTest, TheOldSceneEndsBeforeTheNewBeginsAndSurvivorsStay) {
    SceneLoader::Load("A");
    const Ref<Object> survivor = Object::Create("survivor");
    World::KeepAcrossScenes(*survivor);
    journal.Take();

    SceneLoader::Load("B");
    EXPECT_THAT(journal.Take(), ElementsAre("A disable", "A destroy", "B create", "B enable"));
    EXPECT_TRUE(survivor);

    // An unknown scene costs one logged error and leaves the present scene active.
    SceneLoader::Load("Nowhere");
    EXPECT_EQ(app.TakeErrors().size(), 1u);
    EXPECT_EQ(World::ActiveScene().name, "B");
}

TEST_F(LoadingTest, AHeldLoadWaitsAndBlocksNoOther) {
    const auto held = SceneLoader::LoadAsync("A");
    held->held = true;
    const auto other = SceneLoader::LoadAsync("B");
    app.StepFrames(5);
    // A held load stops at 0.9 and takes the last step only after it is released, while B
    // completes in the meantime.
    EXPECT_EQ(held->Progress(), 0.9f);
    EXPECT_TRUE(other->IsDone());

    held->held = false;
    app.StepFrames();
    EXPECT_EQ(World::ActiveScene().name, "A");
}

TEST_F(LoadingTest, MergingMovesTheObjectsAndActivatesTheDestination) {
    SceneLoader::Load("A");
    SceneLoader::Load("B", SceneMode::Additive);
    EXPECT_EQ(World::ActiveScene().name, "A");

    // A is merged into B: both roots end up in B, and A, which was the active scene, ceases to
    // exist.
    World::MergeScenes(World::ActiveScene(), *World::FindScene("B"));
    EXPECT_EQ(World::ActiveScene().name, "B");
    const std::vector<HookProbe*> roots = World::FindAll<HookProbe>();
    ASSERT_EQ(roots.size(), 2u);
    for (const HookProbe* root : roots)
        EXPECT_EQ(root->GetObject().GetScene().name, "B");
    EXPECT_FALSE(World::FindScene("A"));
}

TEST_F(LoadingTest, AssetsArriveLaterAndInOrder) {
    // A key is matched as written, without resolving "..", so this request yields null although
    // the path would lead to the same template. Its callback still runs, and in its turn.
    Assets::Create("Things/../Things/Crate", {}, NoteArrival(app.owner));
    Assets::Create("Things/Crate", {}, NoteArrival(app.owner));
    EXPECT_THAT(journal.Take(), IsEmpty());
    app.StepFrames();
    EXPECT_THAT(journal.Take(), ElementsAre("nothing", "crate create", "crate enable", "Crate arrived"));
}

// The key may be a text that is gone before the request completes, and a request made by a callback waits a frame.
TEST_F(LoadingTest, ARequestOfACallbackArrivesTheFrameAfter) {
    const auto askAgain = [this](Object* object) {
        journal.Note(object->name + " asked");
        Assets::Create(std::string{"Things/"} + "Crate", {}, NoteArrival(app.owner));
    };
    Assets::Create(std::string{"Things/"} + "Crate", {}, {&app.owner, askAgain});
    const auto callbacks = [this] {
        std::vector<std::string> notes = journal.Take();
        // The hooks note "crate" in lower case and the callbacks use the object's name, "Crate",
        // so this prefix removes the hook notes alone.
        std::erase_if(notes, [](const std::string& note) { return note.starts_with("crate "); });
        return notes;
    };
    app.StepFrames();
    EXPECT_THAT(callbacks(), ElementsAre("Crate asked"));
    app.StepFrames();
    EXPECT_THAT(callbacks(), ElementsAre("Crate arrived"));
    app.StepFrames();
    EXPECT_THAT(callbacks(), IsEmpty());
}

TEST_F(LoadingTest, ARequestIsDroppedWithItsOwnerOrItsParent) {
    Object& gone = Object::Create("gone");
    Assets::Create("Things/Crate", {}, NoteArrival(gone));
    // The owner of this request lives on, but its parent does not, and that is enough to drop it.
    Assets::Create("Things/Crate", {.parent = gone}, NoteArrival(app.owner));
    gone.DestroyNow();
    app.StepFrames();
    EXPECT_THAT(journal.Take(), IsEmpty());
}

TEST_F(LoadingTest, ADataAssetIsSharedAndKeepsItsType) {
    Catalogue::Get().AddAsset<int>("Answer", [] { return std::make_shared<int>(42); });
    std::shared_ptr<int> loaded;
    Assets::Load<int>("Answer", {&app.owner, [&](std::shared_ptr<int> value) { loaded = value; }});
    EXPECT_FALSE(loaded);
    app.StepFrames();
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded, Assets::Find<int>("Answer"));
    // The same key asked for as another type finds nothing, instead of an int read as a float.
    EXPECT_FALSE(Assets::Find<float>("Answer"));
}

} // namespace
} // namespace ironhold
