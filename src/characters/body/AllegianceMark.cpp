#include "characters/body/AllegianceMark.h"

#include "characters/player/Player.h"
#include "core/startup/Scenes.h"
#include "engine/render/DrawList.h"

namespace ironhold {
namespace {

constexpr Color selfColor = Color::Hex(0xFFFFFF);
constexpr Color companionColor = Color::Hex(0x35D0FF);
constexpr Color enemyColor = Color::Hex(0xFF3B30);

// In metres. The ring lies above the paint on the ground and the floors of buildings.
constexpr float ringHeight = 0.08f;
constexpr float ringRadius = 0.6f;
constexpr float ringWidth = 0.12f;
constexpr int ringSides = 28;
constexpr Vec2 noseSize{0.4f, 0.26f};
constexpr float wedgeHeight = 2.3f;
constexpr Vec2 wedgeSize{0.34f, 0.3f};
/// Beyond this distance from the camera the wedge grows, up to a point, so as not to shrink on the screen.
constexpr float wedgeGrowsFrom = 11;
constexpr float maxWedgeScale = 1.7f;
constexpr float inkWidth = 0.025f;
/// How much wider and longer a nearly equilateral triangle gets for each metre that its sides move out.
constexpr float pointerGrowth = 3.3f;

void AddRing(DrawList& list, Vec3 center, float width, Color32 color) {
    std::array<DrawVertex, 2 * (ringSides + 1)> corners;
    for (int i = 0; i <= ringSides; ++i) {
        const float angle = 2 * pi * static_cast<float>(i) / ringSides;
        const Vec3 outward{std::sin(angle), 0, std::cos(angle)};
        corners[2 * i] = {.position = center + outward * (ringRadius - width / 2), .color = color};
        corners[2 * i + 1] = {.position = center + outward * (ringRadius + width / 2), .color = color};
    }
    list.AddStrip(corners);
}

/// A triangle on a base of `size.x` that reaches `size.y` toward `tip`, and `margin` farther on every side.
void AddPointer(DrawList& list, Vec3 base, Vec3 across, Vec3 tip, Vec2 size, float margin, Color32 color) {
    base -= tip * margin;
    size += pointerGrowth * margin;
    list.AddPolygon(std::array{DrawVertex{.position = base - across * (size.x / 2), .color = color},
                               DrawVertex{.position = base + across * (size.x / 2), .color = color},
                               DrawVertex{.position = base + tip * size.y, .color = color}});
}

} // namespace

Allegiance AllegianceMark::Shown() const {
    const Player* viewer = Player::Local();
    if (!viewer || !human.isInitialized || human.IsIncapacitated())
        return Allegiance::None;
    if (&human == viewer)
        return Scenes::IsAtColony() ? Allegiance::None : Allegiance::Self;
    if (viewer->companionLink->Get() == &human)
        return Allegiance::Companion;
    return human.stealthActive || (livesInColony && Scenes::IsAtColony()) ? Allegiance::None : Allegiance::Enemy;
}

Bounds AllegianceMark::WorldBounds() const {
    constexpr float reach = ringRadius + noseSize.y;
    const Vec3 feet = human.Position();
    return {feet - Vec3{reach, 0, reach}, feet + Vec3{reach, wedgeHeight + wedgeSize.y * maxWedgeScale, reach}};
}

void AllegianceMark::Draw(DrawList& list, const Viewpoint& viewpoint) {
    const Allegiance shown = Shown();
    if (shown == Allegiance::None)
        return;
    const Color face = shown == Allegiance::Enemy ? enemyColor : shown == Allegiance::Self ? selfColor : companionColor;
    const Vec3 center = Flat(human.Position()) + Axis::up * ringHeight;
    const Vec3 forward = GetObject().Forward();
    const float wedgeScale =
        std::clamp(glm::distance(viewpoint.position, center) / wedgeGrowsFrom, 1.0f, maxWedgeScale);
    const Vec2 wedge = wedgeSize * wedgeScale;
    const Vec3 wedgeTop = center + Axis::up * wedgeHeight + viewpoint.up * wedge.y;

    for (const auto& [paint, margin] : {std::pair{inkColor, inkWidth}, std::pair{face, 0.0f}}) {
        const Color32 color = Color32::From(paint);
        AddRing(list, center, ringWidth + 2 * margin, color);
        AddPointer(list, center + forward * ringRadius, glm::cross(Axis::up, forward), forward, noseSize, margin,
                   color);
        if (shown == Allegiance::Enemy)
            AddPointer(list, wedgeTop, viewpoint.right, -viewpoint.up, wedge, margin * wedgeScale, color);
    }
}

} // namespace ironhold
