#pragma once

#include "characters/Highlightable.h"
#include "core/startup/Scenes.h"
#include "engine/base/Fields.h"
#include "engine/scene/Object.h"

#include <string>

namespace ironhold {

class Highlight;

struct ExitData {
    std::string exitName;
    Scenes::ExitScene exitScene = Scenes::ExitScene::Exited;
    /// How far the door turns as it opens, in degrees.
    Vec3 doorOpenRot;
    /// The door's local position while it is open.
    Vec3 doorOpenPos;
    /// Opens as soon as the scene starts.
    bool alwaysOpen = false;

    FIELDS(exitName, exitScene, doorOpenRot, doorOpenPos, alwaysOpen)
};

/// A way out of a place. Players find it only while it is open, which is while its object is on the exit layer.
class Exit : public Component, public Highlightable {
public:
    explicit Exit(ExitData exitData = {}) : exitData(std::move(exitData)) {}

    ExitData exitData;
    /// Optional.
    Ref<Object> door;

    void OnCreate() override;
    void OnFirstFrame() override;

    void OpenExit();
    void CloseExit();
    bool IsOpen() const;

    const std::string& GetName() const { return exitData.exitName; }
    const char* GetExitScene() const { return Scenes::GetSceneForExit(exitData.exitScene); }
    Scenes::ExitScene GetExitSceneEnum() const { return exitData.exitScene; }

    /// Does nothing until the exit has been opened once.
    void SetHightlight(bool active) override;

private:
    Ref<Highlight> highlight;
    Quat startDoorRot;
    Vec3 startDoorPos;
};

} // namespace ironhold
