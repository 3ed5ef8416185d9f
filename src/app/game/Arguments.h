#pragma once

#include "engine/render/Texture.h"

#include <optional>
#include <string>
#include <string_view>

namespace ironhold {

struct ServerAddress {
    std::string host;
    std::optional<int> port;

    bool operator==(const ServerAddress&) const = default;
};

/// "HOST" or "HOST:PORT", where the port is the west's, and the other maps' are above it.
std::optional<ServerAddress> ParseServerAddress(std::string_view text);
/// "1280x720".
std::optional<Pixels> ParseWindowSize(std::string_view text);

} // namespace ironhold
