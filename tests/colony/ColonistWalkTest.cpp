#include "colony/Hub.h"

#include "colony/Colonist.h"
#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Physics.h"

#include <fmt/core.h>

#include <vector>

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
    // The companion follows the player, who stands about the campfire, its logs and the tables in turn.
    ColonyManager::UpdateCompanion(ColonyData::Live().colonists.front());
    EnterHub(app);
    const Vec3 playerStands[]{{-1.6f, 0, 1.9f},  {1.6f, 0, 1.9f},  {-1.7f, 0, -1.9f}, {1.7f, 0, -1.9f},
                              {-3.4f, 0, -0.4f}, {3.4f, 0, -0.4f}, {-5.5f, 0, 0.4f},  {5.5f, 0, 0.4f}};
    constexpr float standSeconds = 5;
    float nearestTheFire = infinity;

    const QueryFilter solids{Partition::Default, allLayers, Triggers::Ignore};
    int walkers = 0;
    int failures = 0;
    for (float time = 0; time < strollSeconds && failures < 10; time += Time::Delta()) {
        const auto stand = static_cast<std::size_t>(time / standSeconds) % std::size(playerStands);
        if (Player::Local()->Position() != playerStands[stand])
            Player::Local()->GetObject().SetPosition(playerStands[stand]);
        app.StepFrames();
        walkers = 0;
        std::vector<SharedColonist> records = ColonyData::Live().colonists;
        records.push_back(ColonyData::Live().companionColonist);
        for (const SharedColonist& record : records) {
            const Colonist* colonist = record->spawnedColonist.Get();
            if (!colonist)
                continue;
            ++walkers;
            if (record == ColonyData::Live().companionColonist)
                nearestTheFire = std::min(nearestTheFire, glm::length(Flat(colonist->GetObject().Position())));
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
    EXPECT_LT(nearestTheFire, 2.5f) << "the companion followed the player to the fire";
}

} // namespace
} // namespace ironhold
