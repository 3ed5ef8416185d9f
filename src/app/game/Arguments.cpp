/*
 * Turns the text of a server address or a window size into numbers, and gives nothing at all when
 * any part is malformed or out of range.
 */
#include "app/game/Arguments.h"

#include "services/Config.h"

#include <charconv>

namespace ironhold {
namespace {

constexpr int minWindowSide = 120;
constexpr int maxWindowSide = 8192;

std::optional<int> ParseNumber(std::string_view text, int min, int max) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text has to be the number: "80a", " 80" and an empty text all fail, as does a
    // value too large for an int.
    if (error != std::errc{} || end != text.data() + text.size() || value < min || value > max)
        return std::nullopt;
    return value;
}

} // namespace

std::optional<ServerAddress> ParseServerAddress(std::string_view text) {
    const std::size_t colon = text.find(':');
    // Without a colon the position is npos, and substr then takes the whole text as the host.
    ServerAddress address{std::string{text.substr(0, colon)}};
    if (colon != std::string_view::npos)
        address.port = ParseNumber(text.substr(colon + 1), 1, Config::highestServerPort);
    // "host" passes without a port, but "host:", "host:0" and ":7777" are refused.
    if (address.host.empty() || (colon != std::string_view::npos && !address.port))
        return std::nullopt;
    return address;
}

std::optional<Pixels> ParseWindowSize(std::string_view text) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos)
        return std::nullopt;
    const std::optional<int> width = ParseNumber(text.substr(0, cross), minWindowSide, maxWindowSide);
    const std::optional<int> height = ParseNumber(text.substr(cross + 1), minWindowSide, maxWindowSide);
    if (!width || !height)
        return std::nullopt;
    return Pixels{*width, *height};
}

} // namespace ironhold
