#pragma once

#include "engine/base/Event.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

namespace ironhold {

/// The stages of a frame, in order. Each subsystem subscribes to its own, so the order never depends on which of them
/// happened to be used first.
enum class Phase {
    ServiceAnswers,
    NetworkReceive,
    Input,
    FirstFrameHooks,
    PhysicsStepHooks, // These three repeat for each physics step that is due.
    Simulation,
    PhysicsStepWaits,
    FrameHooks,
    Routines,
    Tweens,
    Loads,
    Navigation,
    Animation,
    LateFrameHooks,
    Effects,
    Camera,
    Destruction,
    Layout,
    NetworkSend,
    Sound,
    Drawing,
    Teardown, // Once, when the app ends, while all of its statics still stand.
    Count
};

struct AppOptions {
    /// Where saves and settings live. Without one nothing is stored.
    std::filesystem::path dataDirectory;
    /// Fixes every random draw and identifier. Without one each run differs.
    std::optional<std::uint64_t> seed;
    /// Makes the wall clock start here and follow game time. Without one it is the system's.
    std::optional<std::chrono::system_clock::time_point> wallClockStart;
    bool logToConsole = true;
};

/// One running game, server or test, and all of its state. Code reaches that state through static accessors, which
/// mean the current app: the one last made, stepped or made current. Everything runs on one thread.
class App {
public:
    explicit App(AppOptions options = {});
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App();

    static App& Current() { return *current; }
    void MakeCurrent() { current = this; }

    /// The current app's one `T`, made on first use. They are destroyed in the reverse order, after every object.
    template <class T>
    static T& Static() {
        static const std::size_t index = staticCount++;
        if (index >= current->statics.size() || !current->statics[index])
            current->AddStatic(index, std::make_shared<T>());
        return *static_cast<T*>(current->statics[index]);
    }

    /// Raised when the current app's frame reaches `phase`.
    static Event<>& On(Phase phase) { return current->phases[static_cast<std::size_t>(phase)]; }

    /// Runs one frame that lasts `seconds` of game time.
    void Step(float seconds);

    /// Asks whoever steps the app to stop.
    void RequestQuit() { quitRequested = true; }
    bool IsQuitRequested() const { return quitRequested; }
    /// As the player asks to quit: a listener of `OnQuitAsked` may first hold the quit back, to tell the player
    /// something, and then calls `RequestQuit` itself.
    void AskToQuit();
    /// Raised by `AskToQuit` with true; a listener that sets it to false holds the quit back.
    static Event<bool&>& OnQuitAsked() { return current->onQuitAsked; }
    /// True while the app destroys its objects for the last time.
    bool IsTearingDown() const { return tearingDown; }

    const AppOptions& Options() const { return options; }
    int NextInstanceId() { return ++lastInstanceId; }

private:
    void AddStatic(std::size_t index, std::shared_ptr<void> value);
    void Run(Phase first, Phase last);

    static inline App* current = nullptr;
    static inline std::size_t staticCount = 0;

    AppOptions options;
    std::array<Event<>, static_cast<std::size_t>(Phase::Count)> phases;
    Event<bool&> onQuitAsked;
    std::vector<void*> statics;                                              // By type.
    std::vector<std::pair<std::size_t, std::shared_ptr<void>>> ownedStatics; // In order of creation.
    int lastInstanceId = 0;
    bool quitRequested = false;
    bool tearingDown = false;
};

} // namespace ironhold
