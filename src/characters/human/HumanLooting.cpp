// Emptying a container, one kind of thing at a time.

#include "characters/human/Human.h"

#include "characters/body/HumanAnimations.h"
#include "core/audio/AudioEvent.h"
#include "engine/base/Log.h"
#include "raid/loot/Loot.h"

namespace ironhold {
namespace {

// The wait after each handover. If HasLoot holds for three rounds, that is 3 × 1.6 = 4.8 seconds,
// then a frame and lootEnd's 0.6 before onLootEnd is called.
constexpr Seconds lootStep{1.6f};
constexpr Seconds lootEnd{0.6f};

} // namespace

void Human::StartLooting(Loot& loot, Callback<> onEnd) {
    if (isLooting)
        return;
    // isLooting is already false during the closing lootEnd wait, so a new start can arrive while
    // the old routine still runs. Left running, that one would call the new onLootEnd too early.
    lootRoutine.Stop();
    currentLoot = loot;
    onLootEnd = std::move(onEnd);
    lootRoutine = StartRoutine(RunLooting());
}

Routine Human::RunLooting() {
    isLooting = true;
    RotateTowardsPosition(currentLoot->GetObject().Position());
    SetAnimationTrigger(HumanAnimations::Params::LootStart);
    currentLoot->StartLoot();
    audioSource->loop = true;
    lootAudio->Play(*audioSource, false);

    while (currentLoot && currentLoot->HasLoot(*this)) {
        currentLoot->GetNextLoot(*this);
        co_await lootStep;
    }
    co_await NextFrame{};
    LootCleanup();
    co_await lootEnd;
    LootEnd();
}

void Human::CancelLooting() {
    // Also returns during the closing wait, when cleanup is done and the routine itself still
    // calls LootEnd.
    if (!isLooting)
        return;
    Log::Info("Cancelling looting");
    lootRoutine.Stop();
    LootCleanup();
    LootEnd();
}

void Human::LootCleanup() {
    isLooting = false;
    // The field is cleared before StopLoot runs, so anything that call leads back to finds no
    // current container.
    if (Loot* loot = std::exchange(currentLoot, nullptr).Get())
        loot->StopLoot();
    lootAudio->Stop(*audioSource);
    audioSource->loop = false;
    SetAnimationTrigger(HumanAnimations::Params::LootEnd);
}

void Human::LootEnd() {
    onLootEnd.CallOnce();
}

void Human::LootWeaponResources(int newWeaponResources) {
    weaponResources = Extensions::SaturatingAdd(weaponResources, newWeaponResources);
}

void Human::LootColonyResources(int newColonyResources) {
    colonyResources = Extensions::SaturatingAdd(colonyResources, newColonyResources);
}

} // namespace ironhold
