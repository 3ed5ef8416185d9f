/*
 * Shows one gun's picture, name and ammunition on a card of the weapon bar, reading them from a
 * WeaponUI. Set and Clear both go through Show, which moves the name subscription from the old gun
 * to the new. The texture is shared with the WeaponUI, so a later render into it needs no new Set,
 * while a change of ammunition needs a call to UpdateAmmoText.
 */
#include "hud/bar/WeaponUISlot.h"

#include "engine/render/Texture.h"
#include "engine/ui/Ui.h"
#include "hud/bar/WeaponUI.h"
#include "hud/widgets/AmmoInfo.h"
#include "hud/widgets/KeyHint.h"

namespace ironhold {
namespace {

constexpr float alphaTweenTime = 0.3f;
constexpr Vec2 primarySize{250, 104};
constexpr float secondaryScale = 0.72f;

} // namespace

WeaponUISlot& WeaponUISlot::Build(const Ui& parent, int button) {
    const bool primary = button == 1;
    // Lesser slots shrink as a whole: 250 by 104 becomes 180 by 74.88, and fonts and offsets take
    // the same factor.
    const float scale = primary ? 1 : secondaryScale;
    const Vec2 size = primarySize * scale;
    const Ui card = parent.Card().Named("WeaponSlot").Size(size.x, size.y).Face(Theme::Get().paper).Slant(12 * scale);
    card.Add<TouchButton>().controlPath = primary ? "<Touch>/equip" : "<Touch>/weapon" + std::to_string(button);

    auto& slot = card.Add<WeaponUISlot>();
    slot.backgroundImage = card;
    const auto place = [&](const Ui& part, Vec2 corner, Vec2 offset) { return part.At(corner, offset * scale); };
    slot.weaponImage = place(card.Picture(Vec2{156, 58} * scale), Anchor::topLeft, {18, -9});
    // Narrow enough that the longest name keeps clear of a full magazine's count.
    slot.nameText = place(card.Heading().FontSize(28 * scale).Width(104 * scale), Anchor::bottomLeft, {18, 6});
    slot.nameText->align = Anchor::left;
    slot.magsInfo = MagsInfo::Build(card, 26 * scale);
    place(Ui{slot.magsInfo->GetObject()}, Anchor::topRight, {-12, -22});
    slot.ammoInfo = AmmoInfo::Build(card, 30 * scale);
    place(Ui{slot.ammoInfo->GetObject()}, Anchor::bottomRight, {-18, 7});
    KeyHint& key = KeyHint::Build(card, primary ? "Equip" : "EquipWeapon", Anchor::top);
    if (!primary)
        slot.holsterKey = key;
    slot.Clear();
    return slot;
}

void WeaponUISlot::Set(WeaponUI* weaponUI) {
    // A missing gun or an invalid record leaves the slot as it was; emptying it takes Clear.
    if (!weaponUI || !weaponUI->weaponData.IsValid())
        return;
    Show(weaponUI);
    weaponImage->texture = weapon->weaponTexture;
    nameText->text = weapon->weaponName;
    // The name may still be empty above, as the model loads later. Show has just dropped any
    // earlier subscription, so setting the same gun again does not add a second.
    weapon->onNamed.Subscribe(this, [this] { nameText->text = weapon->weaponName; });
    if (holsterKey)
        holsterKey->value = static_cast<int>(holster);
    UpdateAmmoText();
}

void WeaponUISlot::UpdateAmmoText() {
    // Needs a gun in the slot. A gun without a magazine shows a default one.
    const SharedMagazine& magazine = weapon->weaponData.magazine;
    ammoInfo->Set(magazine ? *magazine : Magazine{});
    magsInfo->Set(weapon->magCount);
}

void WeaponUISlot::Clear() {
    Show(nullptr);
    // A fade still running would raise the alpha again.
    Tween::Cancel(weaponImage->GetObject());
    weaponImage->color.a = 0;
    weaponImage->texture.reset();
    nameText->text.clear();
}

void WeaponUISlot::TweenAlpha(float alpha) {
    for (Graphic* part : std::initializer_list<Graphic*>{weaponImage.Get(), nameText.Get(), ammoInfo->roundsImage.Get(),
                                                         ammoInfo->roundsText.Get(), magsInfo->magsImage.Get(),
                                                         magsInfo->magsText.Get()})
        part->FadeTo(alpha, alphaTweenTime).With(Ease::InCubic);
}

void WeaponUISlot::Show(WeaponUI* weaponUI) {
    // Done before the pointer changes, or the old gun would go on calling this slot when its name
    // arrives.
    if (weapon)
        weapon->onNamed.Unsubscribe(this);
    weapon = weaponUI;
    holster = weaponUI ? weaponUI->holster : Holsters::None;
    backgroundImage->SetEnabled(!IsEmpty());
    backgroundImage->raycastTarget = !IsEmpty();
    ammoInfo->GetObject().SetActive(!IsEmpty());
    magsInfo->GetObject().SetActive(!IsEmpty());
}

} // namespace ironhold
