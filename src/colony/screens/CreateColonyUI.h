#pragma once

#include "engine/ui/Ui.h"

namespace ironhold {

class LoadingScreenUI;
class UIPlayerCamera;

/// Where a new player chooses a leader and names the colony.
class CreateColonyUI : public Component {
public:
    static constexpr const char* defaultName = "The Colony";

    static void BuildScene();

    Ref<LoadingScreenUI> loadingScreenUI;
    Ref<InputField> colonyNameInput;
    Ref<RawImage> playerImage;
    Ref<Text> skinText;
    Ref<Button> nextSkinButton;
    Ref<Button> prevSkinButton;
    Ref<UIPlayerCamera> playerCamera;
    Ref<Button> finishButton;

    std::string colonyName = defaultName;
    int playerSkin = 0;

    void OnFirstFrame() override;

private:
    void ColonyNameSet(const std::string& name) { colonyName = name; }
    // At either end the figure is left as it is.
    void PrevPlayerSkin();
    void NextPlayerSkin();
    void CreateUIPlayer(int skinIndex);
    void OnUIPlayerReady();
    void OnFinish();
};

} // namespace ironhold
