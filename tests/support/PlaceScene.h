#pragma once

#include "core/audio/AudioAssets.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneLoader.h"
#include "raid/places/Place.h"
#include "support/TestApp.h"

#include <string>

namespace ironhold {

/// Shows a place on its own, as its scene builds it, with its sounds at hand, and whatever `furnish` adds to it; its
/// navigation mesh is baked on return.
inline void LoadPlace(TestApp& app, const std::string& place, void (*furnish)(const std::string&) = nullptr) {
    RegisterAudioAssets(Catalogue::Get());
    Catalogue::Get().AddScene(place, [place, furnish] {
        Place::Build(place);
        if (furnish)
            furnish(place);
    });
    SceneLoader::Load(place);
    app.StepFrames(2);
}

} // namespace ironhold
