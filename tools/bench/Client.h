#pragma once

#include "engine/base/App.h"
#include "platform/Platform.h"
#include "raid/scenes/RaidScenes.h"

#include <functional>

namespace ironhold {

class Object;

/// The frame of a player who has changed no setting.
constexpr float defaultFrameSeconds = 1.0f / 30;

/// The game's app, set up but without a scene. Any error in its log abandons the measurement.
class QuietApp : public App {
public:
    explicit QuietApp(std::filesystem::path dataDirectory = {}, std::uint64_t seed = 1);

private:
    Tracked listener;
};

struct ClientOptions {
    std::filesystem::path dataDirectory;
    std::uint64_t seed = 1;
    /// Off screen and of the default size. Nothing is drawn in it until `Draw`.
    bool hasWindow = false;
    float frameSeconds = defaultFrameSeconds;
};

/// One player's game, from its launch. It travels by the game's own exits and screens, but is spared the walking.
class Client {
public:
    explicit Client(const ClientOptions& options);

    // These two are about the current app.

    static bool IsInColony();
    static bool IsInRaid();

    void MakeCurrent() { app.MakeCurrent(); }
    void Step() { app.Step(frameSeconds); }
    /// Abandons the measurement when `condition` takes too long to hold.
    void StepUntil(std::string_view goal, const std::function<bool()>& condition);
    void StepSeconds(float seconds);
    /// Draws the scene as it stands, to the last pixel. Does nothing without a window.
    void Draw();
    /// Waits for the driver to draw all that it has been given.
    void FinishDrawing() { platform->Finish(); }

    /// From the launch or the results, and returns once the player has the controls.
    void ReachColony();
    /// From the colony. Returns as the map's loading screen comes up.
    void SetOutFor(const RaidMap& map);
    /// From the colony. Returns once the player has the controls.
    void EnterRaid(const RaidMap& map);
    /// Through the exit and the results to the colony.
    void ReturnHome();

    const float frameSeconds;

private:
    void AwaitControls();
    void LeaveThrough(const Object& exit);

    QuietApp app;
    std::unique_ptr<Platform> platform;
};

} // namespace ironhold
