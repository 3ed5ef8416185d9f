/*
 * Pays for a raid as the results screen is created, then shows what was paid. The tally is taken
 * over and cleared, XP and level rewards are paid, the resources are adjusted by the rules of the
 * screen in question and saved, and the texts are written last. A rewarded ad can add a further
 * sum once, paid and saved separately.
 */
#include "raid/results/MatchResultsUI.h"

#include "colony/ColonyManager.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Control.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextBlock.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "raid/results/LevelUpUI.h"
#include "screens/parts/ScreenSounds.h"
#include "screens/store/PurchaseManager.h"
#include "services/Analytics.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr float levelBarSeconds = 0.9f;
constexpr const char* fallenCompanionSuffix = " fell on the raid";

void LogRewardEvent(std::string_view event) {
    Analytics::LogAdEvent(event, "rewarded", MatchResultsUI::adPlacement);
}

void Write(const Ref<Text>& label, int number) {
    label->text = std::to_string(number);
}

} // namespace

void MatchResultsUI::OnCreate() {
    // Read once, before the raid's XP is paid, and kept: the offer on show and the sum paid after
    // the ad are the same.
    const RewardTier tier = XPManager::GetRewardTierAmount();
    rewardResources = {tier.weaponResources, tier.colonyResources};
    XPManager::AddMatchPlayed();

    // The order matters: GetFinalResults works on the copied tally, and the two text steps after
    // it show the amounts as it has left them.
    FillMatchResults();
    SetTitle();
    GetFinalResults();
    SetXPText();
    SetResourcesText();

    rewardButton->onClick.Subscribe(this, &MatchResultsUI::ShowRewardedAd);
    LogRewardEvent("ad_offer");
    // The store, which opens over the results, sells XP.
    PurchaseManager::OnXPAdded().Subscribe(this, [this](int, int, int, int) { SetXPText(); });
}

void MatchResultsUI::OnFrame() {
    // An ad can become ready, or stop being so, while the screen is open.
    rewardButton->interactable = Ads::Get().IsRewardedAdReady();
}

// Paying

void MatchResultsUI::FillMatchResults() {
    matchOverReason = MatchResults::GetMatchOverReason();
    matchResources = MatchResults::GetMatchResources();
    matchXP = MatchResults::GetMatchXP();
    // Cleared as soon as it is copied, so that another results screen cannot pay for the same
    // raid.
    MatchResults::ClearMatchResults();
}

void MatchResultsUI::GetFinalResults() {
    // Comes before the total is read, so that the XP paid and the XP shown agree.
    SetFinalXP();
    const int xp = GetMatchTotalXP();
    int startLevel = 0;
    int newLevel = 0;
    XPManager::AddXP(xp, startLevel, newLevel);
    Analytics::LogEvent("xp_gained", {{"xp_amount", xp}});
    if (newLevel > startLevel)
        PayLevelRewards(startLevel, newLevel);

    SetFinalResources();
    // Comes last, so that its save follows the XP, the level rewards and, after a death, the
    // cleared loadout.
    SaveResources(matchResources);
}

// Pays for each level passed, not just the last: from 3 to 5 it pays for 4 and 5. The panel shows
// the one total for both resources.
void MatchResultsUI::PayLevelRewards(int startLevel, int newLevel) {
    int paid = 0;
    for (int level = startLevel + 1; level <= newLevel; ++level) {
        paid = Extensions::SaturatingAdd(paid, InventoryManager::AddLevelReward(level));
        Analytics::LogEvent(AnalyticsEvent::levelUp, {{AnalyticsParam::level, std::to_string(level)}});
    }
    levelUpUI->Init(newLevel, paid, paid);
}

// Used for the raid's own pay and again for the ad's reward, each with its own save and events.
void MatchResultsUI::SaveResources(MatchResources resources) {
    InventoryManager::AddWeaponResources(resources.weaponResources);
    InventoryManager::AddColonyResources(resources.colonyResources);
    SaveManager::Instance()->Save();
    Analytics::LogEvent(AnalyticsEvent::earnVirtualCurrency, {{"weapon_resources_gained", resources.weaponResources}});
    Analytics::LogEvent(AnalyticsEvent::earnVirtualCurrency, {{"colony_resources_gained", resources.colonyResources}});
}

void MatchResultsExitedUI::SetFinalResources() {
    // The minimum is applied before the bonus, so the bonus raises it too: with a minimum of 10
    // and a bonus of 1.5, a haul of 4 pays 15.
    matchResources.weaponResources = std::max(matchResources.weaponResources, resourceMinimum);
    matchResources.colonyResources = std::max(matchResources.colonyResources, resourceMinimum);
    const float bonus = ColonyManager::GetColonyBonus();
    matchResources.AddMultiplier(bonus);
    // The format drops trailing zeros, so a bonus of 1.5 reads "1.5" and one of 1 reads "1".
    colonyBonusText->text = fmt::format("{}{:.7g}", colonyBonusStrPrefix, bonus);
}

// No minimum applies here, so a haul of nothing stays nothing.
void MatchResultsDeadUI::SetFinalResources() {
    matchResources.AddMultiplier(resourceModifier);
    InventoryManager::Instance()->ClearLoadout();
}

// Texts

void MatchResultsUI::SetTitle() {
    // For the other reasons the title keeps the text it already has.
    if (matchOverReason == MatchOverReason::TimedOut)
        titleText->text = matchTimedOutStr;
    // The label is optional. Its parent is what gets shown, along with whatever else is in it.
    if (const std::string& fallen = ColonyManager::GetFallenCompanionName(); !fallen.empty() && fallenCompanionText) {
        fallenCompanionText->text = TextBlock::Literal(fallen) + fallenCompanionSuffix;
        fallenCompanionText->GetObject().Parent()->SetActive(true);
    }
}

// Runs again when XP is bought, so it reads level and XP afresh and replays the bar.
void MatchResultsUI::SetXPText() {
    Write(matchXPText, GetMatchTotalXP());
    Write(lootXPText, matchXP.lootXP);
    Write(damageXPText, matchXP.damageXP);
    Write(executionXPText, matchXP.executionXP);
    Write(levelText, XPManager::GetLevel());
    Write(totalXPText, XPManager::GetXP());

    const int levelStart = XPManager::GetXPAmountForCurrentLevel();
    // At least 1, so that two equal thresholds do not lead to a division by zero.
    const int levelLength = std::max(XPManager::GetXPAmountForNextLevel() - levelStart, 1);
    const float progress = static_cast<float>(XPManager::GetXP() - levelStart) / static_cast<float>(levelLength);
    // It grows by what this raid has added to the level.
    const float gain = static_cast<float>(GetMatchTotalXP()) / static_cast<float>(levelLength);
    // With a level from 100 to 300, 250 XP and 80 of it from this raid, progress is 0.75 and gain
    // 0.4, so the bar runs from 0.35 to 0.75. After a new level the gain can exceed the progress,
    // and the bar then starts at 0.
    levelBar->fillAmount = std::clamp(progress - gain, 0.0f, 1.0f);
    Tween::Value(*levelBar, levelBar->fillAmount, std::clamp(progress, 0.0f, 1.0f), levelBarSeconds,
                 [bar = levelBar](float fill) { bar->fillAmount = fill; })
        .With(Ease::InOutSine);
}

void MatchResultsUI::SetResourcesText() {
    // The reward is added only for display; matchResources keeps the raid's own pay.
    const MatchResources extra = rewardedAdCompleted ? rewardResources : MatchResources{};
    Write(weaponResourcesText, matchResources.weaponResources + extra.weaponResources);
    Write(colonyResourcesText, matchResources.colonyResources + extra.colonyResources);
    Write(weaponResourcesRewardText, rewardResources.weaponResources);
    Write(colonyResourcesRewardText, rewardResources.colonyResources);
}

// The offer

void MatchResultsUI::ShowRewardedAd() {
    if (showingAd || rewardedAdCompleted || !Ads::Get().IsRewardedAdReady())
        return;
    // Set before the ad is shown, since OnAdEnded clears it and might otherwise be overruled.
    showingAd = true;
    Ads::Get().ShowRewardedAd({this, &MatchResultsUI::OnAdEnded});
    LogRewardEvent("ad_start");
}

void MatchResultsUI::OnAdEnded(AdResult result) {
    showingAd = false;
    if (result == AdResult::Completed)
        RewardCompleted();
    else
        RewardSkipped();
}

// The button stays, so the offer can be taken up again.
void MatchResultsUI::RewardSkipped() {
    LogRewardEvent("ad_skip");
}

void MatchResultsUI::RewardCompleted() {
    SaveResources(rewardResources);
    PlayScreenSound(&UIAudio::PlayResourcesAdded);
    // Must precede SetResourcesText, which counts the reward only when this is set. It also blocks
    // a second reward, and MatchEndUI reads it to leave out the interstitial.
    rewardedAdCompleted = true;
    SetResourcesText();
    rewardButton->GetObject().SetActive(false);
    rewardClaimed->SetActive(true);
    LogRewardEvent("ad_complete");
}

} // namespace ironhold
