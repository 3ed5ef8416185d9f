#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

namespace ironhold {

class Camera;
class Exit;
class RawImage;
class Text;
class Ui;
struct IHasPrefabName;

/// The stack of prompts that say what the player can do here. Each is also the touch button that does it, and they
/// show and hide independently.
class InteractUI : public Component {
public:
    /// Makes `stack` the panel. It grows and shrinks with the prompts shown.
    static InteractUI& Build(const Ui& stack);

    Ref<Object> pickupUI, lootUI, craftUI, executeUI, exitUI;
    /// The two faces of `pickupUI`.
    Ref<Object> itemBackground, swapItemHolder;
    Ref<Text> pickupText, swapText, toSwapText, lootText, tableText, exitText;
    Ref<RawImage> pickupImage, swapImage, toSwapImage;

    // Names and pictures follow once the models have loaded. Those of an earlier prompt are dropped.

    void ShowPickupUI(const IHasPrefabName& item);
    void ShowSwapUI(const IHasPrefabName& held, const IHasPrefabName& onGround);
    void HidePickupUI();

    void ShowInteractLootUI(std::string_view lootName);
    void HideInteractLootUI();
    void ShowInteractTableUI(std::string_view tableInteractText);
    void HideInteractTableUI();
    void ShowInteractExecuteUI() { executeUI->SetActive(true); }
    void HideInteractExecuteUI() { executeUI->SetActive(false); }
    void ShowInteractExitUI(const Exit& exit);
    void HideInteractExitUI();

private:
    void Render(const IHasPrefabName& item, RawImage& image, Callback<const std::string&> onNamed,
                Callback<> onDone = {});

    Ref<Camera> itemCamera;
    std::string heldName;
};

} // namespace ironhold
