#pragma once

#include "core/util/Extensions.h"
#include "engine/base/Fields.h"

namespace ironhold {

/// One kind of character's tuning, in content/tuning/humans.
struct HumanData {
    int baseHealth = 100;
    FIELDS(baseHealth)
};

/// Each copy of a character keeps its own. Damage reaches them all, a heal only the one that it runs on.
struct HumanStats {
    explicit HumanStats(const HumanData& data = {}) : health(data.baseHealth), maxHealth(data.baseHealth) {}

    int health;
    int healthModifier = 0;
    int maxHealth;
    float movementSpeed = 1;
    float recoilAmount = 1;

    /// Health may fall below 0.
    void TakeDamage(int damage) { health = Extensions::SaturatingAdd(health, -damage); }
    void HealDamage(int healAmount) {
        health = std::clamp(Extensions::SaturatingAdd(health, healAmount), 0, maxHealth);
    }
};

} // namespace ironhold
