/*
 * Lowers the resolution when the frame rate falls short of the target, and raises it again when
 * there is room. OnFrame measures the rate every half second; a routine judges it every two
 * seconds and picks the next size. That size is kept in a history shared by all scenes, and is
 * applied at once or, with OnlyOnSceneChange, by the next scene's OnFirstFrame.
 */
#include "core/settings/DynamicResolution.h"

#include "core/settings/SettingsManager.h"
#include "engine/base/Time.h"
#include "engine/render/Display.h"
#include "engine/scene/SceneLoader.h"

namespace ironhold {
namespace {

constexpr float fpsMeasurePeriod = 0.5f;
constexpr Seconds regimePeriod{2};
constexpr float avgFpsStartPeriod = 2;
constexpr float inferiorShare = 0.866f;
constexpr float superiorShare = 0.933f;
constexpr float minimalModifier = 0.666f;
constexpr float firstStepDown = 0.82f;
constexpr float stepDown = 0.92f;
constexpr float stepUp = 1.1f;

/// What one scene leaves for the next.
struct History {
    Pixels original{0};
    Pixels current{0};
    int lastSceneAvgFps = 0;
    /// There has been a resize or an evaluation.
    bool resized = false;
};

History& Shared() {
    return App::Static<History>();
}

Pixels Scaled(Pixels size, float factor) {
    return Pixels{Vec2{size} * factor};
}

} // namespace

DynamicResolution& DynamicResolution::AddToScene() {
    auto& resolution = Object::Create("DynamicResolution").Add<DynamicResolution>();
    resolution.EnableLogging = false;
    return resolution;
}

Pixels DynamicResolution::CurrentSize() {
    return Shared().current;
}

void DynamicResolution::OnFirstFrame() {
    GetObject().SetActive(SettingsManager::DynamicResOn());
    const auto targetFps = static_cast<float>(SettingsManager::GetTargetFrameRate());
    // A target of 60 gives limits of 52 and 56. Rates from 52 to 55 change nothing, which keeps
    // the size from swinging to and fro.
    InferiorFpsLimit = RoundToInt(targetFps * inferiorShare);
    SuperiorFpsLimit = RoundToInt(targetFps * superiorShare);

    History& history = Shared();
    // What was learned at another window size says nothing about this one.
    if (history.original != Display::Size())
        history.original = history.current = Display::Size();
    fpsNextPeriod = Time::Now() + fpsMeasurePeriod;
    LogState();

    if (const float ratio = StartingRatio(); ratio != 1) {
        Resize(Scaled(history.current, ratio));
    } else if (history.resized && OnlyOnSceneChange) {
        // The size chosen during the last scene takes effect here. Its average is cleared, so that
        // the new scene is judged by its own frames.
        Resize(history.current);
        history.lastSceneAvgFps = 0;
    }
    if (!StaticResolution)
        StartRoutine(EvaluateRepeatedly());
}

void DynamicResolution::OnFrame() {
    ++fpsAccumulator;
    ++avgFpsAccumulator;
    if (Time::Now() <= fpsNextPeriod)
        return;
    // Frames in half a second are doubled to a rate: 28 frames make 56.
    const int fps = static_cast<int>(static_cast<float>(std::exchange(fpsAccumulator, 0)) / fpsMeasurePeriod);
    // Stays set from the first reading that is lower than the one before it.
    startAvg |= fps < currentFps;
    currentFps = fps;
    fpsNextPeriod += fpsMeasurePeriod;
    if (BasedOnSceneAvg)
        UpdateSceneAverage();
    LogState();
}

void DynamicResolution::UpdateSceneAverage() {
    const float sceneSeconds = SceneLoader::TimeSinceLoad();
    if (startAvg && sceneSeconds > avgFpsStartPeriod) {
        currentAvgFps = static_cast<int>(static_cast<float>(avgFpsAccumulator) / sceneSeconds);
        Shared().lastSceneAvgFps = currentAvgFps;
    } else {
        // The slow frames of the scene's start are left out: the average sets off from the present rate.
        currentAvgFps = currentFps;
        // Sets the count as if the whole scene had run at this rate: 50 FPS after 3 seconds gives
        // 150 frames, which later divide back to 50.
        avgFpsAccumulator = static_cast<int>(sceneSeconds * static_cast<float>(currentFps));
    }
}

Routine DynamicResolution::EvaluateRepeatedly() {
    while (InvokeRecursively == endlessly || InvokeRecursively > 0) {
        co_await regimePeriod;
        RefreshResolution();
    }
}

void DynamicResolution::RefreshResolution() {
    History& history = Shared();
    const int sceneFps = history.lastSceneAvgFps > 0 ? history.lastSceneAvgFps : currentAvgFps;
    const int fps = BasedOnSceneAvg ? sceneFps : currentFps;
    const Pixels minimal = Scaled(history.original, minimalModifier);
    const Pixels before = history.current;

    // A rate below 1 counts as no reading. The larger first step applies only if no resize or
    // evaluation came before: a height of 1080 goes to roughly 885, 814 and 748, then stops near
    // 719, the minimum.
    if (fps >= 1 && fps < InferiorFpsLimit && before.y > minimal.y)
        history.current = glm::max(Scaled(before, history.resized ? stepDown : firstStepDown), minimal);
    else if (history.resized && fps >= SuperiorFpsLimit && before.y < history.original.y)
        history.current = glm::min(Scaled(before, stepUp), history.original);
    history.resized = true;

    if (history.current == before)
        return;
    // Otherwise the new size just waits in the history.
    if (!OnlyOnSceneChange)
        Resize(history.current);
    // Only a changed size uses up a turn; evaluations that change nothing are not counted.
    if (InvokeRecursively > 0)
        --InvokeRecursively;
}

void DynamicResolution::Resize(Pixels size) const {
    if (EnableLogging)
        Log::Info("resizing to {0}x{1}", size.x, size.y);
    Display::SetResolution(size);
    Shared().resized = true;
}

float DynamicResolution::StartingRatio() const {
    // The override serves for one start only: after a resize or an evaluation, later scenes begin
    // with a ratio of 1.
    return Shared().resized ? 1 : StartingRatioOverride;
}

void DynamicResolution::LogState() const {
    if (!EnableLogging)
        return;
    const History& history = Shared();
    const Pixels inUse = Display::Resolution();
    Log::Info("{0} FPS - {8} Avg FPS\nResolution at next refresh: {1}x{2}\nOriginal resolution: {3}x{4}\n"
              "Current res and modifier: {5}x{6} * {7}\nMode: {9} {10} times\n      {11}",
              currentFps, history.current.x, history.current.y, history.original.x, history.original.y, inUse.x,
              inUse.y, StartingRatio(), currentAvgFps,
              OnlyOnSceneChange ? "only at scene change" : "can change during scene",
              InvokeRecursively == endlessly ? "recursively" : std::to_string(InvokeRecursively),
              BasedOnSceneAvg ? "based on scene average" : "");
}

} // namespace ironhold
