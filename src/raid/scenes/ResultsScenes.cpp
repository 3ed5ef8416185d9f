/*
 * Builds the two pages that close a raid, one for a player who got out and one for a player who
 * did not. Both go through one page builder, which lays out a headline, three panels, the buttons
 * and a hidden level-up dialog, with a `Mood` supplying the texts and colours that differ. The
 * builders do not work out what the raid earned: they store references to the widgets in the
 * results component, which therefore has to exist before its page. The plate under the resources
 * is handed back, so that each scene can add its own note.
 */
#include "raid/scenes/ResultsScenes.h"

#include "core/menus/ClickSounds.h"
#include "core/menus/Cover.h"
#include "core/settings/SafeAreaManager.h"
#include "core/startup/Scenes.h"
#include "engine/scene/Catalogue.h"
#include "engine/ui/Ui.h"
#include "raid/results/LevelUpUI.h"
#include "raid/results/MatchEndUI.h"
#include "raid/results/MatchResultsUI.h"
#include "screens/parts/PopUp.h"
#include "screens/parts/Stage.h"
#include "screens/store/StorePage.h"

namespace ironhold {
namespace {

// The three panels and the gaps of the strip fill the width exactly: 420 + 390 + 310 + 2 * 20 =
// 1160. A wider panel has to take its room from another one, or from a wider page.
constexpr Vec2 pageSize{1160, 660};
// The strip stands 92 above the lower edge of the page, so 660 - 92 - 420 = 148 is left for the
// headline, whose emblem burst is 124 high.
constexpr float panelHeight = 420;
constexpr Color offerStage = Color::Hex(0xA3DE9A);

/// What sets the two pages apart at a glance.
struct Mood {
    const char* title;
    const char* exclamation;
    const char* emblem;
    const char* haulHeading;
    Color sky;
    Color banner;
};

constexpr Mood triumph{"You got out alive", "PHEW!", "exit", "The haul", Color::Hex(0xF0862B), Color::Hex(0x3FA34D)};
// This mood also meets a player who ran out of time, since `MatchResultsDeadUI` stands for both
// cases.
constexpr Mood defeat{"You died", "ARGH!", "skull", "Salvaged", Color::Hex(0x4A2440), Color::Hex(0xE23B34)};

/// A caption on the left and, in what comes back, its figure on the right.
Ui TallyLine(const Ui& panel, std::string_view icon, std::string_view caption) {
    const Ui row = panel.Row().Spacing(10).Height(36);
    row.Icon(icon, 34);
    row.Label(caption);
    row.Spacer();
    return row.Heading().FontSize(32);
}

/// A resource's icon and, in what comes back, its amount.
Ui Amount(const Ui& parent, std::string_view icon, float size) {
    const Ui row = parent.Row().Spacing(8).Align(Anchor::center);
    row.Icon(icon, size);
    return row.Heading().FontSize(size);
}

// Returns the figure rather than the card, so that the caller can store it as the text to be
// filled in.
Ui ResourceCard(const Ui& panel, std::string_view icon, std::string_view caption) {
    const Ui card = panel.Card().AsRow().Padding(16, 10);
    card.Icon(icon, 72);
    const Ui figures = card.Column().Spacing(0).Grow();
    figures.Label(caption).FontSize(20).Tint(Theme::Get().muted).Align(Anchor::left);
    return figures.Heading().FontSize(60).Align(Anchor::left);
}

/// One panel of the page, with its caption box on the upper edge.
Ui ComicPanel(const Ui& strip, std::string_view caption, Color captionFace, float width, float tilt) {
    const Ui panel = strip.Panel().Size(width, panelHeight).Padding(34, 36).Align(Anchor::center).Rotate(tilt);
    panel.Banner(caption, captionFace).FontSize(32).At(Anchor::topLeft, {20, 28});
    panel.Add<PopUp>();
    return panel;
}

// Of the headline, only the title is handed to `results`. The emblem and the exclamation stay as
// the mood sets them.
void BuildHeadline(MatchResultsUI& results, const Ui& page, const Mood& mood) {
    const Theme& theme = Theme::Get();
    page.Burst(theme.light, {150, 124}).At(Anchor::topLeft, {30, 8}).Rotate(8).Icon(mood.emblem, 64);
    results.titleText = page.Banner(mood.title, mood.banner).FontSize(76).At(Anchor::top, {0, -2}).Rotate(1.5f);
    page.Burst(mood.banner, {180, 120}).At(Anchor::topRight, {0, 4}).Rotate(-10).Title(mood.exclamation).FontSize(44);
}

void BuildExperience(MatchResultsUI& results, const Ui& strip) {
    const Theme& theme = Theme::Get();
    const Ui panel = ComicPanel(strip, "Experience", theme.info, 420, 0.8f).Spacing(8);
    results.lootXPText = TallyLine(panel, "loot", "Loot");
    results.damageXPText = TallyLine(panel, "crosshair", "Damage");
    results.executionXPText = TallyLine(panel, "execute", "Executions");
    // The bonus is a constant, so it is written here once and no reference is kept.
    // `GetMatchTotalXP` adds the same constant, which keeps this line in step with the sum.
    TallyLine(panel, "star", "Raid bonus").Get<Text>().text = std::to_string(MatchResultsUI::matchXPBonus);
    panel.Box(theme.ink).Height(theme.border);

    const Ui sum = panel.Row().Spacing(10);
    sum.Icon("xp", 48);
    sum.Heading("This raid");
    sum.Spacer();
    results.matchXPText = sum.Title();

    const Ui standing = panel.Row().Spacing(8);
    standing.Heading("Level").FontSize(28);
    results.levelText = standing.Heading().FontSize(28);
    standing.Spacer();
    // The figure has a label to itself, apart from the words after it, so that whoever updates it
    // writes nothing but the number.
    results.totalXPText = standing.Label().FontSize(20).Tint(theme.muted);
    standing.Label("XP in all").FontSize(20).Tint(theme.muted);
    results.levelBar = panel.Bar(theme.info, {0, 24});
}

/// What comes back is the plate for a note on how the amounts came about.
Ui BuildHaul(MatchResultsUI& results, const Ui& strip, const Mood& mood) {
    const Ui panel = ComicPanel(strip, mood.haulHeading, mood.banner, 390, -0.8f);
    results.weaponResourcesText = ResourceCard(panel, "WeaponResources", "Weapon resources");
    results.colonyResourcesText = ResourceCard(panel, "ColonyResources", "Colony resources");
    return panel.Plate().Height(72).Align(Anchor::center);
}

void BuildOffer(MatchResultsUI& results, const Ui& strip) {
    const Theme& theme = Theme::Get();
    const Ui panel = ComicPanel(strip, "Free supplies", theme.night, 310, 1.2f);
    BuildStage(panel, offerStage).Height(136).Icon("loot", 104);
    results.weaponResourcesRewardText = Amount(panel, "WeaponResources", 48);
    results.colonyResourcesRewardText = Amount(panel, "ColonyResources", 48);
    results.rewardButton = panel.Button("Watch ad", "video").Face(theme.good);

    // Starts hidden, because the button holds this place until the reward is paid. It has the
    // height of a control, so that the swap need not move the rest of the panel.
    const Ui claimed = panel.Row().Height(theme.controlHeight).Align(Anchor::center).Hidden();
    claimed.Icon("check", 40);
    claimed.Heading("Collected");
    results.rewardClaimed = claimed;
}

LevelUpUI& BuildLevelUp(const Ui& screen) {
    const Theme& theme = Theme::Get();
    const Ui dialog = screen.Dialog("Level up!", 520).Align(Anchor::center);
    dialog.Add<PopUp>();
    // The component and the hiding both go on the dialog's parent, not on the dialog. Showing the
    // object of `LevelUpUI` thus brings up the dialog with everything around it.
    auto& levelUp = dialog.Parent().Hidden().Add<LevelUpUI>();
    levelUp.newLevelText = dialog.Burst(theme.info, {380, 200}).Rotate(4).Title().FontSize(68);
    const Ui rewards = dialog.Row().Spacing(40).Align(Anchor::center);
    levelUp.weaponResourcesText = Amount(rewards, "WeaponResources", 56);
    levelUp.colonyResourcesText = Amount(rewards, "ColonyResources", 56);
    levelUp.nextButton = dialog.Button("Next", "right");
    return levelUp;
}

/// Builds the page on the object of `results`. What comes back is the plate under the resources.
Ui BuildPage(MatchResultsUI& results, const Mood& mood) {
    Object& root = results.GetObject();
    root.Add<ClickSounds>();
    const Ui screen = Ui::Screen(root.CreateChild("Screen"));
    screen.Backdrop(mood.sky);
    BuildSkyline(screen);

    // The backdrop and the skyline hang from the screen itself and may reach its edges. Only the
    // page, with all that has to be read or pressed, is kept within the safe area.
    const Ui safeArea = screen.Layer("Safe area");
    safeArea.Add<SafeAreaManager>();
    const Ui page = safeArea.Child("Page").Size(pageSize.x, pageSize.y);
    BuildHeadline(results, page, mood);

    const Ui strip = page.Row().Spacing(20).At(Anchor::bottom, {0, 92});
    BuildExperience(results, strip);
    const Ui note = BuildHaul(results, strip, mood);
    BuildOffer(results, strip);

    // Sits on the same object as `results` and is given a reference to it, along with the two
    // buttons that lead away from the page.
    auto& end = root.Add<MatchEndUI>();
    end.matchResultsUI = results;
    end.storeButton = page.PlainButton("Store", "store").Size(220, 68).At(Anchor::bottomLeft);
    end.continueButton = page.Button("Continue", "home").Size(310, 68).At(Anchor::bottomRight);
    const Ui fallen = page.Plate().Named("FallenCompanion").At(Anchor::bottom, {0, 8}).Rotate(-1).Hidden();
    fallen.Icon("skull", 40);
    results.fallenCompanionText = fallen.Label().FontSize(26).Outlined();
    end.storePage = StorePage::Build(root);

    // Hangs from the screen and not from the page, so neither the page's size nor the safe area
    // bounds it.
    results.levelUpUI = BuildLevelUp(screen);
    return note;
}

void BuildExitedScene() {
    auto& results = Object::Create("Results").Add<MatchResultsExitedUI>();
    // The colony bonus exists only in `MatchResultsExitedUI`, which the shared builder sees as a
    // plain `MatchResultsUI`. Its text is therefore made here, on the plate that comes back.
    const Ui note = BuildPage(results, triumph);
    note.Icon("colonist", 40);
    results.colonyBonusText = note.Label().FontSize(26).Outlined();
}

void BuildDeadScene() {
    const Ui note = BuildPage(Object::Create("Results").Add<MatchResultsDeadUI>(), defeat);
    note.Icon("warning", 40);
    // Derived from the share that is kept, so the note follows any change to it: a modifier of 0.3
    // gives 100 * (1 - 0.3), shown as 70%. Rounding to no decimals also hides the small error of
    // the float.
    note.Label(fmt::format("Your gear is lost, and\n{:.0f}% of the loot.",
                           100 * (1 - MatchResultsDeadUI::resourceModifier)))
        .FontSize(21)
        .Outlined();
}

} // namespace

void RegisterResultsScenes(Catalogue& catalogue) {
    catalogue.AddScene(Scenes::exitedScene, BuildExitedScene);
    catalogue.AddScene(Scenes::deathScene, BuildDeadScene);
}

} // namespace ironhold
