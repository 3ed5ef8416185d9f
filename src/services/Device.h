#pragma once

#include "services/Service.h"

#include <optional>
#include <string>

namespace ironhold {

enum class EeaStatus { Unknown, InEea, NotInEea };

/// What the game asks of the device and its app store.
class Device : public Service<Device> {
public:
    /// Such as "en-US"; nothing when it cannot be read.
    virtual std::optional<std::string> CultureName() const = 0;
    /// Whether the device is in the European Economic Area.
    virtual void CheckEea(Callback<EeaStatus> onAnswer) = 0;
    virtual void RequestTrackingAuthorization(Callback<> onAnswer) = 0;
    /// Shows the store's rating prompt.
    virtual void RequestRating() = 0;

    static std::unique_ptr<Device> MakeLocal();
};

} // namespace ironhold
