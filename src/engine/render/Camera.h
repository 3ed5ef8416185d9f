#pragma once

#include "engine/render/Renderer.h"

namespace ironhold {

class Camera;

enum class AntiAliasing { None, Fxaa, MorphologicalLow, MorphologicalMedium, MorphologicalHigh };

/// What is done to a camera's finished picture.
struct PostSettings {
    AntiAliasing antiAliasing = AntiAliasing::None;
    bool vignette = false;
    /// Blurs what is nearer or farther than the middle of the picture.
    bool depthOfField = false;
    bool chromaticAberration = false;
};

/// A component that reworks each picture of the camera on its object, while it is running.
class ImageEffect : public Component {
public:
    /// The material that the picture is copied through.
    virtual const Material& PrepareImage() = 0;
    /// A camera that then draws over the result, or null.
    virtual Camera* PrepareOverdraw() { return nullptr; }
};

enum class Background {
    Sky,   // With the scene's sun, shadows and fog.
    Color, // `clearColor`, which may be transparent, and a studio light that turns with the camera.
    Keep   // What the target already shows, with the scene's sun.
};

/// How a camera sees.
struct CameraSettings {
    /// Vertical, in degrees.
    float fieldOfView = 50;
    bool orthographic = false;
    /// Half of the height that an orthographic camera sees.
    float orthographicSize = 1;
    float nearClip = 0.3f;
    float farClip = 200;
    LayerMask cullingMask = allLayers;
    Background background = Background::Sky;
    Color clearColor{0, 0, 0, 0};
    /// Null for the screen.
    std::shared_ptr<RenderTexture> targetTexture;
};

/// Looks along its object's forward axis, whatever its scale. While it is running it draws every frame, into its target
/// texture or else to the screen; disable one that only takes single pictures.
class Camera : public Component, public CameraSettings {
public:
    explicit Camera(CameraSettings settings = {}) : CameraSettings(std::move(settings)) {}

    /// The running camera with `isMain`, or null.
    static Camera* Main();

    void OnEnable() override;
    void OnDisable() override;

    /// Draws into the target texture now, running or not.
    void Render();

    /// Pixels from the bottom left of the target, and in z the distance ahead, which is negative behind the camera.
    Vec3 WorldToScreen(Vec3 point) const;
    Pixels TargetSize() const;
    Viewpoint GetViewpoint() const;
    Mat4 ViewMatrix() const;
    Mat4 ProjectionMatrix() const;

    bool isMain = false;
    PostSettings post;
};

} // namespace ironhold
