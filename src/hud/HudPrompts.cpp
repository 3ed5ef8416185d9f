// The interaction prompts and the popup card.

#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/PromptUI.h"

namespace ironhold {

// Pickup and swap prompts for guns, explosives, armor and consumables share one card in
// InteractUI, so a new one takes the place of the last.
void PlayerUIManager::SetPickupGunUI(const GunData& gunData) {
    interactUI->ShowPickupGunUI(gunData);
}

// The held gun comes first and the one on the ground second. Both have the same type, so the
// compiler will not notice if they trade places, and the captions would then read the wrong way
// round.
void PlayerUIManager::SetSwapGunUI(const GunData& toSwap, const GunData& newGunData) {
    interactUI->ShowSwapGunUI(toSwap, newGunData);
}

void PlayerUIManager::SetPickupExplosiveUI(const ExplosiveData& explosiveData) {
    interactUI->ShowPickupExplosiveUI(explosiveData);
}

void PlayerUIManager::SetSwapExplosiveUI(const ExplosiveData& toSwap, const ExplosiveData& newExplosiveData) {
    interactUI->ShowSwapExplosiveUI(toSwap, newExplosiveData);
}

void PlayerUIManager::SetPickupArmorUI(const ArmorData& armorData) {
    interactUI->ShowPickupArmorUI(armorData);
}

void PlayerUIManager::SetSwapArmorUI(const ArmorData& toSwap, const ArmorData& newArmorData) {
    interactUI->ShowSwapArmorUI(toSwap, newArmorData);
}

void PlayerUIManager::SetPickupConsumableUI(const ConsumableData& consumableData) {
    interactUI->ShowPickupConsumableUI(consumableData);
}

void PlayerUIManager::SetSwapConsumableUI(const ConsumableData& toSwap, const ConsumableData& newConsumableData) {
    interactUI->ShowSwapConsumableUI(toSwap, newConsumableData);
}

// One hide serves the pickup and swap prompts of all four item kinds, as they share a card.
void PlayerUIManager::HidePickupUI() {
    interactUI->HidePickupUI();
}

// The name goes into the caption as it is given. No model has to be pictured first, so the prompt
// appears at once.
void PlayerUIManager::SetInteractLootUI(std::string_view lootName) {
    interactUI->ShowInteractLootUI(lootName);
}

void PlayerUIManager::HideInteractLootUI() {
    interactUI->HideInteractLootUI();
}

// The table prompt has its own card beside the loot prompt, though both feed the same touch
// control. Hiding one leaves the other alone.
void PlayerUIManager::SetInteractTableUI(std::string_view tableInteractText) {
    interactUI->ShowInteractTableUI(tableInteractText);
}

void PlayerUIManager::HideInteractTableUI() {
    interactUI->HideInteractTableUI();
}

// Takes no text, because the caption is fixed when the card is built.
void PlayerUIManager::SetInteractExecuteUI() {
    interactUI->ShowInteractExecuteUI();
}

void PlayerUIManager::HideInteractExecuteUI() {
    interactUI->HideInteractExecuteUI();
}

// Takes the exit itself rather than a name, because the wording depends on where the exit leads.
void PlayerUIManager::SetInteractExitUI(const Exit& exit) {
    interactUI->ShowInteractExitUI(exit);
}

void PlayerUIManager::HideInteractExitUI() {
    interactUI->HideInteractExitUI();
}

// The popup card

void PlayerUIManager::ShowResourcesPrompt(std::string_view headerStr, int weaponAmount, int colonyAmount) {
    // The weapon amount comes before the colony amount; both are plain ints, so mind the order.
    promptUI->ShowResourcesPrompt(headerStr, weaponAmount, colonyAmount);
}

void PlayerUIManager::ShowItemPrompt(std::string_view headerStr, const IHasPrefabName& itemData) {
    promptUI->ShowItemPrompt(headerStr, itemData);
}

} // namespace ironhold
