/*
 * Holds the scheduled notifications in memory and stores the list again after each change, so that
 * a new object can load it. Once Init has subscribed, DeliverNextDue turns the earliest due
 * request into a banner. A touch on the banner raises onLocalOpened with the content.
 */
#include "engine/storage/DataFolder.h"
#include "engine/storage/Guid.h"
#include "services/Dialogs.h"
#include "services/Notifications.h"
#include "services/local/Answers.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr std::string_view pendingFile = "notifications.json";
constexpr float bannerSeconds = 6;

std::int64_t ToSeconds(WallTime time) {
    // Rounds down on both sides of the epoch: 10.9 seconds give 10, and -0.5 gives -1.
    return std::chrono::floor<std::chrono::seconds>(time.time_since_epoch()).count();
}

/// Keeps notifications in a file, and shows each as a banner once it is due and the game is running.
class LocalNotifications final : public Notifications {
public:
    void Init() override {
        // The exchange returns the old flag, so a second Init does not subscribe again.
        if (!std::exchange(initialized, true))
            App::On(Phase::ServiceAnswers).Subscribe(this, &LocalNotifications::DeliverNextDue);
    }

    std::string Schedule(WallTime time, NotificationContent content) override {
        const std::string id = NewGuid();
        pending.push_back({id, ToSeconds(time), std::move(content)});
        DataFolder::StoreRecord(pendingFile, pending);
        return id;
    }

    // The id may belong to a request that still waits or to a banner that already shows, so both
    // places are cleared.
    void Cancel(std::string_view id) override {
        Unschedule(id);
        DialogQueue::Banners().Withdraw(id);
    }

    void GetPending(Callback<const std::vector<NotificationRequest>&> onAnswer) override {
        answers.Post(std::move(onAnswer), pending);
    }

private:
    void Unschedule(std::string_view id) {
        // The number of erased requests is the condition, so an unknown id writes no file.
        if (std::erase_if(pending, [id](const NotificationRequest& request) { return request.id == id; }))
            DataFolder::StoreRecord(pendingFile, pending);
    }

    /// One at a time, so that those not yet shown stay pending.
    void DeliverNextDue() {
        const auto next = std::ranges::min_element(pending, {}, &NotificationRequest::dueTime);
        // The test for the end comes first, because an empty list has no due time to read.
        if (next == pending.end() || next->dueTime > ToSeconds(Time::WallNow()) || DialogQueue::Banners().Front())
            return;
        // A copy, because Unschedule erases the element that next points to, while the id and the
        // content are still needed.
        const NotificationRequest due = *next;
        Unschedule(due.id);
        const auto openIfTouched = [this, content = due.content](int answer) {
            if (answer != Dialog::timedOut)
                onLocalOpened.Raise({.content = content});
        };
        DialogQueue::Banners().Show({.label = due.content.subtitle,
                                     .title = due.content.title,
                                     .body = due.content.body,
                                     .seconds = bannerSeconds,
                                     .onAnswer = {this, openIfTouched},
                                     .key = due.id});
    }

    Answers answers;
    std::vector<NotificationRequest> pending = DataFolder::LoadRecord<std::vector<NotificationRequest>>(pendingFile);
    bool initialized = false;
};

} // namespace

std::unique_ptr<Notifications> Notifications::MakeLocal() {
    return std::make_unique<LocalNotifications>();
}

} // namespace ironhold
