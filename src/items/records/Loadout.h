#pragma once

#include "items/records/ItemData.h"

#include <vector>

namespace ironhold {

class JsonReader;

/// What one character carries. Copies share their magazines.
struct Loadout {
    GunData gunDataRightShoulder = GunData::GetEmpty();
    GunData gunDataLeftShoulder = GunData::GetEmpty();
    GunData gunDataRightHip = GunData::GetEmpty();
    ArmorData armorData;
    std::vector<ExplosiveData> explosives;
    std::vector<ConsumableData> consumables;
    Magazines magazines;
    /// 0 Berserk, 1 Stealth, 2 Deadeye.
    int special = 0;
    FIELDS(gunDataRightShoulder, gunDataLeftShoulder, gunDataRightHip, armorData, explosives, consumables, magazines,
           special)

    static Loadout GetEmpty(int special) { return {.special = special}; }

    /// Null for a holster that carries no gun.
    GunData* GunAt(Holsters holster);
    const GunData* GunAt(Holsters holster) const { return const_cast<Loadout*>(this)->GunAt(holster); }
    /// The valid guns, in holster order.
    std::vector<GunData> Guns() const;

    void AddMagazines(SharedMagazine magazine) { magazines.push_back(std::move(magazine)); }
    void SetMagazines(Magazines list) { magazines = std::move(list); }

    /// Makes a loadout from a save or a peer safe to use: every gun gets a magazine, and absent spares are dropped.
    void MendAbsentMagazines();
    void ReadJson(const JsonReader& json);

    bool operator==(const Loadout&) const = default;
};

} // namespace ironhold
