/*
 * Builds the HUD's element tree in code and stores the parts that change later in
 * PlayerUIManager's fields, for the manager's other methods to use. RegisterHud hands BuildHud to
 * the catalogue. BuildHud adds the manager to the root first, so that the builders have somewhere
 * to write, then makes two screens: one whose reticle, captions, controls, vitals and objective
 * hang under a single group, and one for overlays that must outlast that group's hiding. Offsets
 * count from the anchor with y pointing up, so a negative y moves down from a top anchor.
 */
#include "characters/controls/AimControlManager.h"
#include "characters/controls/PlayerTouchStick.h"
#include "core/menus/LoadingScreenUI.h"
#include "core/menus/PauseMenuUI.h"
#include "core/settings/SafeAreaManager.h"
#include "engine/scene/Catalogue.h"
#include "engine/ui/Ui.h"
#include "hud/HudParts.h"
#include "hud/InteractUI.h"
#include "hud/PlayerUIManager.h"
#include "hud/bar/ItemUI.h"
#include "hud/bar/WeaponUI.h"
#include "hud/bar/WeaponUISlot.h"
#include "hud/widgets/FillBar.h"
#include "hud/widgets/HitMarkers.h"
#include "hud/widgets/KeyHint.h"
#include "hud/widgets/PromptUI.h"
#include "hud/widgets/ResourceHolder.h"
#include "raid/prompts/LevelStartUI.h"
#include "raid/prompts/RevivePromptUI.h"

// What is read sits along the top, and what is pressed under the right thumb. The left thumb only moves.

namespace ironhold {
namespace {

constexpr float margin = 20;

void BuildVitals(PlayerUIManager& hud, const Ui& parent) {
    const Theme& theme = Theme::Get();
    const Ui corner = parent.Child("Vitals").Size(360, 84).At(Anchor::topLeft, {margin, -margin / 2});
    // Builds a bar under the corner and places it. It returns a pointer rather than a reference so
    // that the result can be assigned straight to the HUD's fields.
    const auto addBar = [&](Color face, Vec2 size, Vec2 offset) {
        FillBar& bar = FillBar::Build(corner, face, size);
        Ui{bar.GetObject()}.At(Anchor::topLeft, offset);
        return &bar;
    };
    hud.healthBar = addBar(theme.good, {260, 32}, {68, -14});
    // The bar's fill image is kept as well, since the berserk methods recolour it directly while
    // SetHealthBar goes on setting its length.
    hud.healthBarImage = hud.healthBar->bar;
    hud.xpBar = addBar(theme.info, {210, 16}, {64, -50});
    corner.Icon("heart", 48).At(Anchor::topLeft, {308, -6});

    const Ui badge = corner.Burst(theme.info, {92, 88}).At(Anchor::left, {-6, 0});
    hud.levelText = badge.Title("0").FontSize(42).Size(48, 48);
    hud.armorUI = ItemUI::Build(corner.Circle(theme.paper, 60).At(Anchor::topLeft, {362, -4}));

    // The holder is just a point to hang the counters from: both are placed at its top left,
    // whatever their own size.
    const Ui counters = parent.Child("Counters").At(Anchor::topLeft, {margin + 8, -108}).Size(1, 1);
    const auto addCounter = [&](ResourceType type) {
        ResourceHolder& counter = ResourceHolder::Build(counters, type);
        Ui{counter.GetObject()}.At(Anchor::topLeft);
        // Counters start transparent and in the same spot. Peek fades them in and slides the
        // colony counter down below the weapon counter, so they are not seen overlapping at rest.
        counter.SetAlpha(0);
        return &counter;
    };
    hud.colonyResources = addCounter(ResourceType::Colony);
    hud.weaponResources = addCounter(ResourceType::Weapon);
}

void BuildObjective(PlayerUIManager& hud, const Ui& parent) {
    // Beside the menu buttons: in third person the top centre is where far enemies appear.
    const Ui row = parent.Row().Named("Objective").Spacing(4).Height(56).At(Anchor::topRight, {-226, -margin + 4});

    // The countdown and the pointer plate both start hidden. SetUIPointer activates the plate, and
    // HideUIPointer puts it away again.
    const Ui countdown = row.Plate().Hidden();
    hud.matchCountdown = countdown;
    countdown.Icon("clock", 34);
    hud.matchCountdownTimer = countdown.Title().FontSize(40).Width(72);

    const Ui pointer = row.Plate().Hidden();
    hud.pointerInfo = pointer;
    // The dial is what UpdatePointer rotates, in jumps a few times a second. The needle layer
    // inside it carries the Needle behaviour, which turns those jumps into a smooth motion.
    // Rotating the needle from elsewhere would be overwritten in the next late frame.
    const Ui dial = pointer.Child("Pointer").Size(44, 44);
    hud.targetPointer = dial;
    const Ui needle = dial.Layer("Needle");
    needle.Add<Needle>();
    // The quarter turn gives the arrow the resting direction that PointerAngle counts from, which
    // is down the screen. An icon drawn in another direction needs another turn here.
    needle.Icon("arrow", 48).Rotate(-90);
    hud.pointerText = pointer.Title().FontSize(30);
}

void BuildSticks(PlayerUIManager& hud, const Ui& parent) {
    const Ui sticks = parent.Layer("Sticks").Group();
    // TouchOnly writes to the CanvasGroup on its own object, so the layer it is added to must be a
    // Group.
    sticks.Add<TouchOnly>();
    // From the bottom left corner to the top centre, so the left half of the layer takes the
    // movement touch, not just the spot where the stick rests.
    const Ui moveArea = sticks.Child("Move").Span(Anchor::bottomLeft, Anchor::top).Touchable();
    PlayerTouchStick::Build(moveArea, "<Touch>/move", Anchor::bottomLeft, {170, 170}).restsInView = true;
    hud.aimControlManager = AimControlManager::Build(sticks);
}

void BuildMenuButtons(PlayerUIManager& hud, const Ui& parent) {
    const Ui row = parent.Row().Named("MenuButtons").Spacing(12).At(Anchor::topRight, {-margin, -margin + 4});
    // The control path is what a touch feeds, and the action is what the key hint names. The two
    // strings have to stand for the same deed, as nothing here ties them together.
    const auto addButton = [&](std::string_view icon, std::string_view controlPath, std::string_view action) {
        const Ui button = row.TouchButton(icon, controlPath, 56).Face(Theme::Get().plain);
        KeyHint::Build(button, action, Anchor::bottom);
        return button;
    };
    addButton("camera", "<Touch>/screenshot", "ToggleRaiders");
    addButton("view", "<Touch>/camera", "SwitchCamera");
    hud.pauseButton = addButton("pause", "<Touch>/pause", "Pause");
}

void BuildActionButtons(PlayerUIManager& hud, const Ui& parent) {
    // The button is pivoted on its middle, so `center` gives its middle and a new diameter does
    // not shift it. Fire, 148 across at {-116, 112}, reaches 74 each way and ends 42 from the
    // right edge and 38 from the bottom one. The action also serves as the object's name.
    const auto addButton = [&](std::string_view icon, std::string_view controlPath, std::string_view action,
                               float diameter, Vec2 center) {
        const Ui button = parent.TouchButton(icon, controlPath, diameter).Named(action);
        // With a mouse, a click here is a shot at whoever stands under the button; keys do what the button does.
        button.Get<TouchButton>().takesMouse = false;
        KeyHint::Build(button.At(Anchor::bottomRight, center).Pivot(Anchor::center), action, Anchor::bottom);
        return button;
    };
    const Color plain = Theme::Get().plain;
    hud.fireButton = addButton("fire", "<Touch>/fire", "Fire", 148, {-116, 112});
    hud.reloadButton = addButton("reload", "<Touch>/reload", "Reload", 84, {-258, 66}).Face(plain);
    // This button and the consumable one get no icon of their own, because ItemUI shows the
    // carried item there once the inventory is reported.
    hud.explosivesUI = ItemUI::Build(addButton("", "<Touch>/grenade", "Grenade", 84, {-250, 172}).Face(plain));
    hud.consumablesUI = ItemUI::Build(addButton("", "<Touch>/consumable", "Consumable", 84, {-174, 250}).Face(plain));
    // The special's icon is the button's own image, so SetSpecialSprite and SetSpecialAvailable
    // change the button itself.
    hud.specialImage = addButton("berserk", "<Touch>/special", "Special", 92, {-70, 256});
    const Ui next = parent.TouchButton("swap", "<Touch>/nextSpecial", 48).Named("NextSpecial").Face(plain);
    KeyHint& nextKey = KeyHint::Build(next.At(Anchor::bottomRight, {-14, 304}), "NextSpecial", Anchor::left);
    // Pivoted on its right edge, the hint grows leftwards as its text gets longer, away from the
    // button instead of across it.
    Ui{nextKey.GetObject()}.Pivot(Anchor::right);
}

void BuildWeaponBar(PlayerUIManager& hud, const Ui& parent) {
    // One WeaponUI belongs to each holster for good, while the three slots below are places on the
    // bar. A slot shows whichever holster's WeaponUI it has been set to, so guns can trade places
    // without being loaded again.
    hud.rightShoulder = WeaponUI::Build(parent, Holsters::RightShoulder);
    hud.leftShoulder = WeaponUI::Build(parent, Holsters::LeftShoulder);
    hud.rightHip = WeaponUI::Build(parent, Holsters::RightHip);

    const Ui bar = parent.Row().Named("WeaponBar").Spacing(4).Align(Anchor::bottom);
    bar.At(Anchor::bottomRight, {-320, margin});
    // Added from 3 down to 1, which puts the primary slot last in the row, nearest the fire
    // button. The numbers are the ones that GetHolsterForButton takes.
    hud.tertiaryWeapon = WeaponUISlot::Build(bar, 3);
    hud.secondaryWeapon = WeaponUISlot::Build(bar, 2);
    hud.primaryWeapon = WeaponUISlot::Build(bar, 1);
}

void BuildHudScreen(PlayerUIManager& hud, const Ui& screen) {
    const Ui whole = screen.Layer("UI").Group();
    hud.ui = whole;
    const Ui reticle = whole.Icon("reticle", 96).Named("Reticle").Hidden();
    // The swing starts in OnEnable, so it begins when the hidden reticle is first shown and needs
    // no call from the manager.
    reticle.Add<ReticleSwing>();
    hud.reticleRectTransform = reticle;
    hud.hitMarkers = HitMarkers::Build(whole);
    // Over the player, where the eyes are when a shot does not come.
    const Ui blocked = whole.Title("Too close to the wall!").FontSize(40).Tint(Theme::Get().danger).Rotate(-3);
    hud.blockedShotText = blocked.At({0.5f, 0.62f}).Pivot(Anchor::center).Hidden();
    // Just over the player's head, below the raid's opening banner, which is up when a first pull most often meets a
    // gun still put away.
    const Ui holstered = whole.Title("Draw your gun first!").FontSize(40).Tint(Theme::Get().danger).Rotate(-3);
    hud.holsteredShotText = holstered.At({0.5f, 0.52f}).Pivot(Anchor::center).Hidden();
    const Ui looting = whole.Title("Still looting!").FontSize(40).Tint(Theme::Get().danger).Rotate(-3);
    hud.lootingShotText = looting.At({0.5f, 0.52f}).Pivot(Anchor::center).Hidden();

    const Ui safeArea = whole.Layer("SafeArea");
    safeArea.Add<SafeAreaManager>();
    // The controls have a group of their own inside the safe area. Vitals and objective hang
    // beside it, so hiding the touch controls leaves them in view.
    const Ui controls = safeArea.Layer("TouchControls").Group();
    hud.touchControls = controls;
    BuildSticks(hud, controls);
    BuildMenuButtons(hud, controls);
    BuildActionButtons(hud, controls);
    BuildWeaponBar(hud, controls);
    hud.interactUI = InteractUI::Build(controls.Child("Prompts").At(Anchor::bottomRight, {-margin, 362}));

    BuildVitals(hud, safeArea);
    BuildObjective(hud, safeArea);
}

void BuildSpecialOverlays(PlayerUIManager& hud, const Ui& screen) {
    const Theme& theme = Theme::Get();
    // Swell scales this outer object, and the burst inside keeps its own sixth, so the two
    // multiply. At scale 1 the burst measures 110 by 54, and a ShowBerserk scale of 6 brings it to
    // its full 660 by 324.
    const Ui berserk = screen.Child("Berserk").At({0.5f, 0.74f}).Pivot(Anchor::center).Rotate(6).Hidden();
    hud.berserkObj = berserk;
    // Drawn at the size that it swells to, which keeps its edges crisp.
    berserk.Burst(theme.danger, {660, 324}).Scale(1.0f / 6).Title("Berserk!").FontSize(126).Tint(theme.accent);

    hud.stealthText = screen.Title("Going quiet...").FontSize(96).At({0.5f, 0.76f}).Pivot(Anchor::center);
    // The text component is disabled rather than its object, to match ShowStealth, which enables
    // and disables the component.
    hud.stealthText->SetEnabled(false);

    hud.deadEyeTop = screen.Box(theme.ink).Span(Anchor::topLeft, Anchor::topRight);
    hud.deadEyeBottom = screen.Box(theme.ink).Span(Anchor::bottomLeft, Anchor::bottomRight);
    // Each bang stands on an anchor given as shares of the screen, so it keeps its place at any
    // resolution. The tilt turns the burst and its title together, since the title is its child.
    const auto addBang = [&](Vec2 anchor, float tilt, float scale) {
        const Ui bang = screen.Burst(theme.accent, {270, 180}).At(anchor).Pivot(Anchor::center);
        bang.Rotate(tilt).Scale(scale).Hidden().Title("Bang!").FontSize(76).Tint(theme.danger);
        return bang;
    };
    hud.bangOne = addBang({0.18f, 0.66f}, 12, 0.9f);
    hud.bangTwo = addBang({0.82f, 0.62f}, -10, 1.1f);
    hud.bangThree = addBang({0.24f, 0.33f}, -6, 1.3f);
}

/// What stays in view while the HUD is hidden.
void BuildOverlayScreen(PlayerUIManager& hud, const Ui& screen) {
    BuildSpecialOverlays(hud, screen);
    const Ui execution = screen.Title("Executed!").FontSize(44).Tint(Theme::Get().danger).Rotate(5).Hidden();
    hud.executionText = execution.At({0.5f, 0.76f}).Pivot(Anchor::center);
    // Kept active at alpha 0 instead of hidden, since ShowColonyText passes it to TweenText
    // without activating it.
    hud.colonyText = screen.Title().FontSize(120).Width(1000).Alpha(0).At({0.5f, 0.72f}).Pivot(Anchor::center);
    hud.levelStartUI = LevelStartUI::Build(screen);
    hud.promptUI = PromptUI::Build(screen);
}

void BuildHud(Object& root) {
    // The manager must be added before any builder runs, because they all fill in its fields.
    auto& hud = root.Add<PlayerUIManager>();
    BuildHudScreen(hud, Ui::Screen(root.CreateChild("Hud"), PlayerUIManager::hudOrder));
    BuildOverlayScreen(hud, Ui::Screen(root.CreateChild("Overlays"), PlayerUIManager::overlayOrder));
    RevivePromptUI::Build(root);
    hud.loadingScreen = LoadingScreenUI::Build(root);

    PauseMenuUI& menu = PauseMenuUI::Build(root);
    // The menu reports back through callbacks bound to the manager, so resuming from the menu
    // takes the same OnPauseInput path as the pause input itself.
    menu.onResume = {&hud, &PlayerUIManager::OnPauseInput};
    menu.showLoading = {&hud, &PlayerUIManager::ShowLoading};
    hud.pauseMenu = menu.GetObject();
}

} // namespace

// The builders above are in an unnamed namespace, so this function is the one way into the layout
// from other sources.
void RegisterHud(Catalogue& catalogue) {
    catalogue.AddTemplate(PlayerUIManager::templateKey, BuildHud);
}

} // namespace ironhold
