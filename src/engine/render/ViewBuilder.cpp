/*
 * Turns a stage and a camera into one RenderView: sorted lists of draws, lights, shadow casters
 * and shapes. Build runs its steps in a fixed order, since they share `view` and `focus`: SetUp
 * empties the lists, lights and shadow views follow because the mesh step reads them, and shapes
 * come last. Meshes travel as entries, grouped by root object, through AddGroup, which culls them,
 * merges equal paints into one draw and chooses between shadow map and blot. Draws point into
 * shared arrays of parts and matrices by index.
 */
#include "engine/render/ViewBuilder.h"

#include "engine/render/Display.h"
#include "engine/render/Highlight.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/PointLight.h"
#include "engine/scene/SceneLoader.h"

#include <glm/ext/matrix_clip_space.hpp>

#include <algorithm>

namespace ironhold {
namespace {

// At the default quality the scenery's shadow map is 3072 pixels square: 6 cm a pixel over the widest map, where thin
// branches still keep their shape, at 19 MB where 4096 took 34.
constexpr std::array<Quality, Display::qualityNames.size()> qualities{{
    {2048, 0, 1, false},
    {2048, 0, 2, true},
    {3072, 1536, 4, true},
    {4096, 2048, 4, true},
    {4096, 3072, 4, true},
    {4096, 4096, 4, true},
}};

/// Meshes that spread wider than this are culled, and so drawn, one by one.
constexpr float maxGroupSpread = 9;
/// How far what a figure carries may stick out of its skin's bounds.
constexpr float carryingReach = 1;
/// How far from the focus moving things cast shadows, and how far ahead of the camera the focus may lie.
constexpr float movingShadowReach = 20;
constexpr float maxFocusDistance = 14;
/// Only the figures nearest to the focus cast into the moving shadow map, and the others have a blot. Each figure cast
/// costs its triangles once more, and a crowd of sixteen would spend a third of its view's triangles on shadows.
constexpr std::size_t maxShadowFigures = 6;
/// A backdrop that reaches farther than this must not thin out the shadow map.
constexpr float maxSceneryShadowReach = 95;

// Turns a material's outline width into the rim's: a width of 3 gives 0.6.
constexpr float rimPixelsPerWidth = 0.2f;
constexpr float glowPulsesPerSecond = 1.2f;

// Blots are laid at this height over y = 0, whatever the height of their caster.
constexpr float blotHeight = 0.06f;
constexpr float blotOpacity = 0.38f;
// A share of the blot's radius, not a length.
constexpr float blotSoftness = 0.12f;
constexpr float figureBlotRadius = 0.5f;
constexpr float maxBlotRadius = 1.3f;
// Measured to the caster's underside: what hangs higher than this gets no blot.
constexpr float maxBlotCasterHeight = 2;

/// From over the camera's left shoulder, in the camera's space.
constexpr Vec3 studioLightDirection{0.45f, -0.65f, 0.6f};
constexpr Color studioShade = Color::Hex(0xABA8CC);

// Only turns the world and never shifts it, so positions in the sun's space stay tied to the
// world's origin, which AimMovingShadow needs for its rounding. A nearly vertical sun takes
// another up vector, because one parallel to the direction would leave the rotation undefined.
Mat4 SunView(Vec3 direction) {
    const Vec3 up = std::abs(direction.y) > 0.99f ? Axis::forward : Axis::up;
    return glm::mat4_cast(glm::conjugate(LookRotation(direction, up)));
}

/// Points `shadow` at a box in the sun's space.
void Aim(ShadowView& shadow, const Mat4& sunView, const Bounds& box) {
    // The box's own z range serves as near and far plane, so it may lie on both sides of zero.
    shadow.viewProjection = glm::orthoLH_NO(box.min.x, box.max.x, box.min.y, box.max.y, box.min.z, box.max.z) * sunView;
    // The longer side decides: 40 units over 2048 pixels make about 0.02 a pixel.
    shadow.pixelSize = std::max(box.Size().x, box.Size().y) / static_cast<float>(shadow.pixels);
    shadow.depth = box.Size().z;
}

// Climbs the parents, and counts an object as below itself.
bool IsBelow(const Object& object, const Object& ancestor) {
    return &object == &ancestor || (object.Parent() && IsBelow(*object.Parent(), ancestor));
}

bool IsInMask(const Component& component, LayerMask mask) {
    return (MaskOf(component.GetObject().Layer()) & mask) != 0;
}

} // namespace

// A point is inside when its clip x, y and z all lie between -w and w. Each of those six
// conditions is a sum or difference of two matrix rows, and transposing makes GLM's columns into
// those rows. The planes aren't normalised, so only the sign of a result means anything, not its
// size.
Frustum::Frustum(const Mat4& viewProjection) {
    const Mat4 rows = glm::transpose(viewProjection);
    planes = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
              rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
}

bool Frustum::Touches(const Bounds& bounds) const {
    if (bounds.IsEmpty())
        return false;
    // Tests the corner that lies farthest along each plane's normal. With plane (1, 0, 0, 5), a
    // box centred at x = -7 with half size 1 gives -7 + 1 + 5 = -1 and is outside; with half size
    // 3 it gives 1 and passes. A box near a corner of the frustum may pass without being in view,
    // which costs a draw but loses nothing.
    const Vec3 center = bounds.Center();
    const Vec3 half = bounds.Size() * 0.5f;
    return std::none_of(planes.begin(), planes.end(), [&](Vec4 plane) {
        return glm::dot(Vec3{plane}, center) + glm::dot(glm::abs(Vec3{plane}), half) + plane.w < 0;
    });
}

// A level out of range takes the nearest end: -1 gives the first row.
const Quality& ViewBuilder::QualityAt(int level) {
    return qualities[static_cast<std::size_t>(std::clamp(level, 0, static_cast<int>(qualities.size()) - 1))];
}

RenderView& ViewBuilder::Build(const Stage& stage, const Camera& camera) {
    SetUp(stage, camera);
    // Other backgrounds go without point lights and shadow maps: SetUp has left the lights empty
    // and both maps with no pixels and no redraw, which the mesh step reads as "none".
    if (camera.background == Background::Sky) {
        GatherLights(stage);
        GatherSceneryShadow(stage);
        AimMovingShadow();
    }
    GatherMeshes(stage);
    GatherShapes(stage, Frustum{view.viewProjection});
    return view;
}

void ViewBuilder::SetUp(const Stage& stage, const Camera& camera) {
    view.camera = camera;
    view.post = camera.post;
    view.size = camera.targetTexture ? camera.targetTexture->Size() : Display::Resolution();
    view.viewpoint = camera.GetViewpoint();
    view.projection = camera.ProjectionMatrix();
    view.viewProjection = view.projection * camera.ViewMatrix();
    view.quality = QualityAt(Display::QualityLevel());
    view.time = SceneLoader::TimeSinceLoad();

    // The light turns with the camera, so a subject is lit from the same side wherever the camera
    // stands. Fog starts only at the far plane, beyond all that is drawn.
    if (camera.background == Background::Color)
        view.atmosphere = {.sunDirection = camera.GetObject().Rotation() * studioLightDirection,
                           .ambientColor = studioShade,
                           .fogStart = camera.farClip,
                           .fogEnd = camera.farClip * 2};
    else
        view.atmosphere = stage.environments.empty() ? Atmosphere{} : stage.environments.back()->atmosphere;
    view.atmosphere.sunDirection = Normalized(view.atmosphere.sunDirection);

    // Follows the line of sight down to y = 0, then takes its level part. From a height of 10 with
    // forward (0, -0.8, 0.6) that is 10 / 0.8 = 12.5 along the ray and 12.5 * 0.6 = 7.5 ahead. A
    // camera that looks level never meets the ground, so the limit of 14 applies.
    const Viewpoint& eye = view.viewpoint;
    const float toGround = eye.forward.y < 0 ? std::max(eye.position.y, 0.0f) / -eye.forward.y : infinity;
    const float level = glm::length(Flat(eye.forward));
    focus = Flat(eye.position) + Normalized(Flat(eye.forward)) * std::min(toGround * level, maxFocusDistance);

    // The aim is deliberately not reset: GatherSceneryShadow keeps using the previous one while
    // the scenery's map stays valid.
    for (ShadowView* shadow : {&view.sceneryShadow, &view.movingShadow}) {
        shadow->pixels = 0;
        shadow->redraw = false;
        shadow->casters.clear();
    }
    view.lights.clear();
    view.solid.clear();
    view.translucent.clear();
    view.parts.clear();
    view.matrices.clear();
    view.shapes.Clear();
    view.shapesOnTop.Clear();
}

void ViewBuilder::GatherLights(const Stage& stage) {
    // Tested by the box around the light's sphere, so a light outside the picture still counts if
    // its range may reach in.
    const Frustum frustum{view.viewProjection};
    for (const PointLight* light : stage.lights) {
        const Vec3 position = light->GetObject().Position();
        if (light->intensity > 0 && light->range > 0 &&
            frustum.Touches({position - light->range, position + light->range}))
            view.lights.push_back({position, light->range, Vec3{light->color.ToVec4()} * light->intensity});
    }
    // Must come before the cut below, which then drops the lights farthest from the focus.
    std::ranges::sort(view.lights, {}, [this](const auto& light) { return glm::distance(light.position, focus); });
    view.lights.resize(std::min(view.lights.size(), static_cast<std::size_t>(view.quality.pointLights)));
}

void ViewBuilder::GatherSceneryShadow(const Stage& stage) {
    if (stage.scenery.empty())
        return;
    ShadowView& shadow = view.sceneryShadow;
    shadow.pixels = view.quality.sceneryShadowPixels;
    // Everything that the finished map depends on. A new input to the map has to be added here, or
    // the old map would stay in use after it changed.
    const SceneryState state{stage.sceneryVersion, shadow.pixels, view.atmosphere.sunDirection,
                             view.camera.cullingMask};
    // Stores the new state and compares the old one in one step. When they match, the view has its
    // pixel count but no casters, and the earlier aim still holds.
    shadow.redraw = std::exchange(drawnScenery, state) != state;
    if (!shadow.redraw)
        return;

    // Starting with a small box round the origin keeps the aim valid even if no renderer passes
    // the test.
    Bounds all{Vec3{-1}, Vec3{1}};
    for (const MeshRenderer* renderer : stage.scenery) {
        if (!renderer->mesh || !renderer->castsShadow || !IsInMask(*renderer, view.camera.cullingMask))
            continue;
        all.Include(renderer->WorldBounds());
        // Each caster gets a draw of its own with default paint, since the picture's colours don't
        // matter here.
        AddPart(shadow.casters.emplace_back(BeginDraw({})), *renderer, renderer->Frame().WorldTransform().Matrix());
    }
    // Limited on each axis separately: scenery 60 long gives 30 + 1 = 31, and scenery 400 long
    // gives 95. The middle stays where it was.
    const Vec3 half = glm::min(all.Size() * 0.5f + 1.0f, maxSceneryShadowReach);
    const Mat4 sunView = SunView(view.atmosphere.sunDirection);
    Aim(shadow, sunView, Bounds{all.Center() - half, all.Center() + half}.Transformed(sunView));
}

void ViewBuilder::AimMovingShadow() {
    ShadowView& shadow = view.movingShadow;
    shadow.pixels = view.quality.movingShadowPixels;
    // Unlike the scenery's map this one is drawn again for every view that has it. With no pixels,
    // `redraw` stays false and AddGroup falls back on blots.
    shadow.redraw = shadow.pixels > 0;
    if (!shadow.redraw)
        return;
    // Moving by whole pixels keeps the shadows' edges from crawling.
    const float step = 2 * movingShadowReach / static_cast<float>(shadow.pixels);
    const Mat4 sunView = SunView(view.atmosphere.sunDirection);
    // With 2048 pixels a step is 40 / 2048, about 0.0195, so 3.01 becomes 154 steps, or 3.0078.
    const Vec3 center = glm::round(Vec3{sunView * Vec4{focus, 1}} / step) * step;
    // Twice as deep as to the sides, so that casters up or down the sun's direction from the focus
    // are still caught.
    const Vec3 half = Vec3{1, 1, 2} * movingShadowReach;
    Aim(shadow, sunView, {center - half, center + half});
}

// Both lists hold plain pointers to renderers, so they are good only as long as `meshesVersion`
// changes whenever a renderer comes or goes.
void ViewBuilder::ListMeshes(const Stage& stage) {
    if (std::exchange(listedMeshes, stage.meshesVersion) == stage.meshesVersion)
        return;
    scenery.clear();
    moving.clear();
    for (const MeshRenderer* renderer : stage.meshes) {
        // Moving renderers are kept even without a mesh, because GatherMeshes looks at their mesh
        // again for each view. Static ones are left out until the next listing.
        if (!renderer->isStatic) {
            moving.push_back(renderer);
        } else if (renderer->mesh && !renderer->mesh->indices.empty()) {
            scenery.push_back({renderer});
            scenery.back().Place();
        }
    }
}

void ViewBuilder::GatherMeshes(const Stage& stage) {
    // Has to be filled before any AddGroup, since PaintOf reads it.
    highlights.clear();
    for (const Highlight* highlight : stage.highlights)
        if (highlight->highlighted)
            highlights.push_back(highlight);

    const Frustum frustum{view.viewProjection};
    // While the moving map is off this may come from an earlier aim. AddGroup checks `redraw`
    // before it uses it.
    const Frustum sunFrustum{view.movingShadow.viewProjection};
    ListMeshes(stage);
    // What stands still casts no moving shadow, so what is out of sight adds nothing.
    for (Entry& entry : scenery) {
        // A mesh replaced while it runs lies elsewhere, and one taken away leaves nothing to draw.
        if (const MeshRenderer& renderer = *entry.renderer; renderer.mesh.get() != renderer.placement.mesh) {
            if (!renderer.mesh || renderer.mesh->indices.empty())
                continue;
            entry.Place();
        }
        if (frustum.Touches(entry.bounds) && IsInMask(*entry.renderer, view.camera.cullingMask)) {
            // Scenery entries live on from view to view, so the mark from the last one must go, or
            // the mesh would be skipped.
            entry.drawn = false;
            AddGroup({&entry, 1}, frustum, sunFrustum);
        }
    }
    entries.clear();
    for (const MeshRenderer* renderer : moving) {
        if (!renderer->mesh || renderer->mesh->indices.empty() || !IsInMask(*renderer, view.camera.cullingMask))
            continue;
        // Matrix and bounds stay unset until its group is known to be worth placing.
        Entry entry{renderer};
        entry.group = renderer->GetObject().Root().InstanceId();
        entries.push_back(entry);
    }

    // A steady order lets the device recognise the same meshes from frame to frame.
    std::ranges::sort(entries, {}, [](const Entry& entry) {
        // Sorting by group first also puts a root's meshes side by side, which forEachGroup relies
        // on.
        return std::pair{entry.group, entry.renderer->InstanceId()};
    });
    // Without posing its bones, which is left until a figure is drawn.
    const auto isFigure = [](std::span<const Entry> group) {
        return std::ranges::any_of(group, [](const Entry& e) { return e.renderer->IsSkinned(); });
    };
    // Visits each run of equal groups as one span, so groups 4, 4, 7 make two visits, and leaves
    // out figures that are out of sight. `first` moves on before the visit.
    const auto forEachGroup = [&](const auto& visit) {
        for (auto first = entries.begin(); first != entries.end();) {
            const auto last =
                std::find_if(first, entries.end(), [&](const Entry& e) { return e.group != first->group; });
            const std::span group{std::exchange(first, last), last};
            if (!IsFigureOutOfSight(group, frustum))
                visit(group);
        }
    };
    shadowFigures.clear();
    // Once, for every crowd to come.
    if (shadowFigures.capacity() == 0)
        shadowFigures.reserve(64);
    // A first pass only measures the figures' distances. Who may cast has to be settled before the
    // second pass builds any draw.
    if (view.movingShadow.redraw)
        forEachGroup([&](std::span<Entry> group) {
            if (isFigure(group))
                shadowFigures.emplace_back(glm::distance(group.front().renderer->GetObject().Root().Position(), focus),
                                           group.front().group);
        });
    const bool limited = shadowFigures.size() > maxShadowFigures;
    if (limited) {
        // Moves the six smallest distances to the front without sorting them, which is enough
        // because the list is only searched by group afterwards. Equal distances are settled by
        // the group's identifier.
        std::ranges::nth_element(shadowFigures, shadowFigures.begin() + maxShadowFigures);
        shadowFigures.resize(maxShadowFigures);
    }
    forEachGroup([&](std::span<Entry> group) {
        for (Entry& entry : group)
            entry.Place();
        const int id = group.front().group;
        // Only figures compete for the limited places. A moving group without a skin may cast in
        // any case.
        const bool mayCast = !limited ||
                             std::ranges::any_of(shadowFigures, [id](const auto& f) { return f.second == id; }) ||
                             !isFigure(group);
        AddGroup(group, frustum, sunFrustum, mayCast);
    });

    // Solid draws go nearest first, so that near ones hide far ones early, and translucent ones
    // farthest first, so that they blend in the right order. Reordering is harmless, as a draw
    // finds its parts by index.
    std::ranges::sort(view.solid, std::less{}, &MeshDraw::distance);
    std::ranges::sort(view.translucent, std::greater{}, &MeshDraw::distance);
}

void ViewBuilder::Entry::Place() {
    MeshRenderer::Placement& placed = renderer->placement;
    // The placement is stored on the renderer and is valid for the mesh it was worked out with, so
    // a different mesh pointer forces a new one.
    if (renderer->isStatic && placed.mesh == renderer->mesh.get()) {
        matrix = placed.matrix;
        bounds = placed.bounds;
        return;
    }
    matrix = renderer->Frame().WorldTransform().Matrix();
    bounds = renderer->LocalBounds().Transformed(matrix);
    // Scenery never moves, so this holds until its mesh is replaced.
    if (renderer->isStatic)
        placed = {renderer->mesh.get(), matrix, bounds};
}

// Stretches the box along the sunlight until it has dropped by its own height. With height 2 and
// sun (0.6, -0.8, 0) the factor is 2.5 and the offset (1.5, -2, 0). The floor of 0.2 stops a low
// sun from stretching it without end: the offset is at most five times the height.
Bounds ViewBuilder::WithShadow(Bounds bounds) const {
    const Vec3 sun = view.atmosphere.sunDirection;
    const Vec3 offset = sun * (bounds.Size().y / std::max(-sun.y, 0.2f));
    bounds.Include(Bounds{bounds.min + offset, bounds.max + offset});
    return bounds;
}

bool ViewBuilder::IsFigureOutOfSight(std::span<const Entry> group, const Frustum& frustum) const {
    for (const Entry& entry : group) {
        const Object& frame = entry.renderer->Frame();
        // Looks for a mesh placed by a root object other than its own, and passes over the rest.
        // The first one found decides for the whole group.
        if (&frame == &entry.renderer->GetObject() || frame.Parent())
            continue;
        const Bounds skin = entry.renderer->WorldBounds();
        return !frustum.Touches(WithShadow({skin.min - carryingReach, skin.max + carryingReach}));
    }
    // Without such a skin the group is kept, and AddGroup culls it by its real bounds.
    return false;
}

// Needs a group that isn't empty and whose entries have been placed. Anything already marked as
// drawn is skipped.
void ViewBuilder::AddGroup(std::span<Entry> group, const Frustum& frustum, const Frustum& sunFrustum, bool mayCast) {
    Bounds bounds;
    for (const Entry& entry : group)
        bounds.Include(entry.bounds);
    // Height doesn't count towards the spread. The recursion ends at once, since a group of one is
    // never split.
    if (group.size() > 1 && std::max(bounds.Size().x, bounds.Size().z) > maxGroupSpread) {
        for (Entry& entry : group)
            AddGroup({&entry, 1}, frustum, sunFrustum, mayCast);
        return;
    }

    // The first entry speaks for all: scenery comes in one by one, and larger groups hold only
    // moving meshes.
    const bool moves = !group.front().renderer->isStatic;
    const bool seen = frustum.Touches(bounds);
    // What is just outside the picture may still throw its shadow into it.
    const bool sunlit = mayCast && moves && view.movingShadow.redraw && frustum.Touches(WithShadow(bounds)) &&
                        sunFrustum.Touches(bounds);
    if (!seen && !sunlit)
        return;

    const Vec3 eye = view.viewpoint.position;
    // Starts as true where no blot is wanted. The first blot sets it too, so a group gets one at
    // most, however many draws it takes.
    bool hasBlot = !moves || view.camera.background != Background::Sky;
    // Each entry still undrawn opens a draw that takes in all later ones with the same paint and
    // shadow setting: paints A, B, A make two draws. When AddPart finds no room, the entry stays
    // undrawn and opens another draw on a later turn.
    for (auto first = group.begin(); first != group.end(); ++first) {
        if (first->drawn)
            continue;
        const bool casts = first->renderer->castsShadow;
        MeshDraw draw = BeginDraw(PaintOf(*first->renderer));
        for (auto entry = first; entry != group.end(); ++entry)
            if (!entry->drawn && entry->renderer->castsShadow == casts && PaintOf(*entry->renderer) == draw.paint)
                entry->drawn = AddPart(draw, *entry->renderer, entry->matrix);
        // Flat ground goes last, when most of it is already hidden.
        draw.distance = glm::distance(eye, bounds.Center()) + (moves || casts ? 0 : view.camera.farClip);
        draw.inLightsReach = IsInLightsReach(bounds, moves);

        // Xray goes into both the solid and the translucent list. Faded and Stealth surfaces stay
        // out of the shadow map, and of these two only Faded may have a blot.
        const Paint::Surface surface = draw.paint.surface;
        const bool isSolid = surface == Paint::Surface::Solid || surface == Paint::Surface::Xray;
        if (seen && isSolid)
            view.solid.push_back(draw);
        if (seen && surface != Paint::Surface::Solid && draw.paint.tint.a > 0)
            view.translucent.push_back(draw);
        if (casts && isSolid && sunlit)
            view.movingShadow.casters.push_back(draw);
        else if (casts && seen && surface != Paint::Surface::Stealth && !std::exchange(hasBlot, true))
            AddBlot(group, bounds, draw.paint.tint.a);
    }
}

bool ViewBuilder::IsInLightsReach(const Bounds& bounds, bool moves) const {
    // A light adds nothing from its range on, and a posed figure may reach out of its skin's bounds.
    const float margin = moves ? carryingReach : 0;
    return std::ranges::any_of(view.lights, [&](const RenderView::Light& light) {
        // The point of the box closest to the light. For a light at x = 5 with range 2 and a box
        // ending at 2.5, the margin of 1 moves that point to 3.5: a distance of 1.5, so it is lit,
        // where 2.5 would have missed.
        const Vec3 nearest = glm::clamp(light.position, bounds.min - margin, bounds.max + margin);
        return glm::distance(nearest, light.position) < light.range;
    });
}

// Notes where the shared arrays end now, so a draw's parts must all be added before the next draw
// begins.
MeshDraw ViewBuilder::BeginDraw(const Paint& paint) const {
    return {.paint = paint,
            .firstPart = static_cast<std::uint32_t>(view.parts.size()),
            .firstMatrix = static_cast<std::uint32_t>(view.matrices.size())};
}

bool ViewBuilder::AddPart(MeshDraw& draw, const MeshRenderer& renderer, const Mat4& matrix) {
    std::span<const Mat4> bones = renderer.SkinMatrices();
    bones = bones.first(std::min(bones.size(), SkinSource::maxBones));
    // A mesh without bones needs one matrix, a skinned one a matrix per bone. The test comes
    // before anything is added, so a refusal leaves the view and the draw unchanged.
    if (draw.matrixCount + std::max<std::size_t>(bones.size(), 1) > MeshDraw::maxMatrices)
        return false;

    if (bones.empty())
        view.matrices.emplace_back(glm::transpose(matrix));
    for (const Mat4& bone : bones)
        view.matrices.emplace_back(glm::transpose(matrix * bone));
    // Refers to the renderer's own mesh pointer instead of sharing ownership, so the renderer must
    // outlive the use of this view.
    view.parts.push_back({&renderer.mesh, static_cast<std::uint32_t>(bones.size())});
    ++draw.partCount;
    draw.matrixCount = static_cast<std::uint32_t>(view.matrices.size()) - draw.firstMatrix;
    return true;
}

// A figure gets a round blot of fixed size whatever its pose. Other things get an ellipse a fifth
// larger than their half size, so a crate 1 wide has a radius of 0.6. Anything whose radius
// exceeds 1.3 gets none.
void ViewBuilder::AddBlot(std::span<const Entry> group, const Bounds& bounds, float opacity) {
    const bool isFigure =
        std::ranges::any_of(group, [](const Entry& e) { return !e.renderer->SkinMatrices().empty(); });
    const Vec3 half = bounds.Size() * 0.6f;
    const Vec2 radius = isFigure ? Vec2{figureBlotRadius} : Vec2{half.x, half.z};
    if (std::max(radius.x, radius.y) > maxBlotRadius || bounds.min.y > maxBlotCasterHeight)
        return;
    // The quad leaves room for the soft edge.
    constexpr float margin = 1 + 2 * blotSoftness;
    // Quad and texture coordinates grow by the same 1.24, so the disc itself keeps its radius: 0.5
    // gives a quad reaching 0.62 from the middle. A half faded caster halves the blot's opacity,
    // from 0.38 to 0.19.
    view.shapes.AddSprite({.position = Flat(bounds.Center()) + Axis::up * blotHeight,
                           .color = Color32::From(inkColor.WithAlpha(blotOpacity * opacity)),
                           .fill = Fill::Disc,
                           .softness = blotSoftness},
                          Axis::right * radius.x * margin, Axis::forward * radius.y * margin,
                          {Vec2{-margin}, Vec2{margin}});
}

// AddGroup compares the results to merge draws, so within a view equal materials must give equal
// paints. That is why time comes from `view.time`, which is fixed in SetUp.
Paint ViewBuilder::PaintOf(const MeshRenderer& renderer) const {
    const Material& material = renderer.CurrentMaterial();
    Paint paint{.tint = material.color.WithAlpha(1), .ink = Clamp01(material.outlineWidth)};

    // Returns early, so neither rims nor highlights show on a stealth surface.
    if (material.look == Material::stealthLook) {
        paint.surface = Paint::Surface::Stealth;
        return paint;
    }
    // The two opacities multiply: 0.5 and 0.8 give 0.4. At 1 or more the surface stays Solid, and
    // so goes on casting into the shadow map.
    if (material.shader == Shader::FadeTransparency && material.opacity * material.color.a < 1) {
        paint.surface = Paint::Surface::Faded;
        paint.tint.a = Clamp01(material.opacity * material.color.a);
    } else if (material.shader == Shader::Xray) {
        paint.surface = Paint::Surface::Xray;
        paint.opening = {material.playerPos.x, material.maxBound.y, material.playerPos.z,
                         view.time - material.startTime};
    }

    // Up to 1 the width is carried by `ink` alone. The far width is never less than the near one.
    if (material.outlineWidth > 1) {
        const float farWidth = material.outlineWidthAffectedByViewDistance ? material.farDistanceMaxWidth : 0;
        paint.rim = {material.outlineColor, material.outlineWidth * rimPixelsPerWidth,
                     std::max(material.outlineWidth, farWidth) * rimPixelsPerWidth, material.outlineExtrudeMethod != 0};
    }
    // Where several highlights cover an object, the last in the stage's order wins, and it
    // replaces the material's own rim.
    for (const Highlight* highlight : highlights) {
        if (!IsBelow(renderer.GetObject(), highlight->GetObject()))
            continue;
        const HighlightProfile& profile = highlight->profile;
        // Swings between 0.2 and 1, so the glow never goes out entirely.
        const float pulse = 0.6f + 0.4f * std::sin(view.time * glowPulsesPerSecond * 2 * pi);
        paint.rim = {profile.color, profile.width, profile.width};
        paint.showsThrough = profile.showsThrough;
        paint.glow = profile.color.WithAlpha(profile.glow * pulse);
    }
    return paint;
}

// Runs after the meshes, so in `view.shapes` the blots come before all of these.
void ViewBuilder::GatherShapes(const Stage& stage, const Frustum& frustum) {
    shapes.clear();
    for (ShapeRenderer* renderer : stage.shapes)
        if (IsInMask(*renderer, view.camera.cullingMask))
            if (const Bounds bounds = renderer->WorldBounds(); frustum.Touches(bounds))
                shapes.push_back({renderer, glm::distance(view.viewpoint.position, bounds.Center())});
    // The minus sign puts the farthest first, and the identifier keeps shapes at equal distance
    // from swapping places between frames.
    std::ranges::sort(shapes, {}, [](const SeenShape& shape) {
        return std::pair{-shape.distance, shape.renderer->InstanceId()};
    });
    for (const SeenShape& shape : shapes)
        shape.renderer->Draw(shape.renderer->drawsOnTop ? view.shapesOnTop : view.shapes, view.viewpoint);
}

} // namespace ironhold
