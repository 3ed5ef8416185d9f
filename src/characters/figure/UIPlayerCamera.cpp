/*
 * Shows a dressed figure in a screen's image by filming it with a camera that renders to a
 * texture. Show clears the old figure, asks for a new one, dresses it, and fades the image in once
 * it stands. Creation finishes later, so a running order number tells a figure that is still
 * wanted from one that has been replaced.
 */
#include "characters/figure/UIPlayerCamera.h"

#include "characters/figure/UIPlayer.h"
#include "core/util/LayerMasks.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/scene/Assets.h"
#include "engine/scene/Catalogue.h"
#include "engine/scene/Tween.h"
#include "engine/scene/World.h"
#include "engine/ui/Image.h"

namespace ironhold {
namespace {

constexpr Pixels pictureSize{300, 600};
constexpr int pictureSamples = 4;
constexpr float fieldOfView = 22;
constexpr float nearClip = 3;
constexpr float farClip = 10;
/// From the camera. The tallest hat just fits.
constexpr Vec3 figureOffset{0, -1.08f, 6.1f};
constexpr float figureYaw = 170;
constexpr float fadeSeconds = 0.8f;

constexpr Vec3 firstStage{0, -100, 0};
// Twice the far clip, so that neighbouring stages are 20 apart while a camera sees only 10 ahead.
constexpr Vec3 stageSpacing{2 * farClip, 0, 0};

void BuildUIPlayer(Object& root) {
    root.SetLocalPosition(figureOffset);
    root.SetLocalRotation(AngleAxis(figureYaw, Axis::up));
    BuildFigure(root.Add<UIPlayer>(), "Player");
}

void BuildCamera(Object& root) {
    root.Add<UIPlayerCamera>().camera =
        root.Add<Camera>(CameraSettings{.fieldOfView = fieldOfView,
                                        .nearClip = nearClip,
                                        .farClip = farClip,
                                        .cullingMask = LayerMasks::weaponTexture,
                                        .background = Background::Color,
                                        .targetTexture = RenderTexture::Temporary(pictureSize, pictureSamples)});
}

} // namespace

void UIPlayerCamera::OnCreate() {
    // A camera sees its whole layer, so each takes a stage beyond all the others.
    Vec3 stage = firstStage;
    // Goes beyond the farthest camera instead of counting them, as some may have gone: with others
    // at 0 and 40, the new one stands at 60.
    for (const UIPlayerCamera* other : World::FindAll<UIPlayerCamera>())
        if (other != this)
            stage.x = std::max(stage.x, other->GetObject().Position().x + stageSpacing.x);
    GetObject().SetPosition(stage);
}

void UIPlayerCamera::OnLateFrame() {
    // Renders only while the image can be seen; a hidden or closed screen costs no picture.
    camera->SetEnabled(shownIn && shownIn->GetObject().IsActiveInHierarchy());
}

void UIPlayerCamera::Show(std::string skin, RawImage& image, Callback<> onReady) {
    // Must come before onCreated captures the order, which this raises.
    Clear();
    shownIn = image;
    image.texture = camera->targetTexture;

    const auto onDressed = [this, onReady] {
        if (shownIn)
            shownIn->FadeTo(1, fadeSeconds).With(Ease::InOutCirc);
        onReady();
    };
    const auto onCreated = [this, skin, onDressed, number = order](Object* figure) {
        if (!figure)
            return Log::Error("Error creating UI Player");
        // If a second Show runs before the first figure arrives, that figure carries 1 while the
        // order is 2, and is destroyed before it gets a skin.
        if (number != order)
            return figure->DestroyNow();
        uiPlayer = figure->Get<UIPlayer>();
        uiPlayer->SetSkin(skin, {this, onDressed});
    };
    Assets::Create(UIPlayer::templateKey, {.parent = GetObject()}, {this, onCreated});
}

void UIPlayerCamera::Clear() {
    // Raised even when there is no figure yet, which is what cancels one on its way.
    ++order;
    if (uiPlayer)
        uiPlayer->GetObject().DestroyNow();
}

void RegisterFigure(Catalogue& catalogue) {
    catalogue.AddTemplate(UIPlayer::templateKey, BuildUIPlayer);
    catalogue.AddTemplate(UIPlayerCamera::templateKey, BuildCamera);
}

} // namespace ironhold
