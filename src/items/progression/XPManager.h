#pragma once

#include "core/save/ISaveable.h"
#include "core/util/Singleton.h"
#include "engine/base/Fields.h"

#include <memory>

namespace ironhold {

class JsonReader;

struct XPData {
    int totalXP = 0;
    int matchesPlayed = 0;
    FIELDS(totalXP, matchesPlayed)
};

struct RewardTier {
    int weaponResources = 0;
    int colonyResources = 0;
    FIELDS(weaponResources, colonyResources)

    void Validate(const JsonReader& json) const;
};

/// What a rewarded ad pays. The tiers take turns from raid to raid.
struct RewardTiers {
    RewardTier tierOne;
    RewardTier tierTwo;
    RewardTier tierThree;
    FIELDS(tierOne, tierTwo, tierThree)
};

/// The player's experience and number of raids. It outlives scene changes, and leaves saving to its callers.
class XPManager : public Singleton<XPManager>, public ISaveable<XPData> {
public:
    static constexpr float levelConstant = 0.08f;

    XPManager();

    std::shared_ptr<const RewardTiers> rewardTiers;
    XPData xpData;

    XPData& Load(const XPData& loaded) override;

    // The curve. The two directions are worked in single precision and differ by one XP at odd levels.

    static int CalculateLevel(int xp);
    static int GetLevelForXP(int xp) { return CalculateLevel(xp); }
    static int GetXPAmountForLevel(int level);

    // Experience

    static int GetXP() { return Instance()->xpData.totalXP; }
    /// 0 while there is no manager.
    static int GetLevel();
    static int GetXPAmountForCurrentLevel() { return GetXPAmountForLevel(GetLevel()); }
    static int GetXPAmountForNextLevel() { return GetXPAmountForLevel(GetLevel() + 1); }
    /// The caller pays the rewards of the levels gained.
    static void AddXP(int xp, int& startLevel, int& newLevel);

    // Raids

    static int GetMatchesPlayed() { return Instance()->xpData.matchesPlayed; }
    static void AddMatchPlayed();
    static bool PlayedMatchesForAd();
    static bool PlayedMatchesForRating();
    static RewardTier GetRewardTierAmount();
};

} // namespace ironhold
