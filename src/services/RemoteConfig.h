#pragma once

#include "services/Service.h"

#include <chrono>
#include <optional>
#include <string>

namespace ironhold {

/// Named texts that can be changed after the game has shipped.
class RemoteConfig : public Service<RemoteConfig> {
public:
    static constexpr std::chrono::hours defaultCacheAge{12};

    /// Fetches, unless the active values are younger than `maxAge`, and activates what came. Requests that overlap
    /// share one fetch. A fetch that fails ends like any other, with the earlier values still active.
    virtual void FetchAndActivate(std::chrono::seconds maxAge, Callback<> onDone) = 0;
    /// False until a fetch has brought any values.
    virtual bool HasValues() const = 0;
    virtual std::optional<std::string> Find(std::string_view name) const = 0;

    static std::unique_ptr<RemoteConfig> MakeLocal();
};

} // namespace ironhold
