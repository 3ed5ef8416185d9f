#pragma once

#include "engine/base/JsonReader.h"

#include <algorithm>

// Animation files refer to things by name, and loading turns each name into an index.

namespace ironhold {

/// The index of the item with that `name`, or -1.
template <class Item>
int IndexOf(const std::vector<Item>& items, std::string_view name) {
    const auto found = std::find_if(items.begin(), items.end(), [name](const Item& item) { return item.name == name; });
    return found == items.end() ? -1 : static_cast<int>(found - items.begin());
}

/// `IndexOf`, which also fails `json` when there is no such item.
template <class Item>
int Resolve(const std::vector<Item>& items, std::string_view name, const JsonReader& json) {
    const int index = IndexOf(items, name);
    if (index < 0)
        json.Fail("names \"" + std::string{name} + "\", which is not defined");
    return index;
}

/// Keeps a field that is read by hand among its record's `FIELDS`.
struct ReadLater {
    void ReadJson(const JsonReader&) {}
};

} // namespace ironhold
