/*
 * Builds the scene for choosing a leader's skin and naming the colony, then starts the game with a
 * first save. Once OnFirstFrame has connected the buttons, each choice of skin passes through
 * CreateUIPlayer, which locks the arrows until OnUIPlayerReady reports the figure. OnFinish stores
 * the choices, saves them and loads the colony scene, in that order.
 */
#include "colony/screens/CreateColonyUI.h"

#include "characters/figure/UIPlayerCamera.h"
#include "colony/ColonyManager.h"
#include "colony/screens/ColonyScreens.h"
#include "core/menus/ClickSounds.h"
#include "core/menus/Cover.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/save/SaveManager.h"
#include "core/settings/SafeAreaManager.h"
#include "core/startup/Scenes.h"
#include "engine/scene/Assets.h"
#include "engine/scene/SceneLoader.h"
#include "items/CharacterStaticData.h"
#include "screens/parts/Stage.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

using CharacterStaticData::CharacterSkins;

constexpr int skinCount = static_cast<int>(CharacterSkins.size());
constexpr Color sky = Color::Hex(0xF0862B);
constexpr Vec2 figureSize{380, 560};
constexpr float arrowSize = 84;
constexpr float formWidth = 540;
constexpr float fadeOutSeconds = 0.4f;

/// "RiotCop_Male" reads "Riot Cop".
std::string SkinCaption(std::string_view skin) {
    std::string caption;
    // Without an underscore, find returns npos and substr takes the whole name.
    for (const char letter : skin.substr(0, skin.find('_'))) {
        // The first letter gets no space because the caption is still empty. In a run of capitals
        // each later one gets its own, so "ABTeam" would read "A B Team".
        if (!caption.empty() && letter >= 'A' && letter <= 'Z')
            caption += ' ';
        caption += letter;
    }
    return caption;
}

void BuildLeaderChoice(CreateColonyUI& screen, const Ui& parent) {
    const Ui frame = BuildFigureStage(parent).Size(figureSize.x, figureSize.y);
    screen.playerImage = frame;
    frame.Banner("Choose your leader").FontSize(40).At(Anchor::top, {0, 44}).Rotate(2);
    screen.skinText = frame.Plate().At(Anchor::bottom, {0, -36}).Width(280).Face(Theme::Get().ink).Heading().Outlined();
    // Pivoting on their centers puts the arrows astride the frame's edges, with 42 of their 84
    // units outside.
    screen.prevSkinButton = frame.IconButton("left", arrowSize).At(Anchor::left).Pivot(Anchor::center);
    screen.nextSkinButton = frame.IconButton("right", arrowSize).At(Anchor::right).Pivot(Anchor::center);
}

void BuildForm(CreateColonyUI& screen, const Ui& parent) {
    const Ui column = parent.Column().Width(formWidth).Spacing(24);
    column.Title("A new colony").FontSize(96).Tint(Theme::Get().accent).Rotate(2);
    const Ui form = column.Panel();
    form.Paragraph("Four walls, two workbenches and a wasteland full of loot. All it needs is a name.");
    form.Heading("Colony name").Align(Anchor::left);
    screen.colonyNameInput = form.InputField(CreateColonyUI::defaultName, maxNameLength);
    form.Child().Height(4);
    screen.finishButton = form.Button("Start", "play").Height(80).FontSize(48);
}

} // namespace

void CreateColonyUI::BuildScene() {
    Object& root = Object::Create("CreateColony");
    auto& screen = root.Add<CreateColonyUI>();
    root.Add<ClickSounds>();

    const Ui canvas = Ui::Screen(root);
    canvas.Backdrop(sky);
    BuildSkyline(canvas);
    const Ui page = canvas.Layer("Page");
    page.Add<SafeAreaManager>();
    const Ui columns = page.Row().Spacing(110);
    BuildLeaderChoice(screen, columns);
    BuildForm(screen, columns);

    // The result is used at once, so the camera's template has to be in place before this scene is
    // built.
    screen.playerCamera = Assets::CreateNow(UIPlayerCamera::templateKey)->Get<UIPlayerCamera>();
    // The first figure to arrive dismisses it, through OnUIPlayerReady.
    screen.loadingScreenUI = LoadingScreenUI::Build(root);
}

void CreateColonyUI::OnFirstFrame() {
    prevSkinButton->onClick.Subscribe(this, &CreateColonyUI::PrevPlayerSkin);
    nextSkinButton->onClick.Subscribe(this, &CreateColonyUI::NextPlayerSkin);
    colonyNameInput->onEndEdit.Subscribe(this, &CreateColonyUI::ColonyNameSet);
    finishButton->onClick.Subscribe(this, &CreateColonyUI::OnFinish);
    CreateUIPlayer(playerSkin);
}

void CreateColonyUI::PrevPlayerSkin() {
    // Checked here although CreateUIPlayer clamps: the clamp would turn -1 into 0, and the same
    // figure would fade out and load again.
    if (playerSkin > 0)
        CreateUIPlayer(playerSkin - 1);
}

void CreateColonyUI::NextPlayerSkin() {
    if (playerSkin < skinCount - 1)
        CreateUIPlayer(playerSkin + 1);
}

void CreateColonyUI::CreateUIPlayer(int skinIndex) {
    playerSkin = std::clamp(skinIndex, 0, skinCount - 1);
    // Both arrows stay off until the figure is ready, so no second skin can be requested while one
    // is on its way.
    prevSkinButton->interactable = nextSkinButton->interactable = false;
    playerImage->FadeTo(0, fadeOutSeconds).With(Ease::InOutCirc);

    const std::string_view skin = CharacterSkins[static_cast<std::size_t>(playerSkin)];
    // The index counts from 0, so with eight skins index 2 reads "3 / 8", in smaller type after
    // the caption.
    skinText->text = fmt::format("{}  <size=70%>{} / {}", SkinCaption(skin), playerSkin + 1, skinCount);
    playerCamera->Show(std::string{skin}, *playerImage, {this, &CreateColonyUI::OnUIPlayerReady});
}

void CreateColonyUI::OnUIPlayerReady() {
    prevSkinButton->interactable = playerSkin > 0;
    nextSkinButton->interactable = playerSkin < skinCount - 1;
    // A figure that arrives after the confirmation must not uncover the screen again.
    if (finishButton->interactable)
        loadingScreenUI->LoadingFinished();
}

void CreateColonyUI::OnFinish() {
    // Blocks a second click, and also serves as the flag by which OnUIPlayerReady knows that the
    // choice has been confirmed.
    finishButton->interactable = false;
    // An emptied field or one with only spaces falls back to the default, so the colony is never
    // stored with a blank name.
    if (IsBlank(colonyName))
        colonyName = defaultName;
    const std::string leaderSkin{CharacterSkins[static_cast<std::size_t>(playerSkin)]};
    ColonyManager::SetColonyData(leaderSkin, colonyName);
    // Comes after SetColonyData, so that the new save holds the chosen leader and name.
    SaveManager::Instance()->NewSave();

    // Covers the screen before the load begins, because the load is asynchronous and this scene
    // stays up meanwhile.
    loadingScreenUI->ShowLoading();
    SceneLoader::LoadAsync(Scenes::colonyScene);
    Analytics::LogEvent("create_colony", {{"colony_name", colonyName}, {"player_skin", leaderSkin}});
}

} // namespace ironhold
