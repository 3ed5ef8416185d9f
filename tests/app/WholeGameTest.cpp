// The real scenes, from a launch on.

#include "colony/ColonyData.h"
#include "core/menus/LoadingScreenUI.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Preferences.h"
#include "hud/PlayerUIManager.h"
#include "items/inventory/InventoryManager.h"
#include "support/Raids.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

constexpr std::string_view savePath = "cloud/IronholdSaveData.json";
constexpr std::string_view veteranSave = R"({
    "inventoryData": {"weaponResources": 123},
    "colonyData": {"colonyName": "Haven", "leaderSkin": "Scout_Female"},
    "tutorialData": {"tutorialIndex": 4}})";

// The order matters: the player's interface is looked up only once the colony scene and a local
// player are there.
bool IsPlayingInColony() {
    return Scenes::IsAtColony() && Player::Local() &&
           !PlayerUIManager::Instance()->loadingScreen->GetObject().IsActiveSelf();
}

/// A client, with a server that it may or may not use.
class WholeGame : public testing::TestWithParam<bool> {
protected:
    // Stores the save before the start scene loads, so that the game launches from it, and takes
    // online or offline from the test's parameter. A failed ASSERT leaves only this function,
    // which is why callers wrap it in ASSERT_NO_FATAL_FAILURE.
    void Launch(std::string_view save) {
        ASSERT_TRUE(DataFolder::Replace(savePath, save));
        GameManager::SetOnline(GetParam());
        SceneLoader::Load(Scenes::startScene);
        ASSERT_TRUE(raids.StepUntil(app, IsPlayingInColony));
    }

    // Returns as soon as a local player exists, which need not mean that the raid has begun; the
    // tests go on to wait for IsInRaid themselves.
    void SetOut() {
        SceneLoader::Load(Scenes::westLoadingScene);
        ASSERT_TRUE(raids.StepUntil(app, Player::Local, 20));
    }

    // Leaves by the pause menu, checks that neither side keeps anything of the session, then plays
    // on into the colony. It expects the weapon resources and colony name of veteranSave, so it
    // suits only a launch from that save.
    void ReturnAndPlayOn() {
        // Client and server share one process, and static lookups answer for the current app. Each
        // switch below therefore has to come before the checks on that side.
        app.MakeCurrent();
        PlayerUIManager::Instance()->OnPauseInput();
        app.StepFrames();
        TapText(app, "Main menu");
        raids.StepSeconds(5);
        raids.server.MakeCurrent();
        EXPECT_THAT(Matches().GetMatches(), testing::IsEmpty());
        app.MakeCurrent();
        ASSERT_TRUE(IsInScene(Scenes::startScene));
        EXPECT_FALSE(NetworkManager::Current());
        EXPECT_FALSE(Player::Local());
        // Counted at the same point of each visit to the menu, so that the counts can be compared
        // at the end.
        objectsInMenu.push_back(World::ObjectCount());

        TapText(app, GetParam() ? "Play online" : "Play offline");
        ASSERT_TRUE(raids.StepUntil(app, IsPlayingInColony));
        EXPECT_EQ(InventoryManager::WeaponResources(), 123);
        EXPECT_EQ(ColonyData::Live().colonyName, "Haven");
        ExpectToWalk();
    }

    // Lets the scene settle for three seconds, holds w for half a second and releases it, then
    // asks for more than half a unit of movement. This shows that input reaches the player, not
    // merely that one exists.
    void ExpectToWalk() {
        raids.StepSeconds(3);
        app.MakeCurrent();
        const Vec3 start = Player::Local()->GetObject().Position();
        for (const bool down : {true, false}) {
            Input::Inject(KeyEvent{"w", down});
            raids.StepSeconds(0.5f);
            app.MakeCurrent();
        }
        EXPECT_GT(glm::distance(start, Player::Local()->GetObject().Position()), 0.5f);
    }

    // Must be declared before app, which is created from it.
    OnlineRaids raids{4};
    GameApp& app = raids.AddApp<GameApp>(Managers::None, std::filesystem::path{}, 2);
    std::vector<std::size_t> objectsInMenu;
};

TEST_P(WholeGame, GoesOnAfterAReturnToTheMenuFromTheColonyOrAnyMomentOfARaid) {
    Preferences::SetInt("LaunchedBefore", 1);
    ASSERT_NO_FATAL_FAILURE(Launch(veteranSave));
    ASSERT_NO_FATAL_FAILURE(ReturnAndPlayOn());
    // With the return from the colony above, this makes three visits to the menu: one from the
    // colony, one as soon as the raid's loading screen is gone, and one three seconds later.
    for (const float seconds : {0.0f, 3.0f}) {
        SCOPED_TRACE(seconds);
        ASSERT_NO_FATAL_FAILURE(SetOut());
        ASSERT_TRUE(raids.StepUntil(app, IsInRaid, 20));
        ASSERT_TRUE(raids.StepUntil(
            app, [] { return !PlayerUIManager::Instance()->loadingScreen->GetObject().IsActiveSelf(); }));
        raids.StepSeconds(seconds);
        ASSERT_NO_FATAL_FAILURE(ReturnAndPlayOn());
    }
    // An object left behind by any round would raise a later count above the first.
    EXPECT_THAT(objectsInMenu, testing::Each(objectsInMenu.front()));
    ASSERT_NO_FATAL_FAILURE(SetOut());
    ASSERT_TRUE(raids.StepUntil(app, IsInRaid, 20));
    ExpectToWalk();
}

// Feeds the game unknown names, numbers out of range, nulls and values of the wrong type, and
// expects it to reach the colony and a raid with a player who can walk.
TEST_P(WholeGame, ASaveFullOfUnknownThingsStillPlays) {
    Preferences::SetInt("LaunchedBefore", 1);
    const std::string loadout = R"({
        "gunDataRightShoulder": {"id": 1, "prefabName": "Blunderbuss", "stockTier": 9},
        "gunDataLeftShoulder": {"id": 2, "prefabName": "AK47", "stockTier": 9, "sightTier": -4, "magazine": null},
        "gunDataRightHip": {"id": 3, "prefabName": "GameManager"},
        "armorData": {"id": 4, "prefabName": "AK47"},
        "explosives": [{"id": 5, "prefabName": "Petard", "explosiveType": 7}],
        "consumables": [{"id": 6, "prefabName": "Tonic", "consumableType": -1}],
        "magazines": [null, {"ammoType": 77, "ammoCount": -5}],
        "special": 12})";
    // Doubled braces come out as single ones, while the loadout goes in as an argument, so its own
    // single braces are left alone.
    const std::string colonist = fmt::format(
        R"({{"id": 7, "skin": "Ghost", "name": "Ivo", "health": 72, "nextLootReturnTime": "2099-01-01 00:00:00",
             "loadout": {}}})",
        loadout);
    // Numbered placeholders let one text appear twice: the loadout serves the inventory, and the
    // same colonist is both in the list and the companion.
    const std::string save = fmt::format(
        R"({{"startDate": "long ago", "inventoryData": {{"loadout": {0}}}, "xpData": {{"totalXP": -9}},
             "colonyData": {{"leaderSkin": "Nobody", "colonists": [null, {1}], "companionColonist": {1}}},
             "tutorialData": {{"tutorialIndex": 99}}}})",
        loadout, colonist);
    ASSERT_NO_FATAL_FAILURE(Launch(save));
    ExpectToWalk();
    ASSERT_NO_FATAL_FAILURE(SetOut());
    ASSERT_TRUE(raids.StepUntil(app, IsInRaid, 20));
    ExpectToWalk();
    // Holds for an empty list too; what fails is an error with any other beginning.
    EXPECT_THAT(app.TakeErrors(), testing::Each(testing::StartsWith("Unable to find inventory")));
}

INSTANTIATE_TEST_SUITE_P(, WholeGame, testing::Bool(),
                         [](const auto& online) { return online.param ? "Online" : "Offline"; });

} // namespace
} // namespace ironhold
