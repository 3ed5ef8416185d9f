/*
 * Keeps a running XP total and a match count, and works out the rest from them on demand: the
 * level from the total, the ad and rating checks and the reward tier from the count. Load raises
 * negative saved values to zero, and additions stop at the limits of int.
 */
#include "items/progression/XPManager.h"

#include "core/remote/RemoteScriptableObject.h"
#include "core/util/Extensions.h"

#include <algorithm>
#include <cmath>

namespace ironhold {
namespace {

constexpr int matchesWithoutAds = 1;
constexpr int matchesBetweenRatings = 5;

} // namespace

void RewardTier::Validate(const JsonReader& json) const {
    if (weaponResources < 0 || colonyResources < 0)
        json.Fail("must not be negative");
}

XPManager::XPManager() : rewardTiers(Remote<RewardTiers>::Load("RewardTiers", "tuning/RewardTiers.json")) {}

XPData& XPManager::Load(const XPData& loaded) {
    // A save from before the tallies stopped at their ends may hold a total that wrapped round.
    xpData.totalXP = std::max(loaded.totalXP, 0);
    xpData.matchesPlayed = std::max(loaded.matchesPlayed, 0);
    return xpData;
}

int XPManager::CalculateLevel(int xp) {
    // The cast rounds down: 3000 XP gives about 4.38, so level 4.
    return static_cast<int>(levelConstant * std::sqrt(static_cast<float>(std::max(xp, 0))));
}

int XPManager::GetXPAmountForLevel(int level) {
    // Inverts the curve: level 4 gives a root of 50, so 2500 XP.
    const float root = static_cast<float>(level) / levelConstant;
    return Extensions::Saturate(static_cast<std::int64_t>(root * root));
}

int XPManager::GetLevel() {
    const XPManager* manager = Registered();
    return manager ? CalculateLevel(manager->xpData.totalXP) : 0;
}

void XPManager::AddXP(int xp, int& startLevel, int& newLevel) {
    // Must be read before the total changes. Going from 2400 to 2600 XP reports levels 3 and 4.
    startLevel = GetLevel();
    Instance()->xpData.totalXP = std::max(Extensions::SaturatingAdd(GetXP(), xp), 0);
    newLevel = GetLevel();
}

void XPManager::AddMatchPlayed() {
    Instance()->xpData.matchesPlayed = Extensions::SaturatingAdd(GetMatchesPlayed(), 1);
}

bool XPManager::PlayedMatchesForAd() {
    return GetMatchesPlayed() > matchesWithoutAds;
}

bool XPManager::PlayedMatchesForRating() {
    return GetMatchesPlayed() % matchesBetweenRatings == 0;
}

RewardTier XPManager::GetRewardTierAmount() {
    const RewardTiers& tiers = *Instance()->rewardTiers;
    const std::array inTurn{tiers.tierOne, tiers.tierTwo, tiers.tierThree};
    // After four matches the index is 1, the second tier. The cast relies on a count that is never
    // negative.
    return inTurn[static_cast<std::size_t>(GetMatchesPlayed()) % inTurn.size()];
}

} // namespace ironhold
