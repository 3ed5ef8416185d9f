#pragma once

#include "engine/base/Event.h"
#include "engine/render/DrawList.h"
#include "engine/render/GraphicsDevice.h"

namespace ironhold {

class Camera;
class Environment;
class Highlight;
class MeshRenderer;
class PointLight;
class Renderer;
class Scene;
class ShapeRenderer;
class ViewBuilder;

/// Everything of the current app that can be seen. It lies in lists that the components keep up themselves.
struct Stage {
    std::vector<MeshRenderer*> meshes;
    /// A count of the changes to `meshes`.
    int meshesVersion = 0;
    std::vector<ShapeRenderer*> shapes;
    std::vector<Camera*> cameras;
    std::vector<PointLight*> lights;
    std::vector<Highlight*> highlights;
    std::vector<Environment*> environments;
    /// The static meshes, running or not, and a count of the changes to that list.
    std::vector<MeshRenderer*> scenery;
    int sceneryVersion = 0;
};

/// Draws the current app's frames. Without a device it draws nothing and costs nothing.
class Graphics : public Tracked {
public:
    Graphics();
    ~Graphics() override;

    static GraphicsDevice* Device() { return Get().device.Get(); }
    static void SetDevice(GraphicsDevice* value) { Get().device = value; }

    /// Raised for each drawn frame, to collect what lies over the cameras' picture, in screen pixels.
    static Event<DrawList&>& OnDrawOverlay() { return Get().onDrawOverlay; }

    enum class Redraw { IfChanged, Always };
    /// Draws the running cameras and then the overlay. Whoever owns the device calls it. Under a cover a frame that
    /// would be the same as the last one drawn is left out unless it must be drawn `Always`; false then, and the
    /// screen still shows that last one.
    static bool DrawFrame(Redraw redraw = Redraw::IfChanged);
    /// Has the device make ahead what the current quality may need. For behind a loading screen.
    static void Prepare();
    /// While something opaque covers the whole screen, the world under it is drawn only when it has changed in kind
    /// (another camera, meshes come or gone), which keeps the device's meshes and shaders ready for when it shows,
    /// and the frames of a loading screen quick. Calls nest.
    static void Cover(bool covered);
    /// Of the last frame drawn.
    static const FrameStatistics& Statistics() { return Get().statistics; }

    // For the components of this folder.

    static Stage& GetStage() { return Get().stage; }
    static void Add(Renderer& renderer);
    static void Remove(Renderer& renderer);
    static void Render(Camera& camera, bool covered = false);

private:
    static Graphics& Get();

    /// Into `versions`, those of the current overlay's textures.
    void CollectVersions();
    /// After `CollectVersions`.
    bool IsOverlayAsShown() const;
    /// Keeps the overlay about to be drawn, when the world under the cover is not.
    void KeepOverlay(bool hidden);

    Stage stage;
    Ref<GraphicsDevice> device;
    std::unique_ptr<ViewBuilder> builder;
    Event<DrawList&> onDrawOverlay;
    DrawList overlay;
    FrameStatistics statistics;
    /// The scene of the last frame drawn.
    Ref<const Scene> drawnScene;
    /// The last scene of which a frame was drawn without a cover.
    Ref<const Scene> shownScene;
    int covers = 0;
    /// What the world was last drawn with under a cover.
    const Camera* coveredCamera = nullptr;
    std::size_t coveredMeshes = 0;
    /// The overlay of the last frame drawn while the world under the cover was not, with its textures' versions.
    DrawList coveredOverlay;
    std::vector<int> coveredVersions;
    std::vector<int> versions;
    Pixels coveredSize;
};

} // namespace ironhold
