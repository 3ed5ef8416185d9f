/*
 * Turns the tuning of guns, armor, meds and explosives into bar fills between 0 and 1. Each Build
 * stacks labelled bars in a column and keeps references to them. SetStatsOf looks for the matching
 * component on a model and hands it to the typed setter, which sends each value through its Scale.
 * A model without that component leaves the bars as they were.
 */
#include "screens/stats/StatsUI.h"

#include "characters/explosives/Explosive.h"
#include "characters/items/Armor.h"
#include "characters/items/Consumable.h"
#include "characters/weapons/Gun.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/FillBar.h"

namespace ironhold {
namespace {

/// The values at which a bar is empty and full. Where less is better, it runs backward.
struct Scale {
    float empty;
    float full;

    // Linear between the two ends, which must differ or this divides by zero. On {0, 80} a damage
    // of 20 gives 20 / 80 = 0.25. On {16, 0} a spread of 4 gives -12 / -16 = 0.75: both signs
    // flip, so a backward scale needs no case of its own. A value past either end gives a ratio
    // outside 0 to 1, which is passed on unchanged.
    void Show(FillBar& bar, float value) const { bar.SetBarFill(0, 1, (value - empty) / (full - empty)); }
};

constexpr Scale spreadScale{16, 0};
// Runs forward, unlike the spread: here a long bar means a strong kick.
constexpr Scale recoilScale{0, 1.5f};
// Fewer seconds fill the bar: 0.09 gives -0.81 / -0.9 = 0.9.
constexpr Scale shotSecondsScale{0.9f, 0};
constexpr Scale bulletDamageScale{0, 80};
// A value of 1 leaves the bar empty, and 0.8 gives -0.2 / -0.4 = 0.5.
constexpr Scale damageTakenScale{1, 0.6f};
constexpr Scale healingScale{0, 100};
constexpr Scale blastRadiusScale{0, 10};
constexpr Scale blastDamageScale{0, 140};

constexpr float rowHeight = 24;
constexpr float barHeight = 18;
constexpr float labelWidth = 92;
constexpr Color recoilColor = Color::Hex(0xF08A2C);

Ui StatsColumn(const Ui& parent) {
    return parent.Column().Named("Stats").Spacing(0);
}

FillBar& StatBar(const Ui& column, std::string_view label, Color face) {
    const Ui row = column.Row().Height(rowHeight).Spacing(4);
    // The fixed label width makes the bars of a panel start at the same place, whatever their
    // labels.
    row.Heading(label).FontSize(22).Align(Anchor::left).Width(labelWidth);
    FillBar& bar = FillBar::Build(row, face, {0, barHeight});
    // The bar is built with a width of 0 and gets its real one here, from what the label leaves of
    // the row.
    Ui{bar.GetObject()}.Grow();
    return bar;
}

} // namespace

GunStatsUI& GunStatsUI::Build(const Ui& parent) {
    const Ui column = StatsColumn(parent);
    auto& panel = column.Add<GunStatsUI>();
    panel.damageBar = StatBar(column, "Damage", Theme::Get().danger);
    panel.fireRateBar = StatBar(column, "Fire Rate", Theme::Get().info);
    panel.accuracyBar = StatBar(column, "Accuracy", Theme::Get().good);
    panel.recoilBar = StatBar(column, "Recoil", recoilColor);
    return panel;
}

void GunStatsUI::SetGunStats(const Gun& gun) {
    spreadScale.Show(*accuracyBar, gun.GetBulletSpread());
    recoilScale.Show(*recoilBar, gun.GetRecoil());
    // Despite the field's name, a lower value is the faster gun, hence the backward scale. This
    // and the damage are base values, read directly from the tuning.
    shotSecondsScale.Show(*fireRateBar, gun.gunStats->baseFireRate);
    bulletDamageScale.Show(*damageBar, static_cast<float>(gun.gunStats->baseDamage));
}

void GunStatsUI::SetStatsOf(const Object& model) {
    if (const Gun* gun = model.Get<Gun>())
        SetGunStats(*gun);
}

ArmorStatsUI& ArmorStatsUI::Build(const Ui& parent) {
    const Ui column = StatsColumn(parent);
    auto& panel = column.Add<ArmorStatsUI>();
    panel.protectionBar = StatBar(column, "Protection", Theme::Get().info);
    return panel;
}

void ArmorStatsUI::SetArmorStats(const Armor& armor) {
    // The field goes through a backward scale, so a lower number shows as more protection.
    damageTakenScale.Show(*protectionBar, armor.armorStats->damageAbsorption);
}

void ArmorStatsUI::SetStatsOf(const Object& model) {
    if (const Armor* armor = model.Get<Armor>())
        SetArmorStats(*armor);
}

MedsStatsUI& MedsStatsUI::Build(const Ui& parent) {
    const Ui column = StatsColumn(parent);
    auto& panel = column.Add<MedsStatsUI>();
    panel.healingBar = StatBar(column, "Healing", Theme::Get().good);
    return panel;
}

void MedsStatsUI::SetMedsStats(const Consumable& consumable) {
    healingScale.Show(*healingBar, static_cast<float>(consumable.consumableStats->healAmount));
}

void MedsStatsUI::SetStatsOf(const Object& model) {
    if (const Consumable* consumable = model.Get<Consumable>())
        SetMedsStats(*consumable);
}

BombStatsUI& BombStatsUI::Build(const Ui& parent) {
    const Ui column = StatsColumn(parent);
    auto& panel = column.Add<BombStatsUI>();
    panel.damageBar = StatBar(column, "Damage", Theme::Get().danger);
    panel.radiusBar = StatBar(column, "Radius", Theme::Get().info);
    return panel;
}

void BombStatsUI::SetBombStats(const Explosive& explosive) {
    blastRadiusScale.Show(*radiusBar, explosive.explosiveStats->explosionRadius);
    blastDamageScale.Show(*damageBar, static_cast<float>(explosive.explosiveStats->baseDamage));
}

void BombStatsUI::SetStatsOf(const Object& model) {
    if (const Explosive* explosive = model.Get<Explosive>())
        SetBombStats(*explosive);
}

} // namespace ironhold
