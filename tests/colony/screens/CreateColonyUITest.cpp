/*
 * Checks the screen where a new colony gets its name and its leader's skin, up to what a later run
 * of the game reads back. Open loads the scene and waits until the loading screen is gone, and the
 * tests then tap and type as a player does.
 */
#include "colony/screens/CreateColonyUI.h"

#include "characters/figure/UIPlayer.h"
#include "characters/figure/UIPlayerCamera.h"
#include "colony/ColonyManager.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/startup/Scenes.h"
#include "engine/scene/SceneLoader.h"
#include "items/CharacterStaticData.h"
#include "support/GameApp.h"
#include "support/Taps.h"

namespace ironhold {
namespace {

CreateColonyUI& Open(GameApp& app) {
    SceneLoader::Load(Scenes::createColonyScene);
    EXPECT_TRUE(app.StepUntil([] { return World::Find<CreateColonyUI>() && !World::Find<LoadingScreenUI>(); }));
    return *World::Find<CreateColonyUI>();
}

TEST(CreateColony, PagesThroughEverySkinAndSavesTheChoice) {
    // Outlives both apps, which share it. The inner block ends the first app before the second
    // starts, so the values checked last must come from the save.
    const TemporaryDirectory folder;
    {
        GameApp app{Managers::Standing, folder.path};
        const CreateColonyUI& screen = Open(app);
        EXPECT_FALSE(TryTap(app, *screen.prevSkinButton));
        for (const std::string_view skin : CharacterStaticData::CharacterSkins) {
            // At skin 0 the previous button stays disabled, so waiting for it alone would time out
            // there.
            ASSERT_TRUE(app.StepUntil([&] { return screen.prevSkinButton->interactable || screen.playerSkin == 0; }));
            EXPECT_EQ(*screen.playerCamera->uiPlayer->skin, skin);
            EXPECT_EQ(TryTap(app, *screen.nextSkinButton), skin != CharacterStaticData::CharacterSkins.back());
        }
        // One back from the last skin makes the choice the last but one, the Wanderer_Male
        // expected below.
        Tap(app, *screen.prevSkinButton);

        // Confirming in the middle of typing still takes the name.
        Tap(app, *screen.colonyNameInput);
        Input::Inject(TextEvent{"Dust Town"});
        TapText(app, "Start");
        EXPECT_EQ(Log::Count(R"("colony_name":"Dust Town","player_skin":"Wanderer_Male")"), 1);
        EXPECT_TRUE(app.StepUntil(Scenes::IsAtColony));
    }
    const GameApp later{Managers::Standing, folder.path};
    EXPECT_EQ(ColonyManager::GetColonyName(), "Dust Town");
    EXPECT_EQ(ColonyManager::GetLeaderSkin(), "Wanderer_Male");
}

TEST(CreateColony, ABlankNameGivesTheDefault) {
    GameApp app;
    TypeInto(app, *Open(app).colonyNameInput, "  ");
    TapText(app, "Start");
    EXPECT_EQ(ColonyManager::GetColonyName(), "The Colony");
    EXPECT_EQ(ColonyManager::GetLeaderSkin(), CharacterStaticData::CharacterSkins.front());
}

} // namespace
} // namespace ironhold
