// The rules of the colony.

#include "colony/ColonyManager.h"

#include "characters/player/Player.h"
#include "colony/Colonist.h"
#include "core/notifications/NotificationManager.h"
#include "engine/storage/Dates.h"
#include "items/CharacterStaticData.h"
#include "items/inventory/InventoryManager.h"
#include "services/Analytics.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr int colonistRecruitCostMin = 1800;
constexpr int colonistRecruitCostAdj = 1000;
constexpr float colonistRecruitCostMod = 0.8f;
constexpr int healCostPerPoint = 5;
/// What each colonist adds to the reward of a raid.
constexpr float colonyBonus = 0.1f;

/// A companion who fell on a raid, of whom the hub has not told yet.
struct FallenCompanion {
    std::string name;
};

SharedColonist CreateColonist() {
    const std::string skin = CharacterStaticData::GetRandomSkin();
    return std::make_shared<ColonistData>(skin, CharacterStaticData::GetRandomNameForSkin(skin));
}

/// Takes the first record that equals `colonist` out of the roster. Null when there is none.
SharedColonist TakeFromRoster(const ColonistData& colonist) {
    auto& roster = ColonyData::Live().colonists;
    const auto found = std::ranges::find_if(roster, [&](const SharedColonist& entry) { return *entry == colonist; });
    if (found == roster.end())
        return nullptr;
    SharedColonist taken = std::move(*found);
    roster.erase(found);
    return taken;
}

bool IsCompanion(const ColonistData& colonist) {
    const SharedColonist companion = ColonyManager::GetCompanion();
    return companion && *companion == colonist;
}

} // namespace

// The colony

std::string ColonyManager::GetLeaderSkin() {
    const std::string& skin = ColonyData::Live().leaderSkin;
    return skin.empty() ? CharacterStaticData::GetRandomSkin() : skin;
}

void ColonyManager::SetColonyData(std::string leaderSkin, std::string colonyName) {
    ColonyData::Live().leaderSkin = std::move(leaderSkin);
    ColonyData::Live().colonyName = std::move(colonyName);
}

// The companion counts too: three colonists in all give 1.3, which GetColonyBonusPercentage turns
// into 30. The rounding there absorbs the float error of the factor.
float ColonyManager::GetColonyBonus() {
    return 1 + colonyBonus * static_cast<float>(GetColonistCount());
}

int ColonyManager::GetColonyBonusPercentage() {
    return RoundToInt(GetColonyBonus() * 100 - 100);
}

// The roster

SharedColonist ColonyManager::GetColonistAtIndex(int index) {
    const ColonyData& colony = ColonyData::Live();
    if (index < 0 || index >= colony.ColonistCount())
        return nullptr;
    // With a companion, index 0 is the companion, and index 1 drops to 0, the first of the roster.
    // Without one the test stops before the decrement, and the index is used as it came.
    if (colony.companionColonist && index-- == 0)
        return colony.companionColonist;
    return colony.colonists[static_cast<std::size_t>(index)];
}

SharedColonist ColonyManager::AddColonist() {
    return ColonyData::Live().colonists.emplace_back(CreateColonist());
}

void ColonyManager::LoseCompanionOnRaid() {
    // This pointer keeps the record alive while RemoveColonist, which gets a reference to it,
    // clears the live one.
    const SharedColonist companion = GetCompanion();
    if (!companion)
        return;
    FallenCompanionName() = companion->name;
    RemoveColonist(*companion);
}

const std::string& ColonyManager::GetFallenCompanionName() {
    return FallenCompanionName();
}

// Kept with the app and not in the hub's component, so the name survives the change of scene from
// the raid to the hub.
std::string& ColonyManager::FallenCompanionName() {
    return App::Static<FallenCompanion>().name;
}

void ColonyManager::RemoveColonist(const ColonistData& colonist) {
    NotificationManager::RemoveColonistHealthNotification(colonist);
    // The companion is not in the roster, so its place has to be checked first. A record found in
    // neither changes nothing in the colony.
    if (IsCompanion(colonist))
        ColonyData::Live().companionColonist.reset();
    else
        TakeFromRoster(colonist);
}

void ColonyManager::SortColonists(std::vector<SharedColonist>& colonists) {
    // Stable, so colonists of equal health keep their order.
    std::ranges::stable_sort(colonists, {}, &ColonistData::health);
}

// Recruiting and healing

int ColonyManager::GetRecruitCost() {
    // The price counts the recruit to come. With none or one in the colony the product is 800 or
    // 1600, and the minimum of 1800 applies; with two it is 3000 * 0.8 = 2400.
    const int steps = (GetColonistCount() + 1) * colonistRecruitCostAdj;
    return std::max(colonistRecruitCostMin, static_cast<int>(static_cast<float>(steps) * colonistRecruitCostMod));
}

SharedColonist ColonyManager::RecruitColonist() {
    // Taken before the recruit joins, since a larger colony raises the price, and the same figure
    // is logged below. Nothing is added until the payment has gone through.
    const int cost = GetRecruitCost();
    if (!InventoryManager::SpendColonyResources(cost))
        return nullptr;
    const SharedColonist colonist = AddColonist();
    // Away from the hub there is no component to create a character, so the recruit is just a
    // record until SpawnColonists runs there.
    if (ColonyManager* hub = Registered())
        hub->SpawnColonist(colonist, nullptr);
    Analytics::LogEvent(AnalyticsEvent::spendVirtualCurrency, {{AnalyticsParam::itemName, "colonist_recruit"},
                                                               {AnalyticsParam::currency, "Colony"},
                                                               {AnalyticsParam::price, cost},
                                                               {AnalyticsParam::itemId, colonist->skin},
                                                               {"balance", InventoryManager::ColonyResources()}});
    return colonist;
}

SharedColonist ColonyManager::RecruitColonistTutorial() {
    const SharedColonist colonist = RecruitColonist();
    // The character's spawn may already be under way, but it shares this record and so sees the
    // lower health. Healing the 20 points costs 100.
    if (colonist)
        colonist->health -= tutorialRecruitDamage;
    else
        Log::Error("Error recruiting tutorial colonist");
    return colonist;
}

void ColonyManager::OnColonistCreated(const ColonistData& colonist) {
    colonist.UpdateHealthNotification();
    NotificationManager::SetColonistLootNotification(colonist, Dates::ParseOrNow(colonist.nextLootReturnTime));
}

int ColonyManager::GetHealCost(int missingHealth) {
    return missingHealth * healCostPerPoint;
}

void ColonyManager::HealColonist(ColonistData& colonist) {
    // Payment comes first, and the colonist is healed only if it succeeds.
    if (InventoryManager::SpendColonyResources(GetColonistHealAmount(colonist)))
        colonist.Heal();
}

// The companion

void ColonyManager::UpdateCompanion(SharedColonist colonist) {
    // Asked before RemoveCompanion empties the place, or a dismissed companion would be taken
    // straight back. The old companion returns to the roster first, so there is never more than
    // one.
    const bool dismissed = IsCompanion(*colonist);
    RemoveCompanion();
    if (!dismissed)
        AddCompanion(*colonist);
}

void ColonyManager::AddCompanion(const ColonistData& colonist) {
    const SharedColonist companion = TakeFromRoster(colonist);
    if (!companion)
        return;
    // Set before the hub is involved, because SpawnCompanion reads the companion from here.
    // Without a hub or a local player the change of record is all that happens.
    ColonyData::Live().companionColonist = companion;

    ColonyManager* hub = Registered();
    Player* player = Player::Local();
    if (!hub || !player)
        return;
    // A colonist beyond maxColonistsSpawn may have no character yet and needs one created; one who
    // is walking about just changes planner and leader.
    if (companion->spawnedColonist)
        companion->spawnedColonist->SetAsCompanion(*player);
    else
        hub->SpawnCompanion();
}

void ColonyManager::RemoveCompanion() {
    ColonyData& colony = ColonyData::Live();
    const SharedColonist companion = std::exchange(colony.companionColonist, nullptr);
    if (!companion)
        return;
    // At the front, so that without a new companion the colonist keeps index 0 in
    // GetColonistAtIndex.
    colony.colonists.insert(colony.colonists.begin(), companion);
    if (companion->spawnedColonist)
        companion->spawnedColonist->RemoveAsCompanion();
}

} // namespace ironhold
