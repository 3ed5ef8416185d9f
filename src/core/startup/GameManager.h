#pragma once

#include "core/util/Singleton.h"

namespace ironhold {

/// Starts the services, and keeps its object, with the other managers on it, alive from scene to scene.
class GameManager : public Singleton<GameManager> {
public:
    /// True for play on a server, false for play on a local host.
    static bool IsOnline();
    static void SetOnline(bool value);

    static void OpenSignInGameServices();

    /// Destroys the managers at once. The start scene does this as it comes in, so no scene runs without them.
    void ReturningToMainMenu();

    void OnFirstFrame() override;

private:
    void OnActiveSceneChanged(const Scene& scene);
    Routine KeepRewardedAdLoaded(std::string_view placement);

    RoutineHandle adLoadingRoutine;
};

} // namespace ironhold
