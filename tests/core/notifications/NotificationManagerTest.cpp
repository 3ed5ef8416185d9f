/*
 * Schedules notifications in one app, starts a second on the same folder and checks which banners
 * come due as the wall clock moves on. What the first app scheduled must outlive it, and a new
 * health warning must replace the old one without touching the supplies notice.
 */
#include "core/notifications/NotificationManager.h"

#include "colony/ColonyData.h"
#include "services/Dialogs.h"
#include "support/GameApp.h"

namespace ironhold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;

// The id stays 7 whatever the health, so successive calls stand for the same colonist.
ColonistData Ada(int health) {
    ColonistData colonist;
    colonist.id = 7;
    colonist.name = "Ada";
    colonist.health = health;
    return colonist;
}

/// Moves the clock on, and opens every banner that has come due.
std::vector<std::string> OpenBannersAfter(GameApp& app, std::chrono::hours wait) {
    Time::SkipWallClock(wait);
    std::vector<std::string> texts;
    // Frames are stepped again after each answer, so that a further banner can come to the front.
    for (app.StepFrames(); const Dialog* banner = DialogQueue::Banners().Front(); app.StepFrames()) {
        texts.push_back(banner->title + "|" + banner->label + "|" + banner->body);
        DialogQueue::Banners().Answer(0);
    }
    return texts;
}

TEST(NotificationManager, ANewWarningReplacesOnlyTheOldWarningEvenAfterARestart) {
    const TemporaryDirectory folder;
    {
        GameApp first{Managers::Standing, folder.path};
        ColonyData::Live().colonyName = "Haven";
        NotificationManager::SetColonistLootNotification(Ada(30), Time::WallNow() + 10h);
        NotificationManager::SetColonistHealthNotification(Ada(30));
        NotificationManager::SetColonistHealthNotification(Ada(40));
    }
    GameApp app{Managers::Standing, folder.path, 2};
    ColonyData::Live().colonyName = "Haven";
    NotificationManager::SetColonistHealthNotification(Ada(60));

    // The supplies were due after 10 hours; the warning comes between 35 and 36. ElementsAre
    // admits no extra banner, so an older warning falling due by then would fail.
    EXPECT_THAT(OpenBannersAfter(app, 35h),
                ElementsAre("Ada Brought Back Supplies|What could it be?|Go to Haven and see what Ada got you"));
    EXPECT_THAT(OpenBannersAfter(app, 1h),
                ElementsAre("Ada Needs Your Help|Haven Needs You|Go to Haven and heal Ada before they die"));
    EXPECT_EQ(app.CountEvents("local_notification_opened"), 2);

    NotificationManager::SetColonistHealthNotification(Ada(60));
    NotificationManager::RemoveColonistHealthNotification(Ada(60));
    EXPECT_THAT(OpenBannersAfter(app, 100h), testing::IsEmpty());
}

} // namespace
} // namespace ironhold
