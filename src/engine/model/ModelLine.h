#pragma once

#include "engine/base/JsonReader.h"

#include <map>
#include <string>
#include <vector>

namespace ironhold {

enum class ModelVerb {
    Color,
    Group,
    Part,
    Point,
    Use, // Structure; the rest are shapes.
    Box,
    Wedge,
    Cylinder,
    Cone,
    Sphere,
    Dome,
    Lathe,
    Beam,
    Tube,
    Side,
    Front,
    Decal,
    Disc,
    Text
};

/// One line of a model file, and for a group or a part the lines within it.
struct ModelLine {
    /// As written, for error messages.
    std::string text;
    ModelVerb verb = ModelVerb::Group;
    /// A shape's colours, or the name of a part, a point or a model.
    std::string subject;
    /// Whatever numbers follow the position.
    std::vector<float> numbers;
    /// Names and colours, in the order written.
    std::vector<std::pair<std::string, std::string>> palette;
    std::vector<ModelLine> children;

    Vec3 position;
    /// Each option's numbers; a flag has none.
    std::map<std::string, std::vector<float>, std::less<>> options;
    /// Separated by commas, one for each ring of the shape.
    std::string bones;
    /// What the `text` shapes in and below this line read.
    std::string says;

    bool Has(std::string_view option) const { return options.contains(option); }
    /// The option's last number stands in for those left out, so that "scale 2" means "scale 2 2 2".
    float Option(std::string_view option, float fallback, std::size_t index = 0) const;
    Vec3 VectorOption(std::string_view option, float fallback, std::size_t first = 0) const;

    void ReadJson(const JsonReader& json);
};

} // namespace ironhold
