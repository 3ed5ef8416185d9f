/*
 * Keeps one set of settings per app, read from the shipped content and overlaid on request by a
 * file in the data folder.
 */
#include "services/Config.h"

#include "engine/base/Content.h"
#include "engine/storage/Cipher.h"
#include "engine/storage/DataFolder.h"

namespace ironhold {
namespace {

constexpr std::string_view fileName = "config.json";

struct LoadedConfig {
    Config config = Content::Read<Config>(fileName);
};

} // namespace

Config& Config::Get() {
    return App::Static<LoadedConfig>().config;
}

Status Config::ReadOverrides() {
    if (!DataFolder::Exists(fileName))
        return {};
    const Result<std::string> text = DataFolder::Read(fileName);
    if (!text)
        return Failure{text.Error()};
    // Parsing into a copy leaves the current settings untouched when the file is malformed or
    // names an unknown key, and keeps the value of each key it omits.
    Config changed = *this;
    if (const Status status = FromJson(*text, changed, UnknownKeys::Refuse); !status)
        return Failure{(App::Current().Options().dataDirectory / fileName).string() + ": " + status.Error()};
    *this = std::move(changed);
    return {};
}

void Config::Validate(const JsonReader& json) const {
    if (saveKey.size() != Cipher::Key{}.size() || saveKey.find_first_not_of("0123456789ABCDEF") != std::string::npos)
        json["saveKey"].Fail("must be 32 upper-case hexadecimal digits");
    // A base port of 65533 passes, with 65534 and 65535 left above it.
    if (serverPort < 1 || serverPort > highestServerPort)
        json["serverPort"].Fail(fmt::format("must be from 1 to {}", highestServerPort));
}

} // namespace ironhold
