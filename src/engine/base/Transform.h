#pragma once

#include "engine/base/Math.h"

namespace ironhold {

/// Scale, then rotation, then translation. It cannot shear, so give a parent whose children turn a uniform scale.
struct Transform {
    Vec3 position;
    Quat rotation;
    Vec3 scale{1};

    /// From this transform's space into its parent's.
    Vec3 Apply(Vec3 point) const { return position + rotation * (scale * point); }
    /// From the parent's space into this transform's.
    Vec3 Undo(Vec3 point) const { return glm::conjugate(rotation) * (point - position) / SafeScale(); }

    /// `child`, given in this transform's space, in the parent's.
    Transform operator*(const Transform& child) const {
        return {Apply(child.position), rotation * child.rotation, scale * child.scale};
    }
    /// The inverse of `*`: `other`, given in the parent's space, in this transform's.
    Transform Relative(const Transform& other) const {
        return {Undo(other.position), glm::normalize(glm::conjugate(rotation) * other.rotation),
                other.scale / SafeScale()};
    }

    Mat4 Matrix() const {
        const glm::mat3 axes = glm::mat3_cast(rotation);
        return {Vec4{axes[0] * scale.x, 0}, Vec4{axes[1] * scale.y, 0}, Vec4{axes[2] * scale.z, 0}, Vec4{position, 1}};
    }

    bool operator==(const Transform&) const = default;

private:
    Vec3 SafeScale() const { return glm::mix(scale, Vec3{1}, glm::equal(scale, Vec3{0})); }
};

} // namespace ironhold
