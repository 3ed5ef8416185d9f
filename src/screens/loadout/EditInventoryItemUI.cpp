#include "screens/loadout/EditInventoryItemUI.h"

#include "engine/base/Log.h"
#include "items/inventory/GunKind.h"
#include "screens/loadout/Specials.h"
#include "screens/picker/Sheet.h"

namespace ironhold {
namespace {

constexpr Vec2 specialCardSize{232, 370};

Ui BuildSpecialCard(const Ui& parent, const SpecialLook& look) {
    const Ui card = parent.Card().Named(look.name).Size(specialCardSize.x, specialCardSize.y).Clickable();
    card.Burst(Theme::Get().accent, {196, 176}).Icon(look.sprite, 96);
    card.Heading(look.name).FontSize(48);
    card.Paragraph(look.description).FontSize(22).Align(Anchor::top).Grow();
    return card;
}

} // namespace

EditInventoryItemUI& EditInventoryItemUI::Build(Ui parent) {
    const Sheet::Parts sheet = Sheet::Build(parent, "EditItem");
    auto& overlay = sheet.whole.Add<EditInventoryItemUI>();
    overlay.titleText = sheet.title;
    overlay.closeButton = sheet.closeButton;
    overlay.content = sheet.content;

    const Ui choices = sheet.content.Row().Hidden();
    overlay.specialSelectUI = choices;
    int special = 0;
    for (Ref<Button>* button : {&overlay.berserkSelected, &overlay.stealthSelected, &overlay.deadeyeSelected}) {
        *button = BuildSpecialCard(choices, specialLooks[static_cast<std::size_t>(special)])
                      .OnClick({&overlay, [&overlay, special] { overlay.OnSpecialSelected(special); }});
        ++special;
    }
    return overlay;
}

void EditInventoryItemUI::ShowEditGun(const GunData& gun, GunKind& kind) {
    titleText->text = "Modify " + kind.GetStats().gunName;
    armoryGunUI->GetObject().SetActive(true);
    armoryGunUI->Init(gun, kind, {});
}

void EditInventoryItemUI::ShowEditSpecial(Callback<int> onSelected) {
    titleText->text = "Choose a special";
    onSpecialSelected = std::move(onSelected);
    specialSelectUI->SetActive(true);
}

void EditInventoryItemUI::OnSpecialSelected(int special) {
    if (!onSpecialSelected)
        Log::Error("onSpecialSelected Not Set");
    onSpecialSelected(special);
}

void EditInventoryItemUI::OnClose() {
    armoryGunUI->GetObject().SetActive(false);
    specialSelectUI->SetActive(false);
}

} // namespace ironhold
