/*
 * Keeps the lists of what can be seen and turns them into frames. Renderers enter and leave those
 * lists through Add and Remove; DrawFrame picks the cameras and hands them to Render, which has
 * the builder make a view and the device draw it. Cameras with a target texture come first, then
 * at most one for the screen, then the overlay that the event's handlers have filled. Under a
 * cover the last world and overlay are remembered, so that a frame which would only repeat them
 * can be left out.
 */
#include "engine/render/Graphics.h"

#include "engine/base/App.h"
#include "engine/base/Log.h"
#include "engine/render/Display.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ViewBuilder.h"
#include "engine/scene/World.h"

namespace ironhold {
namespace {

/// More than a fight lights at once (muzzle flashes, blasts), so that a light coming on never grows the list.
constexpr std::size_t expectedLights = 64;

} // namespace

Graphics::Graphics() : builder(std::make_unique<ViewBuilder>()) {
    stage.lights.reserve(expectedLights);
}

Graphics::~Graphics() = default;

Graphics& Graphics::Get() {
    return App::Static<Graphics>();
}

void Graphics::Add(Renderer& renderer) {
    // The index is read before the push, so it is that of the new slot. Remove needs it to find
    // the renderer without a search.
    const auto add = [&]<class T>(std::vector<T*>& list) {
        renderer.listIndex = list.size();
        list.push_back(static_cast<T*>(&renderer));
    };
    if (renderer.kind == Renderer::Kind::Mesh) {
        add(GetStage().meshes);
        ++GetStage().meshesVersion;
    } else {
        add(GetStage().shapes);
    }
}

void Graphics::Remove(Renderer& renderer) {
    // Fills the gap with the last entry instead of shifting the rest, so the list keeps no order.
    // Removing index 1 of 4 moves the entry at 3 to 1 and tells it so. When the renderer is itself
    // the last, only the pop has an effect.
    const auto remove = [&](auto& list) {
        Renderer& last = *list.back();
        last.listIndex = renderer.listIndex;
        list[renderer.listIndex] = list.back();
        list.pop_back();
    };
    if (renderer.kind == Renderer::Kind::Mesh) {
        remove(GetStage().meshes);
        ++GetStage().meshesVersion;
    } else {
        remove(GetStage().shapes);
    }
}

void Graphics::Render(Camera& camera, bool covered) {
    Graphics& graphics = Get();
    if (!graphics.device)
        return;

    ImageEffect* effect = camera.GetObject().Get<ImageEffect>();
    // An effect that is not running counts as none, so its overdraw camera is left out below as
    // well.
    if (effect && !effect->IsRunning())
        effect = nullptr;
    RenderView& view = graphics.builder->Build(graphics.stage, camera);
    view.imageEffect = effect ? &effect->PrepareImage() : nullptr;
    view.covered = covered;
    graphics.device->Draw(view);
    view.camera.targetTexture.reset(); // Or the pool would think that it is still in use.

    if (Camera* overdraw = effect ? effect->PrepareOverdraw() : nullptr)
        Render(*overdraw, covered);
}

void Graphics::Prepare() {
    if (GraphicsDevice* device = Device())
        device->Prepare(ViewBuilder::QualityAt(Display::QualityLevel()));
}

void Graphics::Cover(bool covered) {
    Graphics& graphics = Get();
    // A surplus Cover(false) leaves the count at 0, so the next Cover(true) still gives 1.
    graphics.covers = std::max(graphics.covers + (covered ? 1 : -1), 0);
    // With the camera forgotten, the first frame under the next cover draws the world again.
    if (graphics.covers == 0)
        graphics.coveredCamera = nullptr;
}

bool Graphics::DrawFrame(Redraw redraw) {
    Graphics& graphics = Get();
    if (!graphics.device)
        return false;

    Camera* screenCamera = nullptr;
    bool picturesTaken = false;
    // By index, since an image effect may make or destroy a camera.
    for (std::size_t i = 0; i < graphics.stage.cameras.size(); ++i) {
        Camera* camera = graphics.stage.cameras[i];
        if (camera->targetTexture) {
            Render(*camera);
            picturesTaken = true;
        } else if (!screenCamera || (camera->isMain && !screenCamera->isMain)) {
            // The first main camera wins, or the first of all when none is main: of plain A, main
            // B and main C it is B.
            screenCamera = camera;
        }
    }
    bool hidden = false;
    if (screenCamera && graphics.covers > 0) {
        // Has to be worked out before the two fields are overwritten with this frame's values.
        hidden = graphics.coveredCamera == screenCamera && graphics.coveredMeshes == graphics.stage.meshes.size();
        graphics.coveredCamera = screenCamera;
        graphics.coveredMeshes = graphics.stage.meshes.size();
    }

    if (screenCamera && !hidden)
        Render(*screenCamera, graphics.covers > 0);

    // Raised even for a frame that is then left out, since the overlay must be filled before it
    // can be compared.
    graphics.onDrawOverlay.Raise(graphics.overlay);
    // A loading screen mostly stands still, and the software renderer would spend a whole picture on each frame of it.
    const bool onlyOverlay = graphics.covers > 0 && (!screenCamera || hidden);
    if (onlyOverlay)
        graphics.CollectVersions();
    const bool unchanged = onlyOverlay && !picturesTaken && graphics.IsOverlayAsShown();
    // Comes after the comparison, because it replaces what the overlay was compared with.
    graphics.KeepOverlay(onlyOverlay);
    if (unchanged && redraw == Redraw::IfChanged) {
        graphics.overlay.Clear();
        graphics.statistics = graphics.device->FinishFrame();
        return false;
    }

    if (!screenCamera || hidden)
        graphics.device->ClearScreen(inkColor);
    graphics.device->DrawOverlay(graphics.overlay);
    graphics.overlay.Clear();
    graphics.statistics = graphics.device->FinishFrame();

    const Scene& scene = World::ActiveScene();
    if (graphics.covers == 0 && graphics.shownScene.Get() != &scene) {
        graphics.shownScene = scene;
        Log::Debug("Drew the first frame that shows \"{}\"", scene.name);
    }
    // What the scene before was drawn with is not needed again.
    if (graphics.drawnScene.Get() != &scene) {
        graphics.drawnScene = scene;
        graphics.device->ReleaseUnused();
    }
    return true;
}

// Two entries a batch, with 0 for a missing texture, so that positions stay comparable: a picture
// at version 3 without glyphs gives 3, 0.
void Graphics::CollectVersions() {
    versions.clear();
    for (const DrawList::Batch& batch : overlay.Batches())
        for (const Texture* texture : {batch.picture.get(), batch.glyphs.get()})
            versions.push_back(texture ? texture->Version() : 0);
}

bool Graphics::IsOverlayAsShown() const {
    return coveredSize == Display::Size() && overlay == coveredOverlay && versions == coveredVersions;
}

void Graphics::KeepOverlay(bool hidden) {
    // The reset size alone makes the next comparison fail, so the old versions may stay.
    if (!hidden) {
        coveredOverlay.Clear();
        coveredSize = {};
        return;
    }
    coveredOverlay = overlay;
    // Swapping keeps both buffers allocated; what lands in `versions` is stale until
    // CollectVersions clears it.
    std::swap(coveredVersions, versions);
    coveredSize = Display::Size();
}

} // namespace ironhold
