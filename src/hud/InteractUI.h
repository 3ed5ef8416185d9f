#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"
#include "items/records/ItemData.h"

namespace ironhold {

class Camera;
class Exit;
class RawImage;
class Text;
class Ui;

/// The stack of prompts that say what the player can do here. Each is also the touch button that does it, and they
/// show and hide independently.
class InteractUI : public Component {
public:
    /// Makes `stack` the panel. It grows and shrinks with the prompts shown.
    static InteractUI& Build(const Ui& stack);

    Ref<Object> pickupUI, lootUI, craftUI, executeUI, exitUI;
    /// The two faces of `pickupUI`.
    Ref<Object> itemBackground, SwapItemHolder;
    Ref<Text> pickupText, swapText, toSwapText, lootText, tableText, exitText;
    Ref<RawImage> pickupImage, swapImage, toSwapImage;

    // Names and pictures follow once the models have loaded. Those of an earlier prompt are dropped.

    void ShowPickupGunUI(const GunData& gun) { ShowPickupUI(gun); }
    void ShowSwapGunUI(const GunData& toSwap, const GunData& newGunData) { ShowSwapUI(toSwap, newGunData); }
    void ShowPickupExplosiveUI(const ExplosiveData& explosive) { ShowPickupUI(explosive); }
    void ShowSwapExplosiveUI(const ExplosiveData& toSwap, const ExplosiveData& newExplosiveData) {
        ShowSwapUI(toSwap, newExplosiveData);
    }
    void ShowPickupArmorUI(const ArmorData& armor) { ShowPickupUI(armor); }
    void ShowSwapArmorUI(const ArmorData& toSwap, const ArmorData& newArmorData) { ShowSwapUI(toSwap, newArmorData); }
    void ShowPickupConsumableUI(const ConsumableData& consumable) { ShowPickupUI(consumable); }
    void ShowSwapConsumableUI(const ConsumableData& toSwap, const ConsumableData& newConsumableData) {
        ShowSwapUI(toSwap, newConsumableData);
    }
    void HidePickupUI() { SetPickupInactive(); }

    void ShowInteractLootUI(std::string_view lootName);
    void HideInteractLootUI();
    void ShowInteractTableUI(std::string_view tableInteractText);
    void HideInteractTableUI();
    void ShowInteractExecuteUI() { executeUI->SetActive(true); }
    void HideInteractExecuteUI() { executeUI->SetActive(false); }
    void ShowInteractExitUI(const Exit& exit);
    void HideInteractExitUI();

private:
    void ShowPickupUI(const IHasPrefabName& item);
    /// The names follow once both pictures are drawn, held item first.
    void ShowSwapUI(const IHasPrefabName& held, const IHasPrefabName& onGround);

    // The two faces of the pickup prompt, and its texts
    void SetPickupActive();
    void SetSwapActive();
    void SetPickupInactive();
    void ClearInteractTextPickup();
    void SetInteractTextPickup(std::string_view name);
    void SetInteractTextSwap(std::string_view toSwap, std::string_view toPickup);

    void RenderPickupItem(const IHasPrefabName& item);
    void RenderSwapImage(const IHasPrefabName& item, Callback<> onDone);
    void RenderToSwapImage(const IHasPrefabName& item);
    void Render(const IHasPrefabName& item, RawImage& image, Callback<const std::string&> onNamed,
                Callback<> onDone = {});

    Ref<Camera> itemCamera;
    std::string heldName;
};

} // namespace ironhold
