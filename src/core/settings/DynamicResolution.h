#pragma once

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"

namespace ironhold {

/// Lowers the resolution while the frame rate stays under its target, and raises it again when there is room. It takes
/// an object of its own, which it deactivates when the player has switched it off.
class DynamicResolution : public Component {
public:
    static constexpr int endlessly = -1;

    /// Logs the state every measuring period, and each resize.
    bool EnableLogging = true;
    /// Applied once, at the first start.
    float StartingRatioOverride = 1;
    /// Resizes at the start, and never evaluates.
    bool StaticResolution = false;
    /// Judges by the scene's average frame rate instead of the last period's.
    bool BasedOnSceneAvg = true;
    /// How many more evaluations may change the size.
    int InvokeRecursively = endlessly;
    /// A new size waits for the next scene.
    bool OnlyOnSceneChange = true;

    /// Gives the scene that is being built one that does not log.
    static DynamicResolution& AddToScene();

    /// The size that is in use, or will be from the next scene on.
    static Pixels CurrentSize();

    void OnFirstFrame() override;
    void OnFrame() override;

private:
    void UpdateSceneAverage();
    Routine EvaluateRepeatedly();
    void RefreshResolution();
    void Resize(Pixels size) const;
    float StartingRatio() const;
    void LogState() const;

    int InferiorFpsLimit = 0;
    int SuperiorFpsLimit = 0;
    bool startAvg = false;
    int fpsAccumulator = 0;
    double fpsNextPeriod = 0;
    int currentFps = 0;
    int avgFpsAccumulator = 0;
    int currentAvgFps = 0;
};

} // namespace ironhold
