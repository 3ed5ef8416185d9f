#pragma once

#include "engine/base/Color.h"

#include <algorithm>
#include <vector>

namespace ironhold {

/// The value at `t` of keys that lie at even steps from 0 to 1, or `fallback` when there are none.
template <class T>
T SampleGradient(const std::vector<T>& keys, float t, T fallback) {
    if (keys.empty())
        return fallback;
    const float place = Clamp01(t) * static_cast<float>(keys.size() - 1);
    const auto index = static_cast<std::size_t>(place);
    return Lerp(keys[index], keys[std::min(index + 1, keys.size() - 1)], place - static_cast<float>(index));
}

} // namespace ironhold
