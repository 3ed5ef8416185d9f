/*
 * Presents a reward card that grows and fades in, and shrinks and fades out when its button is
 * pressed. The Show methods set the header, pop the card in and hand the reward to the panel
 * inside it. Both directions animate the same object, so each one first cancels whatever the other
 * left running.
 */
#include "hud/widgets/PromptUI.h"

#include "core/menus/ClickSounds.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/ConfirmKey.h"
#include "hud/widgets/ResourcesAddedUI.h"

namespace ironhold {
namespace {

constexpr float popOutScale = 0.75f;
constexpr float growTime = 1.2f;
constexpr float fadeInTime = 0.8f;
constexpr float popOutTime = 0.4f;

} // namespace

PromptUI& PromptUI::Build(const Ui& parent) {
    // Starts in the state that PopOut ends in, small, transparent and inactive, so the first PopIn
    // animates like later ones.
    const Ui card = parent.Panel().Named("PromptCard").Width(600).Scale(popOutScale).Group(0).Hidden();
    card.Add<ClickSounds>();
    auto& prompt = card.Add<PromptUI>();
    prompt.canvasGroup = card;
    prompt.headerText = card.Banner("").Rotate(1.5f).FontSize(44);
    prompt.headerText->wrap = true;
    Ui{prompt.headerText->GetObject()}.Grow();
    prompt.resourcesAddedUI = ResourcesAddedUI::Build(card);
    prompt.closeButton = ConfirmKey::AddTo(card.Button("Close", "check").Width(240).GoesBack());
    return prompt;
}

void PromptUI::OnCreate() {
    closeButton->onClick.Subscribe(this, &PromptUI::OnClose);
}

void PromptUI::ShowResourcesPrompt(std::string_view headerStr, int weaponResources, int colonyResources) {
    headerText->text = headerStr;
    PopIn();
    // Without auto-hide, as the reward has to stay until the card is closed.
    resourcesAddedUI->AddedResources(weaponResources, colonyResources, false);
}

void PromptUI::ShowItemPrompt(std::string_view headerStr, const IHasPrefabName& itemData) {
    headerText->text = headerStr;
    PopIn();
    resourcesAddedUI->AddedItem(itemData, false);
}

void PromptUI::OnClose() {
    // Comes before the callback, which may show the next prompt. PopIn then cancels this pop-out;
    // in the other order the pop-out would hide the new card.
    PopOut();
    onClose();
}

void PromptUI::PopIn() {
    // A card that is still popping out would otherwise take this one with it.
    Tween::Cancel(GetObject());
    GetObject().SetActive(true);
    canvasGroup->interactable = true;
    Tween::Scale(GetObject(), Vec3{1}, growTime).With(Ease::InOutCirc);
    canvasGroup->FadeTo(1, fadeInTime).With(Ease::InOutCirc);
}

void PromptUI::PopOut() {
    Tween::Cancel(GetObject());
    // Takes effect at once, so the button cannot be pressed again during the fade.
    canvasGroup->interactable = false;
    canvasGroup->FadeTo(0, popOutTime).With(Ease::InOutCirc);
    const auto putAway = [this] {
        GetObject().SetActive(false);
        // The panel has an active state of its own, which hiding the card would leave on. The next
        // reward turns it on again.
        resourcesAddedUI->GetObject().SetActive(false);
    };
    Tween::Scale(GetObject(), Vec3{popOutScale}, popOutTime).With(Ease::InOutCirc).OnComplete({this, putAway});
}

} // namespace ironhold
