#pragma once

#include "engine/scene/Object.h"
#include "items/progression/XPManager.h"
#include "services/Ads.h"

namespace ironhold {

class Button;
class CanvasGroup;
class ResourcesAddedUI;
class Text;

/// The products on sale and the offer of a rewarded video. Activating its object opens it.
class StorePage : public Component {
public:
    static constexpr int sortOrder = 90;
    static constexpr std::string_view adPlacement = AdPlacement::store;

    Ref<Object> iapProductList;
    Ref<Object> rewardedAdHolder;
    Ref<Button> rewardedAdButton;
    Ref<ResourcesAddedUI> resourcesAddedUI;
    /// Sets the reward panel off from the shelf, and fades with it.
    Ref<CanvasGroup> rewardSetting;
    Ref<Button> closeButton;
    Ref<Text> weaponResourcesRewardText;
    Ref<Text> colonyResourcesRewardText;

    /// A closed page on a new child of `parent`. It is a canvas of its own, and covers the screen.
    static StorePage& Build(Object& parent);

    void CloseStorePage() { GetObject().SetActive(false); }

    void OnFirstFrame() override;
    void OnFrame() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateStorePageUI();
    void HideReward();
    void RewardedAdClicked();
    void OnAdEnded(AdResult result);
    void RewardCompleted();
    static void RewardSkipped();
    void OnResourcesAdded(int weaponResources, int colonyResources, int addedWeaponResources, int addedColonyResources);
    void OnXPAdded(int currentXp, int addedXp, int startLevel, int newLevel);

    /// Fixed for the page's life.
    RewardTier rewardResources;
};

} // namespace ironhold
