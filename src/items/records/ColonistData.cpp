#include "items/records/ColonistData.h"

#include "colony/ColonyData.h"
#include "core/notifications/NotificationManager.h"
#include "engine/base/Math.h"
#include "engine/storage/Dates.h"

#include <algorithm>

namespace ironhold {

ColonistData::ColonistData(std::string skin, std::string name)
    : id(GetCraftingId()), skin(std::move(skin)), name(std::move(name)), health(maxHealth),
      lastHealedTime(Dates::Now()),
      nextLootReturnTime(Dates::Format(Time::WallNow() + std::chrono::days{ColonyData::Live().ColonistCount() + 1})) {}

void ColonistData::SetNextLootReturnTime(int days) {
    const WallTime time = Time::WallNow() + std::chrono::days{days};
    nextLootReturnTime = Dates::Format(time);
    NotificationManager::SetColonistLootNotification(*this, time);
}

bool ColonistData::HasReturnLoot() const {
    // An unreadable date would never pass, so it counts as due now.
    const std::optional<WallTime> due = Dates::Parse(nextLootReturnTime);
    return !due || *due < Time::WallNow();
}

void ColonistData::Heal() {
    health = maxHealth;
    lastHealedTime = Dates::Now();
    UpdateHealthNotification();
}

void ColonistData::UpdateHealth() {
    const WallTime healed = Dates::ParseOrNow(lastHealedTime);
    const int hours = RoundToInt(static_cast<float>(Dates::HoursBetween(healed, Time::WallNow())));
    health = static_cast<int>(std::clamp<std::int64_t>(std::int64_t{health} - hours, 0, maxHealth));
    lastHealedTime = Dates::Format(std::chrono::floor<std::chrono::seconds>(healed) + std::chrono::hours{hours});
}

void ColonistData::UpdateHealthNotification() const {
    NotificationManager::SetColonistHealthNotification(*this);
}

std::chrono::hours ColonistData::GetDeathWarningTime() const {
    return std::chrono::hours{health > warningHealth ? health - warningHealth : 0};
}

} // namespace ironhold
