#pragma once

#include "engine/base/Math.h"

#include <gmock/gmock.h>

#include <ostream>

namespace glm {

template <length_t size>
void PrintTo(const vec<size, float>& vector, std::ostream* stream) {
    for (length_t i = 0; i < size; ++i)
        *stream << (i == 0 ? "(" : ", ") << vector[i];
    *stream << ")";
}

} // namespace glm

namespace ironhold {

MATCHER_P2(IsWithin, distance, point, "") {
    return glm::distance(arg, point) <= distance;
}

/// Equal but for rounding.
template <class Vector>
auto IsNear(Vector point) {
    return IsWithin(1e-3f, point);
}

} // namespace ironhold
