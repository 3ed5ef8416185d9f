/*
 * Gives the shared AI character a raider's odds, guns and choice of planner, and registers the
 * template that builds it.
 */
#include "ai/Raider.h"

#include "ai/planner/Planners.h"
#include "engine/scene/Catalogue.h"
#include "items/inventory/InventoryManager.h"

namespace ironhold {
namespace {

constexpr float raiderDownChance = 0.6f;
constexpr float raiderGunDropChance = 0.4f;

} // namespace

Raider::Raider() {
    downChance = raiderDownChance;
    gunDropChance = raiderGunDropChance;
}

void Raider::OnAuthorityStart() {
    AIHuman::OnAuthorityStart();
    // The guns come before the planner, whose first state may already need them.
    GetRaiderLoadout();
    // A leader has to be set before authority starts, as the planner is chosen here; if that
    // leader dies, OnLeaderDeath switches to the raider planner.
    if (leader)
        UsePlanner<CompanionPlanner>();
    else
        UsePlanner<RaiderPlanner>();
}

void Raider::GetRaiderLoadout() {
    ArmWith(InventoryManager::Instance()->BuildRaiderLoadout());
}

void RegisterRaider(Catalogue& catalogue) {
    catalogue.AddTemplate(std::string{Raider::templateKey},
                          [](Object& root) { BuildAIHuman(root.Add<Raider>(), "Raider"); });
}

} // namespace ironhold
