#pragma once

#include "engine/scene/Object.h"

namespace ironhold {

class Button;
class Text;

/// Tells of the levels that a raid has brought, and of what they paid. It is hidden until then.
class LevelUpUI : public Component {
public:
    static constexpr const char* levelStr = "Level ";

    Ref<Text> newLevelText;
    Ref<Text> weaponResourcesText;
    Ref<Text> colonyResourcesText;
    Ref<Button> nextButton;

    void Init(int newLevel, int weaponResourceReward, int colonyResourceReward);
    void OnNextClicked() { GetObject().SetActive(false); }

    void OnFirstFrame() override;
};

} // namespace ironhold
