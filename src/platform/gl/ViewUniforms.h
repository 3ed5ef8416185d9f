#pragma once

#include "engine/render/RenderView.h"

namespace ironhold {

/// The shaders' `View` block, field for field; common.glsl says what each holds.
struct ViewUniforms {
    /// For `view` drawn at `size`.
    static ViewUniforms From(const RenderView& view, Pixels size);

    Mat4 viewProjection;
    Mat4 sceneryShadowMatrix;
    Mat4 movingShadowMatrix;
    Vec4 shadowOffsets;
    Vec4 eye;
    Vec4 eyeRight;
    Vec4 eyeUp;
    Vec4 eyeForward;
    Vec4 lens;
    Vec4 picture;
    Vec4 toSun;
    Vec4 sunColor;
    Vec4 ambientColor;
    Vec4 skyColor;
    Vec4 fogColor;
    Vec4 fogRange;
    Vec4 inkColor;
    std::array<Vec4, RenderView::maxLights> lightPlaces;
    std::array<Vec4, RenderView::maxLights> lightColors;
};

} // namespace ironhold
