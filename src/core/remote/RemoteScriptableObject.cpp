/*
 * Fetches remote configuration and applies the parameter named after the asset. Both fetches end
 * in SetFromJson, which can also be called alone to use the values already active.
 */
#include "core/remote/RemoteScriptableObject.h"

#include "engine/base/Log.h"
#include "services/RemoteConfig.h"

namespace ironhold {

void RemoteScriptableObject::ForceFetchAndActivateConfig() {
    RemoteConfig::Get().FetchAndActivate(std::chrono::seconds{0}, {this, &RemoteScriptableObject::SetFromJson});
}

void RemoteScriptableObject::FetchAndActivateConfig() {
    RemoteConfig::Get().FetchAndActivate(RemoteConfig::defaultCacheAge, {this, &RemoteScriptableObject::SetFromJson});
}

void RemoteScriptableObject::SetFromJson() {
    const std::optional<std::string> json = RemoteConfig::Get().Find(assetName);
    if (!json) {
        // Having no remote values at all is the usual case, and nothing to warn of.
        if (RemoteConfig::Get().HasValues())
            Log::Warning("Remote parameter not found: {}", assetName);
        return;
    }
    // An empty parameter counts as success without an overwrite: the current values stay and are
    // marked final.
    if (const Status status = json->empty() ? Status{} : Overwrite(*json); !status) {
        Log::Warning("Remote parameter refused: {}: {}", assetName, status.Error());
        // A refused parameter leaves the final flag as it was.
        return;
    }
    hasFinalValues = true;
}

} // namespace ironhold
