/*
 * Runs the service layer without the game on top: configuration, analytics, ads, the store, the
 * locale's region and the remote configuration. Each test gets an app on a fresh temporary folder,
 * and callbacks are tied to that app's owner. Answers arrive as frames are stepped or as the modal
 * dialog is answered, so the tests do one of these before they look at results. A restart is
 * played by making another TestApp on the same folder.
 */
#include "engine/storage/DataFolder.h"
#include "services/Ads.h"
#include "services/Analytics.h"
#include "services/Config.h"
#include "services/Device.h"
#include "services/Dialogs.h"
#include "services/RemoteConfig.h"
#include "services/Store.h"
#include "support/TestApp.h"

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>

namespace ironhold {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class Services : public testing::Test {
protected:
    TemporaryDirectory folder;
    TestApp app{folder.path};
};

TEST_F(Services, ConfigIsOverriddenKeyByKeyOrNotAtAll) {
    Config& config = Config::Get();
    const std::string key = config.saveKey;
    ASSERT_TRUE(DataFolder::Replace("config.json", R"({"signIn": "fail"})"));
    ASSERT_TRUE(config.ReadOverrides());
    EXPECT_EQ(config.signIn, Config::SignIn::Fail);

    // Each pair is wrong in its own way: a key that is too short, a port of zero, a number that is
    // not accepted for ads, and an unknown field. Each file also holds a valid signIn, as in
    // {"signIn": "succeed", "serverPort": 0}, which must not be applied when its neighbour is
    // refused.
    for (const auto& [field, value] :
         {std::pair{"saveKey", "\"short\""}, {"serverPort", "0"}, {"ads", "9"}, {"typo", "1"}}) {
        ASSERT_TRUE(
            DataFolder::Replace("config.json", fmt::format(R"({{"signIn": "succeed", "{}": {}}})", field, value)));
        const Status status = config.ReadOverrides();
        ASSERT_FALSE(status) << field;
        EXPECT_THAT(status.Error(), testing::AllOf(HasSubstr("config.json"), HasSubstr(field)));
    }
    EXPECT_EQ(config.signIn, Config::SignIn::Fail);
    EXPECT_EQ(config.saveKey, key);
}

TEST_F(Services, AnalyticsWritesALineAnEventUpToACap) {
    EXPECT_TRUE(Analytics::Get().IsFirstRun());
    Analytics::LogEvent("plain");
    Analytics::LogEvent("full", {{"count", 3}, {"price", 0.5}, {"name", "A \"B\""}});
    EXPECT_EQ(*DataFolder::Read("analytics.jsonl"),
              "{\"event\":\"plain\",\"params\":{}}\n"
              "{\"event\":\"full\",\"params\":{\"count\":3,\"price\":0.5,\"name\":\"A \\\"B\\\"\"}}\n");

    // Thirty events of 100,000 characters make about 3 MB, nearly three times the cap, so older
    // lines have to be dropped. The current and the old file count together.
    const std::string bulk(100'000, 'x');
    for (int i = 0; i < 30; ++i)
        Analytics::LogEvent("bulk", {{"text", bulk}});
    EXPECT_LE(DataFolder::Size("analytics.jsonl") + DataFolder::Size("analytics.old.jsonl"), 1024u * 1024);

    TestApp later{folder.path};
    EXPECT_FALSE(Analytics::Get().IsFirstRun());
}

TEST_F(Services, EveryAdEndsOnceAndOnlyForTheOfferThatAsked) {
    std::vector<std::string> answers;
    const auto show = [&](std::string offer) {
        const auto note = [&, offer](AdResult result) {
            answers.push_back(offer + (result == AdResult::Completed ? "+" : "-"));
        };
        Ads::Get().ShowRewardedAd({&app.owner, note});
    };
    show("watched");
    EXPECT_FALSE(Ads::Get().IsRewardedAdReady());
    // Asked for while the first ad is still running, so it is turned down at once. That is why its
    // answer comes before that of the ad that started earlier.
    show("meanwhile");
    app.StepSeconds(6);
    show("skipped");
    DialogQueue::Modal().Answer(0);
    Ads::Get().ShowInterstitialAd({&app.owner, [&] { answers.emplace_back("interstitial"); }});
    DialogQueue::Modal().Answer(0);
    // Time passes after the interstitial has been answered, so a second call from its timer would
    // show up in the list.
    app.StepSeconds(6);
    EXPECT_THAT(answers, ElementsAre("meanwhile-", "watched+", "skipped-", "interstitial"));
}

TEST_F(Services, APurchaseIsHeldAcrossRestartsUntilItIsConfirmed) {
    Store& store = Store::Get();
    const Product& product = store.Products().front();
    std::vector<std::string> outcomes;
    store.onPurchaseCompleted.Subscribe(&app.owner,
                                        [&](auto&, const Receipt& paid) { outcomes.push_back(paid.productId); });
    store.onPurchaseFailed.Subscribe(&app.owner,
                                     [&](auto&, std::string_view reason) { outcomes.emplace_back(reason); });
    // Button 0 cancels and button 1 buys, as the order of the outcomes below shows.
    for (const int button : {0, 1}) {
        store.Purchase(product.name);
        DialogQueue::Modal().Answer(button);
    }
    store.Purchase("Nothing");
    app.StepFrames();
    EXPECT_THAT(outcomes, ElementsAre("UserCancelled", product.id, "ProductUnavailable"));

    // The store is fetched anew after each restart, because the reference above was taken from the
    // first app. The third app proves that the confirmation itself reached the disk.
    TestApp second{folder.path};
    ASSERT_EQ(Store::Get().PendingReceipts().size(), 1u);
    Store::Get().Confirm(Store::Get().PendingReceipts()[0].transactionId);
    TestApp third{folder.path};
    EXPECT_TRUE(Store::Get().PendingReceipts().empty());
}

TEST_F(Services, TheRegionFollowsTheLocalesCountry) {
    const char* before = std::getenv("LC_ALL");
    // Copied into a string, because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string original = before ? before : "";
    for (const auto& [locale, expected, culture] : {std::tuple{"de_AT.UTF-8@euro", EeaStatus::InEea, "de-AT"},
                                                    {"de_CH.UTF-8", EeaStatus::NotInEea, "de-CH"},
                                                    {"C.UTF-8", EeaStatus::Unknown, "none"}}) {
        setenv("LC_ALL", locale, 1);
        std::optional<EeaStatus> answer;
        Device::Get().CheckEea({&app.owner, [&](EeaStatus status) { answer = status; }});
        app.StepFrames();
        EXPECT_EQ(answer, expected) << locale;
        EXPECT_EQ(Device::Get().CultureName().value_or("none"), culture);
    }
    setenv("LC_ALL", original.c_str(), 1);
}

TEST_F(Services, FramesGoOnWhileOneSharedFetchWaitsForItsServer) {
    // Non-blocking, so accept returns at once when nobody has connected. The wait below can then
    // step frames between tries, and the later check for a second connection cannot hang.
    const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), size), 0);
    ASSERT_EQ(listen(listener, 4), 0);
    // The port was left at zero, so bind let the system choose a free one. Only now can it be read
    // back for the URL.
    getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size);
    setenv("no_proxy", "127.0.0.1", 1);
    Config::Get().remoteConfigUrl = fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port));

    int done = 0;
    for (int i = 0; i < 3; ++i)
        RemoteConfig::Get().FetchAndActivate(0s, {&app.owner, [&] { ++done; }});
    int client = -1;
    ASSERT_TRUE(app.StepUntil([&] { return (client = accept(listener, nullptr, nullptr)) >= 0; }, 1000));
    // The connection is open but unanswered. Frames still pass and none of the three callers has
    // been told anything.
    app.StepFrames(20);
    EXPECT_EQ(done, 0);

    // The body is exactly the 13 bytes that the header announces. A larger number would leave the
    // fetch waiting for more.
    const std::string_view reply = "HTTP/1.1 200 OK\r\nContent-Length: 13\r\n\r\n{\"A\":{\"b\":1}}";
    ASSERT_EQ(write(client, reply.data(), reply.size()), std::ssize(reply));
    ASSERT_TRUE(app.StepUntil([&] { return done == 3; }, 1000));
    EXPECT_EQ(RemoteConfig::Get().Find("A"), R"({"b":1})");
    // No second connection is queued, so the three requests shared one fetch.
    EXPECT_LT(accept(listener, nullptr, nullptr), 0);
    close(client);
    close(listener);

    // The server has gone, and what it sent stays active.
    RemoteConfig::Get().FetchAndActivate(0s, {&app.owner, [&] { ++done; }});
    ASSERT_TRUE(app.StepUntil([&] { return done == 4; }, 1000));
    EXPECT_EQ(Log::Count("Could not fetch"), 1);
    EXPECT_TRUE(RemoteConfig::Get().Find("A"));
}

} // namespace
} // namespace ironhold
