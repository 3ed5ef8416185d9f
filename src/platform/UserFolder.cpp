#include "platform/UserFolder.h"

#include <SDL.h>

#include <memory>

namespace ironhold {

Result<std::filesystem::path> UserDataFolder() {
    const std::unique_ptr<char, void (*)(void*)> path{SDL_GetPrefPath("", "Ironhold"), SDL_free};
    if (!path)
        return Failure{SDL_GetError()};
    return std::filesystem::path{path.get()};
}

} // namespace ironhold
