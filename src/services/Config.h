#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Result.h"

#include <array>
#include <string>

namespace ironhold {

class JsonReader;

/// The settings that are not the player's.
struct Config {
    // How the local providers answer.
    enum class SignIn { Succeed, Fail };
    enum class Region { Locale, Eea, Other, Unknown };
    enum class AdSupply { Placeholder, None };
    enum class Purchases { Sandbox, Fail, None };

    friend constexpr auto EnumNames(SignIn) { return std::array{"succeed", "fail"}; }
    friend constexpr auto EnumNames(Region) { return std::array{"locale", "eea", "other", "unknown"}; }
    friend constexpr auto EnumNames(AdSupply) { return std::array{"placeholder", "none"}; }
    friend constexpr auto EnumNames(Purchases) { return std::array{"sandbox", "fail", "none"}; }

    /// The current app's: `content/config.json`, until `ReadOverrides`.
    static Config& Get();
    /// Overwrites the keys that `config.json` in the data folder names, if there is such a file.
    Status ReadOverrides();

    std::string saveKey;
    /// Never logged.
    std::string attributionKey;
    std::string serverHost;
    /// The first of the raid servers' ports, one for each map.
    int serverPort = 0;
    /// Leaves room above the base port for the other maps' ports.
    static constexpr int highestServerPort = 65535 - 2;
    std::string privacyPolicyUrl;
    std::string communityUrl;
    /// When empty, the file `remote-config.json` in the data folder.
    std::string remoteConfigUrl;
    SignIn signIn = SignIn::Succeed;
    Region region = Region::Locale;
    AdSupply ads = AdSupply::Placeholder;
    Purchases purchases = Purchases::Sandbox;
    FIELDS(saveKey, attributionKey, serverHost, serverPort, privacyPolicyUrl, communityUrl, remoteConfigUrl, signIn,
           region, ads, purchases)

    void Validate(const JsonReader& json) const;
};

} // namespace ironhold
