#pragma once

#include "engine/base/Transform.h"
#include "engine/render/Mesh.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace ironhold {

class Object;

/// A piece of a model that can be moved or hidden by itself.
struct ModelPart {
    std::string name;
    /// An earlier part; -1 for the body.
    int parent = -1;
    /// In the model's space, and never scaled.
    Transform placement;
    /// In the part's own space. Null when it has no shapes.
    std::shared_ptr<const Mesh> mesh;
};

/// A named place. Several may share a name.
struct ModelPoint {
    std::string name;
    int part = 0;
    /// In the model's space, and never scaled.
    Transform placement;
};

/// The box around a shape marked `solid`.
struct ModelSolid {
    int part = 0;
    /// Of the box's centre, in the model's space, and never scaled.
    Transform placement;
    Vec3 size;
};

/// What a model gives an object. `Placed` is for a process without a screen, where the model is only a frame for its
/// points: it gives the points and the parts that they hang from, and draws nothing. Leave it for a model that is
/// measured by its meshes, as a pickup's collider is.
enum class ModelUse { Drawn, Placed };

/// What a file in content/models describes; docs/content.md has the format.
class Model {
public:
    /// By path within the models folder, such as "items/AK47". Loaded on first use, and never changed or freed.
    static const Model& Get(std::string_view name);
    static bool Exists(std::string_view name);
    /// The full names of the models in and below `folder`.
    static std::vector<std::string> Names(std::string_view folder = {});

    /// In the order written, after the body, which has no name and holds whatever no other part does.
    std::vector<ModelPart> parts;
    std::vector<ModelPoint> points;
    std::vector<ModelSolid> solids;
    /// What the vertices' bone numbers stand for. The first is nameless, for shapes that are bound to none.
    std::vector<std::string> bones;

    /// The first of that name, or null.
    const ModelPart* FindPart(std::string_view name) const;
    const ModelPoint* FindPoint(std::string_view name) const;

    /// The body, the parts called by one of `partNames` and the parts within those, as one mesh in the model's space.
    /// Each combination is made once.
    std::shared_ptr<const Mesh> Merged(std::span<const std::string_view> partNames) const;
    std::shared_ptr<const Mesh> Merged(std::initializer_list<std::string_view> partNames) const {
        return Merged(std::span{partNames});
    }
    /// With every part.
    std::shared_ptr<const Mesh> Merged() const;

    /// Draws the body on `object`, and gives it a descendant for each part and, after those, for each point.
    void AddTo(Object& object, ModelUse use = ModelUse::Drawn) const;

private:
    std::shared_ptr<const Mesh> Merge(const std::vector<bool>& chosen) const;

    mutable std::map<std::vector<bool>, std::shared_ptr<const Mesh>> merged;
};

/// Adds `source`, moved by `placement`, to `target`. The scale must be positive.
void AppendMesh(Mesh& target, const Mesh& source, const Transform& placement = {});

} // namespace ironhold
