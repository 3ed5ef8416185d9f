/*
 * Builds an overlay with one title, one back button and two panels that take turns: the gun's card
 * and the choice of specials. Showing one panel doesn't hide the other, so `OnClose` has to be
 * called before a different one is shown. The gun's card isn't built here; it has to be added
 * before anything shows or closes the overlay, since both use it.
 */
#include "screens/loadout/EditInventoryItemUI.h"

#include "engine/base/Log.h"
#include "items/inventory/GunKind.h"
#include "screens/loadout/Specials.h"
#include "screens/parts/Sheet.h"
#include "screens/parts/Stage.h"

namespace ironhold {
namespace {

constexpr Vec2 specialCardSize{244, 420};

Ui BuildSpecialCard(const Ui& parent, const SpecialLook& look) {
    const Ui card = parent.Card().Named(look.name).Size(specialCardSize.x, specialCardSize.y).Clickable();
    BuildStage(card, look.stage).Height(170).Icon(look.sprite, 124);
    card.Heading(look.name).FontSize(48);
    card.Paragraph(look.description).FontSize(22).Align(Anchor::top).Grow();
    return card;
}

} // namespace

EditInventoryItemUI& EditInventoryItemUI::Build(const Ui& parent) {
    const Sheet sheet = Sheet::BuildOverlay(parent, "EditItem");
    auto& overlay = sheet.whole.Add<EditInventoryItemUI>();
    overlay.titleText = sheet.title;
    overlay.closeButton = sheet.backButton;
    const Ui content = sheet.whole.Child("Content").Grow();
    overlay.content = content;

    const Ui choices = content.Row().Hidden();
    overlay.specialSelectUI = choices;
    int special = 0;
    // Pairs each button with a look by its position: berserk is 0, stealth 1 and deadeye 2. That
    // number is also what the editor gets as the choice, so the order here has to match
    // `specialLooks`.
    for (Ref<Button>* button : {&overlay.berserkSelected, &overlay.stealthSelected, &overlay.deadeyeSelected}) {
        const Ui card = BuildSpecialCard(choices, specialLooks[static_cast<std::size_t>(special)]);
        *button = card.OnClick({&overlay, [&overlay, special] { overlay.OnSpecialSelected(special); }});
        // Built without a text, since `ShowEditSpecial` writes one each time the choice opens.
        overlay.specialStrips.emplace_back(BuildChoiceStrip(card, {}).GetObject());
        ++special;
    }
    return overlay;
}

void EditInventoryItemUI::ShowEditGun(const GunData& gun, GunKind& kind) {
    titleText->text = "Modify " + kind.GetStats().gunName;
    armoryGunUI->GetObject().SetActive(true);
    armoryGunUI->Init(gun, kind, {});
}

void EditInventoryItemUI::ShowEditSpecial(int inUse, Callback<int> onSelected) {
    for (int special = 0; const Ref<Object>& strip : specialStrips) {
        // Compares first and counts afterwards. With `inUse` at 1, the strips read "Choose", "In
        // use", "Choose"; a number that fits no special leaves them all at "Choose".
        const bool isInUse = special++ == inUse;
        Ui{*strip}.Face(isInUse ? Theme::Get().good : Theme::Get().accent).Get<Text>().text =
            isInUse ? "In use" : "Choose";
    }
    titleText->text = "Choose a special";
    // Replaces the callback of the time before, so a click reaches whoever opened the choice last.
    onSpecialSelected = std::move(onSelected);
    specialSelectUI->SetActive(true);
}

void EditInventoryItemUI::OnSpecialSelected(int special) {
    if (!onSpecialSelected)
        Log::Error("onSpecialSelected Not Set");
    onSpecialSelected(special);
}

// Hides both panels whichever was open, so that the caller needn't know. The title and the
// callback stay until the next panel sets them.
void EditInventoryItemUI::OnClose() {
    armoryGunUI->GetObject().SetActive(false);
    specialSelectUI->SetActive(false);
}

} // namespace ironhold
