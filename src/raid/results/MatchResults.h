#pragma once

namespace ironhold {

enum class MatchOverReason { Exited, Dead, TimedOut };
enum class XPType { Loot, Damage, Execution };

// Every amount here stays within 0 and the largest `int`: a sum or a product that would pass either end stops there.

struct MatchResources {
    int weaponResources = 0;
    int colonyResources = 0;

    /// In single precision, truncated.
    void AddMultiplier(float multiplier);
    bool operator==(const MatchResources&) const = default;
};

struct MatchXP {
    int lootXP = 0;
    int damageXP = 0;
    int executionXP = 0;

    int GetTotalXP() const;
    /// Each part by itself, in single precision, truncated.
    void AddMultiplier(float multiplier);
    bool operator==(const MatchXP&) const = default;
};

/// The tally of a raid, from the player who writes it to the results screen that pays and clears it. A journey straight
/// into another raid carries its XP along.
class MatchResults {
public:
    static void SetMatchOverReason(MatchOverReason newMatchOverReason) { Get().matchOverReason = newMatchOverReason; }
    /// A negative amount counts as none.
    static void SetMatchResources(int newWeaponResources, int newColonyResources);
    /// A negative amount adds nothing.
    static void AddXP(int amount, XPType type);

    static MatchOverReason GetMatchOverReason() { return Get().matchOverReason; }
    static MatchResources GetMatchResources() { return Get().matchResources; }
    static MatchXP GetMatchXP() { return Get().matchXP; }
    static int GetTotalXP() { return Get().matchXP.GetTotalXP(); }

    static void ClearMatchResults() { Get() = {}; }

private:
    static MatchResults& Get();

    MatchOverReason matchOverReason = MatchOverReason::Exited;
    MatchResources matchResources;
    MatchXP matchXP;
};

} // namespace ironhold
