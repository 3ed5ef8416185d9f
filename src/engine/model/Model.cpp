/*
 * Loads models by name, finds their parts and points, and delivers them either as one merged mesh
 * or as a tree of child objects. Merged meshes are cached by the set of chosen parts, so equal
 * choices share one mesh. Merging by name and AddTo both go through the parts in a single pass,
 * which relies on each parent standing before its children.
 */
#include "engine/model/Model.h"

#include "engine/base/Content.h"
#include "engine/model/ModelBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"

#include <algorithm>

namespace ironhold {
namespace {

Model Load(const std::filesystem::path& file) {
    Result<Model> model = BuildModel(Content::ReadText(file));
    if (!model)
        Content::Fail(file, model.Error());
    return std::move(*model);
}

ContentLibrary<Model>& Library() {
    static ContentLibrary<Model> library{"models", Load};
    return library;
}

template <class Named>
const Named* FindNamed(const std::vector<Named>& list, std::string_view name) {
    const auto found = std::ranges::find(list, name, &Named::name);
    // The pointer leads into the model's own list and is valid only as long as that is.
    return found == list.end() ? nullptr : &*found;
}

} // namespace

const Model& Model::Get(std::string_view name) {
    return *Library().Get(name);
}

bool Model::Exists(std::string_view name) {
    return Library().Has(name);
}

std::vector<std::string> Model::Names(std::string_view folder) {
    std::vector<std::string> names = Library().Names();
    // The slash keeps a folder "car" from matching "cargo/crate". An empty folder keeps every
    // name.
    const std::string prefix = folder.empty() ? "" : std::string{folder} + "/";
    std::erase_if(names, [&](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

const ModelPart* Model::FindPart(std::string_view name) const {
    return FindNamed(parts, name);
}

const ModelPoint* Model::FindPoint(std::string_view name) const {
    return FindNamed(points, name);
}

std::shared_ptr<const Mesh> Model::Merged(std::span<const std::string_view> partNames) const {
    std::vector<bool> chosen(parts.size(), true);
    // The first part is always in. Others are in when named or when their parent is, but a parent
    // at index 0 does not count, or everything would be chosen. Naming "arm" thus brings its child
    // "hand" along, but not a "leg" beside it.
    for (std::size_t i = 1; i < parts.size(); ++i)
        chosen[i] =
            std::ranges::count(partNames, parts[i].name) > 0 || (parts[i].parent > 0 && chosen[parts[i].parent]);
    return Merge(chosen);
}

std::shared_ptr<const Mesh> Model::Merged() const {
    return Merge(std::vector<bool>(parts.size(), true));
}

std::shared_ptr<const Mesh> Model::Merge(const std::vector<bool>& chosen) const {
    // A first request creates an empty entry, which is filled through this reference.
    std::shared_ptr<const Mesh>& result = merged[chosen];
    if (!result) {
        Mesh mesh;
        for (std::size_t i = 0; i < parts.size(); ++i)
            if (chosen[i] && parts[i].mesh)
                AppendMesh(mesh, *parts[i].mesh, parts[i].placement);
        result = std::make_shared<const Mesh>(std::move(mesh));
    }
    return result;
}

void Model::AddTo(Object& object, ModelUse use) const {
    // Unless the model is drawn, only parts that carry a point, directly or further down, become
    // objects. The climb stops at a part already kept, since its ancestors are kept too.
    std::vector<bool> kept(parts.size(), use == ModelUse::Drawn);
    for (const ModelPoint& point : points)
        for (int part = point.part; part >= 0 && !kept[part]; part = parts[part].parent)
            kept[part] = true;
    // Skipped parts stay null here.
    std::vector<Object*> objects(parts.size());
    const auto addChild = [&](int parent, std::string_view name, const Transform& placement) -> Object& {
        Object& child = objects[parent]->CreateChild(name);
        child.SetLayer(object.Layer());
        // Placements are relative to the whole model, as Merge uses them too, so they are
        // converted to the parent's space.
        child.SetLocal(parts[parent].placement.Relative(placement));
        return child;
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
        const ModelPart& part = parts[i];
        // A part without a parent is the given object itself, and its mesh goes straight onto it.
        if (part.parent < 0)
            objects[i] = &object;
        else if (kept[i])
            objects[i] = &addChild(part.parent, part.name, part.placement);
        if (objects[i] && part.mesh && use == ModelUse::Drawn)
            objects[i]->Add<MeshRenderer>(part.mesh);
    }
    // The parts of points were all kept above, so their objects exist.
    for (const ModelPoint& point : points)
        addChild(point.part, point.name, point.placement);
}

void AppendMesh(Mesh& target, const Mesh& source, const Transform& placement) {
    // Taken before appending: with 24 vertices already there, source index 3 becomes 27.
    const auto first = static_cast<std::uint32_t>(target.vertices.size());
    for (Vertex vertex : source.vertices) {
        vertex.position = placement.Apply(vertex.position);
        // Dividing by the scale keeps normals at right angles to stretched surfaces: under a scale
        // of {2, 1, 1}, {0.6, 0.8, 0} leans toward y as {0.3, 0.8, 0} before it is normalized.
        vertex.normal = placement.rotation * Normalized(vertex.normal / placement.scale);
        vertex.smoothNormal = placement.rotation * vertex.smoothNormal;
        target.bounds.Include(vertex.position);
        target.vertices.push_back(vertex);
    }
    for (const std::uint32_t index : source.indices)
        target.indices.push_back(first + index);
}

} // namespace ironhold
