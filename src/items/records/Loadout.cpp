#include "items/records/Loadout.h"

#include "engine/base/JsonReader.h"

namespace ironhold {
namespace {

constexpr int specialCount = 3;

} // namespace

GunData* Loadout::GunAt(Holsters holster) {
    switch (holster) {
    case Holsters::RightShoulder: return &gunDataRightShoulder;
    case Holsters::LeftShoulder: return &gunDataLeftShoulder;
    case Holsters::RightHip: return &gunDataRightHip;
    default: return nullptr;
    }
}

std::vector<GunData> Loadout::Guns() const {
    std::vector<GunData> guns;
    for (const Holsters holster : gunHolsters)
        if (GunAt(holster)->IsValid())
            guns.push_back(*GunAt(holster));
    return guns;
}

void Loadout::MendAbsentMagazines() {
    for (const Holsters holster : gunHolsters)
        if (SharedMagazine& magazine = GunAt(holster)->magazine; !magazine)
            magazine = Magazine::CreateEmpty();
    std::erase(magazines, nullptr);
}

void Loadout::ReadJson(const JsonReader& json) {
    // Reading over the old guns would change magazines that other records share.
    *this = {};
    json.ReadFields(*this);
    MendAbsentMagazines();
    std::erase_if(magazines, [](const SharedMagazine& magazine) { return !magazine->IsValid(); });
    std::erase_if(explosives, [](const ExplosiveData& explosive) { return !explosive.IsValid(); });
    std::erase_if(consumables, [](const ConsumableData& consumable) { return !consumable.IsValid(); });
    if (special < 0 || special >= specialCount)
        special = 0;
}

} // namespace ironhold
