#include "items/records/ItemData.h"

#include "items/records/UnknownValues.h"

// A message with an unknown value in it is refused whole, so a save must never bring one into the game. An item with
// one reads as the empty record, which every list of a save drops.

namespace ironhold {

void ConsumableData::ReadJson(const JsonReader& json) {
    if (LeaveOutUnknown<ConsumableType>(json["consumableType"]))
        *this = {};
    else
        json.ReadFields(*this);
}

void ExplosiveData::ReadJson(const JsonReader& json) {
    if (LeaveOutUnknown<ExplosiveType>(json["explosiveType"]))
        *this = {};
    else
        json.ReadFields(*this);
}

} // namespace ironhold
