/*
 * Checks that a singleton keeps its first instance, and that the search for the closest collider
 * copes with a null entry, a distance of zero and an excluded object.
 */
#include "core/util/Extensions.h"
#include "core/util/Singleton.h"
#include "engine/physics/Collider.h"
#include "support/TestApp.h"

namespace ironhold {

struct Quartermaster : Singleton<Quartermaster> {};

namespace {

TEST(SingletonTest, TheFirstStaysAndASecondDestroysItsObject) {
    TestApp app;
    EXPECT_FALSE(Quartermaster::Instance());
    EXPECT_THAT(app.TakeErrors(), testing::ElementsAre("Missing singleton object For: ironhold::Quartermaster"));

    const Ref<Quartermaster> first = Object::Create("first").Add<Quartermaster>();
    const Ref<Quartermaster> second = Object::Create("second").Add<Quartermaster>();
    // A frame passes before the check, so the second need not be gone at once.
    app.StepFrames();
    EXPECT_EQ(Quartermaster::Instance(), first.Get());
    EXPECT_FALSE(second);
}

TEST(ExtensionsTest, GetClosestKeepsAColliderAtDistanceZero) {
    TestApp app;
    std::vector<Collider*> colliders{nullptr};
    for (const float x : {0.0f, 5.0f, 2.0f}) {
        Object& object = Object::Create("");
        object.SetPosition({x, 0, 0});
        colliders.push_back(&object.Add<SphereCollider>());
    }
    EXPECT_EQ(Extensions::GetClosest(colliders, {}), colliders[1]);
    // With the object at distance 0 left out, index 3 at distance 2 beats index 2 at distance 5.
    EXPECT_EQ(Extensions::GetClosest(colliders, {}, &colliders[1]->GetObject()), colliders[3]);
}

} // namespace
} // namespace ironhold
