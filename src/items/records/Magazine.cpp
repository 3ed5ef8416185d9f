#include "items/records/Magazine.h"

#include "engine/base/Random.h"
#include "items/records/UnknownValues.h"

#include <algorithm>

namespace ironhold {

int GetCraftingId() {
    return static_cast<int>(Random::Identifiers().Next());
}

SharedMagazine Magazine::Create(AmmoType ammoType, int capacity, int ammoCount) {
    return std::make_shared<Magazine>(Magazine{GetCraftingId(), ammoType, capacity, std::min(capacity, ammoCount)});
}

SharedMagazine Magazine::Create(const Magazine& other) {
    return Create(other.ammoType, other.capacity, other.ammoCount);
}

bool Magazine::ReleaseAmmo() {
    if (!HasAmmo())
        return false;
    --ammoCount;
    return true;
}

int Magazine::ReleaseAmmo(int rounds) {
    const int taken = std::min(rounds, ammoCount);
    ammoCount -= taken;
    return taken;
}

void Magazine::ReadJson(const JsonReader& json) {
    if (LeaveOutUnknown<AmmoType>(json["ammoType"])) {
        *this = {};
        return;
    }
    json.ReadFields(*this);
}

int Magazine::Compare(const Magazine& a, const Magazine& b) {
    return (b.ammoCount > a.ammoCount) - (b.ammoCount < a.ammoCount);
}

void Magazine::SortMagazines(Magazines& magazines) {
    std::ranges::stable_sort(magazines, [](const auto& a, const auto& b) { return Compare(*a, *b) < 0; });
}

} // namespace ironhold
