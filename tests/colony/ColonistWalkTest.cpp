#include "colony/Hub.h"

#include "colony/Colonist.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Physics.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

// Colonists stroll about the hub on the navigation mesh. Whatever stands there, fences, logs, the flagpole, the
// tables, is solid, and a body that follows the mesh never enters it.

constexpr int colonistCount = 9;
constexpr float strollSeconds = 90;
/// What rounding may leave of an overlap that a player would see.
constexpr float unseenDepth = 0.005f;

std::string Where(Vec3 point) {
    return fmt::format("{:.2f}, {:.2f}", point.x, point.z);
}

TEST(ColonistsInTheHub, StrollWithoutEnteringAnySolid) {
    GameApp app;
    TutorialData::Live().tutorialIndex = tutorialCount;
    for (int i = 0; i < colonistCount; ++i)
        ColonyManager::AddColonist()->name = fmt::format("Colonist {}", i);
    EnterHub(app);

    const QueryFilter solids{Partition::Default, allLayers, Triggers::Ignore};
    int walkers = 0;
    int failures = 0;
    for (float time = 0; time < strollSeconds && failures < 10; time += Time::Delta()) {
        app.StepFrames();
        walkers = 0;
        for (const SharedColonist& record : ColonyData::Live().colonists) {
            const Colonist* colonist = record->spawnedColonist.Get();
            if (!colonist)
                continue;
            ++walkers;
            const CharacterCollider& body = *colonist->characterController;
            const Vec3 at = Flat(colonist->GetObject().Position());
            const Shape column = Shape::Column(at, CharacterCollider::stepHeight, body.height, body.radius);
            for (const Collider* collider : Physics::OverlapSphere(at + Axis::up, body.height, solids)) {
                // The ground, and whatever is low enough to step over, stops nobody.
                const Bounds bounds = collider->WorldShape().GetBounds();
                if (collider->GetObject().Get<CharacterCollider>() != nullptr ||
                    bounds.max.y <= CharacterCollider::stepHeight)
                    continue;
                const auto overlap = Penetrate(column, collider->WorldShape());
                if (overlap && overlap->depth > unseenDepth) {
                    ADD_FAILURE() << record->name << " at " << Where(at) << " is " << overlap->depth
                                  << " m inside a solid from " << Where(bounds.min) << " to " << Where(bounds.max)
                                  << " after " << time << " s";
                    ++failures;
                }
            }
        }
    }
    EXPECT_EQ(walkers, colonistCount);
}

} // namespace
} // namespace ironhold
