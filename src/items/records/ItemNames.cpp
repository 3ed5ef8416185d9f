#include "items/records/ItemNames.h"

namespace ironhold {
namespace {

template <NamedEnum T>
std::string_view Pick(T value, const decltype(EnumNames(T{}))& names) {
    return IsKnown(value) ? names[static_cast<std::size_t>(value)] : "";
}

} // namespace

std::string_view FireTypeInfo::GetFireTypeName(FireType fireType) {
    return Pick(fireType, {"Semi-Auto", "Scatter Shot", "Burst Fire", "Full-Auto", "Single Shot"});
}

std::string_view AmmoTypeInfo::GetAmmoTypeName(AmmoType ammoType) {
    return Pick(ammoType, {"", "7.62x39mm", "45 ACP", "", "", "12 Gauge", "5.56x45mm", ".357 Sig", ".44 Magnum",
                           "16-Gauge Nails"});
}

std::string_view ExplosiveTypeInfo::GetExplosiveTypeName(ExplosiveType explosiveType) {
    return Pick(explosiveType, {"Thrown", "Planted"});
}

std::string_view TriggerTypeInfo::GetTriggerTypeName(TriggerType triggerType) {
    return Pick(triggerType, {"Timed", "Proximity"});
}

} // namespace ironhold
