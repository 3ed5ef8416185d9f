#pragma once

#include "engine/base/Callback.h"
#include "engine/scene/Object.h"

#include <functional>
#include <optional>
#include <string>

namespace ironhold {

/// Fills a list with cards as their templates load. A card that is still on its way when the list is cleared, or when
/// the loader goes, is never made.
class CardLoader {
public:
    /// Logs `error` when `key` makes nothing.
    void Add(Object& list, std::string key, std::string error, std::function<void(Object& card)> onCard);
    void Clear(Object& list);

private:
    std::optional<Tracked> requests{std::in_place};
};

} // namespace ironhold
