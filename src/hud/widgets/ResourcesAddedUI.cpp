/*
 * Shows one kind of reward at a time on a shared panel: resources, experience or an item. Every
 * Added method goes through Open, which resets the panel, activates it and picks the group, and
 * then fades in the parts it needs from transparent. Hide fades them all out and deactivates the
 * panel, and that triggers Reset again through OnDisable. Counters run their own folds, which
 * Reset does not touch.
 */
#include "hud/widgets/ResourcesAddedUI.h"

#include "characters/items/Item.h"
#include "core/rendering/RenderItemUITexture.h"
#include "core/util/Extensions.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/ResourceHolder.h"

namespace ironhold {
namespace {

constexpr std::string_view levelStr = "Level ";
// Twice as wide as high, like the 300 by 150 picture it is shown in, so the item is not stretched.
constexpr Pixels itemPictureSize{432, 216};
constexpr float fadeTime = 1;
constexpr Seconds autoHideDelay{4};

Tween& Fade(Graphic& graphic, float alpha, float time = fadeTime) {
    return graphic.FadeTo(alpha, time).With(Ease::InOutSine);
}

// Puts the old total on the counter first and then folds the gain in: 500 with a gain of 120 shows
// 500 and +120, then 620. If a fold is already running, it is only given the new amount and total.
void ShowGain(ResourceHolder& holder, int before, int gain) {
    holder.SetResources(before);
    holder.AddResources(gain, Extensions::SaturatingAdd(before, gain));
    holder.Fade(1, fadeTime);
}

} // namespace

ResourcesAddedUI& ResourcesAddedUI::Build(const Ui& parent) {
    const Theme& theme = Theme::Get();
    const Ui root = parent.Child("Reward").Size(480, 260).Hidden();
    auto& panel = root.Add<ResourcesAddedUI>();
    panel.background = root.Panel().Face(theme.night).Touchable(false).Fill();

    const Ui resources = root.Column().Named("Resources").Fill();
    panel.resources = resources;
    const Ui amounts = resources.Row().Column();
    panel.weaponResourceHolder = ResourceHolder::Build(amounts.Row().Align(Anchor::left), ResourceType::Weapon, 76);
    panel.colonyResourceHolder = ResourceHolder::Build(amounts.Row().Align(Anchor::left), ResourceType::Colony, 76);

    const Ui xp = root.Column().Named("XP").Fill();
    panel.xp = xp;
    const Ui amount = xp.Row();
    panel.staticXPText = amount.Title("XP").FontSize(64).Tint(theme.info);
    panel.xpHolder = ResourceHolder::Build(amount, "", 76);
    const Ui levels = xp.Row();
    panel.currentLevelText = levels.Title().FontSize(40);
    panel.xpArrowImage = levels.Icon("right", 40);
    panel.newLevelText = levels.Title().FontSize(40).Tint(theme.accent);

    panel.itemBackground = root.Burst(theme.info, {400, 220}).At(Anchor::top);
    // The offset centres the picture on the burst behind it: (220 - 150) / 2 = 35.
    panel.itemImage = root.Picture({300, 150}).At(Anchor::top, {0, -35});
    panel.itemName = root.Title().FontSize(40).At(Anchor::bottom);
    panel.itemCamera = RenderItemUITexture::AddCamera(root.GetObject());
    // Has to come last, since it goes through all the graphics and uses the item image, name and
    // camera. It leaves everything transparent for the first fade in.
    panel.Reset();
    return panel;
}

void ResourcesAddedUI::AddedResources(int weaponResources, int colonyResources, bool autoHide) {
    // Only the two counters are faded in, so the background keeps the alpha of 0 that Open gave
    // it.
    Open(resources.Get(), autoHide);
    weaponResourceHolder->SetResources(weaponResources);
    colonyResourceHolder->SetResources(colonyResources);
    weaponResourceHolder->Fade(1, fadeTime);
    colonyResourceHolder->Fade(1, fadeTime);
}

void ResourcesAddedUI::AddedResources(int weaponResources, int colonyResources, int addedWeaponResources,
                                      int addedColonyResources, bool autoHide) {
    Open(resources.Get(), autoHide);
    Fade(*background, 1);
    ShowGain(*weaponResourceHolder, weaponResources, addedWeaponResources);
    ShowGain(*colonyResourceHolder, colonyResources, addedColonyResources);
}

void ResourcesAddedUI::AddedXP(int currentXp, int addedXp, int startLevel, int newLevel, bool autoHide) {
    Open(xp.Get(), autoHide);
    ShowGain(*xpHolder, currentXp, addedXp);
    currentLevelText->text.assign(levelStr).append(std::to_string(startLevel));
    newLevelText->text.assign(levelStr).append(std::to_string(newLevel));
    for (Graphic* part : std::initializer_list<Graphic*>{background.Get(), currentLevelText.Get(), newLevelText.Get(),
                                                         xpArrowImage.Get(), staticXPText.Get()})
        Fade(*part, 1);
}

void ResourcesAddedUI::AddedItem(const IHasPrefabName& itemData, bool autoHide) {
    // With no group, both the resources and the experience are switched off. The item's parts
    // belong to neither group and are visible by their alpha alone.
    Open(nullptr, autoHide);
    Fade(*itemBackground, 1);
    // The name is read from the model's Item component, so it can appear only once the model is
    // handed over.
    const auto showName = [this](Object& model) {
        itemName->text = model.Get<Item>()->GetName();
        Fade(*itemName, 1);
    };
    RenderItemUITexture::RenderItem(itemData.GetPrefabName(), *itemCamera, RenderTexture::Temporary(itemPictureSize),
                                    *itemImage, {this, showName});
}

void ResourcesAddedUI::Hide(float hideTime) {
    for (Graphic* part : FadingParts()) {
        Tween& fade = Fade(*part, 0, hideTime);
        // All parts fade for the same time, so the end of one fade can stand for all. The
        // background serves because it belongs to the panel whatever reward is showing.
        if (part == background.Get())
            fade.OnComplete({this, [this] { GetObject().SetActive(false); }});
    }
}

void ResourcesAddedUI::Open(const Object* group, bool autoHide) {
    // Must come first: it stops the last reward's hide timer, and cancels a fade out whose
    // completion would deactivate the panel under the new reward.
    Reset();
    GetObject().SetActive(true);
    // Compares identities, so at most one group is on, and null matches neither.
    resources->SetActive(resources == group);
    xp->SetActive(xp == group);
    if (autoHide)
        hideRoutine = StartRoutine(HideLater());
}

void ResourcesAddedUI::Reset() {
    hideRoutine.Stop();
    for (Graphic* part : FadingParts()) {
        Tween::Cancel(part->GetObject());
        part->color.a = 0;
    }
    // Cancelled before the textures are released and the name cleared, so that an earlier item's
    // picture or name does not turn up in a later reward.
    RenderItemUITexture::Cancel(*itemImage);
    itemImage->texture.reset();
    itemCamera->targetTexture.reset();
    itemName->text.clear();
}

/// A counter's folding text is left to its fold.
std::vector<Graphic*> ResourcesAddedUI::FadingParts() const {
    // Includes inactive objects, since the group that is switched off has to be reset too.
    std::vector<Graphic*> parts = GetObject().GetAllInChildren<Graphic>(Inactive::Include);
    std::erase_if(parts, [](const Graphic* part) {
        const auto* holder = part->GetObject().Parent()->Get<ResourceHolder>();
        // Cancelling that text's tween would keep FinishFold from running. isFolding would then
        // stay set, and later changes on the counter would never fold in.
        return holder && holder->foldingText.Get() == part;
    });
    return parts;
}

Routine ResourcesAddedUI::HideLater() {
    // Counted from Open, so the fade in uses up the first of these four seconds.
    co_await autoHideDelay;
    Hide(fadeTime);
}

} // namespace ironhold
