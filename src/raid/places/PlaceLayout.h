#pragma once

#include "engine/base/Result.h"
#include "engine/model/Model.h"
#include "engine/render/Environment.h"
#include "raid/exits/Exit.h"

#include <memory>

namespace ironhold {

struct PlaceFile;

/// A model in one set of colours, shared by all the pieces that look alike.
struct PlaceModel {
    /// Named after the model's folder.
    enum class Kind { Ground, Prop, Building };

    std::string name;
    Kind kind = Kind::Prop;
    /// The text of a model file that makes it.
    std::string source;
    /// Its parts, points and solids, without meshes.
    Model frame;
    /// Around its solids; empty if it has none.
    Bounds solidBounds;
};

struct PlacePiece {
    std::shared_ptr<const PlaceModel> model;
    Transform placement;
    /// Out of the players' reach, where nothing needs a collider.
    bool isBackdrop = false;
};

struct PlaceExit {
    PlacePiece gate;
    ExitData data;
};

struct PlacePoint {
    std::string kind;
    Transform placement;
};

/// Where everything of a place is. It is the same in every process, and holds no meshes.
struct PlaceLayout {
    /// The parts of models that mean something to a place.
    static constexpr std::string_view interiorPart = "Interior";
    static constexpr std::string_view doorPart = "Door";

    /// Worked out on first use, and never changed or freed.
    static const PlaceLayout& Get(std::string_view place);
    static Result<PlaceLayout> Of(const PlaceFile& file);

    Atmosphere atmosphere;
    /// The walkable ground, in x and z.
    Rect area;
    std::vector<PlacePiece> pieces;
    std::vector<PlaceExit> exits;
    std::vector<PlacePoint> points;
};

} // namespace ironhold
