/*
 * Runs queries, contact events, character movement and thrown bodies against small worlds. A test
 * starts a TestApp, which must come before any object, places colliders through Make, Wall and
 * Sensor, steps time, and then reads what a Listener recorded or where an object ended up. Static
 * colliders are met from both partitions, so the two partition constants keep apart only what
 * moves.
 */
#include "engine/physics/Physics.h"

#include "engine/base/Random.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RigidBody.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneLoader.h"
#include "support/Matchers.h"
#include "support/TestApp.h"

namespace ironhold {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Partition here = Partition::Default;
constexpr Partition elsewhere{7};

// The object is moved into place before the component is added, so the component starts out at its
// position and not at the origin.
template <class T, class... Args>
T& Make(std::string_view name, Vec3 position, Args... args) {
    Object& object = Object::Create(name);
    object.SetPosition(position);
    return object.Add<T>(args...);
}

// Position is the centre and size the full extent, so a floor 1 thick with its top at height 0 is
// centred at -0.5.
Object& Wall(Vec3 position, Vec3 size, float yaw = 0) {
    return Instantiate(
        [&](Object& wall) {
            wall.name = "wall";
            wall.Add<BoxCollider>(size).AsStatic();
        },
        {.position = position, .rotation = AngleAxis(yaw, Axis::up)});
}

// Keeps enters and exits as text in the order they arrive, and of the stays just the last layer.
// An enter is recorded before onEnter runs, so a callback that destroys the other object cannot
// lose it.
struct Listener : Component {
    void OnContactEnter(const Contact& contact) override {
        events.push_back("enter " + contact.otherObject.name);
        point = contact.point;
        if (onEnter)
            onEnter(contact);
    }
    void OnContactStay(const Contact& contact) override { stayLayer = contact.otherObject.Layer(); }
    void OnContactExit(const Contact& contact) override { events.push_back("exit " + contact.otherObject.name); }
    std::vector<std::string> Take() { return std::exchange(events, {}); }

    std::vector<std::string> events;
    std::function<void(const Contact&)> onEnter;
    Vec3 point;
    int stayLayer = -1;
};

Listener& Sensor(Vec3 position) {
    return Make<SphereCollider>("sensor", position, 1.0f).AsTrigger().GetObject().Add<Listener>();
}

TEST(Physics, RaysHitEachShapeAtItsSurfaceAndSkipOneThatTheyStartIn) {
    TestApp app;
    Wall({0, 0, 5}, Vec3{2}, 45);
    Make<SphereCollider>("ball", {10, 0, 5}, 1.0f).GetObject().SetLocalScale(Vec3{2});
    Make<CapsuleCollider>("post", {20, 0, 5}, 0.5f, 3.0f);
    Make<CapsuleCollider>("log", {30, 0, 5}, 0.5f, 3.0f).axis = Axis::forward;

    // Distances to the near surface. The box turns a corner to the ray, half its diagonal from the
    // centre, and scale doubles the ball's radius to 2. The post's cap begins at height 1, half of
    // 3 less the radius. At 1.3 the ray is 0.3 up the cap, which is the root of 0.25 - 0.09 = 0.4
    // deep there, hence 4.6. The log points at the ray, so its tip is 1.5 nearer.
    const std::pair<Vec3, float> cases[] = {{{0, 0, 0}, 5 - std::sqrt(2.0f)},
                                            {{10, 0, 0}, 3},
                                            {{20, 0.9f, 0}, 4.5f},
                                            {{20, 1.3f, 0}, 4.6f},
                                            {{30, 0, 0}, 3.5f}};
    for (const auto& [origin, distance] : cases) {
        const auto hit = Physics::Raycast(origin, {0, 0, 3}, 10, here);
        ASSERT_TRUE(hit) << origin.x;
        EXPECT_THAT(hit->point, IsNear(origin + Axis::forward * distance));
        EXPECT_LT(hit->normal.z, -0.5f);
        EXPECT_FALSE(Physics::Raycast(origin, Axis::forward, distance - 0.01f, here));
        EXPECT_FALSE(Physics::Raycast(origin, -Axis::forward, 10, here));
        EXPECT_FALSE(Physics::Raycast({origin.x, 0, 5}, Axis::forward, 10, here));
    }
    EXPECT_FALSE(Physics::Linecast({20, 1.6f, 0}, {20, 1.6f, 10}, here));
}

TEST(Physics, QueriesFilterByLiveLayerTriggerAndPartition) {
    TestApp app;
    Object& wall = Wall({0, 0, 9}, Vec3{1});
    Collider& ball = Make<SphereCollider>("ball", {0, 0, 6});
    Collider& zone = Make<BoxCollider>("zone", {0, 0, 3}).AsTrigger();
    const auto first = [](const QueryFilter& filter) {
        const auto hit = Physics::Raycast({}, Axis::forward, 20, filter);
        return hit ? hit->object->name : "";
    };

    EXPECT_EQ(first(here), "zone");
    EXPECT_EQ(first({here, allLayers, Triggers::Ignore}), "ball");
    EXPECT_EQ(first(elsewhere), "wall");
    EXPECT_EQ(first({here, MaskOf(8)}), "");
    wall.SetLayer(8);
    EXPECT_EQ(first({here, MaskOf(8)}), "wall");
    // A moving collider's layer is seen the moment that it changes, in front of the wall and out again.
    ball.GetObject().SetLayer(8);
    EXPECT_EQ(first({here, MaskOf(8)}), "ball");
    ball.GetObject().SetLayer(0);
    EXPECT_EQ(first({here, MaskOf(8)}), "wall");

    std::array<Collider*, 2> buffer{};
    // The wall lies within 20 as well, but the buffer has room for two, so the result stops there.
    EXPECT_THAT(Physics::OverlapSphere({}, 20, here, buffer), ElementsAre(&zone, &ball));
    EXPECT_THAT(Physics::OverlapSphere({}, 5.4f, here), ElementsAre(&zone));

    ball.GetObject().SetPartition(elsewhere);
    EXPECT_EQ(first(elsewhere), "ball");
    // The zone holds one partition and the ball the other. When the ball goes, its partition must
    // go with it.
    EXPECT_EQ(PhysicsWorld::Get().PartitionCount(), 2u);
    ball.GetObject().DestroyNow();
    EXPECT_EQ(PhysicsWorld::Get().PartitionCount(), 1u);
}

// Ends a contact in seven ways, each in a fresh app. Several frames of touching must still give a
// single enter, and a single exit even if the item is destroyed or becomes the sensor's child.
TEST(Contacts, EnterOnceStayAndExitHoweverTheyEnd) {
    const std::function<void(Collider&)> endings[] = {
        [](Collider& item) {
            item.GetObject().SetPosition({9, 0, 0});
        },
        [](Collider& item) { item.SetEnabled(false); },
        [](Collider& item) { item.GetObject().SetActive(false); },
        [](Collider& item) { item.GetObject().Destroy(); },
        [](Collider& item) { item.GetObject().SetPartition(elsewhere); },
        [](Collider& item) { item.GetObject().SetParent(&World::Find<Listener>()->GetObject()); },
        [](Collider&) { World::Find<Listener>()->GetObject().Get<Collider>()->SetEnabled(false); }};
    for (const auto& end : endings) {
        TestApp app;
        Listener& sensor = Sensor({});
        Collider& item = Make<BoxCollider>("item", {1.4f, 0, 0});
        app.StepFrames(5);
        item.GetObject().SetLayer(11);
        app.StepFrames(2);
        // The layer changed after the enter, so a stay must report it as it is now.
        EXPECT_EQ(sensor.stayLayer, 11);
        end(item);
        app.StepFrames(5);
        EXPECT_THAT(sensor.Take(), ElementsAre("enter item", "exit item"));
    }
}

TEST(Contacts, ReachBothSidesStaticOrNotButOnlyTheCollidersOwnObject) {
    TestApp app;
    Listener& gate =
        Instantiate([](Object& object) { object.Add<BoxCollider>(Vec3{2}).AsTrigger().AsStatic(); }).Add<Listener>();
    Wall({5, 0, 0}, Vec3{1});
    Object& walker = Make<CharacterCollider>("walker", {}).GetObject();
    walker.SetPartition(elsewhere);
    Listener& root = walker.Add<Listener>();
    Object& hand = walker.CreateChild("hand");
    // The gate ends at x = 1 and the wall begins at 4.5, so the hand touches only the wall, and
    // the root must hear nothing of what its child meets.
    hand.SetLocalPosition({4.2f, 0, 0});
    hand.Add<BoxCollider>().AsTrigger();
    Listener& child = hand.Add<Listener>();
    gate.GetObject().name = "gate";

    app.StepFrames(3);
    EXPECT_THAT(gate.Take(), ElementsAre("enter walker"));
    EXPECT_THAT(root.Take(), ElementsAre("enter gate"));
    EXPECT_THAT(child.Take(), ElementsAre("enter wall"));
}

TEST(Contacts, ReachStaticListenersFromUnheardCollidersAndSpareThoseThatDoNotReport) {
    TestApp app;
    const auto listening = [](std::string_view name, Vec3 position, bool isTrigger) -> Listener& {
        Object& object = Instantiate(
            [&](Object& placed) {
                placed.name = name;
                Collider& collider = placed.Add<BoxCollider>(Vec3{2}).AsStatic();
                if (isTrigger)
                    collider.AsTrigger();
            },
            {.position = position});
        return object.Add<Listener>();
    };
    Listener& gate = listening("gate", {}, true);
    Listener& post = listening("post", {10, 0, 0}, false);
    // Nobody listens on the crate and the sphere, but the gate and the post hear of them.
    Make<BoxCollider>("crate", {1.4f, 0, 0});
    Make<SphereCollider>("sphere", {11.4f, 0, 0}, 0.5f).AsTrigger();
    // The walker's listener hears of its reach only, and the gate of its body all the same.
    Object& walker = Make<CharacterCollider>("walker", {-0.8f, 0, 0}).GetObject();
    walker.Get<CharacterCollider>()->SetReportsContacts(false);
    Listener& reach = walker.Add<Listener>();
    Collider& hand = walker.Add<SphereCollider>(0.3f, Vec3{0, 0, 3}).AsTrigger();
    Make<BoxCollider>("box", {-0.8f, 0, 3});

    app.StepFrames(3);
    EXPECT_THAT(gate.Take(), testing::UnorderedElementsAre("enter crate", "enter walker"));
    EXPECT_THAT(post.Take(), ElementsAre("enter sphere"));
    EXPECT_THAT(reach.Take(), ElementsAre("enter box"));
    hand.SetEnabled(false);
    app.StepFrames(2);
    EXPECT_THAT(reach.Take(), ElementsAre("exit box"));
}

TEST(Contacts, StaticCollidersAreHeardOfFromWhenTheyGainAListenerUntilTheyStopReportingOrGo) {
    TestApp app;
    Collider& gate = *Instantiate([](Object& placed) {
                          placed.name = "gate";
                          placed.Add<BoxCollider>(Vec3{2}).AsStatic().AsTrigger();
                      }).Get<Collider>();
    Make<BoxCollider>("crate", {0.5f, 0, 0});
    app.StepFrames(2);

    // Heard of by nobody until its object gains a listener, and then on the next step.
    Listener& listener = gate.GetObject().Add<Listener>();
    app.StepFrames(2);
    EXPECT_THAT(listener.Take(), ElementsAre("enter crate"));

    // Turning reports off ends the contact without an exit, and turning them on brings a second
    // enter for a crate that never moved. Disabling the collider does give an exit.
    gate.SetReportsContacts(false);
    app.StepFrames(2);
    EXPECT_THAT(listener.Take(), IsEmpty());
    gate.SetReportsContacts(true);
    app.StepFrames(2);
    EXPECT_THAT(listener.Take(), ElementsAre("enter crate"));

    // Once it has left the tree it is gone from those heard of, though its object still listens.
    gate.SetEnabled(false);
    app.StepFrames(3);
    EXPECT_THAT(listener.Take(), ElementsAre("exit crate"));
    Wall({40, 0, 0}, Vec3{1});
    app.StepFrames(3);
    EXPECT_THAT(listener.Take(), IsEmpty());
    gate.SetEnabled(true);
    app.StepFrames(2);
    EXPECT_THAT(listener.Take(), ElementsAre("enter crate"));
}

TEST(Contacts, FollowASensorThatPassesTheOthersWhileTheyComeAndGo) {
    // The search keeps its order along x from step to step: the sensor, made last, must move to the front, and then
    // past each box that it overtakes.
    TestApp app;
    Make<BoxCollider>("first", {3, 0, 0});
    Make<BoxCollider>("second", {6, 0, 0});
    Object& gone = Make<BoxCollider>("gone", {9, 0, 0}).GetObject();
    Listener& sensor = Sensor({});
    constexpr float stride = 0.25f;
    // The sensor goes from x = 0 to 15, one stride a frame. At step 20 it is at 5 and, with its
    // radius of 1, reaches 6, well short of the box at 9, which is therefore replaced without ever
    // being heard of.
    for (int step = 0; step <= 60; ++step) {
        sensor.GetObject().SetPosition({step * stride, 0, 0});
        if (step == 20) {
            gone.DestroyNow();
            Make<BoxCollider>("late", {12, 0, 0});
        }
        app.StepFrames(1);
    }
    EXPECT_THAT(sensor.Take(),
                ElementsAre("enter first", "exit first", "enter second", "exit second", "enter late", "exit late"));
}

TEST(Contacts, SurviveListenersThatDestroyAndStaySilentWhenTheSceneGoes) {
    TestApp app;
    Listener& sensor = Sensor({});
    Make<BoxCollider>("first", {});
    const Ref<Object> second = Make<BoxCollider>("second", {}).GetObject();
    Make<BoxCollider>("third", {});
    // All three boxes lie on the sensor at once. The first enter destroys the second box, which
    // must then never be reported, and the first, which still gets its exit. After that the
    // reference to the second tests false, so the third's enter destroys nothing.
    sensor.onEnter = [&](const Contact& contact) {
        if (second) {
            second->DestroyNow();
            contact.otherObject.DestroyNow();
        }
    };
    app.StepFrames(4);
    EXPECT_THAT(sensor.Take(), ElementsAre("enter first", "exit first", "enter third"));

    Catalogue::Get().AddScene("Empty", [] {});
    SceneLoader::Load("Empty");
    EXPECT_THAT(sensor.Take(), IsEmpty());
}

TEST(CharacterCollider, SlidesAlongWallsAndRoundOthersAndStepsOverWhatIsLow) {
    TestApp app;
    Wall({0, -0.5f, 0}, {200, 1, 200});
    Wall({0, 1, 2}, {40, 2, 0.1f});
    Wall({1, 0.1f, 1}, {1, 0.2f, 1});
    CharacterCollider& walker = Make<CharacterCollider>("walker", {}, 0.5f);
    // The floor's top at 0 stops the fall and the box 0.2 high is stepped over. The wall's near
    // face is at 2 - 0.05 = 1.95, and less the radius of 0.5 that leaves z = 1.45, with the
    // sideways 5 kept in full.
    walker.Move({5, -3, 50});
    EXPECT_THAT(walker.GetObject().Position(), IsWithin(0.01f, Vec3{5, 0, 1.45f}));

    Object& other = Make<CharacterCollider>("other", {5.2f, 0, -1}, 0.5f).GetObject();
    walker.Move({0, 0, -6});
    // Two radii of 0.5 keep the centres 1 apart, so getting past a character at 5.2 takes the
    // walker out to about 4.2 before it can go on beyond -2.
    EXPECT_LT(walker.GetObject().Position().x, 4.25f);
    EXPECT_LT(walker.GetObject().Position().z, -2);

    other.SetPartition(elsewhere);
    walker.GetObject().SetPosition({5, 0, 0});
    walker.Move({0, 0, -3});
    EXPECT_THAT(walker.GetObject().Position(), IsNear(Vec3{5, 0, -3}));
}

TEST(CharacterCollider, IsNeverPressedIntoWallsAndAlwaysGetsOutAgain) {
    TestApp app;
    // A triangle of thin walls, with sharp corners to be wedged in.
    Wall({0, 1, -2}, {30, 2, 0.05f});
    // Turned by 20 degrees, this wall meets the one at z = -2 about 4 / tan 20 = 11 to the right.
    // The steady push to the right in each move drives the walker into that wedge.
    Wall({0, 1, 2}, {30, 2, 0.05f}, 20);
    Wall({-5, 1, 0}, {0.05f, 2, 30});
    CharacterCollider& walker = Make<CharacterCollider>("walker", {});
    Object& bully = Make<CharacterCollider>("bully", {}).GetObject();
    for (int i = 0; i < 1500; ++i) {
        bully.SetPosition(walker.GetObject().Position() + Flat(Random::InsideUnitSphere()) * 0.3f);
        walker.Move(Random::InsideUnitSphere() * 2.0f + Axis::right * 0.3f);
        const Vec3 chest = walker.GetObject().Position() + Axis::up;
        // The other partition holds neither character, so only walls can be found. The sphere is
        // 0.02 narrower than the walker to allow for a slight touch, and the line below shows that
        // no wall lies between the walker and its start.
        ASSERT_THAT(Physics::OverlapSphere(chest, walker.radius - 0.02f, elsewhere), IsEmpty());
        ASSERT_FALSE(Physics::Linecast(Axis::up, chest, elsewhere));
    }
    bully.DestroyNow();
    walker.Move(-walker.GetObject().Position());
    EXPECT_THAT(walker.GetObject().Position(), IsWithin(0.05f, Vec3{}));

    walker.GetObject().SetPosition({-4.99f, 0, 0});
    // The walker stands in the wall, whose face is at -5 + 0.025 = -4.975. Even a move of nothing
    // must push it out by its radius.
    walker.Move({});
    EXPECT_NEAR(walker.GetObject().Position().x, -4.975f + walker.radius, 0.01f);
}

TEST(RigidBody, ThrownShapesBounceOffAThinWallComeToRestAndReplayExactly) {
    const Template shapes[] = {[](Object& object) { object.Add<SphereCollider>(0.08f); },
                               [](Object& object) { object.Add<CapsuleCollider>(0.08f, 0.4f); },
                               [](Object& object) {
                                   object.Add<BoxCollider>(Vec3{0.16f, 0.3f, 0.9f});
                               }};
    // A tilted start gives the body a spin off the wall; some also land on a step.
    const auto fly = [](const Template& shape, float tilt) {
        TestApp app;
        Wall({0, 2, 4}, {20, 8, 0.05f});
        if (tilt > 0)
            Wall({30, -0.5f, 20}, {160, 1, 160});
        Make<CharacterCollider>("thrower", {});
        Object& object = Instantiate(
            [&](Object& item) {
                shape(item);
                item.Add<RigidBody>();
            },
            {.position = Vec3{0, 1.5f, 0}, .rotation = AngleAxis(40 * tilt, glm::normalize(Vec3{3, 1, 2}))});
        RigidBody& body = *object.Get<RigidBody>();
        body.SetVelocity({0, 4, 8});
        EXPECT_TRUE(app.StepUntil([&] { return body.IsSleeping(); }, 5));
        const Transform rest = object.WorldTransform();
        // The centre may lie as low as the sphere's radius of 0.08, with a little sinking allowed,
        // or as high as 0.45, half of the long box standing on end.
        EXPECT_THAT(rest.position.y, testing::AllOf(testing::Gt(0.06f), testing::Lt(0.46f)));
        EXPECT_THAT(rest.position.z, testing::AllOf(testing::Gt(0), testing::Lt(4)));

        // Moving a sleeping body must wake it. Free fall covers about 0.44 in 0.3 seconds, enough
        // to pass 2.8.
        object.SetPosition({5, 3, 0});
        app.StepSeconds(0.3f);
        EXPECT_LT(object.Position().y, 2.8f);
        body.SetKinematic(true);
        const Vec3 held = object.Position();
        app.StepSeconds(0.3f);
        EXPECT_EQ(object.Position(), held);
        return rest;
    };
    // Each throw is made twice in separate apps and the resting transforms compared with ==, so
    // state carried between runs would show.
    for (const Template& shape : shapes)
        for (const float tilt : {0.0f, 0.4f, 1.0f, -2.0f, 3.0f})
            EXPECT_TRUE(fly(shape, tilt) == fly(shape, tilt));
}

TEST(RigidBody, AFastProjectileStrikesTheFirstCharacterOfItsPartition) {
    TestApp app;
    Make<CharacterCollider>("shooter", {});
    Make<CharacterCollider>("stranger", {0, 0, 5}).GetObject().SetPartition(elsewhere);
    Make<CharacterCollider>("target", {0, 0, 10}, 0.3f);
    RigidBody& nail = Make<RigidBody>("nail", {0, 1, 0.1f});
    nail.GetObject().Add<CapsuleCollider>(0.01f, 0.1f);
    nail.continuous = true;
    nail.useGravity = false;
    Listener& listener = nail.GetObject().Add<Listener>();
    listener.onEnter = [&](const Contact& contact) { nail.SetKinematic(!contact.isTrigger); };

    nail.AddAcceleration({0, 0, 4000});
    // An acceleration of 4000 gives 80 when a step lasts 0.02 seconds. Such a step covers 1.6,
    // more than the target's width of 0.6, so without the continuous flag the nail could jump over
    // it.
    EXPECT_THAT(nail.Velocity(), IsNear(Vec3{0, 0, 80}));
    app.StepSeconds(1);
    EXPECT_THAT(listener.Take(), ElementsAre("enter target", "exit target"));
    // The target's surface is at 10 less its radius of 0.3. Neither the shooter, beside which the
    // nail starts, nor the stranger in its path at 5 may appear among the events.
    EXPECT_THAT(listener.point, IsNear(Vec3{0, 1, 9.7f}));
    EXPECT_THAT(nail.GetObject().Position(), IsWithin(0.05f, listener.point));
}

} // namespace
} // namespace ironhold
