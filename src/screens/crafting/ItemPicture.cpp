/*
 * Builds a framed stage with an image and a camera of its own, and has the camera draw an item's
 * model into a texture for that image. The texture is made on the first successful request and
 * kept for the later ones, so one picture can show one item after another.
 */
#include "screens/crafting/ItemPicture.h"

#include "core/rendering/RenderItemUITexture.h"
#include "engine/base/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture.h"
#include "engine/scene/Catalogue.h"
#include "engine/ui/Ui.h"
#include "items/records/ItemData.h"

namespace ironhold {
namespace {

constexpr Pixels pictureSize{432, 216};
constexpr int pictureSamples = 4;
constexpr float frameWidth = 3;
/// Above and below, as a share of the stage.
constexpr float headroom = 0.04f;

} // namespace

Ui ItemPicture::Build(const Ui& parent, float minHeight, Color stage, float zoom) {
    const Ui frame = parent.Box(Theme::Get().ink).Named("Picture").Grow();
    frame.Get<Element>().minSize.y = minHeight;
    frame.Backdrop(stage).Fill(frameWidth).Touchable(false);

    auto& picture = frame.Add<ItemPicture>();
    // Half of the extra width goes to each side. A zoom of 1.5 gives an overhang of 0.25, so the
    // image runs from -0.25 to 1.25 of the stage.
    const float overhang = (zoom - 1) / 2;
    picture.itemImage = frame.Picture({}).Span({-overhang, headroom}, {1 + overhang, 1 - headroom}).Alpha(0);
    picture.itemCamera = RenderItemUITexture::AddCamera(frame.GetObject());
    return frame;
}

void ItemPicture::Show(const std::string& prefabName, std::string_view error, Callback<Object&> onModel) {
    if (!Catalogue::Get().HasTemplate(ItemKeys::Picture(prefabName))) {
        // Drops the request for this image and empties it, so that the item shown before doesn't
        // stay under the new one's name. `onModel` isn't called in this case.
        RenderItemUITexture::Cancel(*itemImage);
        itemImage->texture = nullptr;
        return Log::Error("{}{}", error, prefabName);
    }
    if (!itemRenderTexture)
        itemRenderTexture = RenderTexture::Temporary(pictureSize, pictureSamples);
    RenderItemUITexture::RenderItem(prefabName, *itemCamera, itemRenderTexture, *itemImage, std::move(onModel), {},
                                    true);
}

} // namespace ironhold
