#pragma once

#include "engine/scene/Object.h"
#include "items/records/ItemData.h"

// Panels that turn an item's tuning into bars. `Build` adds one to a column, whose width it takes; each bar is 24 units
// high. `SetStatsOf` reads the item on a picture's model.

namespace ironhold {

class Armor;
class Consumable;
class Explosive;
class FillBar;
class Gun;
class Ui;

class GunStatsUI : public Component {
public:
    Ref<FillBar> accuracyBar;
    Ref<FillBar> recoilBar;
    Ref<FillBar> fireRateBar;
    Ref<FillBar> damageBar;

    static GunStatsUI& Build(const Ui& parent);
    /// Spread and recoil include the gun's upgrades.
    void SetGunStats(const Gun& gun);
    void SetStatsOf(const Object& model);
};

class ArmorStatsUI : public Component {
public:
    Ref<FillBar> protectionBar;

    static ArmorStatsUI& Build(const Ui& parent);
    void SetArmorStats(const Armor& armor);
    void SetStatsOf(const Object& model);
};

class MedsStatsUI : public Component {
public:
    Ref<FillBar> healingBar;

    static MedsStatsUI& Build(const Ui& parent);
    void SetMedsStats(const Consumable& consumable);
    void SetStatsOf(const Object& model);
};

class BombStatsUI : public Component {
public:
    Ref<FillBar> radiusBar;
    Ref<FillBar> damageBar;

    static BombStatsUI& Build(const Ui& parent);
    void SetBombStats(const Explosive& explosive);
    void SetStatsOf(const Object& model);
};

namespace detail {
GunStatsUI StatsPanel(const GunData&);
ArmorStatsUI StatsPanel(const ArmorData&);
MedsStatsUI StatsPanel(const ConsumableData&);
BombStatsUI StatsPanel(const ExplosiveData&);
} // namespace detail

/// The panel for a category of item, by its record.
template <class Data>
using StatsUIOf = decltype(detail::StatsPanel(Data{}));

} // namespace ironhold
