/*
 * Photographs an item's model into a texture and shows it on a stage. `Build` makes the image and
 * its camera, `Show` asks for a render, and `Clear` cancels one that is pending and hides the
 * image. The texture is made at the first `Show` and kept for the later ones, whichever item they
 * bring.
 */
#include "screens/parts/ItemPicture.h"

#include "core/rendering/RenderItemUITexture.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Catalogue.h"
#include "screens/parts/ItemLook.h"
#include "screens/parts/Stage.h"

namespace ironhold {
namespace {

constexpr Pixels tilePictureSize{432, 216};
constexpr int smoothSamples = 4;
/// On every side, as a share of the stage.
constexpr float margin = 0.03f;

} // namespace

Ui ItemPicture::Build(const Ui& parent, const PictureLook& look, Use use) {
    const Ui stage = BuildStage(parent, look.stage).Height(1).Grow();
    auto& picture = stage.Add<ItemPicture>();
    picture.use = use;
    picture.size = use == Use::Tile ? tilePictureSize : look.size;

    // The sides of a compact item's picture are clear, so they may hang over the stage.
    const Vec2 pixels{picture.size};
    // Armor in a slot has 384 / 216 = 1.78, over 1.45 is 1.23, so half the excess less the margin
    // lets the image hang over by about 0.08 of the stage on either side. A gun has 2 / 2 = 1,
    // which gives -0.03, a plain inset.
    const float overhang = (std::max(pixels.x / pixels.y / look.widestShape, 1.0f) - 1) / 2 - margin;
    picture.itemImage = stage.Picture({}).Span({-overhang, margin}, {1 + overhang, 1 - margin}).Alpha(0);
    picture.itemCamera = RenderItemUITexture::AddCamera(stage.GetObject());
    return stage;
}

void ItemPicture::Show(const std::string& prefabName, std::string_view error, Callback<Object&> onModel) {
    // The same item shown again, such as a gun whose record has changed, is not cleared first. A
    // different one is, so the old picture never stands for the new item.
    if (prefabName != shownName)
        Clear();
    // Checked before `shownName` is set, so an item without a template leaves the stage empty and
    // unnamed.
    if (!Catalogue::Get().HasTemplate(ItemKeys::Picture(prefabName)))
        return Log::Error("{}{}", error, prefabName);
    shownName = prefabName;
    if (!itemRenderTexture)
        itemRenderTexture =
            use == Use::Slot ? std::make_shared<RenderTexture>(size) : RenderTexture::Temporary(size, smoothSamples);
    RenderItemUITexture::RenderItem(prefabName, *itemCamera, itemRenderTexture, *itemImage, std::move(onModel), {},
                                    use != Use::Slot);
}

void ItemPicture::Clear() {
    RenderItemUITexture::Cancel(*itemImage);
    itemImage->SetEnabled(false);
    shownName.clear();
}

} // namespace ironhold
