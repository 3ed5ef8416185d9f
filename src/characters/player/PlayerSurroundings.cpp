// Noting what is within reach, and acting on it.

#include "characters/player/Player.h"

#include "characters/body/HumanAnimations.h"
#include "characters/camera/PlayerCamera.h"
#include "characters/explosives/Explosive.h"
#include "characters/items/Armor.h"
#include "characters/items/Consumable.h"
#include "characters/weapons/Gun.h"
#include "core/util/LayerMasks.h"
#include "engine/animation/Animator.h"
#include "engine/camera/Impulse.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Contact.h"
#include "engine/scene/Assets.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"
#include "raid/exits/Exit.h"
#include "raid/loot/Loot.h"
#include "screens/tables/Table.h"

namespace ironhold {
namespace {

constexpr const char* hammerKey = "Prefabs/CraftingHammer";
constexpr float executionShake = 6;

template <class T>
bool IsOn(const Ref<T>& noted, const Object& object) {
    // Compares addresses, so two objects of the same kind are never confused. An empty reference
    // matches nothing.
    return noted && &noted->GetObject() == &object;
}

/// Whether something was noted that has since gone, or no longer passes `qualifies`.
template <class T, class Test>
bool HasLapsed(const Ref<T>& noted, Test qualifies) {
    // A reference that was never set gives false, which keeps OnPhysicsStep from hiding prompts
    // again on every step.
    return noted.IsStale() || (noted && !qualifies(*noted));
}

} // namespace

// Noting. An exit and an item share one action, as do a container and a table. Only the one that the action would take
// gets a prompt, or a tap on "Pickup" would end the raid.

void Player::OnContactEnter(const Contact& contact) {
    // Only the local player's own trigger collects items, and only from solid colliders. An item's
    // trigger colliders would otherwise count as the item being in reach.
    if (!IsLocalPlayer() || triggerCollider != &contact.own || contact.other.isTrigger ||
        !LayerMasks::IsLayerItems(contact.otherObject.Layer()))
        return;
    Log::Info("Item: {}", contact.otherObject.name);
    if (const Ref<Item> item = contact.otherObject.Get<Item>(); item && CanPreview(*item)) {
        // The back of the list is the item on offer. Erasing first keeps each item in it once:
        // with A, B noted, a new contact with A gives B, A.
        std::erase(nearbyItems, item);
        nearbyItems.push_back(item);
        UpdateInteractItemUI();
    }
}

// Notes things during the contact, not at its start, because a player may be busy on arrival and a
// thing may become usable while in reach. Each kind has one slot, and the first to fill it keeps
// it until it is forgotten.
void Player::OnContactStay(const Contact& contact) {
    if (!ui || IsBusy() || triggerCollider != &contact.own)
        return;
    const Object& other = contact.otherObject;
    if (LayerMasks::IsLayerLoot(other.Layer()) && !nearbyLoot) {
        if (Loot* loot = other.Get<Loot>(); loot && loot->HasLoot(*this)) {
            nearbyLoot = loot;
            // Loot takes precedence in the shared action. A table noted earlier gives way here,
            // and the next branch notes no table while loot is noted.
            ForgetTable();
            ui->SetInteractLootUI(loot->GetName());
        }
    } else if (LayerMasks::IsLayerCrafter(other.Layer()) && !nearbyTable && !nearbyLoot) {
        if (Table* table = other.Get<Table>()) {
            nearbyTable = table;
            table->SetOffered(true);
            ui->SetInteractTableUI(table->GetInteractText());
        }
    } else if (LayerMasks::IsLayerExecutable(other.Layer()) && !executionTarget) {
        if (Human* human = other.Get<Human>(); human && CanExecute(*human))
            NoteExecutionTarget(*human);
    } else if (LayerMasks::IsLayerExit(other.Layer()) && !nearbyExit) {
        if (Exit* exit = other.Get<Exit>()) {
            nearbyExit = exit;
            // Makes the next physics step redraw the item prompt, which UpdateInteractItemUI hides
            // while an exit is noted.
            previewOutOfDate = true;
            ui->SetInteractExitUI(*exit);
        }
    }
}

void Player::NoteExecutionTarget(Human& human) {
    executionTarget = human;
    // The callback carries the human it was set for, since another may be the target by the time
    // it fires.
    human.SetOnExecutableTimeout({this, [this, bleeding = Ref<Human>{human}] { ExecutionTargetTimedOut(bleeding); }});
    ui->SetInteractExecuteUI();
}

void Player::ExecutionTargetTimedOut(Ref<Human> human) {
    // A late timeout from an earlier target must not clear the present one.
    if (executionTarget == human)
        ForgetExecutionTarget();
}

bool Player::CanExecute(const Human& human) const {
    return human.IsExecutable() && !IsCompanion(human);
}

// Forgetting. It goes by identity, since a thing's layer changes with its state.

void Player::OnContactExit(const Contact& contact) {
    if (triggerCollider != &contact.own)
        return;
    const Object& other = contact.otherObject;
    // One object can fill several slots, so every slot is checked and not just the first that
    // matches.
    const auto isOther = [&other](const Ref<Item>& item) { return IsOn(item, other); };
    if (!contact.other.isTrigger && std::erase_if(nearbyItems, isOther) > 0)
        UpdateInteractItemUI();
    if (IsOn(nearbyLoot, other))
        ForgetLoot();
    if (IsOn(nearbyTable, other))
        ForgetTable();
    if (IsOn(executionTarget, other))
        ForgetExecutionTarget();
    if (IsOn(nearbyExit, other))
        ForgetExit();
}

// Catches what ends without a contact exit: an item destroyed or taken, loot emptied, a table or a
// downed human that changed state, an exit that closed.
void Player::OnPhysicsStep() {
    const auto hasLapsed = [this](const Ref<Item>& item) { return !item || !CanPreview(*item); };
    // The erase comes first in the condition so that it runs on every step. With no items left
    // there is nothing to redraw, and the flag waits for the next one.
    if (std::erase_if(nearbyItems, hasLapsed) > 0 || (previewOutOfDate && !nearbyItems.empty()))
        UpdateInteractItemUI();
    if (HasLapsed(nearbyLoot, [this](const Loot& loot) { return loot.HasLoot(*this); }))
        ForgetLoot();
    if (HasLapsed(nearbyTable,
                  [](const Table& table) { return LayerMasks::IsLayerCrafter(table.GetObject().Layer()); }))
        ForgetTable();
    if (HasLapsed(executionTarget, [this](const Human& human) { return CanExecute(human); }))
        ForgetExecutionTarget();
    if (HasLapsed(nearbyExit, [](const Exit& exit) { return exit.IsOpen(); }))
        ForgetExit();
}

void Player::ForgetLoot() {
    nearbyLoot = nullptr;
    if (ui)
        ui->HideInteractLootUI();
}

void Player::ForgetTable() {
    // Withdraws the offer that OnContactStay made, which has to happen while the reference still
    // points at the table.
    if (nearbyTable)
        nearbyTable->SetOffered(false);
    nearbyTable = nullptr;
    if (ui)
        ui->HideInteractTableUI();
}

void Player::ForgetExecutionTarget() {
    executionTarget = nullptr;
    if (ui)
        ui->HideInteractExecuteUI();
}

void Player::ForgetExit() {
    nearbyExit = nullptr;
    // The item prompt was held back by the exit and may now return.
    previewOutOfDate = true;
    if (ui)
        ui->HideInteractExitUI();
}

// Items

bool Player::CanPreview(const Item& item) const {
    // An item with a parent is attached to something, such as a hand, and is not lying free.
    if (item.GetObject().Parent())
        return false;
    // A gun that no holster would take is not offered.
    if (const auto* gun = dynamic_cast<const Gun*>(&item))
        return GetGunPickupHolster(*gun) != Holsters::None;
    if (const auto* explosive = dynamic_cast<const Explosive*>(&item))
        return !explosive->IsLive();
    if (const auto* armor = dynamic_cast<const Armor*>(&item))
        return IsValidArmorPickup(*armor);
    // Any kind of item not named above is refused.
    return dynamic_cast<const Consumable*>(&item) != nullptr;
}

// Says swap when the pickup would push something out, and pickup when there is room. The kinds are
// the same as in CanPreview, so a new kind of item has to be added to both.
void Player::SetInteractItemUI(const Item& item) {
    if (const auto* gun = dynamic_cast<const Gun*>(&item)) {
        // Asks for the same holster as CanPreview did, so the gun shown as given up is the one in
        // that holster.
        if (const Gun* held = holsteredGuns.GetGunForHolster(GetGunPickupHolster(*gun)))
            ui->SetSwapGunUI(held->GetGunData(), gun->GetGunData());
        else
            ui->SetPickupGunUI(gun->GetGunData());
    } else if (const auto* explosive = dynamic_cast<const Explosive*>(&item)) {
        if (ExplosiveSlotsFull())
            ui->SetSwapExplosiveUI(GetLastExplosive(), explosive->GetExplosiveData());
        else
            ui->SetPickupExplosiveUI(explosive->GetExplosiveData());
    } else if (const auto* armor = dynamic_cast<const Armor*>(&item)) {
        if (equippedArmor)
            ui->SetSwapArmorUI(equippedArmor->GetArmorData(), armor->GetArmorData());
        else
            ui->SetPickupArmorUI(armor->GetArmorData());
    } else if (const auto* consumable = dynamic_cast<const Consumable*>(&item)) {
        if (ConsumableSlotsFull())
            ui->SetSwapConsumableUI(GetLastConsumable(), consumable->GetConsumableData());
        else
            ui->SetPickupConsumableUI(consumable->GetConsumableData());
    }
}

void Player::UpdateInteractItemUI() {
    // Cleared even without a HUD, or every physics step with an item near would come back here.
    previewOutOfDate = false;
    if (!ui)
        return;
    // Hidden first, so that an empty list or a noted exit leaves no prompt behind.
    ui->HidePickupUI();
    if (!nearbyExit && !nearbyItems.empty() && nearbyItems.back())
        SetInteractItemUI(*nearbyItems.back());
}

// The exit is tried before any item, in line with the prompt shown. EnterExit uses nearbyExit
// unchecked, so this test is its guard.
void Player::UpdateInteract() {
    if (nearbyExit)
        return EnterExit();
    if (nearbyItems.empty())
        return;
    // On a host the item may be gone, and off the list, before the pickup returns.
    if (const Ref<Item> item = nearbyItems.back(); PickupItem(item.Get())) {
        // Erased by value, since the back of the list may be another item by now.
        std::erase(nearbyItems, item);
        UpdateInteractItemUI();
    }
}

// Containers and tables

void Player::LootCraft() {
    // The plain pointer is taken first because ForgetLoot clears the reference.
    if (Loot* loot = nearbyLoot.Get()) {
        ForgetLoot();
        // Asked again, as the loot may have been emptied since the last physics step.
        if (loot->HasLoot(*this)) {
            Begin(Activity::Looting);
            StartLooting(*loot, {this, [this] { End(Activity::Looting); }});
        }
    } else if (auto* craftingTable = dynamic_cast<CraftingTable*>(nearbyTable.Get())) {
        OpenCraftingTable(*craftingTable);
    } else if (auto* colonyTable = dynamic_cast<ColonyTable*>(nearbyTable.Get())) {
        BeginTableInteraction(*colonyTable);
        // A colony table has no loadout to keep up to date, so the first callback stays empty.
        colonyTable->OpenTableUI({}, {this, &Player::EndTableInteraction});
    }
}

void Player::BeginTableInteraction(const Table& table) {
    playerCameraScript->CraftingCamera();
    // Only the noted reference and the prompt go. The caller's table is the object itself and
    // stays usable.
    ForgetTable();
    Begin(Activity::Table);
    RotateTowardsPosition(table.GetObject().Position());
    // Puts the gun away for the time at the table. With none equipped, the toggle is skipped.
    if (equippedGun)
        ToggleEquipActiveGun();
}

void Player::EndTableInteraction() {
    playerCameraScript->CraftingCameraFinished();
    End(Activity::Table);
    Save();
}

void Player::OpenCraftingTable(Table& table) {
    // Checked before anything begins, so the player is not left in the table activity with no
    // screen to end it.
    if (!InventoryManager::Registered())
        return;
    BeginTableInteraction(table);
    SetPlayerLoadout();
    table.OpenTableUI({this, &Player::UpdatePlayerLoadout}, {this, &Player::OnCraftingFinished});
    animator->SetBool(HumanAnimations::Params::Crafting, true);
    Assets::Create(hammerKey, {.parent = body.rightHand}, {this, &Player::OnHammerCreated});
}

void Player::OnHammerCreated(Object* hammer) {
    if (!hammer)
        Log::Error("Error creating crafting hammer");
    // Stored even when creation failed. OnCraftingFinished tests for that null before it destroys
    // the hammer.
    craftingHammer = hammer;
}

void Player::OnCraftingFinished() {
    if (craftingHammer)
        craftingHammer->Destroy();
    animator->SetBool(HumanAnimations::Params::Crafting, false);
    EndTableInteraction();
    UpdatePlayerLoadout();
    RefreshLoadoutUI();
}

// Execution

void Player::StartExecution() {
    // When the execution is refused, the camera and the activity stay untouched.
    if (!ExecuteDownedTarget(executionTarget.Get(), {this, &Player::OnExecution}, {this, &Player::OnExecuteTargetDone}))
        return;
    playerCameraScript->ExecutionCamera();
    Begin(Activity::Execution);
}

void Player::OnExecution() {
    impulseSource->GenerateImpulse(executionShake);
    if (ui)
        ui->OnExecutionUI();
    ExecutionReward();
    ForgetExecutionTarget();
}

void Player::OnExecuteTargetDone() {
    // Harmless after OnExecution has already forgotten the target, since it only clears a
    // reference and hides a prompt.
    ForgetExecutionTarget();
    animator->applyRootMotion = true;
    End(Activity::Execution);
    playerCameraScript->ExecutionCameraFinished();
}

} // namespace ironhold
