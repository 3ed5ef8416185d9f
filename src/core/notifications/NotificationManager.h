#pragma once

#include "core/util/Singleton.h"
#include "engine/base/Time.h"

#include <map>
#include <string>
#include <vector>

namespace ironhold {

struct ColonistData;
struct NotificationRequest;

/// Reminds the player of colonists who are about to die or have come back with supplies. The static operations do
/// nothing while there is no manager.
class NotificationManager : public Singleton<NotificationManager> {
public:
    /// Replaces the colonist's health warning.
    static void SetColonistHealthNotification(const ColonistData& colonist);
    static void RemoveColonistHealthNotification(const ColonistData& colonist);
    static void SetColonistLootNotification(const ColonistData& colonist, WallTime time);

    void OnEnable() override;
    void OnFirstFrame() override;
    void OnDisable() override;

private:
    void RememberHealthWarnings(const std::vector<NotificationRequest>& pending);

    std::map<int, std::string> colonistIdToHealthNotificationId;
};

} // namespace ironhold
