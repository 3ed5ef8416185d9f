/*
 * Fills in and shows the level-up panel, which its button hides again.
 */
#include "raid/results/LevelUpUI.h"

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace ironhold {

// The rewards are sums over the levels gained: going from 3 to 5 shows level 5 with the pay for 4
// and 5.
void LevelUpUI::Init(int newLevel, int weaponResourceReward, int colonyResourceReward) {
    GetObject().SetActive(true);
    newLevelText->text = levelStr + std::to_string(newLevel);
    weaponResourcesText->text = std::to_string(weaponResourceReward);
    colonyResourcesText->text = std::to_string(colonyResourceReward);
}

void LevelUpUI::OnFirstFrame() {
    nextButton->onClick.Subscribe(this, &LevelUpUI::OnNextClicked);
}

} // namespace ironhold
