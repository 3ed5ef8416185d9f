#include "raid/places/Place.h"

#include "ai/AIHumanData.h"
#include "ai/actions/RaiderActions.h"
#include "core/audio/AudioAssets.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Content.h"
#include "engine/navigation/NavAgent.h"
#include "engine/navigation/NavMesh.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneLoader.h"
#include "raid/places/PlaceFile.h"
#include "raid/places/PlaceMeshes.h"
#include "support/PlaceScene.h"
#include "support/TestApp.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

constexpr float shotHeight = 1.35f;

std::string Where(Vec3 point) {
    return fmt::format("at {:.1f}, {:.1f}", point.x, point.z);
}

QueryFilter Solids(LayerMask layers = allLayers) {
    return {Partition::Default, layers, Triggers::Ignore};
}

std::vector<Vec3> ChildPositions(const char* tag) {
    std::vector<Vec3> positions;
    for (const Object* child : World::FindByTag(tag)->Children())
        positions.push_back(child->Position());
    return positions;
}

class EveryPlace : public testing::TestWithParam<const char*> {
protected:
    EveryPlace() { LoadPlace(app, GetParam()); }

    TestApp app;
};

class RaidMap : public EveryPlace {};

TEST_P(EveryPlace, AllPointsAndExitsAreOnTheGroundAndCanBeWalkedTo) {
    std::vector<Vec3> points = ChildPositions(Place::exitsTag);
    for (const char* kind : {Place::start, Place::loot, Place::raider, Place::playerSpawn, Place::tutorialRaider})
        for (const Transform& point : Place::Points(GetParam(), kind))
            points.push_back(point.position);

    for (const Vec3& point : points) {
        EXPECT_TRUE(NavMesh::IsReachable(points.front(), point, 0.2f)) << Where(point);
        const auto floor = Physics::Raycast(point + Axis::up, -Axis::up, 2, Solids());
        EXPECT_NEAR(floor ? floor->point.y : -1, 0, 0.001f) << Where(point);
        EXPECT_NEAR(point.y, 0, 0.001f) << Where(point);
    }
}

TEST_P(EveryPlace, IsClosedAtItsEdge) {
    const Rect area = PlaceLayout::Get(GetParam()).area;
    for (int degrees = 0; degrees < 360; degrees += 3) {
        const Vec3 way = AngleAxis(static_cast<float>(degrees), Axis::up) * Axis::forward;
        const Vec3 nearEdge = way * (area.max.x - 0.1f) / std::max(std::abs(way.x), std::abs(way.z));
        EXPECT_TRUE(Physics::Raycast(nearEdge + Axis::up, way, 1, Solids())) << degrees;
    }
}

TEST_P(EveryPlace, IsDrawnOnlyWithADeviceAndEachBuildingWithAMeshOfItsOwn) {
    EXPECT_EQ(World::Find<MeshRenderer>(), nullptr);

    const PlaceLayout& layout = PlaceLayout::Get(GetParam());
    const std::shared_ptr<const PlaceMeshes> held = PlaceMeshes::Get(layout);
    const PlaceMeshes& meshes = *held;
    ASSERT_FALSE(meshes.ground.empty());
    EXPECT_GT(meshes.ground.front()->TriangleCount(), 0u);
    for (const PlacePiece& piece : layout.pieces)
        EXPECT_TRUE(meshes.ModelOf(piece).parts[0].mesh) << piece.model->name;
}

TEST_P(RaidMap, HasEnoughPointsAndRaidersFarFromEveryStart) {
    EXPECT_GE(ChildPositions(Place::lootSpawnPointsTag).size(), 15u);
    const std::vector<Vec3> raiders = ChildPositions(Place::raiderSpawnPointsTag);
    EXPECT_GE(raiders.size(), 12u);

    const std::vector<Transform> starts = Place::Points(GetParam(), Place::start);
    EXPECT_EQ(starts.size(), 3u);
    for (const Transform& start : starts)
        EXPECT_GE(std::ranges::count_if(raiders, [&](Vec3 at) { return glm::distance(at, start.position) >= 16; }), 8);
}

float WalkingDistance(Vec3 from, Vec3 to) {
    const std::vector<Vec3> path = NavMesh::FindPath(from, to, 2);
    float metres = path.empty() ? infinity : 0;
    for (std::size_t i = 1; i < path.size(); ++i)
        metres += glm::distance(path[i - 1], path[i]);
    return metres;
}

// A raider needs time to come into sight, and an exit is a walk away; yet a player who waits is found. No raider point
// is within 30 m of a start, more than one patrol leg, so that no raider is on a player when the tour hands over the
// controls. The first wave fills the other starts and then the raider points in order, and the same first points take
// the raiders of each later wave: the first nine put three raiders near each start, within one patrol leg of having it
// in sight.
TEST_P(RaidMap, KeepsRaidersAndExitsAWalkFromEveryStartAndSendsTheFirstWaveNearEach) {
    constexpr float nearestRaider = 30, shortestWalkOut = 40;
    const float raiderSight = ContentLibrary<AIHumanData>{"tuning/ai"}.Get("Raider")->sightDistance;
    const float farthestFirstRaider = Patrol::patrolDistance + raiderSight;
    constexpr std::size_t firstWavePoints = 9;
    constexpr int firstRaidersNearEach = 3;
    const std::vector<Vec3> raiders = ChildPositions(Place::raiderSpawnPointsTag);
    const std::vector<Vec3> exits = ChildPositions(Place::exitsTag);
    ASSERT_GE(raiders.size(), firstWavePoints);
    for (const Transform& start : Place::Points(GetParam(), Place::start)) {
        for (const Vec3& raider : raiders)
            EXPECT_GE(glm::distance(raider, start.position), nearestRaider)
                << Where(raider) << " from " << Where(start.position);
        EXPECT_GE(std::count_if(raiders.begin(), raiders.begin() + firstWavePoints,
                                [&](Vec3 at) { return glm::distance(at, start.position) <= farthestFirstRaider; }),
                  firstRaidersNearEach)
            << Where(start.position);
        for (const Vec3& exit : exits)
            EXPECT_GE(WalkingDistance(start.position, exit), shortestWalkOut)
                << Where(exit) << " from " << Where(start.position);
    }
}

TEST_P(RaidMap, HasThreeNamedExitsThatStartShutAndAreFoundOnceOpen) {
    const auto gates = World::FindByTag(Place::exitsTag)->Children();
    EXPECT_EQ(gates.size(), 3u);
    for (const Object* gate : gates) {
        Exit& exit = *gate->Get<Exit>();
        const auto found = [&] {
            return Physics::OverlapSphere(gate->Position(), 1, {Partition::Default, LayerMasks::exit}).size();
        };
        EXPECT_NE(exit.GetName(), "");
        EXPECT_EQ(exit.GetExitSceneEnum(), Scenes::ExitScene::Exited);
        EXPECT_EQ(found(), 0u);
        const Vec3 shut = exit.door->Forward();
        exit.OpenExit();
        EXPECT_EQ(found(), 1u);
        EXPECT_GT(Angle(shut, exit.door->Forward()), 45);
    }
}

TEST_P(RaidMap, HasEightBuildingsToWalkIntoUnderARoof) {
    int entered = 0;
    for (const PlacePiece& piece : PlaceLayout::Get(GetParam()).pieces) {
        if (!piece.model->frame.FindPart(PlaceLayout::interiorPart))
            continue;
        SCOPED_TRACE(piece.model->name + " " + Where(piece.placement.position));
        const auto inside = NavMesh::Sample(piece.placement.position, 2);
        ASSERT_TRUE(inside);
        const auto roof = Physics::Raycast(*inside + Axis::up, Axis::up, 5, Solids(LayerMasks::buildings));
        ASSERT_TRUE(roof);
        Object& building = roof->object->Root();
        EXPECT_EQ(building.Layer(), LayerMasks::buildingsLayer);
        EXPECT_EQ(building.FindChild(PlaceLayout::interiorPart)->Layer(), LayerMasks::interiorsLayer);
        ++entered;
    }
    EXPECT_GE(entered, 8);
}

TEST_P(RaidMap, HasCoverFromShotsNearEverySpot) {
    constexpr float mostMetres = 8;
    constexpr int step = 4;
    const int reach = RoundToInt(PlaceLayout::Get(GetParam()).area.max.x);
    for (int x = -reach; x <= reach; x += step) {
        for (int z = -reach; z <= reach; z += step) {
            const Vec3 spot{x, 0, z};
            bool covered = !NavMesh::Sample(spot, 0.2f);
            for (int degrees = 0; degrees < 360 && !covered; degrees += 10) {
                const Vec3 way = AngleAxis(static_cast<float>(degrees), Axis::up) * Axis::forward;
                covered = Physics::Raycast(spot + shotHeight * Axis::up, way, mostMetres, Solids()).has_value();
            }
            EXPECT_TRUE(covered) << Where(spot);
        }
    }
}

// A player who waits at a start is found. Raiders patrol at random and meet each other more often than a player in a
// corner of the map, so a crate stands in the open near each start: a raider that ends a patrol leg within its loot
// radius of the crate walks over to it, from farther away than it could have seen the start, and has the start in
// sight while it loots.
TEST_P(RaidMap, DrawsRaidersIntoSightOfEveryStartWithACrate) {
    ContentLibrary<AIHumanData> tuning{"tuning/ai"};
    const AIHumanData& raider = *tuning.Get("Raider");
    constexpr Vec3 eyeHeight{0, 1.5f, 0};
    const std::vector<Vec3> crates = ChildPositions(Place::lootSpawnPointsTag);
    for (const Transform& start : Place::Points(GetParam(), Place::start)) {
        const auto drawsRaidersIntoSight = [&](Vec3 crate) {
            const float metres = glm::distance(crate, start.position);
            return metres < raider.sightDistance && metres + raider.lootNearbyRadius > raider.sightDistance &&
                   !Physics::Linecast(crate + eyeHeight, start.position + eyeHeight, Solids(~LayerMasks::loot));
        };
        EXPECT_TRUE(std::ranges::any_of(crates, drawsRaidersIntoSight)) << Where(start.position);
    }
}

const auto nameOfPlace = [](const auto& test) { return std::string{test.param}; };
INSTANTIATE_TEST_SUITE_P(Places, EveryPlace, testing::Values("Colony", "TheWest", "TheNorth", "TheEast"), nameOfPlace);
INSTANTIATE_TEST_SUITE_P(Places, RaidMap, testing::Values("TheWest", "TheNorth", "TheEast"), nameOfPlace);

TEST(Places, TheColonyHasOpenGatesRoomAtItsTablesAndAClearShotAtTheTutorialRaider) {
    TestApp app;
    LoadPlace(app, "Colony");
    std::vector<Scenes::ExitScene> destinations;
    for (const Exit* exit : World::FindAll<Exit>())
        if (exit->IsOpen())
            destinations.push_back(exit->GetExitSceneEnum());
    using enum Scenes::ExitScene;
    EXPECT_THAT(destinations, testing::ElementsAre(TheWest, TheNorth, TheEast));
    EXPECT_THAT(ChildPositions(Place::lootSpawnPointsTag), testing::IsEmpty());

    const Vec3 raider = Place::Point("Colony", Place::tutorialRaider).position + shotHeight * Axis::up;
    std::vector<Vec3> standpoints{Place::Point("Colony", Place::playerSpawn).position};
    for (const char* table : {Place::craftingTable, Place::colonyTable})
        standpoints.push_back(Place::Point("Colony", table).Apply(Axis::forward));
    for (const Vec3& spot : standpoints) {
        EXPECT_TRUE(NavMesh::Sample(spot, 0.2f)) << Where(spot);
        EXPECT_FALSE(Physics::Linecast(spot + shotHeight * Axis::up, raider, Solids())) << Where(spot);
    }
}

/// Walks as a raider's animation does: at its own pace, turning toward the way that the agent wants with some lag.
struct RootMotion : Component {
    void OnLateFrame() override {
        NavAgent& agent = *GetObject().Get<NavAgent>();
        pace = Lerp(pace, Normalized(agent.DesiredVelocity()) * walkingSpeed, turnShare);
        GetObject().SetPosition(agent.NextPosition());
        agent.SetVelocity(pace);
    }

    static constexpr float walkingSpeed = 4;
    static constexpr float turnShare = 0.15f;
    Vec3 pace;
};

// In the aisle of the chapel of The West, between its pews, a patrolling raider and its follower each went their way
// and held one another for good: the follower from a pocket of the mesh where a gap between two pews met the aisle. And
// the aisle was as wide as one body, so that two who met in it head on held one another as well. Each pair goes its
// ways from where they stood, and one of them then walks out to points all round and back, arriving each time.
TEST(Places, RaidersPassOneAnotherInTheAisleOfTheChapelOfTheWest) {
    struct Walk {
        Vec3 from, to;
    };
    struct Meeting {
        const char* what;
        Walk first, second;
    };
    const Meeting meetings[] = {
        {"a raider and its follower", {{-11.4f, 0, 38.2f}, {-1.8f, 0, 26.4f}}, {{-11, 0, 37.6f}, {-9.4f, 0, 40.6f}}},
        {"two head on", {{-12.4f, 0, 38}, {-9.6f, 0, 39.5f}}, {{-9.8f, 0, 38}, {-12.7f, 0, 37}}},
    };
    constexpr Vec3 aisle{-11.4f, 0, 38.2f};
    constexpr int ways = 16;
    constexpr float spareSeconds = 6;
    TestApp app;
    LoadPlace(app, "TheWest");
    const auto raider = [](Vec3 at) -> NavAgent& {
        NavAgent& agent = *Instantiate([](Object& object) { object.Add<NavAgent>(); },
                                       {.position = NavMesh::Sample(at, 1).value_or(at)})
                               .Get<NavAgent>();
        agent.updatePosition = false;
        agent.GetObject().Add<RootMotion>();
        return agent;
    };
    const auto arrived = [](const NavAgent& agent) {
        return !agent.HasPath() && glm::distance(agent.GetObject().Position(), agent.Destination()) < 1;
    };
    const auto seconds = [&](Vec3 from, Vec3 to) {
        return WalkingDistance(from, to) / RootMotion::walkingSpeed + spareSeconds;
    };
    for (const auto& [what, first, second] : meetings) {
        NavAgent& one = raider(first.from);
        NavAgent& other = raider(second.from);
        ASSERT_TRUE(one.SetDestination(first.to) && other.SetDestination(second.to)) << what;
        EXPECT_TRUE(app.StepUntil([&] { return arrived(one) && arrived(other); },
                                  std::max(seconds(first.from, first.to), seconds(second.from, second.to))))
            << what << ": one " << Where(one.GetObject().Position()) << ", the other "
            << Where(other.GetObject().Position());
        one.GetObject().DestroyNow();
        other.GetObject().DestroyNow();
    }

    NavAgent& walker = raider(aisle);
    const auto walkTo = [&](Vec3 to) {
        ASSERT_TRUE(walker.SetDestination(to)) << Where(to);
        EXPECT_TRUE(app.StepUntil([&] { return arrived(walker); }, seconds(walker.GetObject().Position(), to)))
            << "held " << Where(walker.GetObject().Position()) << " on the way to " << Where(to);
    };
    for (const float distance : {6.0f, Patrol::patrolDistance}) {
        for (int way = 0; way < ways; ++way) {
            const Vec3 aim = aisle + AngleAxis(360.0f * way / ways, Axis::up) * Axis::forward * distance;
            if (const auto point = NavMesh::Sample(aim, 2); point && NavMesh::IsReachable(aisle, *point)) {
                walkTo(*point);
                walkTo(aisle);
            }
        }
    }
}

TEST(Places, AMistakeIsReportedWithItsLine) {
    const std::pair<const char*, const char*> cases[] = {
        {"plant Rock 0 0 0", "no such verb"},
        {"put Rock 0 0", "wrong count"},
        {"line Fence 0  0 0  9 9", "above zero"},
        {"put Nothing 0 0 0", "no such model"},
        {"put Rock 0 0 0 rock=mauve", "no such colour"},
        {"scatter Rock 3 size 2 1", "size takes"},
        {"exit Gate 0 0 0", "says its name"},
        {"exit Gate 0 0 0 says Out to Nowhere", "no such destination"},
        {"exit Rock 0 0 0 says Out", "a gate needs"},
    };
    for (const auto& [line, message] : cases) {
        PlaceFile file;
        const Status read = FromJson(fmt::format(R"({{"reach": 9, "lines": ["{}"]}})", line), file);
        const std::string error = read ? PlaceLayout::Of(file).Error() : read.Error();
        EXPECT_THAT(error, testing::AllOf(testing::HasSubstr(line), testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace ironhold
