/*
 * Casts a ray up from the object the camera follows and, if that meets no building, a second one
 * towards the camera, and draws the building it hits with the x-ray shader. The result is compared
 * with the remembered building, so shaders and children change only when it differs. The old
 * building is restored before the new one is altered, as there is room for a single saved shader.
 */
#include "characters/camera/SeeThroughBuildings.h"

#include "core/util/LayerMasks.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneLoader.h"

namespace ironhold {
namespace {

constexpr Vec3 rayHeight{0, 1, 0};
constexpr float roofRayLength = 5;
constexpr float sightRayLength = 20;

} // namespace

void SeeThroughBuildings::OnPhysicsStep() {
    const Object* subject = camera->follow.Get();
    Object* building = subject ? FindBuildingInTheWay(*subject) : nullptr;
    if (xrayObj != building) {
        ResetXray();
        if (building)
            XrayObject(*building);
    }
    // A renderer is held only while a building is found, which takes a subject, so subject is not
    // null here.
    if (xrayRenderer)
        xrayRenderer->GetMaterial().playerPos = subject->Position();
}

Object* SeeThroughBuildings::FindBuildingInTheWay(const Object& subject) const {
    const QueryFilter buildings{subject.GetPartition(), LayerMasks::buildings};
    const Vec3 origin = subject.Position() + rayHeight;
    auto hit = Physics::Raycast(origin, Axis::up, roofRayLength, buildings);
    if (!hit)
        hit = Physics::Raycast(origin, camera->GetObject().Position() - origin, sightRayLength, buildings);
    return hit ? &hit->object->Root() : nullptr;
}

void SeeThroughBuildings::XrayObject(Object& building) {
    // Remembered even without a renderer, so that the next step sees the same building and does
    // not start again.
    xrayObj = building;
    xrayRenderer = building.Get<Renderer>();
    if (!xrayRenderer)
        return;
    Material& material = xrayRenderer->GetMaterial();
    backupShader = std::exchange(material.shader, Shader::Xray);
    material.maxBound = xrayRenderer->WorldBounds().min;
    material.startTime = SceneLoader::TimeSinceLoad();
    ToggleChildObjects(false);
}

void SeeThroughBuildings::ResetXray() {
    if (xrayRenderer) {
        xrayRenderer->GetMaterial().shader = backupShader;
        ToggleChildObjects(true);
    }
    xrayObj = nullptr;
    xrayRenderer = nullptr;
}

void SeeThroughBuildings::ToggleChildObjects(bool shown) const {
    for (const Object* child : xrayObj->Children())
        if (MeshRenderer* renderer = child->Get<MeshRenderer>();
            renderer && !LayerMasks::IsLayerInterior(child->Layer()))
            renderer->SetEnabled(shown);
}

} // namespace ironhold
