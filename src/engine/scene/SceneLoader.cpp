/*
 * Builds catalogue scenes, either at once or over later frames. Load looks the name up and hands
 * the entry to World::BuildScene, while LoadAsync only queues a record, which the Loads phase
 * later takes through the same Load.
 */
#include "engine/scene/SceneLoader.h"

#include "engine/base/Log.h"
#include "engine/base/Time.h"
#include "engine/scene/Catalogue.h"

namespace ironhold {

SceneLoader::SceneLoader() {
    App::On(Phase::Loads).Subscribe(this, &SceneLoader::AdvanceLoads);
}

void SceneLoader::Load(std::string_view name, SceneMode mode) {
    const auto& scenes = Catalogue::Get().scenes;
    const auto entry = scenes.find(name);
    if (entry == scenes.end()) {
        Log::Error("There is no scene named \"{}\"", name);
        return;
    }
    // Taken before the build, so that the new scene's hooks already measure from this load. An
    // additive load leaves it alone.
    if (mode == SceneMode::Single)
        App::Static<SceneLoader>().loadTime = Time::Now();
    Log::Debug("Building the scene \"{}\"", name);
    World::Get().BuildScene(entry->first, mode == SceneMode::Single, entry->second);
    Log::Debug("Built the scene \"{}\"", name);
}

std::shared_ptr<SceneLoad> SceneLoader::LoadAsync(std::string_view name, SceneMode mode) {
    return App::Static<SceneLoader>().loads.emplace_back(std::make_shared<SceneLoad>(std::string{name}, mode));
}

float SceneLoader::TimeSinceLoad() {
    return static_cast<float>(Time::Now() - App::Static<SceneLoader>().loadTime);
}

void SceneLoader::AdvanceLoads() {
    // A scene's hooks may ask for further loads, which wait until the next frame.
    for (std::size_t i = 0, count = loads.size(); i < count; ++i) {
        // Refers to the load itself and not to its slot, so it stays valid when a hook calls
        // LoadAsync and the vector reallocates.
        SceneLoad& load = *loads[i];
        if (load.progress < SceneLoad::readyProgress) {
            // The first visit only lifts progress from 0 to 0.9, which puts the build off to a
            // later one.
            load.progress = SceneLoad::readyProgress;
        } else if (!load.held) {
            Load(load.name, load.mode);
            load.progress = 1;
            load.onCompleted.Raise();
        }
    }
    // A use count of 1 means that this list is the last holder, so nobody is left who could clear
    // held.
    std::erase_if(loads, [](const auto& load) { return load->IsDone() || (load->held && load.use_count() == 1); });
}

} // namespace ironhold
