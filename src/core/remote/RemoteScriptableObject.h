#pragma once

#include "engine/base/Content.h"
#include "engine/base/Ref.h"

#include <memory>
#include <string>

namespace ironhold {

/// A data asset whose authored values the remote-configuration service may replace while the game runs. Nothing waits
/// for that: until the values arrive, readers see the authored ones.
class RemoteScriptableObject : public Tracked {
public:
    bool HasFinalValues() const { return hasFinalValues; }

    /// Asks the service anew, and then applies this asset's parameter.
    void ForceFetchAndActivateConfig();
    /// The same, but content with values that were fetched lately.
    void FetchAndActivateConfig();
    /// Applies this asset's parameter from the values that are active now.
    void SetFromJson();

protected:
    explicit RemoteScriptableObject(std::string assetName) : assetName(std::move(assetName)) {}

private:
    /// Changes every field that `json` names, or none.
    virtual Status Overwrite(std::string_view json) = 0;

    /// Also the name of its remote parameter.
    std::string assetName;
    bool hasFinalValues = false;
};

/// A tuning record as a remote-tunable asset; a `shared_ptr` to it converts to one to the plain record. `Values` has
/// `FIELDS` that are held by value, and may have a `Validate`, which remote values must pass like authored ones.
template <class Values>
class Remote final : public RemoteScriptableObject, public Values {
public:
    /// Starts the fetch.
    Remote(std::string assetName, Values authored)
        : RemoteScriptableObject(std::move(assetName)), Values(std::move(authored)) {
        ForceFetchAndActivateConfig();
    }

    /// Reads the authored values from a content file.
    static std::shared_ptr<Remote> Load(std::string assetName, const std::filesystem::path& file) {
        return std::make_shared<Remote>(std::move(assetName), Content::Read<Values>(file));
    }

private:
    Status Overwrite(std::string_view json) override {
        Values& live = *this;
        Values changed = live;
        Status status = FromJson(json, changed);
        if (status)
            live = std::move(changed);
        return status;
    }
};

} // namespace ironhold
