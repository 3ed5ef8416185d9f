#pragma once

#include "characters/weapons/BaseFire.h"

namespace ironhold {

class SingleShotFire : public BaseFire {
public:
    bool Fire(Magazine& magazine, Human&) override { return FireCartridge(magazine, 1); }
};

/// One cartridge holds `bulletCount` pellets.
class ScatteredShotFire : public BaseFire {
public:
    bool Fire(Magazine& magazine, Human&) override { return FireCartridge(magazine, bulletCount); }
};

/// Takes up to `bulletCount` cartridges at once, and fires them `fireRate` apart.
class BurstFire : public BaseFire {
public:
    void OnCreate() override;
    bool Fire(Magazine& magazine, Human& holder) override;

private:
    Routine FireShots(int bullets);

    RoutineHandle fireShots;
};

} // namespace ironhold
