/*
 * Turns the command line into Options and starts the game from them. Play claims the data folder,
 * sets the game up, applies the server choice, opens the window and runs until the platform
 * returns. A failure on the way comes back as a Status, which RunProgram prints and turns into the
 * exit code.
 */
#include "app/CommandLine.h"
#include "app/game/Arguments.h"
#include "app/game/Game.h"
#include "core/startup/GameManager.h"
#include "core/startup/Scenes.h"
#include "engine/base/Log.h"
#include "engine/scene/SceneLoader.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/FolderLock.h"
#include "platform/Platform.h"
#include "platform/UserFolder.h"
#include "services/Config.h"

namespace ironhold {
namespace {

struct Options {
    std::string dataDirectory;
    bool online = false;
    std::optional<ServerAddress> server;
    WindowOptions window;
};

Result<std::filesystem::path> PrepareDataFolder(const std::filesystem::path& chosen) {
    if (chosen.empty())
        return UserDataFolder();
    // With an error_code a failure comes back as a value instead of an exception, and a folder
    // that already exists is no error.
    std::error_code error;
    std::filesystem::create_directories(chosen, error);
    if (error)
        return Failure{chosen.string() + ": " + error.message()};
    return chosen;
}

Status Play(const Options& options) {
    const Result<std::filesystem::path> dataFolder = PrepareDataFolder(options.dataDirectory);
    if (!dataFolder)
        return Failure{"Cannot use the data folder: " + dataFolder.Error()};
    // Two copies on one folder would each save over the other's progress.
    const FolderLock lock{*dataFolder};
    if (lock.IsHeldElsewhere()) {
        const std::string refusal =
            fmt::format("Ironhold is already running on {}. Close it first, or give this copy another --data-dir.",
                        dataFolder->string());
        ShowStartupFailure(refusal);
        return Failure{refusal};
    }
    // No other copy holds the folder here, so the lock itself failed, and its own error tells why.
    if (!lock.IsTaken())
        return Failure{"Cannot use the data folder: " + lock.Error()};

    App app{{.dataDirectory = *dataFolder}};
    Log::Debug("Launched");
    // Has to follow the lock, or it could clear files from a folder that another copy is using.
    DataFolder::RemoveLeftovers();
    if (Status status = SetUpGame(); !status)
        return status;
    Log::Debug("Catalogue filled");
    GameManager::SetOnline(options.online);
    if (options.server) {
        Config& config = Config::Get();
        config.serverHost = options.server->host;
        // HOST without a port keeps the configured one; only HOST:PORT replaces both.
        config.serverPort = options.server->port.value_or(config.serverPort);
    }

    const Result<std::unique_ptr<Platform>> platform = Platform::Open(options.window);
    if (!platform)
        return Failure{platform.Error()};
    Log::Debug("Window open");
    SceneLoader::Load(Scenes::startScene);
    (*platform)->Run();
    return {};
}

int Main(int argc, char** argv) {
    Options options;
    std::string server;
    std::string size;

    CLI::App flags{"Ironhold, a comic-book survival shooter.", "ironhold"};
    flags.add_option("--data-dir", options.dataDirectory, "Where saves and settings live (default: your data folder)")
        ->option_text("DIR");
    const CLI::Option* online =
        flags.add_option("--online", server, "Raid on a server (default: the one in config.json)")
            ->expected(0, 1)
            ->option_text("[HOST[:PORT]]")
            ->check([](const std::string& text) {
                // An empty string tells CLI11 that the value is accepted. Empty text passes as
                // well, because the host is optional.
                return text.empty() || ParseServerAddress(text) ? "" : "expected HOST or HOST:PORT";
            });
    flags.add_option("--size", size, "The window's size (default: 1280x720)")
        ->option_text("WxH")
        ->check(
            [](const std::string& text) { return ParseWindowSize(text) ? "" : "expected a size such as 1280x720"; });
    flags.add_flag("--fullscreen", options.window.fullScreen, "Fill the screen");
    // RunProgram calls this only after parsing, so the strings captured by reference are filled in
    // by then.
    return RunProgram(flags, argc, argv, [&] {
        // The count is what tells a bare --online from no flag at all, as `server` is empty in
        // both cases.
        options.online = online->count() > 0;
        options.server = ParseServerAddress(server);
        // Malformed sizes were already refused by the check, so the fallback serves a run without
        // --size and keeps the default.
        options.window.size = ParseWindowSize(size).value_or(options.window.size);
        return Play(options);
    });
}

} // namespace
} // namespace ironhold

int main(int argc, char** argv) {
    return ironhold::Main(argc, argv);
}
