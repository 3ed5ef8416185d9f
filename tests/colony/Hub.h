/*
 * Brings up the hub scene and sets exact balances for the tests that include it.
 */
#pragma once

#include "characters/player/Player.h"
#include "colony/ColonyManager.h"
#include "colony/tutorial/TutorialData.h"
#include "core/startup/Scenes.h"
#include "engine/scene/SceneLoader.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"
#include "support/GameApp.h"
#include "support/Taps.h"

namespace ironhold {

constexpr int tutorialCount = 4;

/// Loads the hub, and returns in the frame after its HUD has become ready.
inline void EnterHub(TestApp& app) {
    const Tracked waiter;
    bool ready = false;
    // Subscribed before the load, so that readiness cannot come unheard.
    PlayerUIManager::OnUIReady().Subscribe(&waiter, [&ready] { ready = true; });
    SceneLoader::Load(Scenes::colonyScene);
    // A timeout fails the test but returns from here only; the caller goes on.
    ASSERT_TRUE(app.StepUntil([&ready] { return ready; }, 20));
    app.StepFrames();
}

inline void SetBalance(ResourceType type, int amount) {
    // Emptied first, so the result is `amount` whatever was there.
    InventoryManager::SpendResources(type, InventoryManager::GetBalance(type));
    InventoryManager::AddResources(type, amount);
}

} // namespace ironhold
