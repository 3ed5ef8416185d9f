#pragma once

#include "core/startup/Scenes.h"
#include "engine/base/JsonReader.h"
#include "engine/render/Environment.h"

#include <string>
#include <vector>

namespace ironhold {

enum class PlaceVerb { Put, Line, Road, Scatter, Beyond, Point, Exit, Clear };

/// One line of a place's file; docs/content.md has the format.
struct PlaceLine {
    /// As written, for error messages.
    std::string text;
    PlaceVerb verb = PlaceVerb::Put;
    /// Models to take in turn, the kind of a point, or what a clearing is for.
    std::vector<std::string> subjects;
    std::vector<float> numbers;

    /// The range of each piece's random scale.
    Vec2 size{1};
    /// Of an exit.
    Scenes::ExitScene destination = Scenes::ExitScene::Exited;
    std::string says;
    /// Everything else, which is handed on to the model.
    std::string modelOptions;

    void ReadJson(const JsonReader& json);
};

struct PlaceFile {
    Atmosphere atmosphere;
    /// The walkable ground lies within this many metres of the origin along x and along z.
    float reach = 0;
    bool exitsAlwaysOpen = false;
    /// Named colours, "name=colour ...", for all of the place's models.
    std::vector<std::string> colors;
    std::vector<PlaceLine> lines;

    FIELDS(atmosphere, reach, exitsAlwaysOpen, colors, lines)
};

} // namespace ironhold
