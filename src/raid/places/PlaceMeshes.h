#pragma once

#include "raid/places/PlaceLayout.h"

namespace ironhold {

/// What a place is drawn with.
class PlaceMeshes {
public:
    /// Built on first use and never changed. They are shared while anyone holds them, and freed after, so that the
    /// places that a player has left do not stay in memory.
    static std::shared_ptr<const PlaceMeshes> Get(const PlaceLayout& layout);

    /// All that is painted flat, in the world's space, one mesh for each of the map's larger squares so that cameras
    /// can skip what they do not see. Each line of ground lies a little above the one before, so the squares may be
    /// drawn in any order.
    std::vector<std::shared_ptr<const Mesh>> ground;
    /// The props, in the world's space, one mesh for each square of the map so that cameras can skip most.
    std::vector<std::shared_ptr<const Mesh>> batches;

    /// The model of one of the place's pieces or gates, with its meshes.
    const Model& ModelOf(const PlacePiece& piece) const { return models.at(piece.model.get()); }

private:
    explicit PlaceMeshes(const PlaceLayout& layout);
    const Model& Build(const PlaceModel& model);

    std::map<const PlaceModel*, Model> models;
};

} // namespace ironhold
