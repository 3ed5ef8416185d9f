/*
 * Plays the hub scene as a player meets it: news, deaths, prompts, tables and companions, and last
 * a networked game. Most tests fill the roster through Add, load the scene, then step frames until
 * a text or state appears, since news and camera events take their turns over many frames.
 * Entering the hub settles what happened during the absence, so health and wall clock have to be
 * set before the load. The network test instead runs three games side by side and switches between
 * them with MakeCurrent.
 */
#include "colony/Hub.h"

#include "characters/camera/PlayerCamera.h"
#include "colony/Colonist.h"
#include "core/notifications/NotificationManager.h"
#include "core/util/LayerMasks.h"
#include "engine/net/NetworkManager.h"
#include "engine/render/Display.h"
#include "engine/render/Highlight.h"
#include "engine/storage/Dates.h"
#include "engine/ui/WorldText.h"
#include "hud/InteractUI.h"
#include "hud/widgets/PromptUI.h"
#include "items/records/Messages.h"
#include "raid/prompts/LevelStartUI.h"
#include "screens/tables/Table.h"
#include "screens/tables/TableUI.h"
#include "services/Dialogs.h"
#include "support/TestNetwork.h"

namespace ironhold {
namespace {

using namespace std::chrono_literals;
using testing::Contains;
using testing::ElementsAre;

struct HubTest : testing::Test {
    // Members are built before this body runs, so `app` already exists although it is declared
    // last.
    HubTest() { TutorialData::Live().tutorialIndex = tutorialCount; }

    static SharedColonist Add(std::string name, int health = ColonistData::maxHealth) {
        const SharedColonist colonist = ColonyManager::AddColonist();
        colonist->name = std::move(name);
        // Set after AddColonist, to replace whatever health the new colonist was given.
        colonist->health = health;
        return colonist;
    }

    // Steps frames until the text is on screen, and returns false if the limit passes first.
    [[nodiscard]] bool AwaitText(const std::string& text) {
        return app.StepUntil([&] { return testing::Value(ScreenTexts(), Contains(text)); }, 20);
    }

    GameApp app;
};

TEST_F(HubTest, DaysAwayBringRemindersSuppliesAndDeaths) {
    const SharedColonist ada = Add("<b>Ada");
    const SharedColonist bea = Add("Bea", 70);
    const SharedColonist cal = Add("Cal", 40);
    const SharedColonist dot = Add("Dot");
    // The argument is in days: everyone is due 24 hours from now.
    for (const SharedColonist& colonist : {ada, bea, cal, dot})
        colonist->SetNextLootReturnTime(1);
    ColonyManager::UpdateCompanion(dot);
    // Arranges Cal's reminder. After the first 20 hours Cal is down from 40 to 20 and asks for
    // help.
    ColonyManager::OnColonistCreated(*cal);

    Time::SkipWallClock(20h);
    EXPECT_TRUE(AwaitText("Cal Needs Your Help"));
    Time::SkipWallClock(30h);
    EnterHub(app);
    // One point an hour for 50 hours: 72 - 50 = 22 and 70 - 50 = 20, while Cal's 40 runs out and
    // stops at 0.
    EXPECT_THAT((std::array{ada->health, bea->health, cal->health, dot->health}), ElementsAre(22, 20, 0, 22));

    // The weaker is back first and leaves for the shorter trip. The dead and the companion bring nothing.
    const auto hoursToReturn = [](const SharedColonist& colonist) {
        // Rounded, because the frames stepped since the skip have moved the clock a little past
        // the full hour.
        return std::lround(Dates::HoursBetween(Time::WallNow(), Dates::ParseOrNow(colonist->nextLootReturnTime)));
    };
    // Bea has left for one day and Ada for two. Cal and Dot keep the old time, 24 - 50 = -26
    // hours, as nobody sent them out again.
    EXPECT_THAT((std::array{hoursToReturn(bea), hoursToReturn(ada), hoursToReturn(cal), hoursToReturn(dot)}),
                ElementsAre(24, 48, -26, -26));
    // The prompts come one at a time, so each must be closed before the next can show. The tag in
    // Ada's name has to appear as plain text.
    for (const std::string name : {"Bea", "<b>Ada"}) {
        ASSERT_TRUE(AwaitText(name + " Brought supplies back from his journey"));
        ASSERT_TRUE(app.StepUntil([&] { return TryTap(app, *PlayerUIManager::Instance()->promptUI->closeButton); }));
    }

    EXPECT_TRUE(AwaitText("Cal Died"));
    // The death is announced before the record goes: Cal still counts until the camera event is
    // over. Then Bea and Ada remain, with Dot as the companion.
    EXPECT_EQ(ColonyManager::GetColonistCount(), 4);
    ASSERT_TRUE(app.StepUntil([] { return !PlayerCamera::Main()->IsEventPlaying(); }));
    EXPECT_THAT(ColonyData::Live().colonists, ElementsAre(bea, ada));
    EXPECT_TRUE(app.StepUntil([&] { return !cal->spawnedColonist; }, 35));

    // A second game on the same data directory reads what the first one saved, so a count of 3
    // shows that the death was stored.
    GameApp nextRun{Managers::Standing, app.DataDirectory()};
    EXPECT_EQ(ColonyManager::GetColonistCount(), 3);
}

// A warning to come and heal someone is wrong once they are dead or healed, even while it is on screen.
TEST_F(HubTest, AColonistsWarningGoesWhenTheyDieOrAreHealed) {
    // With no health left Ivo dies soon after the hub loads, while Una, at 10, lives and can still
    // be healed.
    const SharedColonist ivo = Add("Ivo", 0);
    const SharedColonist una = Add("Una", 10);
    for (const SharedColonist& colonist : {ivo, una})
        ColonyManager::OnColonistCreated(*colonist);
    const auto shown = [](const std::string& name) {
        return testing::Value(ScreenTexts(), Contains(name + " Needs Your Help"));
    };

    SceneLoader::Load(Scenes::colonyScene);
    ASSERT_TRUE(app.StepUntil([&] { return shown("Ivo"); }, 20));
    ASSERT_TRUE(AwaitText("Ivo Died"));
    EXPECT_FALSE(shown("Ivo"));
    // Checked again after the camera event, in case the warning was only hidden while it played.
    ASSERT_TRUE(app.StepUntil([] { return !PlayerCamera::Main()->IsEventPlaying(); }));
    EXPECT_FALSE(shown("Ivo"));

    ASSERT_TRUE(app.StepUntil([&] { return shown("Una"); }, 20));
    una->Heal();
    app.StepFrames();
    EXPECT_FALSE(shown("Una"));
    // The banner queue must be empty too, or the warning could come back later.
    EXPECT_FALSE(DialogQueue::Banners().Front());
}

/// The colony's news comes in at the top of a screen of any shape.
struct HubScreen : HubTest, testing::WithParamInterface<Pixels> {};

TEST_P(HubScreen, NewsLeavesTheColonysNameInView) {
    Display::SetSize(GetParam());
    const SharedColonist ada = Add("Ada");
    SceneLoader::Load(Scenes::colonyScene);
    const auto titleShown = [] {
        // The HUD is not registered until the scene has come up, hence the null check.
        const PlayerUIManager* hud = PlayerUIManager::Registered();
        return hud && hud->levelStartUI->levelText->color.a > 0.5f;
    };
    ASSERT_TRUE(app.StepUntil(titleShown, 20));
    // Due at once, so the banner comes in while the title is still on screen.
    NotificationManager::SetColonistLootNotification(*ada, Time::WallNow());
    ASSERT_TRUE(AwaitText("Ada Brought Back Supplies"));

    // As the banner slides in, and while the name grows until it fades.
    const LevelStartUI& title = *PlayerUIManager::Instance()->levelStartUI;
    // Checked on every frame, since both the banner and the title move or grow. It ends after 4
    // seconds or once the title has all but faded.
    for (const double end = Time::Now() + 4; Time::Now() < end && title.levelText->color.a > 0.1f; app.StepFrames()) {
        const Text* heading = nullptr;
        for (const Text* text : UiSystem::VisibleTexts())
            if (text->PlainText() == "Ada Brought Back Supplies")
                heading = text;
        ASSERT_TRUE(heading);
        const Rect banner = heading->GetObject().Parent()->Get<Element>()->ScreenRect();
        for (const Text* line : {title.levelText.Get(), title.levelInfoText.Get()}) {
            const Rect rect = line->GetObject().Get<Element>()->ScreenRect();
            // Two spans overlap when each starts before the other ends: 10 to 50 and 40 to 90 do,
            // as 10 < 90 and 40 < 50. Spans that merely touch, 10 to 40 and 40 to 90, pass. Only
            // height is compared, so standing side by side would fail as well.
            ASSERT_FALSE(banner.min.y < rect.max.y && rect.min.y < banner.max.y) << line->PlainText();
        }
    }
}

// One wide, one squarer and one very wide screen. The generated names, such as 1280x720, keep to
// letters and digits, which GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(, HubScreen, testing::Values(Pixels{1280, 720}, Pixels{1024, 768}, Pixels{1680, 720}),
                         [](const auto& size) { return fmt::format("{}x{}", size.param.x, size.param.y); });

TEST_F(HubTest, NobodyDiesBehindTheTableThatThePlayerRushedTo) {
    const SharedColonist saved = Add("Saved", 0);
    Add("Lost", 0);
    SceneLoader::Load(Scenes::colonyScene);
    ASSERT_TRUE(app.StepUntil([] { return Player::Local() && !Player::Local()->IsBusy(); }));
    Player::Local()->GetObject().SetPosition(World::Find<ColonyTable>()->GetObject().Position() - Axis::forward);
    ASSERT_TRUE(app.StepUntil([&] { return TryTap(app, *PlayerUIManager::Instance()->interactUI->craftUI); }));
    app.StepSeconds(20);
    // Both have no health left, yet 20 seconds pass without a death: it waits while the table is
    // open.
    ASSERT_EQ(ColonyManager::GetColonistCount(), 2);

    ColonyManager::HealColonist(*saved);
    // Escape must close the table and nothing more; the pause menu stays shut.
    Input::Inject(KeyEvent{"escape", true});
    EXPECT_TRUE(AwaitText("Lost Died"));
    EXPECT_FALSE(World::Find<TableUI>());
    EXPECT_FALSE(PlayerUIManager::Instance()->pauseMenu->IsActiveSelf());
    // Time enough for a second death to show itself, if the healed colonist were still due to die.
    app.StepSeconds(10);
    EXPECT_THAT(ColonyData::Live().colonists, ElementsAre(saved));
}

// An outline promises the prompt, so a table lights up only where F would open it.
TEST_F(HubTest, ATableIsOutlinedExactlyWhileItsPromptIsOffered) {
    SceneLoader::Load(Scenes::colonyScene);
    ASSERT_TRUE(app.StepUntil([] { return Player::Local() && !Player::Local()->IsBusy(); }));
    Player& player = *Player::Local();
    const Table& table = *World::Find<CraftingTable>();
    const Object& prompt = *PlayerUIManager::Instance()->interactUI->craftUI;
    // Of these only 1 m is within reach. The order goes out of reach, in and out again, so the
    // outline has to switch off as well as on.
    for (const float away : {4.0f, 2.0f, 1.0f, 3.0f}) {
        player.GetObject().SetPosition(table.GetObject().Position() - Axis::forward * away);
        app.StepSeconds(0.5f);
        EXPECT_EQ(table.highlight->highlighted, prompt.IsActiveInHierarchy()) << away << " m away";
        EXPECT_EQ(table.highlight->highlighted, away < 1.4f) << away << " m away";
    }
}

TEST_F(HubTest, TheNineWeakestAppearAndAnyOfThemCanBeTheCompanion) {
    // Twelve colonists, with health from 72 down to 61. The nine from 69 to 61 appear; 70, 71 and
    // 72 stay away.
    for (int health = 72; health > 60; --health)
        Add(std::to_string(health), health);
    EnterHub(app);
    // A copy, because changing the companion reorders the live roster. Entering the hub has put
    // the weakest first, so the front has a body and the back has none.
    const std::vector<SharedColonist> roster = ColonyData::Live().colonists;
    for (const SharedColonist& colonist : roster)
        EXPECT_EQ(static_cast<bool>(colonist->spawnedColonist), colonist->health < 70);

    Colonist& present = *roster.front()->spawnedColonist;
    ColonyManager::UpdateCompanion(roster.front());
    // The body already in the hub is taken over, rather than a second one made.
    EXPECT_EQ(Player::Local()->companion, &present);
    EXPECT_EQ(present.GetObject().Layer(), LayerMasks::humansLayer);
    EXPECT_EQ(present.GetCurrentState(), AIKeys::FollowLeader);

    ColonyManager::UpdateCompanion(roster.back());
    roster.back()->name = "Renamed";
    app.StepSeconds(1);
    // The nine from before and the new companion, who had no body until chosen. The former
    // companion stays as an ordinary colonist.
    EXPECT_EQ(World::FindAll<Colonist>().size(), 10u);
    EXPECT_EQ(present.GetObject().Layer(), LayerMasks::colonistLayer);
    EXPECT_FALSE(present.leader);
    EXPECT_EQ(Player::Local()->companion, roster.back()->spawnedColonist.Get());
    EXPECT_EQ(roster.back()->spawnedColonist->nameText->PlainText(), "Renamed");

    EnterHub(app);
    EXPECT_EQ(roster.back()->spawnedColonist->leader, Player::Local());
}

/// Gives each client a plain character with a companion.
struct CompanionServer : NetworkManager {
    static constexpr const char* leaderKey = "Leader";

    static CompanionServer& Create() {
        // The server and both clients run Create, so each registers the template under the same
        // key.
        Catalogue::Get().AddTemplate(leaderKey, [](Object& root) {
            Human& leader = root.Add<Human>();
            leader.isPlayer = true;
            BuildHuman(leader, "Player");
        });
        auto& manager = Object::Create("Network").Add<CompanionServer>();
        manager.maxConnections = 4;
        return manager;
    }

    void OnServerStart() override { NetworkServer::Handle<InitPlayerMessage>({this, &CompanionServer::OnPlayer}); }
    void OnClientConnect() override {
        // Each client sends its own companion's record, from which the server builds the body.
        NetworkClient::Send(InitPlayerMessage{"Cool_Male", ColonyManager::GetCompanion()});
    }

    void OnPlayer(Connection& connection, const InitPlayerMessage& message) {
        Human& leader = *Assets::CreateNow(leaderKey)->Get<Human>();
        leader.skin = message.skin;
        NetworkServer::AddPlayer(connection, leader.GetObject());
        Colonist& companion = *Assets::CreateNow(Colonist::templateKey)->Get<Colonist>();
        // The record and the skin are filled in before Spawn, so the companion is complete when it
        // is presented to the clients.
        companion.SetColonistData(message.companionData);
        companion.skin = message.companionData->skin;
        NetworkServer::Spawn(companion.GetObject());
        leader.SetCompanion(companion);
        companion.Identity()->GiveAuthorityToServer();
    }
};

TEST(ColonistTest, ACompanionWhoDiesOnlineLeavesItsOwnColonyAndNoOther) {
    TestNetwork network;
    std::vector<GameApp*> apps;
    // The same seed gives all three colonies the very same colonist.
    for (int i = 0; i < 3; ++i) {
        apps.push_back(&network.AddApp<GameApp>());
        ColonyManager::UpdateCompanion(ColonyManager::AddColonist());
        if (i == 0)
            ASSERT_TRUE(CompanionServer::Create().StartServer());
        else
            CompanionServer::Create().StartClient();
        // Lets each game settle before the next joins, so that the first client's companion is the
        // first on the server.
        network.StepSeconds(1);
    }

    // Static calls such as World::Find act on the current game, so the server is chosen before
    // looking for the body.
    apps[0]->MakeCurrent();
    const Ref<Colonist> first = World::Find<Colonist>();
    ASSERT_TRUE(first);
    first->CmdTakeDamage(1000, {}, DamageType::Bullet, {});
    // Death takes two stages: the companion is first incapacitated, and only later dead.
    ASSERT_TRUE(network.StepUntil(*apps[0], [&] { return first->IsIncapacitated(); }));
    EXPECT_EQ(first->downChance, 0);
    ASSERT_TRUE(network.StepUntil(
        *apps[0], [&] { return *first->isDead; }, 60));
    // Gives the news of the death time to reach the clients before their colonies are counted.
    network.StepSeconds(1);

    std::vector<int> counts;
    for (GameApp* app : apps) {
        app->MakeCurrent();
        counts.push_back(ColonyManager::GetColonistCount());
    }
    // The server keeps its own colonist, the first client loses the one who died, and the second
    // keeps its twin. As the three records are alike, matching by content alone would have emptied
    // the other colonies too.
    EXPECT_THAT(counts, ElementsAre(1, 0, 1));
}

} // namespace
} // namespace ironhold
