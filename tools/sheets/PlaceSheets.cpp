/*
 * Photographs each place from above, from spots along it in two camera views, and inside its
 * buildings, and captions the pictures with what they cost to draw. Each page makes a
 * ContactSheet, loads the place into that sheet's app, and then sends a Visitor round, whose
 * camera follows a figure. The order matters: the sheet comes first because the scene and the
 * visitor live in its app. WritePlaceSheets runs the four pages for one place after another.
 */
#include "characters/body/CharacterSkins.h"
#include "core/audio/AudioAssets.h"
#include "engine/base/Time.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/render/Camera.h"
#include "engine/render/Graphics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneLoader.h"
#include "raid/places/Place.h"
#include "raid/places/PlaceLayout.h"
#include "sheets/ContactSheet.h"
#include "sheets/SheetKinds.h"

#include <fmt/core.h>

#include <set>

namespace ironhold {
namespace {

constexpr const char* places[] = {Scenes::colonyScene, Scenes::westScene, Scenes::northScene, Scenes::eastScene};
constexpr SheetLayout viewLayout{3, 4, {640, 360}};
constexpr SheetLayout planLayout{1, 1, {1500, 1300}};
constexpr float planMargin = 8;
constexpr float planDistance = 100;
constexpr Vec3 planAngles{65, 0, 0};
/// Long enough for the camera to come to rest.
constexpr float settleSeconds = 2;
// GoTo takes about twenty of these to let the camera settle.
constexpr float settleStep = 0.1f;
constexpr float gateDistance = 3;
/// The cost of drawing is measured on a small picture, every so many metres.
constexpr Pixels probeSize{64, 36};
constexpr float probeStep = 10;

enum class View { ThirdPerson, TopDown };

// Needed once for each sheet, as each has an app of its own. Additive, so that the sheet's own
// page and studio camera stay.
void Load(const char* place) {
    RegisterAudioAssets(Catalogue::Get());
    Catalogue::Get().AddScene(place, [place] { Place::Build(place); });
    SceneLoader::Load(place, SceneMode::Additive);
}

/// A figure, and a camera that follows it as the player's does at its playing distance.
class Visitor {
public:
    // The camera is disabled and renders only when Cost or the sheet asks it to. The top-down view
    // returns early and leaves the third-person settings at their defaults.
    Visitor(ContactSheet& sheet, View view) : sheet(sheet) {
        figure.Add<MeshRenderer>(GetSkinMesh("Wanderer_Male"));
        camera.SetEnabled(false);
        auto& rig = camera.GetObject().Add<VirtualCamera>();
        rig.follow = figure;
        if (view == View::TopDown) {
            rig.restRotation = {46, 0, 0};
            rig.framing.trackedOffset = {0, 1, 0};
            rig.framing.distance = 16;
            return;
        }
        rig.fieldOfView = 40;
        rig.body = VirtualCamera::Body::ThirdPerson;
        rig.thirdPerson.shoulderOffset = {0, 6, 4};
        rig.thirdPerson.verticalArmLength = 2;
        rig.thirdPerson.distance = 12;
        rig.composes = true;
        rig.composer.trackedOffset = {0, 2.6f, 0};
    }

    // Takes the figure out of the scene, so that it doesn't stand in the plan that is pictured
    // after WorstCost.
    ~Visitor() { figure.DestroyNow(); }

    void GoTo(const Transform& spot) {
        figure.SetLocal(spot);
        // Stepping the app moves its clock on, and gives the camera rig time to catch up with a
        // figure that has jumped.
        for (const double end = Time::Now() + settleSeconds; Time::Now() < end;)
            sheet.GetApp().Step(settleStep);
    }

    /// What the view costs to draw, once the scenery's shadows are there.
    FrameStatistics Cost() {
        // FinishFrame returns the counts gathered since the last call. The first round's render is
        // thrown away by the second FinishFrame, so only the second render is counted.
        for (int i = 0; i < 2; ++i) {
            Graphics::Device()->FinishFrame();
            camera.Render();
        }
        return Graphics::Device()->FinishFrame();
    }

    void TakePicture(std::string_view caption) {
        // Measured before the picture. The probe has the same 16:9 shape as the cells of the view
        // pages, so both see the same stretch of the place.
        const FrameStatistics cost = Cost();
        sheet.Add(fmt::format("{}: {} calls, {} triangles", caption, cost.drawCalls, cost.triangles), camera);
    }

private:
    ContactSheet& sheet;
    Object& figure = Object::Create("Figure");
    Camera& camera =
        Object::Create("Eye").Add<Camera>(CameraSettings{.targetTexture = std::make_shared<RenderTexture>(probeSize)});
};

/// The gates, and then spots all over the place.
std::vector<Transform> Standpoints(const char* place) {
    std::vector<Transform> spots;
    // Stands 3 in front of the gate and turns half round, to face it.
    for (const PlaceExit& exit : PlaceLayout::Get(place).exits)
        spots.push_back(exit.gate.placement * Transform{gateDistance * Axis::forward, AngleAxis(180, Axis::up)});
    for (const char* kind : {Place::playerSpawn, Place::start, Place::raider})
        std::ranges::copy(Place::Points(place, kind), std::back_inserter(spots));
    // Cuts the list to the 12 cells of a page. The gates come first and the raiders' points last,
    // so it is the latter that go missing.
    spots.resize(std::min<std::size_t>(spots.size(), viewLayout.columns * viewLayout.rows));
    return spots;
}

Status WriteViews(const char* place, View view, const std::filesystem::path& file) {
    ContactSheet sheet{viewLayout};
    Load(place);
    Visitor visitor{sheet, view};
    for (const Transform& spot : Standpoints(place)) {
        visitor.GoTo(spot);
        visitor.TakePicture(fmt::format("{:.0f}, {:.0f}", spot.position.x, spot.position.z));
    }
    return sheet.Save(file);
}

/// One building of each kind, turned see-through.
Status WriteInteriors(const char* place, const std::filesystem::path& file) {
    ContactSheet sheet{viewLayout};
    Load(place);
    Visitor visitor{sheet, View::TopDown};
    std::set<std::string> shown;
    for (MeshRenderer* renderer : World::FindAll<MeshRenderer>()) {
        const Object& building = renderer->GetObject();
        // Buildings without an interior are passed over before they reach the set. The insertion
        // then fails for a name already shown, which leaves the first building of each name.
        if (!building.FindChild(PlaceLayout::interiorPart) || !shown.insert(building.name).second)
            continue;
        // The material is swapped only for this picture and put back below, so that the building
        // looks as usual when it turns up behind another one.
        const Material usual = std::exchange(
            renderer->GetMaterial(),
            {.shader = Shader::Xray, .playerPos = building.Position(), .maxBound = renderer->WorldBounds().min});
        visitor.GoTo({building.Position()});
        visitor.TakePicture(building.name);
        renderer->GetMaterial() = usual;
    }
    return sheet.Save(file);
}

/// The most that any top-down view costs. The third-person one sees less.
FrameStatistics WorstCost(ContactSheet& sheet, const Rect& area) {
    Visitor visitor{sheet, View::TopDown};
    FrameStatistics worst;
    // Walks a grid over the ground, with the y of `spot` as the world's z. An area from -40 to 40
    // each way gives 9 by 9 spots.
    for (Vec2 spot = area.min; spot.y <= area.max.y; spot.y += probeStep) {
        for (spot.x = area.min.x; spot.x <= area.max.x; spot.x += probeStep) {
            visitor.GoTo({{spot.x, 0, spot.y}});
            const FrameStatistics cost = visitor.Cost();
            // The two maxima are kept apart, so the calls and the triangles may come from
            // different spots.
            worst = {std::max(worst.drawCalls, cost.drawCalls), std::max(worst.triangles, cost.triangles)};
        }
    }
    return worst;
}

Status WritePlan(const char* place, const std::filesystem::path& file) {
    ContactSheet sheet{planLayout};
    Load(place);
    const Rect area = PlaceLayout::Get(place).area;
    // Measured before the fog is moved below, so that the figures belong to the place as it
    // usually looks.
    const FrameStatistics worst = WorstCost(sheet, area);

    // The eye is 100 away from the middle of the place, so the fog is pushed back by 200 to keep
    // it from veiling the plan.
    Atmosphere& air = World::Find<Environment>()->atmosphere;
    air.fogStart += 2 * planDistance;
    air.fogEnd += 2 * planDistance;
    Object& eye = Object::Create("Eye");
    // Backs away from the origin along the line of sight, which keeps the origin in the middle of
    // the picture.
    eye.SetLocal({FromEuler(planAngles) * Axis::forward * -planDistance, FromEuler(planAngles)});
    // The size is half the height of the view, counted from the origin: an area that ends at 60
    // gives 68.
    auto& camera = eye.Add<Camera>(CameraSettings{.orthographic = true, .orthographicSize = area.max.y + planMargin});
    camera.SetEnabled(false);
    sheet.Add(fmt::format("{}: a view takes up to {} calls and {} triangles", place, worst.drawCalls, worst.triangles),
              camera);
    return sheet.Save(file);
}

} // namespace

Status WritePlaceSheets(const std::filesystem::path& folder) {
    for (const char* place : places) {
        const auto file = [&](std::string_view view) { return folder / fmt::format("place-{}-{}.png", place, view); };
        // The list is filled before the loop begins, so all four pages of a place are tried even
        // if one fails. The first failure is then returned, and later places are left out.
        for (const Status& status :
             {WritePlan(place, file("above")), WriteViews(place, View::ThirdPerson, file("third-person")),
              WriteViews(place, View::TopDown, file("top-down")), WriteInteriors(place, file("inside"))})
            if (!status)
                return status;
    }
    return {};
}

} // namespace ironhold
