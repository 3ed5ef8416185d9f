#include "items/records/ItemData.h"

#include "engine/base/JsonReader.h"

// A message with an unknown type in it is refused whole, so a save must never bring one into the game.

namespace ironhold {

void ConsumableData::ReadJson(const JsonReader& json) {
    json.ReadFields(*this);
    if (!IsKnown(consumableType))
        consumableType = {};
}

void ExplosiveData::ReadJson(const JsonReader& json) {
    json.ReadFields(*this);
    if (!IsKnown(explosiveType))
        explosiveType = {};
}

} // namespace ironhold
