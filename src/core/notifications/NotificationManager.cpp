/*
 * Schedules local notifications about colonists and logs the opening of local and remote ones.
 * Health warnings are tracked in a map from colonist to notification id, so that a newer one can
 * replace the old. The map lives only in memory, so the first frame asks the service for its
 * pending requests and refills the map from them.
 */
#include "core/notifications/NotificationManager.h"

#include "colony/ColonyData.h"
#include "services/Analytics.h"
#include "services/Notifications.h"

namespace ironhold {
namespace {

constexpr const char* healthCategory = "notification.category.colonisthealth";
constexpr const char* lootCategory = "notification.category.colonistloot";
constexpr const char* colonistIdKey = "colonistId";

// The handler keeps a view of the event name, not a copy, so the text must outlive it, as the
// string literals passed here do.
auto LogOpenedAs(std::string_view event) {
    return [event](const DeliveredNotification& delivered) {
        if (!delivered.actionId.empty())
            Log::Info("Action ID: {}", delivered.actionId);
        Analytics::LogEvent(event);
    };
}

} // namespace

void NotificationManager::SetColonistHealthNotification(const ColonistData& colonist) {
    NotificationManager* manager = Registered();
    if (!manager)
        return;
    // Cancelling first keeps one tracked warning per colonist; the assignment below would
    // otherwise overwrite the old id, which is needed to cancel it.
    RemoveColonistHealthNotification(colonist);
    const std::string& colony = ColonyData::Live().colonyName;
    manager->colonistIdToHealthNotificationId[colonist.id] = Notifications::Get().Schedule(
        Time::WallNow() + colonist.GetDeathWarningTime(),
        {.category = healthCategory,
         .title = colonist.name + " Needs Your Help",
         .subtitle = colony + " Needs You",
         .body = fmt::format("Go to {} and heal {} before they die", colony, colonist.name),
         .userInfo = {{colonistIdKey, colonist.id}}});
}

void NotificationManager::RemoveColonistHealthNotification(const ColonistData& colonist) {
    // Extracting removes the entry and hands over its id in one step. For a colonist with no entry
    // the result is empty, and nothing is cancelled.
    if (NotificationManager* manager = Registered())
        if (const auto entry = manager->colonistIdToHealthNotificationId.extract(colonist.id))
            Notifications::Get().Cancel(entry.mapped());
}

void NotificationManager::SetColonistLootNotification(const ColonistData& colonist, WallTime time) {
    if (!Registered())
        return;
    // The id is not kept, so a later call adds another notification and does not replace this one.
    Notifications::Get().Schedule(
        time, {.category = lootCategory,
               .title = colonist.name + " Brought Back Supplies",
               .subtitle = "What could it be?",
               .body = fmt::format("Go to {} and see what {} got you", ColonyData::Live().colonyName, colonist.name),
               .userInfo = {{colonistIdKey, colonist.id}}});
}

void NotificationManager::OnEnable() {
    Notifications::Get().onLocalOpened.Subscribe(this, LogOpenedAs("local_notification_opened"));
    Notifications::Get().onRemoteOpened.Subscribe(this, LogOpenedAs("remote_notification_opened"));
}

void NotificationManager::OnFirstFrame() {
    Notifications::Get().Init();
    // The answer arrives through a callback, and warnings may be set or removed before it comes.
    Notifications::Get().GetPending({this, &NotificationManager::RememberHealthWarnings});
}

void NotificationManager::OnDisable() {
    Notifications::Get().onLocalOpened.Unsubscribe(this);
    Notifications::Get().onRemoteOpened.Unsubscribe(this);
}

void NotificationManager::RememberHealthWarnings(const std::vector<NotificationRequest>& pending) {
    for (const NotificationRequest& request : pending) {
        const auto colonistId = request.content.userInfo.find(colonistIdKey);
        // Loot notifications carry the same colonist key, so the category has to be tested as
        // well.
        if (request.content.category != healthCategory || colonistId == request.content.userInfo.end())
            continue;
        // A warning that was set while the answer was on its way is the newer one.
        const auto kept =
            colonistIdToHealthNotificationId.emplace(static_cast<int>(colonistId->second), request.id).first;
        // Emplace leaves an existing entry alone. If colonist 7 already has "b" and the pending
        // request is "a", "b" stays and "a" is cancelled; if both are "b", nothing happens.
        if (kept->second != request.id)
            Notifications::Get().Cancel(request.id);
    }
}

} // namespace ironhold
