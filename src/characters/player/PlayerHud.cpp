// Passing on to the HUD what happens to the character, and the XP that it earns.

#include "characters/player/Player.h"

#include "characters/camera/PlayerCamera.h"
#include "characters/items/Armor.h"
#include "characters/weapons/Gun.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "raid/match/NetworkMatchManager.h"
#include "raid/results/MatchResults.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

// The division is between whole numbers, so the remainder of each find is dropped: 37 resources
// earn 3 XP, and 9 earn none.
constexpr int resourcesPerXP = 10;
constexpr int magazineXP = 10;
constexpr int itemXP = 50;

} // namespace

void Player::OnInit() {
    // The camera rig is made in OnLocalPlayerStart, which therefore has to have run before this.
    playerCameraScript->Init();
    OnLoadingFinished();
    Analytics::LogEvent(AnalyticsEvent::levelStart, {{AnalyticsParam::levelName, World::ActiveScene().name}});
}

void Player::OnLoadingFinished() {
    if (!ui)
        return;
    ui->LoadingFinished(GetObject());
    SetHealthBar();
    // The tally may already hold XP that no results screen has paid yet: the tutorials', or that of a raid whose exit
    // led straight into another. The badge counts it here as it did where it was earned.
    UpdateXPUI(MatchResults::GetTotalXP());
    // In a raid the texts start from zero and grow with what is looted; elsewhere they show what
    // the inventory holds.
    const bool inRaid = NetworkManager::CurrentAs<NetworkMatchManager>() != nullptr;
    ui->SetWeaponResourcesText(inRaid ? 0 : InventoryManager::WeaponResources());
    ui->SetColonyResourcesText(inRaid ? 0 : InventoryManager::ColonyResources());
}

// Health

void Player::OnDamageTaken(int /*damage*/, Human* attacker) {
    SetHealthBar();
    // Damage without an attacker, or done by the player to themselves, has no direction to show,
    // but the health bar above has changed all the same.
    if (ui && attacker && attacker != this)
        ui->ShowHitFrom(attacker->GetObject());
}

void Player::SetHealthBar() {
    if (ui)
        ui->SetHealthBar(stats.health, stats.maxHealth);
}

// Guns

void Player::OnGunPickedUp(Holsters holster, Gun& gun, bool isActiveGun) {
    // Set whether or not there is a HUD, as in the other handlers that mark the preview, because
    // it concerns what is carried and not what is drawn.
    previewOutOfDate = true;
    if (ui)
        ui->SetWeaponUI(holster, gun.GetGunData(), isActiveGun, GetMagazineCountOfType(gun.gunStats->ammoType));
}

void Player::OnGunDroped(Holsters holster) {
    previewOutOfDate = true;
    if (ui)
        ui->RemoveWeaponUI(holster, activeHolster);
}

void Player::OnEquippedGunChanged(Holsters holster, Gun&) {
    // The gun in hand is the one that a gun from the ground would replace.
    previewOutOfDate = true;
    if (ui)
        ui->SwapPrimary(holster);
}

void Player::OnEquippedGunUpdated(Holsters holster, const GunData& gunData) {
    // A reload can come back from the server after its gun has been put away, and must not bring that to the front.
    if (ui && equippedGun && equippedGun->holster == holster)
        ui->UpdatePrimaryWeaponIcon(holster, gunData);
    // Runs even when the gun is no longer in hand, since the number of spare magazines may have
    // changed for the guns in the other holsters too.
    UpdateAmmoTexts();
}

void Player::OnEquippedGunHolstered(Holsters holster, Gun&) {
    if (ui)
        ui->UpdatePrimaryWeaponHolstered(holster);
}

void Player::OnEquippedGunMagUpdated(const Magazine& magazine) {
    if (ui)
        ui->UpdatePrimaryAmmoText(magazine, GetMagazineCountOfType(magazine.ammoType));
}

// Goes through all the holsters because the count is kept by ammo type: with two guns of one type,
// a single magazine more or less changes both texts. The magazine is read only after IsValid, as
// an empty holster has none to show.
void Player::UpdateAmmoTexts() {
    for (const Holsters holster : gunHolsters)
        if (const GunData gun = GetGunData(holster); ui && gun.IsValid())
            ui->UpdateAmmoText(holster, *gun.magazine, GetMagazineCountOfType(gun.magazine->ammoType));
}

// Armor and items

void Player::OnArmorPickedUp(Armor& armor) {
    previewOutOfDate = true;
    if (ui)
        ui->UpdateArmor(armor.GetArmorData());
}

void Player::OnArmorDropped() {
    if (ui)
        ui->ClearArmor();
}

void Player::OnExplosivesUpdated(const std::vector<ExplosiveData>& carried) {
    previewOutOfDate = true;
    if (ui)
        ui->UpdateExplosives(carried);
}

void Player::OnConsumablesUpdated(const std::vector<ConsumableData>& carried) {
    previewOutOfDate = true;
    if (ui)
        ui->UpdateConsumables(carried);
}

// Draws what is there and clears little: an empty holster or missing armor is skipped, so an old
// picture of it would stay. Explosives and consumables are passed on as whole lists, even when
// empty.
void Player::RefreshLoadoutUI() {
    if (!ui)
        return;
    for (const Holsters holster : gunHolsters)
        if (const GunData gun = GetGunData(holster); gun.IsValid())
            ui->SetWeaponUI(holster, gun, holster == activeHolster, GetMagazineCountOfType(gun.magazine->ammoType));
    ui->UpdateExplosives(explosives.Items());
    ui->UpdateConsumables(consumables.Items());
    if (armorData->IsValid())
        ui->UpdateArmor(*armorData);
}

// Loot

void Player::LootWeaponResources(int newWeaponResources) {
    // The base class goes first, so that the running total handed to the HUD below is read after
    // this find has been dealt with.
    Human::LootWeaponResources(newWeaponResources);
    AddXP(newWeaponResources / resourcesPerXP, XPType::Loot);
    if (ui)
        ui->AddWeaponResourcesText(newWeaponResources, weaponResources);
}

void Player::LootColonyResources(int newColonyResources) {
    Human::LootColonyResources(newColonyResources);
    AddXP(newColonyResources / resourcesPerXP, XPType::Loot);
    if (ui)
        ui->AddColonyResourcesText(newColonyResources, colonyResources);
}

void Player::LootMagazines(const Magazines& newMagazines) {
    Human::LootMagazines(newMagazines);
    // Has to follow the base class's call, because the counts are read afresh from what the
    // character carries.
    UpdateAmmoTexts();
    // Paid for each magazine and not for each find: three magazines earn 30 XP.
    AddXP(magazineXP * static_cast<int>(newMagazines.size()), XPType::Loot);
}

void Player::LootConsumable(const ConsumableData& consumableData) {
    Human::LootConsumable(consumableData);
    AddXP(itemXP, XPType::Loot);
}

void Player::LootExplosive(const ExplosiveData& explosiveData) {
    Human::LootExplosive(explosiveData);
    AddXP(itemXP, XPType::Loot);
}

// XP

void Player::OnDamageGiven(int damage) {
    // Each point of damage earns one XP, so a hit for 35 adds 35.
    AddXP(damage, XPType::Damage);
}

void Player::ExecutionReward() {
    AddXP(executionXPReward, XPType::Execution);
}

// The tally is kept even without a HUD. The new total is read back from it rather than added up
// here, so the badge shows the same sum that the match results hold.
void Player::AddXP(int xp, XPType type) {
    MatchResults::AddXP(xp, type);
    UpdateXPUI(MatchResults::GetTotalXP());
}

void Player::UpdateXPUI(int matchXP) {
    if (!ui)
        return;
    // A plain sum of two large ints could overflow, which is undefined behaviour in C++.
    const int total = Extensions::SaturatingAdd(XPManager::GetXP(), matchXP);
    // The level comes from stored and match XP together, so it can rise on screen before the match
    // XP has been stored.
    const int level = XPManager::GetLevelForXP(total);
    ui->SetLevelText(level);
    // The bar gets the XP at which this level starts, the XP at which the next one starts, and the
    // total between them. If those levels began at 1000 and 1500, a total of 1200 would be passed
    // as 1000, 1500, 1200.
    ui->SetXPBar(XPManager::GetXPAmountForLevel(level), XPManager::GetXPAmountForLevel(level + 1), total);
}

} // namespace ironhold
