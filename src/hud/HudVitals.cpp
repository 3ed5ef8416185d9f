// The bars and the resource counters.

#include "engine/ui/Ui.h"
#include "hud/PlayerUIManager.h"
#include "hud/widgets/FillBar.h"
#include "hud/widgets/ResourceHolder.h"

namespace ironhold {
namespace {

constexpr Seconds resourcesPeekTime{4};
constexpr float resourceTweenTime = 0.6f;
// The colony counter's place while shown, 52 below the weapon counter, which stays at 0.
constexpr float colonyCounterY = -52;
constexpr Color berserkTint{1, 0, 0};

} // namespace

void PlayerUIManager::SetHealthBar(int newHealth, int maxHealth) {
    healthBar->SetBarFill(0, static_cast<float>(maxHealth), static_cast<float>(newHealth));
}

void PlayerUIManager::SetBerserkHealthBar(int newHealth, int maxHealth) {
    // The tint would turn the usual green nearly black.
    healthBarImage->style.face = Theme::Get().light;
    // The tint multiplies the face, so pure red keeps just the face's red channel. That is why the
    // face is changed along with it.
    healthBarImage->color = berserkTint;
    SetHealthBar(newHealth, maxHealth);
}

// Undoes both changes of SetBerserkHealthBar, face and tint. Resetting one alone would leave the
// bar in the wrong colour.
void PlayerUIManager::RemoveBerserkHealthBar(int newHealth, int maxHealth) {
    healthBarImage->style.face = Theme::Get().good;
    healthBarImage->color = Color{};
    SetHealthBar(newHealth, maxHealth);
}

void PlayerUIManager::SetXPBar(int minXP, int maxXP, int currentXP) {
    // The bar runs from minXP rather than from zero, so it starts empty at the beginning of a
    // level.
    xpBar->SetBarFill(static_cast<float>(minXP), static_cast<float>(maxXP), static_cast<float>(currentXP));
}

void PlayerUIManager::SetLevelText(int level) {
    levelText->text = std::to_string(level);
}

void PlayerUIManager::SetWeaponResourcesText(int amount) {
    weaponResources->SetResources(amount);
    PeekResources();
}

void PlayerUIManager::AddWeaponResourcesText(int addedAmount, int total) {
    weaponResources->AddResources(addedAmount, total);
    PeekResources();
}

void PlayerUIManager::SetColonyResourcesText(int amount) {
    colonyResources->SetResources(amount);
    PeekResources();
}

void PlayerUIManager::AddColonyResourcesText(int addedAmount, int total) {
    colonyResources->AddResources(addedAmount, total);
    PeekResources();
}

void PlayerUIManager::PeekResources() {
    // Restarting keeps the counters up for the full time after the latest change. A second gain 3
    // s after the first hides them at 7 s, where the first routine would have done so at 4 s.
    resourcesPeekRoutine.Stop();
    resourcesPeekRoutine = StartRoutine(Peek());
}

// The moves are started and not awaited, so the 4 s include the 0.6 s fade in. On the way out the
// colony counter slides back under the weapon counter, ready for the next peek.
Routine PlayerUIManager::Peek() {
    weaponResources->FadeAndMove(1, 0, resourceTweenTime);
    colonyResources->FadeAndMove(1, colonyCounterY, resourceTweenTime);
    co_await resourcesPeekTime;
    weaponResources->FadeAndMove(0, 0, resourceTweenTime);
    colonyResources->FadeAndMove(0, 0, resourceTweenTime);
}

} // namespace ironhold
