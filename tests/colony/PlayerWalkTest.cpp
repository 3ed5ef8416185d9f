#include "colony/Hub.h"

#include "engine/physics/CharacterCollider.h"
#include "engine/physics/Physics.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

// The player, moved by its own stick and animations, pressed at a slant into what stands about the campfire and the
// tables, keeps sliding along it: no crook of one prop, nor a gap between two, holds it.

constexpr int sides = 16;
constexpr float glanceDegrees = 40;
/// From the middle of what it walks into.
constexpr float startDistance = 2.2f;
constexpr float pressSeconds = 1;
constexpr float slideSeconds = 0.5f;
/// Less than this in `slideSeconds` is held, where a slant along anything flat slides well over half a metre.
constexpr float heldDistance = 0.05f;

std::string Where(Vec3 point) {
    return fmt::format("{:.2f}, {:.2f}", point.x, point.z);
}

/// The solids about the player but for itself, to tell what held it.
std::string Around(const Player& player) {
    std::string text;
    const QueryFilter solids{Partition::Default, allLayers, Triggers::Ignore};
    for (const Collider* collider : Physics::OverlapSphere(player.Position() + Axis::up, 1, solids))
        if (collider->GetObject().Get<CharacterCollider>() == nullptr) {
            const Bounds bounds = collider->WorldShape().GetBounds();
            if (bounds.max.y > CharacterCollider::stepHeight)
                text +=
                    fmt::format("; {} from {} to {}", collider->GetObject().name, Where(bounds.min), Where(bounds.max));
        }
    return text;
}

TEST(ThePlayerInTheHub, SlidesAlongTheCampfireTheTablesAndWhatStandsByThem) {
    GameApp app;
    TutorialData::Live().tutorialIndex = tutorialCount;
    EnterHub(app);
    Player& player = *Player::Local();
    // As a stick held that way does, whichever way the player turns.
    const auto press = [&](Vec3 way, float seconds) {
        const Vec3 from = player.Position();
        for (float time = 0; time < seconds; time += Time::Delta()) {
            const Vec3 local = player.GetObject().ToLocalDirection(way);
            player.UpdateMovement({local.x, local.z});
            app.StepFrames();
        }
        player.UpdateMovement({});
        return glm::distance(Flat(from), Flat(player.Position()));
    };
    const Vec3 campfire{0, 0, -0.5f};
    const Vec3 logs[]{{-2.4f, 0, 0.6f}, {2.4f, 0, 0.6f}};
    const Vec3 tables[]{{-5.5f, 0, 1.5f}, {5.5f, 0, 1.5f}};
    const Vec3 crates{8.8f, 0, 2.4f};
    int walks = 0;
    for (const Vec3& middle : {campfire, logs[0], logs[1], tables[0], tables[1], crates})
        for (int side = 0; side < sides; ++side) {
            const Vec3 out = AngleAxis(360.0f * static_cast<float>(side) / sides, Axis::up) * Axis::forward;
            const Vec3 start = middle + out * startDistance;
            player.GetObject().SetPosition(start);
            player.characterController->Move({});
            // Something else stands there.
            if (glm::distance(Flat(player.Position()), start) > 0.01f)
                continue;
            for (const float glance : {-glanceDegrees, glanceDegrees}) {
                player.GetObject().SetPosition(start);
                const Vec3 way = AngleAxis(glance, Axis::up) * -out;
                press(way, pressSeconds);
                const Vec3 pressed = player.Position();
                ++walks;
                EXPECT_GT(press(way, slideSeconds), heldDistance) << "From " << Where(start) << " glancing " << glance
                                                                  << ", held at " << Where(pressed) << Around(player);
            }
        }
    EXPECT_GT(walks, 100);
}

} // namespace
} // namespace ironhold
