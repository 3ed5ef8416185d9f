#pragma once

#include "core/audio/AudioAssets.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/SceneLoader.h"
#include "raid/places/Place.h"
#include "support/TestApp.h"

#include <string>

namespace ironhold {

/// Shows a place on its own, as its scene builds it, with its sounds at hand; its navigation mesh is baked on return.
inline void LoadPlace(TestApp& app, const std::string& place) {
    RegisterAudioAssets(Catalogue::Get());
    Catalogue::Get().AddScene(place, [place] { Place::Build(place); });
    SceneLoader::Load(place);
    app.StepFrames(2);
}

} // namespace ironhold
