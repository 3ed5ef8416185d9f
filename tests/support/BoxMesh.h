/*
 * Builds box meshes in code and puts them into the scene, so that tests need no model files.
 * BoxMesh makes the geometry, and the two Add functions wrap it in an object with a renderer.
 */
#pragma once

#include "engine/render/MeshRenderer.h"
#include "engine/scene/World.h"

namespace ironhold {

/// A box of one colour round the origin, all of it on `bone`.
inline std::shared_ptr<const Mesh> BoxMesh(Vec3 size, Color color, std::uint8_t bone = 0) {
    auto mesh = std::make_shared<Mesh>();
    for (int face = 0; face < 6; ++face) {
        Vec3 normal, across;
        normal[face % 3] = face < 3 ? 1 : -1;
        across[(face + 1) % 3] = 1;
        // For face 0 the normal is x, across is y and along is z. Because along follows the sign
        // of the normal, the corners run the same way round on all six faces, seen from outside.
        const Vec3 along = glm::cross(normal, across);
        // The indices go in before the face's own four vertices, so size() is the number of its
        // first corner: 8 for face 2.
        for (const std::uint32_t index : {0, 1, 2, 0, 2, 3})
            mesh->indices.push_back(static_cast<std::uint32_t>(mesh->vertices.size()) + index);
        for (const Vec3& corner : {-across - along, across - along, across + along, along - across})
            mesh->vertices.push_back(
                {(normal + corner) * size * 0.5f, normal, Normalized(normal + corner), Color32::From(color), bone});
    }
    mesh->bounds = {size * -0.5f, size * 0.5f};
    return mesh;
}

inline MeshRenderer& AddBox(Vec3 position, Vec3 size, Color color = {}, Object* parent = nullptr) {
    Object& object = parent ? parent->CreateChild("Box") : Object::Create("Box");
    object.SetLocalPosition(position);
    return object.Add<MeshRenderer>(BoxMesh(size, color));
}

inline MeshRenderer& AddStaticBox(Vec3 position, Vec3 size, Color color = {}) {
    MeshRenderer* renderer = nullptr;
    Instantiate([&](Object& object) {
        object.SetLocalPosition(position);
        renderer = &object.Add<MeshRenderer>(BoxMesh(size, color));
        renderer->isStatic = true;
    });
    return *renderer;
}

} // namespace ironhold
