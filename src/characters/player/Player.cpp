// Starting up, the loadout, and giving and taking the controls.

#include "characters/player/Player.h"

#include "ai/AIHuman.h"
#include "characters/camera/PlayerCamera.h"
#include "characters/controls/PlayerInputHandler.h"
#include "characters/human/KnownItems.h"
#include "characters/weapons/Gun.h"
#include "core/save/SaveManager.h"
#include "core/util/LayerMasks.h"
#include "engine/camera/Impulse.h"
#include "engine/physics/Collider.h"
#include "engine/render/Highlight.h"
#include "engine/scene/Assets.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"
#include "raid/match/NetworkMatchManager.h"

namespace ironhold {
namespace {

/// Rocks and walls do not turn see-through as buildings do, and would hide a player who stands close behind them.
constexpr HighlightProfile silhouette{.color = Color::Hex(0x4FC3F7), .width = 0, .glow = 0, .showsThrough = true};

struct LocalPlayer {
    Ref<Player> player;
};

/// How long the shelter of a camera step outlasts it. The camera is still easing back onto the player, and a player who
/// has watched the tour needs a moment to find the raider who wandered up meanwhile before that raider may open fire.
constexpr Seconds graceAfterCameraEvent{3};

} // namespace

Player* Player::Local() {
    return App::Static<LocalPlayer>().player.Get();
}

void Player::OnCreate() {
    isPlayer = true;
    Human::OnCreate();
}

void Player::OnLocalPlayerStart() {
    App::Static<LocalPlayer>().player = this;
    SetHumanController(this);

    playerCameraScript = Assets::CreateNow(PlayerCamera::templateKey, {.position = Position()})->Get<PlayerCamera>();
    playerCameraScript->target = GetObject();
    playerCameraScript->player = this;

    ui = PlayerUIManager::Registered();
    PlayerUIManager::OnMatchTimedOut().Subscribe(this, &Player::MatchOverTimeout);

    GetObject().SetLayer(LayerMasks::playerLayer);
    for (Object* child : GetObject().Children())
        child->SetLayer(LayerMasks::playerLayer);
    itemHighlighter->SetActive(true);
    GetObject().Add<Highlight>(silhouette).highlighted = true;
    UpdatePlayerLoadout();
    if (NetworkMatchManager::Current()) {
        inGrace = true;
        UpdateProtection();
    }
}

void Player::OnLateFrame() {
    if (IsLocalPlayer())
        AimAssist();
    Human::OnLateFrame();
}

void Player::OnDestroy() {
    if (playerCameraScript)
        playerCameraScript->GetObject().Destroy();
}

void Player::OnCompanionSet() {
    // Not every character has something to lock on to.
    if (IsLocalPlayer() && companion && companion->lockOnTargetCollider)
        companion->lockOnTargetCollider->SetEnabled(false);
}

bool Player::IsCompanion(const Human& human) const {
    return companion.Get() == &human || companionLink->Get() == &human;
}

// The loadout

void Player::Save() {
    SetPlayerLoadout();
    SaveManager::Instance()->Save();
}

void Player::UpdatePlayerLoadout() {
    const Loadout& loadout = InventoryManager::Instance()->GetLoadout();
    SetLoadout(loadout);
    SetSpecial(loadout.special);
}

void Player::SetPlayerLoadout() {
    InventoryManager::Instance()->SetLoadout(GetPlayerLoadout());
}

Loadout Player::GetPlayerLoadout() const {
    Loadout loadout = GetLoadout();
    loadout.special = special;
    // It is on its way into the save, and the records are the server's.
    if (!IsServer())
        KnownItems::Mend(loadout);
    return loadout;
}

// The controls

void Player::DisableInput() {
    LockOnTargetLost();
    playerInput->DisableInput();
    SetMovement(0, 0);
}

void Player::Begin(Activity activity) {
    activities.set(static_cast<std::size_t>(activity));
    DisableInput();
}

void Player::End(Activity activity) {
    activities.reset(static_cast<std::size_t>(activity));
    playerInput->EnableInput();
}

void Player::UpdateProtection() {
    const bool sheltered = IsIn(Activity::CameraEvent) || inGrace;
    CmdSetInvincibility(IsIn(Activity::Special) || sheltered);
    CmdSetStealthActive(sneaking || sheltered);
}

void Player::CameraEventStarted() {
    grace.Stop();
    inGrace = false;
    Begin(Activity::CameraEvent);
    UpdateProtection();
}

void Player::CameraEventFinished() {
    End(Activity::CameraEvent);
    grace = StartRoutine(HoldGrace());
    Save();
}

void Player::CountdownStarted() {
    if (!inGrace || IsIn(Activity::CameraEvent))
        return;
    grace.Stop();
    grace = StartRoutine(HoldGrace());
}

Routine Player::HoldGrace() {
    inGrace = true;
    UpdateProtection();
    co_await graceAfterCameraEvent;
    inGrace = false;
    UpdateProtection();
}

// A player who opens fire gives the shelter up: it is there to look round, not to shoot unseen.
void Player::EndGrace() {
    if (!inGrace)
        return;
    grace.Stop();
    inGrace = false;
    UpdateProtection();
}

void Player::ShakeCameraFire() {
    if (IsLocalPlayer())
        impulseSource->GenerateImpulse();
}

void Player::UpdateSwitchEquippedItem(int gunSlot) {
    if (gunSlot >= 1 && gunSlot <= std::ssize(gunHolsters))
        EquipGunAtHolster(gunHolsters[static_cast<std::size_t>(gunSlot - 1)]);
}

void Player::UpdateUseExplosive() {
    EndGrace();
    UseExplosive();
}

void Player::UpdateEquipGunTouch(int gunSlot) {
    // The first button draws and holsters through an action of its own.
    if (gunSlot == 1 || !ui)
        return;
    if (const Holsters holster = ui->GetHolsterForButton(gunSlot); holster != Holsters::None)
        EquipGunAtHolster(holster);
}

void Player::UpdateFire() {
    // Looting keeps the gun quiet until it ends or a hit ends it, as everything else that takes the controls does; the
    // trigger is still heard then, so that a player who clicks at a raider who has come round the corner learns why
    // nothing went off.
    if (IsIn(Activity::Looting) && !BusyWithMoreThanLooting() && ui)
        ui->ShowLootingShot();
    if (IsBusy())
        return;
    EndGrace();
    if (executionTarget && CanExecute(*executionTarget)) {
        StartExecution();
        return;
    }
    // With the gun put away, as at the start of a raid or after its key was pressed again, a pull does nothing; a
    // player who sees rounds on the weapon card would not know why.
    if (!equippedGun && ui && activeHolster != Holsters::None && GetGunData(activeHolster).IsValid())
        ui->ShowHolsteredShot();
    // The gun refuses without a sound; a player who hears nothing would not know to step back.
    if (equippedGun && !equippedGun->CanFire() && ui)
        ui->ShowBlockedShot();
    UseEquippedGun();
}

} // namespace ironhold
