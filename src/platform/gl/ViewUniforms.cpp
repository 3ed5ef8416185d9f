#include "platform/gl/ViewUniforms.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float referenceHeight = 720;
/// Ink lines are one pixel wide for each so many of the picture's height. Pictures in textures are shown small, and
/// take a bolder line.
constexpr float screenPixelsPerInk = 315;
constexpr float texturePixelsPerInk = 120;
constexpr float maxInkWidth = 5;

/// How far a surface looks away from itself for its shadow, in pixels of the map: outward, and toward the sun.
constexpr float shadowNormalOffset = 1.3f;
constexpr float shadowDepthOffset = 0.9f;

Vec2 Offsets(const ShadowView& shadow) {
    return Vec2{shadowNormalOffset, shadowDepthOffset / shadow.depth} * shadow.pixelSize;
}

} // namespace

ViewUniforms ViewUniforms::From(const RenderView& view, Pixels size) {
    const CameraSettings& camera = view.camera;
    const Atmosphere& air = view.atmosphere;
    const auto height = static_cast<float>(size.y);
    const Vec2 reach{1 / view.projection[0][0], 1 / view.projection[1][1]};
    const float inkWidth = std::round(height / (camera.targetTexture ? texturePixelsPerInk : screenPixelsPerInk));

    ViewUniforms uniforms{
        .viewProjection = view.viewProjection,
        .sceneryShadowMatrix = view.sceneryShadow.viewProjection,
        .movingShadowMatrix = view.movingShadow.viewProjection,
        .shadowOffsets{Offsets(view.sceneryShadow), Offsets(view.movingShadow)},
        .eye{view.viewpoint.position, view.time},
        .eyeRight{view.viewpoint.right * reach.x, 0},
        .eyeUp{view.viewpoint.up * reach.y, 0},
        .eyeForward{view.viewpoint.forward, 0},
        .lens{camera.nearClip, camera.farClip, camera.orthographic, 2 * reach.y / height},
        .picture{size, height / referenceHeight, std::clamp(inkWidth, 1.0f, maxInkWidth)},
        .toSun{-air.sunDirection, 0},
        .sunColor = air.sunColor.ToVec4(),
        .ambientColor = air.ambientColor.ToVec4(),
        .skyColor = air.skyColor.WithAlpha(air.clouds).ToVec4(),
        .fogColor = air.fogColor.ToVec4(),
        .fogRange{air.fogStart, 1 / std::max(air.fogEnd - air.fogStart, 0.01f), 0, 0},
        .inkColor = ironhold::inkColor.ToVec4(),
    };
    for (std::size_t i = 0; i < view.lights.size(); ++i) {
        uniforms.lightPlaces[i] = {view.lights[i].position, 1 / view.lights[i].range};
        uniforms.lightColors[i] = {view.lights[i].color, 0};
    }
    return uniforms;
}

} // namespace ironhold
