/*
 * Fills a round HUD slot with a rendered picture of an item and a badge for the rest. Build ends
 * in Clear, so a slot starts empty; Show then makes it visible, and Clear undoes that. The name of
 * the last item drawn links the two: Show skips the render when it matches, and Clear empties it
 * so that the same item is drawn again.
 */
#include "hud/bar/ItemUI.h"

#include "core/rendering/RenderItemUITexture.h"
#include "core/util/Colors.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr Pixels pictureSize{112, 112};
constexpr int pictureSamples = 2;
/// Of the disc's width.
constexpr float pictureShare = 0.72f;

} // namespace

ItemUI& ItemUI::Build(const Ui& disc) {
    auto& item = disc.Add<ItemUI>();
    item.backgroundImage = disc;
    // Read before Clear below switches it off.
    item.isButton = item.backgroundImage->raycastTarget;
    item.itemImage = disc.Picture(disc.Get<Element>().size * pictureShare);
    item.itemText = disc.Title().FontSize(32).At(Anchor::topRight, {4, 4});
    item.itemCamera = RenderItemUITexture::AddCamera(disc.GetObject());
    item.itemRenderTexture = std::make_shared<RenderTexture>(pictureSize, pictureSamples);
    item.Clear();
    return item;
}

void ItemUI::Show(const std::string& prefabName, std::size_t count) {
    backgroundImage->color = Color{};
    backgroundImage->raycastTarget = isButton;
    // Three items give +2, one gives no text.
    itemText->text = count > 1 ? "+" + std::to_string(count - 1) : "";
    // The picture is a whole model drawn anew, so it is made only when the item changes.
    if (prefabName == shownPrefab)
        return;
    shownPrefab = prefabName;
    RenderItemUITexture::RenderItem(prefabName, *itemCamera, itemRenderTexture, *itemImage);
}

void ItemUI::Clear() {
    // Stops a render still on its way from filling the emptied disc.
    RenderItemUITexture::Cancel(*itemImage);
    shownPrefab.clear();
    backgroundImage->color = itemImage->color = Colors::clear;
    backgroundImage->raycastTarget = false;
    itemText->text.clear();
}

} // namespace ironhold
