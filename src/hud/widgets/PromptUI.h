#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

namespace ironhold {

class Button;
class CanvasGroup;
class ResourcesAddedUI;
class Text;
class Ui;
struct IHasPrefabName;

/// The popup card, which presents a reward until it is closed.
class PromptUI : public Component {
public:
    /// In the middle of `parent`, hidden.
    static PromptUI& Build(const Ui& parent);

    Ref<Text> headerText;
    Ref<ResourcesAddedUI> resourcesAddedUI;
    Ref<Button> closeButton;
    Ref<CanvasGroup> canvasGroup;

    void OnCreate() override;

    void Init(Callback<> callback) { onClose = std::move(callback); }
    void ShowResourcesPrompt(std::string_view headerStr, int weaponResources, int colonyResources);
    void ShowItemPrompt(std::string_view headerStr, const IHasPrefabName& itemData);
    void OnClose();

private:
    void PopIn();
    void PopOut();

    Callback<> onClose;
};

} // namespace ironhold
