#pragma once

#include "colony/ColonyData.h"
#include "core/util/Singleton.h"

namespace ironhold {

class Human;

/// The rules of the colony, which work on the live record wherever the player is, and the hub's component that brings
/// the colonists to life. Nothing here saves the game.
class ColonyManager : public Singleton<ColonyManager> {
public:
    /// Colonists beyond these have no character in the hub. The companion is not counted.
    static constexpr int maxColonistsSpawn = 9;
    /// What the recruit of the tutorial lacks of full health.
    static constexpr int tutorialRecruitDamage = 20;

    // The colony

    static const std::string& GetColonyName() { return ColonyData::Live().colonyName; }
    /// A random one, each time anew, while the colony has none.
    static std::string GetLeaderSkin();
    static void SetColonyData(std::string leaderSkin, std::string colonyName);
    /// The factor on the resources of a raid.
    static float GetColonyBonus();
    static int GetColonyBonusPercentage();

    // The roster

    /// With the companion.
    static int GetColonistCount() { return ColonyData::Live().ColonistCount(); }
    /// The companion comes first. Null outside the count.
    static SharedColonist GetColonistAtIndex(int index);
    /// A random one, for free and without a character.
    static SharedColonist AddColonist();
    /// A copy of the record will do.
    static void RemoveColonist(const ColonistData& colonist);
    /// The weakest first.
    static void SortColonists(std::vector<SharedColonist>& colonists);

    // Recruiting and healing

    static int GetRecruitCost();
    /// Null when it cannot be paid.
    static SharedColonist RecruitColonist();
    /// Likewise, but the recruit arrives in need of healing.
    static SharedColonist RecruitColonistTutorial();
    /// Sets a recruit's reminders. They quote its name, so this is for when the player has confirmed that.
    static void OnColonistCreated(const ColonistData& colonist);
    /// In colony resources.
    static int GetColonistHealAmount(const ColonistData& colonist) {
        return GetHealCost(ColonistData::maxHealth - colonist.health);
    }
    static int GetHealCost(int missingHealth);
    /// Nothing happens when it cannot be paid.
    static void HealColonist(ColonistData& colonist);

    // The companion

    /// Null without one.
    static SharedColonist GetCompanion() { return ColonyData::Live().companionColonist; }
    /// Makes `colonist` the companion in place of any other, or dismisses it when it is the companion already.
    static void UpdateCompanion(SharedColonist colonist);
    /// Takes the companion, who fell on a raid, out of the colony, and keeps its name for the results screen and the
    /// hub to tell of.
    static void LoseCompanionOnRaid();
    /// The name of the companion who fell on the last raid, until the hub has told of it; else empty.
    static const std::string& GetFallenCompanionName();

    // The hub

    void OnFirstFrame() override;

    /// Adds one trip's supplies to the inventory, and queues the prompt that tells of them.
    static void OnColonistReturnLoot(const ColonistData& colonist);
    void SpawnCompanion();
    /// `leader` may be null.
    void SpawnColonist(SharedColonist colonistData, Human* leader);

private:
    static std::string& FallenCompanionName();
    static void AddCompanion(const ColonistData& colonist);
    static void RemoveCompanion();

    Routine SpawnColonists();
    void OnUIReady();
};

} // namespace ironhold
