#pragma once

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Environment.h"
#include "engine/render/Mesh.h"

namespace ironhold {

/// What a quality level pays for.
struct Quality {
    /// The sides of the shadow maps. Without the second, what moves gets a soft blot instead.
    int sceneryShadowPixels;
    int movingShadowPixels;
    int pointLights;
    /// Halftone dots, clouds, smooth shadow edges and finer ink.
    bool fineDetail;
};

/// How the meshes of one draw call are painted.
struct Paint {
    enum class Surface { Solid, Xray, Faded, Stealth };

    /// A band of colour round the meshes, its widths in pixels of a picture 720 high.
    struct Rim {
        Color color;
        float nearWidth = 0;
        float farWidth = 0;
        bool smooth = true;

        bool operator==(const Rim&) const = default;
    };

    Surface surface = Surface::Solid;
    /// Alpha is the opacity.
    Color tint;
    /// Alpha is how far the surface goes toward it.
    Color glow{0, 0, 0, 0};
    /// The strength of the ink lines, 0 to 1.
    float ink = 1;
    Rim rim;
    /// Where they are hidden, the meshes show in the rim's colour.
    bool showsThrough = false;
    /// Of a see-through building: the point that it opens round, at floor height, and the seconds since it began to.
    Vec4 opening;

    bool operator==(const Paint&) const = default;
};

/// One draw call: meshes, and the matrices that place them.
struct MeshDraw {
    static constexpr std::size_t maxMatrices = 72;

    struct Part {
        /// Its renderer keeps it for as long as the view lasts.
        const std::shared_ptr<const Mesh>* mesh;
        /// 0 for a rigid mesh, which takes one matrix.
        std::uint32_t bones;
    };

    Paint paint;
    std::uint32_t firstPart = 0;
    std::uint32_t partCount = 0;
    std::uint32_t firstMatrix = 0;
    std::uint32_t matrixCount = 0;
    /// From the camera.
    float distance = 0;
    /// Whether any of the view's point lights reaches its meshes; the others are shaded without them.
    bool inLightsReach = true;
};

/// What the sun sees of some meshes.
struct ShadowView {
    /// 0 when there is no such map.
    int pixels = 0;
    /// False when the map of an earlier frame still holds.
    bool redraw = false;
    Mat4 viewProjection;
    /// The width of one of its pixels, and the depth that it spans, in metres.
    float pixelSize = 0;
    float depth = 1;
    std::vector<MeshDraw> casters;
};

/// One camera's picture, culled, merged and sorted for the device.
struct RenderView {
    static constexpr std::size_t maxLights = 4;

    struct Light {
        Vec3 position;
        float range;
        Vec3 color;
    };

    CameraSettings camera;
    /// Under something opaque that fills the screen: drawn only so that what it uses is ready when it shows, and
    /// none of its pixels is seen. Its shadow maps are drawn whole, since later frames keep them.
    bool covered = false;
    PostSettings post;
    const Material* imageEffect = nullptr;
    /// Of the picture before it is stretched over its target.
    Pixels size;
    Viewpoint viewpoint;
    Mat4 projection;
    Mat4 viewProjection;
    Quality quality;
    Atmosphere atmosphere;
    /// Seconds since the scene was loaded.
    float time = 0;

    std::vector<Light> lights;
    ShadowView sceneryShadow;
    ShadowView movingShadow;

    /// From near to far.
    std::vector<MeshDraw> solid;
    /// From far to near.
    std::vector<MeshDraw> translucent;
    std::vector<MeshDraw::Part> parts;
    /// The top three rows of each matrix.
    std::vector<glm::mat3x4> matrices;

    DrawList shapes;
    DrawList shapesOnTop;
};

} // namespace ironhold
