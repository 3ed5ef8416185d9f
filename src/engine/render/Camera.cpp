/*
 * Running cameras add themselves to the stage's list and take themselves off when disabled, and
 * the main camera is searched for there. The matrices are computed afresh from the object's
 * transform and the target's size, so nothing needs refreshing when either changes.
 */
#include "engine/render/Camera.h"

#include "engine/render/Display.h"
#include "engine/render/Graphics.h"

#include <glm/ext/matrix_clip_space.hpp>

namespace ironhold {

Camera* Camera::Main() {
    for (Camera* camera : Graphics::GetStage().cameras)
        if (camera->isMain)
            return camera;
    return nullptr;
}

void Camera::OnEnable() {
    Graphics::GetStage().cameras.push_back(this);
}

void Camera::OnDisable() {
    std::erase(Graphics::GetStage().cameras, this);
}

void Camera::Render() {
    if (targetTexture)
        Graphics::Render(*this);
}

Vec3 Camera::WorldToScreen(Vec3 point) const {
    constexpr float smallestDivisor = 1e-6f;
    const Vec4 seen = ViewMatrix() * Vec4{point, 1};
    const Vec4 clip = ProjectionMatrix() * seen;
    // Keeps the division finite for a point level with a perspective camera, where w is 0.
    const float divisor = std::abs(clip.w) < smallestDivisor ? smallestDivisor : clip.w;
    return {(Vec2{clip} / divisor * 0.5f + 0.5f) * Vec2{TargetSize()}, seen.z};
}

Pixels Camera::TargetSize() const {
    return targetTexture ? targetTexture->Size() : Display::Size();
}

Viewpoint Camera::GetViewpoint() const {
    const Transform place = GetObject().WorldTransform();
    const glm::mat3 axes = glm::mat3_cast(place.rotation);
    return {place.position, axes[0], axes[1], axes[2]};
}

Mat4 Camera::ViewMatrix() const {
    const Transform place = GetObject().WorldTransform();
    const Quat undo = glm::conjugate(place.rotation);
    // Inverts the placement without its scale: a point p becomes undo * (p - position).
    return Transform{undo * -place.position, undo}.Matrix();
}

Mat4 Camera::ProjectionMatrix() const {
    const Vec2 size{TargetSize()};
    const float aspect = size.x / size.y;
    if (!orthographic)
        return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
    // With size 1 on a 1280 by 720 target, this is about 1.78 by 1.
    const Vec2 half{orthographicSize * aspect, orthographicSize};
    return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

} // namespace ironhold
