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
#include "sheets/Sheet.h"
#include "sheets/SheetKinds.h"

#include <fmt/core.h>

namespace ironhold {
namespace {

constexpr const char* places[] = {Scenes::colonyScene, Scenes::westScene, Scenes::northScene, Scenes::eastScene};
constexpr SheetLayout viewLayout{3, 4, {640, 360}};
constexpr SheetLayout planLayout{1, 1, {1500, 1300}};
constexpr float planMargin = 8;
constexpr float planDistance = 100;
constexpr Vec3 planAngles{65, 0, 0};
/// Long enough for the camera to come to rest.
constexpr float settleSeconds = 5;

enum class View { ThirdPerson, TopDown };

void Load(const char* place) {
    RegisterAudioAssets(Catalogue::Get());
    Catalogue::Get().AddScene(place, [place] { Place::Build(place); });
    SceneLoader::Load(place, SceneMode::Additive);
}

/// As the player's camera is at its playing distance.
void SetUp(VirtualCamera& rig, View view) {
    rig.blendStyle = BlendStyle::Cut;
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

/// A start, a gate, and then spots all over the place.
std::vector<Transform> Standpoints(const char* place) {
    std::vector<Transform> spots{Place::Point(place, Place::start)};
    for (const PlaceExit& exit : PlaceLayout::Get(place).exits) {
        const Transform& gate = exit.gate.placement;
        spots.push_back(gate * Transform{3.0f * Axis::forward, AngleAxis(180, Axis::up)});
    }
    for (const char* kind : {Place::playerSpawn, Place::raider, Place::start})
        std::ranges::copy(Place::Points(place, kind), std::back_inserter(spots));
    spots.resize(std::min<std::size_t>(spots.size(), viewLayout.columns * viewLayout.rows));
    return spots;
}

Status WriteViews(const char* place, View view, const std::filesystem::path& file) {
    Sheet sheet{viewLayout};
    Load(place);
    Object& figure = Object::Create("Figure");
    figure.Add<MeshRenderer>(GetSkinMesh("Wanderer_Male"));
    Object& eye = Object::Create("Eye");
    auto& camera = eye.Add<Camera>();
    camera.SetEnabled(false);
    auto& rig = eye.Add<VirtualCamera>();
    rig.follow = figure;
    SetUp(rig, view);

    for (const Transform& spot : Standpoints(place)) {
        figure.SetLocal(spot);
        for (const double end = Time::Now() + settleSeconds; Time::Now() < end;)
            sheet.GetApp().Step(0.1f);
        // The first picture of a place also draws all of its shadows.
        camera.targetTexture = std::make_shared<RenderTexture>(viewLayout.cell);
        camera.Render();
        Graphics::Device()->FinishFrame();
        camera.Render();
        const FrameStatistics cost = Graphics::Device()->FinishFrame();
        sheet.Add(fmt::format("{:.0f}, {:.0f}: {} calls, {} triangles", spot.position.x, spot.position.z,
                              cost.drawCalls, cost.triangles),
                  camera);
    }
    return sheet.Save(file);
}

Status WritePlan(const char* place, const std::filesystem::path& file) {
    Sheet sheet{planLayout};
    Load(place);
    Atmosphere& air = World::Find<Environment>()->atmosphere;
    air.fogStart += 2 * planDistance;
    air.fogEnd += 2 * planDistance;

    Object& eye = Object::Create("Eye");
    eye.SetLocal({FromEuler(planAngles) * Axis::forward * -planDistance, FromEuler(planAngles)});
    auto& camera = eye.Add<Camera>(
        CameraSettings{.orthographic = true, .orthographicSize = PlaceLayout::Get(place).area.max.y + planMargin});
    camera.SetEnabled(false);
    sheet.Add(place, camera);
    return sheet.Save(file);
}

} // namespace

Status WritePlaceSheets(const std::filesystem::path& folder) {
    for (const char* place : places) {
        const auto file = [&](std::string_view view) { return folder / fmt::format("place-{}-{}.png", place, view); };
        for (const Status& status :
             {WritePlan(place, file("above")), WriteViews(place, View::ThirdPerson, file("third-person")),
              WriteViews(place, View::TopDown, file("top-down"))})
            if (!status)
                return status;
    }
    return {};
}

} // namespace ironhold
