#pragma once

#include "engine/base/JsonReader.h"
#include "engine/base/Log.h"

namespace ironhold {

/// Whether `json` holds a value of `T` that this version does not have, which reading would refuse. A save may come
/// from a later version, so its item with such a value is left out, as an item of a kind that this version lacks is
/// never brought into play, and the rest of the save still loads.
template <NamedEnum T>
bool LeaveOutUnknown(const JsonReader& json) {
    if (!json.IsUnknown<T>())
        return false;
    Log::Warning("Left out of the save: {} is {}, which is no value of this version", json.Path(), json.Text());
    return true;
}

} // namespace ironhold
