/*
 * Plays through the way from the start scene into the game and back: sign-in, consent, loading the
 * save, the pause menu and the loading screen. The fixture registers small scenes for the colonies
 * and the west, and notes the name of each scene that becomes active. A test first sets the
 * region, the sign-in result, the disk or a stored save, then calls Launch, presses labels as a
 * player would, and compares the list of scenes with the expected path. Each press also steps half
 * a second, so its effects have time to happen.
 */
#include "colony/ColonyData.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/menus/PauseMenuUI.h"
#include "core/settings/SettingsManager.h"
#include "core/startup/GameManager.h"
#include "core/startup/Scenes.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/Display.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "items/progression/XPManager.h"
#include "services/Ads.h"
#include "support/FaultyDisk.h"
#include "support/GameApp.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr std::string_view signInPrompt =
    "\"Play Games\" is unavailable, would you like to continue? (You can sign in later)";

/// Logs an error, and so fails the test, if it ever runs without the managers.
class NeedsManagers : public Component {
public:
    void OnFrame() override { XPManager::Instance(); }
    void OnDestroy() override {
        // While the app is being torn down the managers may be gone already, so they are not asked
        // for then.
        if (!App::Current().IsTearingDown())
            XPManager::Instance();
    }
};

/// The real start scene, leading to scenes that hold only a pause menu.
class Startup : public testing::Test {
protected:
    Startup() {
        for (const char* scene : {Scenes::colonyScene, Scenes::createColonyScene, Scenes::westScene})
            Catalogue::Get().AddScene(scene, [this] {
                Object& root = Object::Create("Hud");
                root.Add<NeedsManagers>();
                // Each scene builds its own menu, so the reference is set anew and points to that
                // of the latest scene.
                pauseMenu = PauseMenuUI::Build(root);
            });
        World::OnActiveSceneChanged().Subscribe(&app.owner,
                                                [this](const Scene& scene) { scenes.push_back(scene.name); });
    }

    static void StoreSave() {
        // Written as the cloud file, which is plain JSON. It must be in place before Launch, as
        // the load happens there.
        ASSERT_TRUE(DataFolder::Replace("cloud/IronholdSaveData.json",
                                        R"({"xpData": {"totalXP": 500}, "colonyData": {"colonyName": "Haven"}})"));
    }

    void Launch() {
        // One second is enough for the start scene to sign in, load and move on, unless it has to
        // wait for the player.
        SceneLoader::Load(Scenes::startScene);
        app.StepSeconds(1);
    }

    void Press(std::string_view label) {
        TapText(app, label);
        app.StepSeconds(0.5f);
    }

    void OpenPauseMenu() {
        // The buttons can be tapped only while the menu is active and a frame has passed.
        pauseMenu->GetObject().SetActive(true);
        app.StepFrames();
    }

    GameApp app{Managers::None};
    Ref<PauseMenuUI> pauseMenu;
    std::vector<std::string> scenes;
};

TEST_F(Startup, ANewPlayerGoesStraightOnToCreateAColony) {
    Launch();
    EXPECT_THAT(scenes, ElementsAre("Start", "CreateColony"));
    EXPECT_TRUE(GameManager::Registered());
    EXPECT_FALSE(GameManager::IsOnline());
    EXPECT_TRUE(Display::Requested().keepAwake);
    // Outside the EEA the player isn't asked, so nothing is stored about consent.
    EXPECT_EQ(Preferences::GetInt("GDPRConsentShown"), 0);
    EXPECT_EQ(Log::Count(Config::Get().attributionKey), 0);
}

TEST_F(Startup, ASaveLeadsToItsColony) {
    StoreSave();
    Launch();
    EXPECT_THAT(scenes, ElementsAre("Start", "Colony"));
    EXPECT_EQ(Scenes::GetSceneName(), "Haven");
    // Without a name the colony scene falls back to a general title; the west has a title of its
    // own.
    ColonyData::Live().colonyName.clear();
    EXPECT_EQ(Scenes::GetSceneName(), "\"The Colony\"");
    SceneLoader::Load(Scenes::westScene);
    EXPECT_EQ(Scenes::GetSceneName(), "\"The West\"");
}

TEST_F(Startup, InTheEeaTheGameWaitsForConsentOnce) {
    Config::Get().region = Config::Region::Eea;
    Launch();
    Press("Privacy policy");
    EXPECT_EQ(Display::Requested().lastPage, Config::Get().privacyPolicyUrl);
    EXPECT_THAT(scenes, ElementsAre("Start"));
    Press("Accept");
    EXPECT_THAT(scenes, ElementsAre("Start", "CreateColony"));

    // The second start finds the consent already given and doesn't ask again.
    Launch();
    EXPECT_THAT(ScreenTexts(), Not(Contains("Accept")));
}

TEST_F(Startup, AFailedSignInAsksUntilItSucceeds) {
    StoreSave();
    Config::Get().signIn = Config::SignIn::Fail;
    Launch();
    // Sign-in still fails at this point, so the press has to bring the prompt back rather than
    // leave the player stuck.
    Press("Sign in");
    EXPECT_THAT(ScreenTexts(), Contains(signInPrompt));
    Config::Get().signIn = Config::SignIn::Succeed;
    Press("Sign in");
    EXPECT_THAT(scenes, ElementsAre("Start", "Colony"));
}

TEST_F(Startup, WithoutSignInTheLocalFileIsUsed) {
    StoreSave();
    Config::Get().signIn = Config::SignIn::Fail;
    Launch();
    Press("Continue");
    // The stored save lies in the cloud, which Continue doesn't read. With no local file the
    // player counts as new, and the save that follows goes to res.bytes.
    EXPECT_THAT(scenes, ElementsAre("Start", "CreateColony"));
    SaveManager::Instance()->NewSave();
    EXPECT_TRUE(DataFolder::Exists("res.bytes"));
}

TEST_F(Startup, ACloudOutOfReachShowsThePromptAndCanBeTriedAgain) {
    StoreSave();
    // Each read fails while other operations work, so the sign-in succeeds but its save can't be
    // fetched. That must not be taken for a new player, whose first save would replace the one in
    // the cloud.
    FaultyDisk::FailWhen([](auto operation, auto&) { return operation == "read"; });
    Launch();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("OnReadSaveDataMobile: ")));
    FaultyDisk::Repair();
    Press("Sign in");
    EXPECT_THAT(scenes, ElementsAre("Start", "Colony"));
}

TEST_F(Startup, NewsOfAnUnreadableSaveOutlastsTheStartScene) {
    ASSERT_TRUE(DataFolder::Replace("res.bytes", "damaged"));
    Launch();
    EXPECT_THAT(app.TakeErrors(), ElementsAre(HasSubstr("unreadable")));
    EXPECT_THAT(scenes, ElementsAre("Start", "CreateColony"));
    // The message came up in the start scene and is still there to be answered in the next one.
    // Once it is gone, the screen is empty.
    Press("OK");
    EXPECT_THAT(ScreenTexts(), testing::IsEmpty());
}

TEST_F(Startup, OneClickReturnsToTheMainMenuWhosePlayButtonsLoadTheSaveAgain) {
    StoreSave();
    Launch();
    const Ref<GameManager> firstManager = GameManager::Registered();
    const Ref<NetworkManager> network = Instantiate([](Object& object) {
                                            auto& manager = object.Add<NetworkManager>();
                                            manager.survivesScenes = true;
                                            // If stopping the host led to the offline scene, the
                                            // west would appear in the list of scenes below.
                                            manager.offlineScene = Scenes::westScene;
                                        }).Get<NetworkManager>();
    ASSERT_TRUE(network->StartHost());
    // Opened three times over, so that a button which gained another handler at each opening would
    // report more than one event for the single click.
    for (int i = 0; i < 3; ++i) {
        pauseMenu->GetObject().SetActive(false);
        OpenPauseMenu();
    }
    Press("Main menu");
    EXPECT_THAT(scenes, ElementsAre("Start", "Colony", "Start"));
    EXPECT_EQ(app.CountEvents("return_main_menu"), 1);
    // The network manager outlives scene changes, so the way back to the menu has to remove it on
    // purpose. Both references turn empty when their objects are gone.
    EXPECT_FALSE(network);
    EXPECT_FALSE(firstManager);
    EXPECT_THAT(ScreenTexts(), Not(Contains("Sign in")));

    Press("Play online");
    EXPECT_THAT(scenes, ElementsAre("Start", "Colony", "Start", "Colony"));
    EXPECT_TRUE(GameManager::IsOnline());
    // The managers are new after the return, so the 500 must have been read from the save again.
    EXPECT_EQ(XPManager::GetXP(), 500);
}

TEST_F(Startup, TheMenusPanelsChangeSettingsAndTurnPages) {
    Launch();
    OpenPauseMenu();
    // The order matters: the settings panel has to be open before its labels can be tapped, and
    // Done leaves it.
    for (const char* label : {"Settings", "Aim assist", "30 FPS", "60 FPS", "Medium", "Low", "Done"})
        Press(label);
    EXPECT_FALSE(SettingsManager::AimAssistOn());
    // The default given here is 1, so a 0 can only be the stored value.
    EXPECT_EQ(Preferences::GetInt("AimAssist", 1), 0);
    EXPECT_EQ(Display::TargetFrameRate(), 60);
    EXPECT_EQ(Display::QualityLevel(), 1);
    EXPECT_EQ(app.CountEvents("settings"), 1);

    Press("How to play");
    // Every action has a control by touch, by keys and mouse, and by gamepad, whichever view the player is in.
    const std::vector<std::string> texts = ScreenTexts();
    const auto header = std::ranges::find(texts, "Gamepad");
    const auto done = std::ranges::find(texts, "Done");
    // Without a "Gamepad" header the search ends at the end of the list, and the test stops here
    // before a range is made from it.
    ASSERT_LT(header, done);
    // A row has four cells: the action and its three controls. The 1 taken off is the header
    // itself, so ten rows would give 40 cells.
    EXPECT_EQ((done - header - 1) % 4, 0);
    EXPECT_THAT(std::vector(header + 1, done), testing::Each(Not(testing::IsEmpty())));
    for (const char* cell : {"WASD", "Q / E, Mouse from above", "4, 5, 6, Z", "D-pad down", "F12"})
        EXPECT_THAT(texts, Contains(cell));
    Press("Battle");
    // Turning the page has to take away the cells of the one before.
    EXPECT_THAT(ScreenTexts(), testing::AllOf(Contains("Get out"), Not(Contains("WASD"))));
    Press("Done");

    int resumed = 0;
    pauseMenu->onResume = {&app.owner, [&] { ++resumed; }};
    Press("Resume");
    EXPECT_EQ(resumed, 1);
}

TEST_F(Startup, TheLoadingDotsCountUpAndStartOverWhenShownAgain) {
    LoadingScreenUI& loading =
        *Instantiate([](Object& root) { LoadingScreenUI::Build(root); }).GetInChildren<LoadingScreenUI>();
    // The checks then fall at 0.3, 0.9, 1.5, 2.1 and 2.7 seconds, between the changes of the text
    // rather than on them. The fifth finds the dots gone again.
    app.StepSeconds(0.3f);
    for (const char* text : {"Loading", "Loading.", "Loading..", "Loading...", "Loading"}) {
        EXPECT_EQ(loading.loadingText->text, text);
        app.StepSeconds(0.6f);
    }
    loading.LoadingFinished();
    loading.ShowLoading();
    // Checked without a frame in between, as showing the screen must reset the text at once.
    EXPECT_EQ(loading.loadingText->text, "Loading");
}

/// A provider whose ads never arrive.
class EmptyAds : public Ads {
public:
    // Ready for requests while no ad is ever ready, so the game has cause to go on asking.
    bool IsInitialized() const override { return true; }
    void LoadRewardedAd(std::string_view placement) override { requests.emplace_back(placement); }
    bool IsRewardedAdReady(std::string_view) const override { return false; }
    void ShowRewardedAd(Callback<AdResult>, std::string_view) override {}
    bool IsInterstitialAdReady() const override { return false; }
    void ShowInterstitialAd(Callback<>) override {}
    void GrantDataPrivacyConsent() override {}
    void SetChildDirected(bool) override {}

    std::vector<std::string> requests;
};

TEST_F(Startup, TheScenesRewardedAdIsRequestedEverySixteenSeconds) {
    // Installed before Launch, so that the first request is noted too.
    const EmptyAds& ads = Ads::Install<EmptyAds>();
    StoreSave();
    Launch();
    // Long enough for a request on entering the colony and another 16 seconds later. The 15.5
    // seconds in the west then leave room for just one, under the placement of that scene.
    app.StepSeconds(17);
    SceneLoader::Load(Scenes::westScene);
    app.StepSeconds(15.5f);
    EXPECT_THAT(ads.requests, ElementsAre("IAP_Store", "IAP_Store", "Default"));
}

} // namespace
} // namespace ironhold
