#pragma once

#include "core/util/Extensions.h"
#include "engine/scene/Object.h"
#include "raid/results/MatchResults.h"
#include "services/Ads.h"

namespace ironhold {

class Button;
class Image;
class LevelUpUI;
class Text;

/// Turns the tally of a raid into XP and resources. It pays and saves once, as it is created; only the rewarded ad that
/// it offers adds to that.
class MatchResultsUI : public Component {
public:
    static constexpr int matchXPBonus = 100;
    static constexpr std::string_view adPlacement = "Match_Over";
    static constexpr const char* matchTimedOutStr = "Failed to escape in time";

    Ref<LevelUpUI> levelUpUI;
    Ref<Text> titleText;
    Ref<Text> levelText, totalXPText;
    /// How far it is from this level to the next.
    Ref<Image> levelBar;
    Ref<Text> matchXPText, lootXPText, damageXPText, executionXPText;
    Ref<Text> weaponResourcesText, colonyResourcesText;
    Ref<Text> weaponResourcesRewardText, colonyResourcesRewardText;
    Ref<Button> rewardButton;
    /// Takes the button's place once the reward has been paid.
    Ref<Object> rewardClaimed;
    /// Inside a plate that is shown only when the companion fell on the raid.
    Ref<Text> fallenCompanionText;

    bool rewardedAdCompleted = false;

    void OnCreate() override;
    void OnFrame() override;

    int GetMatchTotalXP() const { return Extensions::SaturatingAdd(matchXP.GetTotalXP(), matchXPBonus); }
    void ShowRewardedAd();
    bool IsShowingAd() const { return showingAd; }

protected:
    virtual void SetFinalXP() = 0;
    virtual void SetFinalResources() = 0;

    MatchResources matchResources;
    MatchXP matchXP;

private:
    void FillMatchResults();
    void SetTitle();
    void GetFinalResults();
    void PayLevelRewards(int startLevel, int newLevel);
    static void SaveResources(MatchResources resources);
    void SetXPText();
    void SetResourcesText();
    void RewardCompleted();
    static void RewardSkipped();
    void OnAdEnded(AdResult result);

    MatchOverReason matchOverReason = MatchOverReason::Exited;
    MatchResources rewardResources;
    bool showingAd = false;
};

/// For one who got out: more XP, and the haul with the colony's bonus on top.
class MatchResultsExitedUI final : public MatchResultsUI {
public:
    static constexpr float survivedMultiplier = 1.25f;
    static constexpr int resourceMinimum = 100;
    static constexpr const char* colonyBonusStrPrefix = "Colony Bonus <b><size=60%>x<size=100%>";

    Ref<Text> colonyBonusText;

private:
    void SetFinalXP() override { matchXP.AddMultiplier(survivedMultiplier); }
    void SetFinalResources() override;
};

/// For one who died or ran out of time: a share of the haul, and the loadout is lost.
class MatchResultsDeadUI final : public MatchResultsUI {
public:
    static constexpr float resourceModifier = 0.3f;

private:
    void SetFinalXP() override {}
    void SetFinalResources() override;
};

} // namespace ironhold
