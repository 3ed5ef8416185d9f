#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string_view>

namespace ironhold {

enum class Shader {
    Comic,            // "Comic/Default": banded light and ink lines.
    FadeTransparency, // "Comic/Fade Transparency": the same, as solid as "_Opacity".
    Xray,             // "Custom/Xray": melts away around "_PlayerPos", down to low walls.
    SobelOutline      // "Hidden/Comic/Sobel Outline": an image effect that draws lines where colours change.
};

/// Logs an error and gives the default shader for an unknown name.
Shader FindShader(std::string_view name);

/// The colour of the lines round everything.
constexpr Color inkColor = Color::Hex(0x14101E);

/// A shader and its properties. Each property is a field; a number or a colour can also be reached by the name in its
/// comment, and an unknown name logs an error.
struct Material {
    static constexpr int plainLook = 4;
    static constexpr int stealthLook = 6;

    Shader shader = Shader::Comic;
    /// "_Color": multiplies the vertex colours.
    Color color;
    /// "_Opacity"
    float opacity = 1;
    /// "_Compa": `stealthLook` leaves only a shimmer of the mesh.
    int look = plainLook;

    /// "_OutlineWidth": 0 is no line and 1 the common ink line. Above that a rim of `outlineColor` grows round the
    /// mesh. To the image effect it is the line's width in tenths of the picture's height.
    float outlineWidth = 1;
    /// "_OutlineColor"
    Color outlineColor = inkColor;
    /// "_OutlineExtrudeMethod": the rim grows along each face's normal (0), or without gaps at corners (1).
    int outlineExtrudeMethod = 0;
    /// "_OutlineWidthAffectedByViewDistance": unless 0, the rim goes from `outlineWidth` nearby to
    /// `farDistanceMaxWidth` far away.
    int outlineWidthAffectedByViewDistance = 1;
    /// "_FarDistanceMaxWidth"
    float farDistanceMaxWidth = 1;
    /// "_OutlineColorPower": the higher, the stronger a change of colour must be for the image effect to draw it.
    float outlineColorPower = 2;

    /// "_PlayerPos"
    Vec3 playerPos;
    /// "_MaxBound": a corner of the building at floor height.
    Vec3 maxBound;
    /// "_StartTime": when the effect began, in seconds since the scene was loaded.
    float startTime = 0;

    /// For particles: a texture of their own, or else the name of an icon.
    std::shared_ptr<const Texture> mainTexture;
    std::string_view icon;

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetColor(std::string_view name, Color value);

    bool operator==(const Material&) const = default;
};

} // namespace ironhold
