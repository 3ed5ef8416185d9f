#pragma once

#include "items/records/ItemEnums.h"

#include <string_view>

// What the player reads for each value; empty for one that has no name.

namespace ironhold {

namespace FireTypeInfo {
std::string_view GetFireTypeName(FireType fireType);
}

namespace AmmoTypeInfo {
std::string_view GetAmmoTypeName(AmmoType ammoType);
}

namespace ExplosiveTypeInfo {
std::string_view GetExplosiveTypeName(ExplosiveType explosiveType);
}

namespace TriggerTypeInfo {
std::string_view GetTriggerTypeName(TriggerType triggerType);
}

} // namespace ironhold
