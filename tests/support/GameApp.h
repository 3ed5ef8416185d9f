#pragma once

#include "app/game/Game.h"
#include "core/save/SaveManager.h"
#include "core/startup/StartScene.h"
#include "engine/scene/Assets.h"
#include "services/Config.h"
#include "support/TestApp.h"

namespace ironhold {

enum class Managers {
    /// As after a first launch: signed in, with a new player's records, in an empty scene. Some frames have passed.
    Standing,
    /// As before the start scene has loaded.
    None
};

/// A base, so that the folder is there before the app and goes after it.
struct OwnFolder {
    TemporaryDirectory ownFolder;
};

/// The whole game without a window, outside the EEA.
class GameApp : private OwnFolder, public TestApp {
public:
    /// Stores its files in a temporary folder of its own, unless it is given one to share with an earlier run.
    explicit GameApp(Managers managers = Managers::Standing, const std::filesystem::path& dataDirectory = {},
                     std::uint64_t seed = 1)
        : TestApp(dataDirectory.empty() ? ownFolder.path : dataDirectory, seed) {
        Config::Get().region = Config::Region::Other;
        const Status status = SetUpGame();
        EXPECT_TRUE(status) << status.Error();
        if (managers == Managers::Standing)
            StartManagers();
    }

    const std::filesystem::path& DataDirectory() const { return Options().dataDirectory; }

    /// How many analytics events of this name are among the latest lines of the log.
    static int CountEvents(std::string_view event) { return Log::Count(fmt::format("{{\"event\":\"{}\"", event)); }

private:
    void StartManagers() {
        Assets::CreateNow(managersKey);
        const Tracked waiter;
        bool loaded = false;
        SaveManager::OnSaveLoaded().Subscribe(&waiter, [&loaded](bool) { loaded = true; });
        GameServices::Get().Init();
        EXPECT_TRUE(StepUntil([&loaded] { return loaded; }));
        StepFrames();
    }
};

} // namespace ironhold
