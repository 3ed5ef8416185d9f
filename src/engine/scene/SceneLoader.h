#pragma once

#include "engine/scene/World.h"

#include <memory>
#include <string>
#include <vector>

namespace ironhold {

enum class SceneMode {
    Single,  // Destroys every other scene first, and becomes the active one.
    Additive // Joins the others.
};

/// A scene on its way in.
class SceneLoad {
public:
    /// The progress at which a held load waits.
    static constexpr float readyProgress = 0.9f;

    SceneLoad(std::string name, SceneMode mode) : name(std::move(name)), mode(mode) {}

    /// While set, the scene is not activated. A held load blocks no other, and is forgotten once nobody holds it.
    bool held = false;
    /// Raised after the scene's create and enable hooks.
    Event<> onCompleted;

    float Progress() const { return progress; }
    bool IsDone() const { return progress >= 1; }

private:
    friend class SceneLoader;

    std::string name;
    SceneMode mode;
    float progress = 0;
};

/// Loads the catalogue's scenes. An unknown name logs an error and changes nothing.
class SceneLoader : public Tracked {
public:
    SceneLoader();

    static void Load(std::string_view name, SceneMode mode = SceneMode::Single);
    /// Takes two frames at least, so that a loading screen shown with the call is drawn before the work is done.
    static std::shared_ptr<SceneLoad> LoadAsync(std::string_view name, SceneMode mode = SceneMode::Single);

    /// Seconds of game time since the last single load.
    static float TimeSinceLoad();

private:
    void AdvanceLoads();

    std::vector<std::shared_ptr<SceneLoad>> loads;
    double loadTime = 0;
};

} // namespace ironhold
