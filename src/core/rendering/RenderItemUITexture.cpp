#include "core/rendering/RenderItemUITexture.h"

#include "core/util/LayerMasks.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Image.h"
#include "items/records/ItemData.h"

namespace ironhold {
namespace {

/// Well clear of the figures that other cameras of the layer look at.
constexpr Vec3 studioPosition{0, -300, 0};
constexpr float modelDistance = 3;
/// Room round the model for its ink line.
constexpr float frameMargin = 1.1f;
constexpr float fadeSeconds = 1;

/// Around the visible vertices, which is tighter than their meshes' boxes once those are turned.
Bounds VisibleBounds(const Object& model) {
    Bounds bounds;
    for (const MeshRenderer* renderer : model.GetAllInChildren<MeshRenderer>()) {
        if (!renderer->mesh)
            continue;
        const Transform place = renderer->GetObject().WorldTransform();
        for (const Vertex& vertex : renderer->mesh->vertices)
            bounds.Include(place.Apply(vertex.position));
    }
    return bounds;
}

/// Puts `model` in front of `camera`, turned as its template poses it, and zooms to fit.
void Frame(Object& model, Camera& camera) {
    const Bounds bounds = VisibleBounds(model);
    if (bounds.IsEmpty())
        return;
    const Vec2 pixels{camera.TargetSize()};
    camera.orthographicSize = std::max(bounds.Size().y, bounds.Size().x * pixels.y / pixels.x) / 2 * frameMargin;

    Object& eye = camera.GetObject();
    eye.SetPosition(studioPosition);
    const Transform offset{Axis::forward * modelDistance - bounds.Center()};
    model.SetLocal(Transform{eye.Position(), eye.Rotation()} * offset * model.Local());
}

/// One picture on its way. It lives on the image's object, so that it ends with that, and removing it drops it.
class PictureOrder final : public Component {
public:
    Ref<Camera> camera;
    std::shared_ptr<RenderTexture> texture;
    Ref<RawImage> image;
    Callback<Object&> onModel;
    Callback<> onDone;
    bool fadeIn = false;

    void Show(Object& model) {
        RemoveNow();
        if (!camera || !image)
            return;
        camera->targetTexture = texture;
        model.SetActive(true);
        Frame(model, *camera);
        camera->Render();
        model.SetActive(false);

        image->texture = texture;
        image->SetEnabled(true);
        if (fadeIn)
            image->FadeTo(1, fadeSeconds);
        else
            image->color.a = 1;
        onDone();
    }
};

/// Keeps a model out of every other picture while it waits for its own, and then removes it.
class Sitter final : public Component {
public:
    Routine Sit(Ref<PictureOrder> order) {
        GetObject().SetActive(false);
        co_await NextFrame{};
        GetObject().Destroy();
        if (order)
            order->Show(GetObject());
    }
};

void OnModelCreated(PictureOrder& order, Object* model) {
    if (!model) {
        Log::Error("Error creating crafting ui inventory item image");
        return order.RemoveNow();
    }
    const Ref<PictureOrder> kept = order;
    order.onModel(*model);
    Sitter& sitter = model->Add<Sitter>();
    sitter.StartTask(sitter.Sit(kept));
}

} // namespace

Camera& RenderItemUITexture::AddCamera(Object& parent) {
    Camera& camera = parent.CreateChild("PictureCamera")
                         .Add<Camera>(CameraSettings{.orthographic = true,
                                                     .farClip = 2 * modelDistance,
                                                     .cullingMask = LayerMasks::weaponTexture,
                                                     .background = Background::Color});
    camera.SetEnabled(false);
    return camera;
}

void RenderItemUITexture::RenderItem(const std::string& prefabName, Camera& itemCamera,
                                     std::shared_ptr<RenderTexture> itemRenderTexture, RawImage& itemImage,
                                     Callback<Object&> onModel, Callback<> onDone, bool fadeIn) {
    Cancel(itemImage);
    PictureOrder& order = itemImage.GetObject().Add<PictureOrder>();
    order.camera = itemCamera;
    order.texture = std::move(itemRenderTexture);
    order.image = itemImage;
    order.onModel = std::move(onModel);
    order.onDone = std::move(onDone);
    order.fadeIn = fadeIn;
    // The model has no parent, since the interface's activity and scale must not reach it.
    Assets::Create(ItemKeys::Picture(prefabName), {},
                   {&order, [&order](Object* model) { OnModelCreated(order, model); }});
}

void RenderItemUITexture::Cancel(RawImage& itemImage) {
    if (PictureOrder* order = itemImage.GetObject().Get<PictureOrder>())
        order->RemoveNow();
}

} // namespace ironhold
