#pragma once

#include "engine/base/Fields.h"
#include "engine/base/Time.h"
#include "services/Service.h"

#include <map>
#include <string>
#include <vector>

namespace ironhold {

struct NotificationContent {
    std::string category;
    std::string title;
    std::string subtitle;
    std::string body;
    std::map<std::string, std::int64_t> userInfo;
    FIELDS(category, title, subtitle, body, userInfo)
};

struct NotificationRequest {
    std::string id;
    /// Seconds since 1970.
    std::int64_t dueTime = 0;
    NotificationContent content;
    FIELDS(id, dueTime, content)
};

struct DeliveredNotification {
    NotificationContent content;
    /// Empty when the notification itself was opened, and not one of its actions.
    std::string actionId;
};

/// Reminders, which stay pending across restarts.
class Notifications : public Service<Notifications> {
public:
    /// Nothing is delivered before this.
    virtual void Init() = 0;
    /// Returns the new notification's identifier.
    virtual std::string Schedule(WallTime time, NotificationContent content) = 0;
    /// Takes the notification back, whether it is still pending or already on show.
    virtual void Cancel(std::string_view id) = 0;
    virtual void GetPending(Callback<const std::vector<NotificationRequest>&> onAnswer) = 0;

    Event<const DeliveredNotification&> onLocalOpened;
    Event<const DeliveredNotification&> onRemoteOpened;

    static std::unique_ptr<Notifications> MakeLocal();
};

} // namespace ironhold
