/*
 * Opens and closes an exit by switching its object's layer, and moves the door along if there is
 * one. The layer is the only record of being open, which `IsOpen` reads back. `CloseExit` returns
 * the door to the pose noted in `OnCreate`.
 */
#include "raid/exits/Exit.h"

#include "core/util/LayerMasks.h"
#include "engine/render/Highlight.h"

namespace ironhold {

void Exit::OnCreate() {
    if (!door)
        return;
    startDoorRot = door->LocalRotation();
    startDoorPos = door->LocalPosition();
}

void Exit::OnFirstFrame() {
    if (exitData.alwaysOpen)
        OpenExit();
}

void Exit::OpenExit() {
    // The turn below adds to the current rotation, so opening twice would turn a 90 degree door by
    // 180.
    if (IsOpen())
        return;
    GetObject().SetLayer(LayerMasks::exitLayer);
    highlight = GetObject().Get<Highlight>();
    if (!door)
        return;
    door->SetLocalRotation(door->LocalRotation() * FromEuler(exitData.doorOpenRot));
    door->SetLocalPosition(exitData.doorOpenPos);
}

void Exit::CloseExit() {
    GetObject().SetLayer(LayerMasks::defaultLayer);
    if (!door)
        return;
    door->SetLocalRotation(startDoorRot);
    door->SetLocalPosition(startDoorPos);
}

bool Exit::IsOpen() const {
    return LayerMasks::IsLayerExit(GetObject().Layer());
}

void Exit::SetHightlight(bool active) {
    if (highlight)
        highlight->highlighted = active;
}

} // namespace ironhold
