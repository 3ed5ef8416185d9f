#pragma once

#include "engine/base/Math.h"
#include "engine/base/Ref.h"

namespace ironhold {

class Human;
class Player;

/// Keeps the current app's player in a fight for as long as a measurement takes: it hunts the nearest raider, fires and
/// throws grenades. It takes hits like anybody, but runs out of neither health nor ammunition.
class Fighter {
public:
    /// Before each frame.
    void Act();

    /// Abandons the measurement unless the player has had a raider in its sights, and fired.
    void RequireFight() const;
    /// Whether the player has a raider in its sights, as of the last plan.
    bool SeesQuarry() const { return quarry && seesQuarry; }
    /// From now on, `RequireFight` asks for shots fired after this call.
    void ForgetShots() { shots = 0; }

private:
    void Plan(Player& player);
    void Shoot(Player& player);
    void Throw(Player& player);

    Ref<Human> quarry;
    bool seesQuarry = false;
    Vec3 waypoint;
    double nextSearch = 0;
    double nextPlan = 0;
    double nextShot = 0;
    double nextThrow = 0;
    int shots = 0;
};

} // namespace ironhold
