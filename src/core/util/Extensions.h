#pragma once

#include "engine/scene/Object.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <span>
#include <vector>

namespace ironhold {

class Collider;

namespace Extensions {

/// The collider whose object is nearest to `position`, passing over those that are gone or on an ignored object.
Collider* GetClosest(std::span<Collider* const> colliders, Vec3 position, const Object* ignore = nullptr,
                     const Object* ignore2 = nullptr, const Object* ignore3 = nullptr);

template <class T>
std::vector<T> Append(std::vector<T> array, T item) {
    array.push_back(std::move(item));
    return array;
}

template <class T>
std::vector<T> RemoveAt(std::vector<T> array, int index) {
    array.erase(array.begin() + index);
    return array;
}

/// `list` must not be empty.
template <class List>
const auto& Peek(const List& list) {
    return list.front();
}

/// `list` must not be empty.
template <class List>
auto Dequeue(List& list) {
    auto first = std::move(list.front());
    list.erase(list.begin());
    return first;
}

/// False when no element equals `item`.
template <class T>
bool RemoveFirst(std::vector<T>& list, const T& item) {
    const auto found = std::find(list.begin(), list.end(), item);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

/// The nearest number that an `int` can hold, so that sums and prices stop at its ends instead of wrapping.
constexpr int Saturate(std::int64_t value) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(value, Limits::min(), Limits::max()));
}

constexpr int SaturatingAdd(int a, int b) {
    return Saturate(std::int64_t{a} + b);
}

} // namespace Extensions
} // namespace ironhold
