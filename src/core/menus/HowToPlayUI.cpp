/*
 * Builds a tabbed help dialog from constant tables: one page of controls and two pages of tip
 * cards. The control names for keyboard and gamepad are looked up in the "Player" action map when
 * the dialog is built, while the touch column is fixed text. Build stores the tabs, pages and
 * button in the component, and the first frame connects them, so that each tab shows or hides its
 * own page.
 */
#include "core/menus/HowToPlayUI.h"

#include "engine/input/ActionMap.h"
#include "engine/ui/Ui.h"

namespace ironhold {
namespace {

constexpr float dialogWidth = 1060;
constexpr float pageHeight = 420;
// One width for each column of the controls page, 900 in all, used by the header and the rows
// alike. A new column needs an entry here, a title and a cell.
constexpr std::array<float, 4> columnWidths{200, 200, 200, 300};

struct ControlHelp {
    std::string_view purpose;
    std::string_view action;
    std::string_view byTouch;
    /// How many values the action has a control for.
    int choices = 1;
    /// An action that does the same job another way, such as stepping through what `action` picks directly.
    std::string_view alsoAction = {};
};

// The camera's two views, which bind some controls differently.
constexpr std::string_view thirdPersonMode = "ThirdPerson";
constexpr std::string_view topDownMode = "TopDown";

// The second text of each row is the key for the action map lookup, so it must match an action's
// name there and not the wording shown to the player.
constexpr std::array<ControlHelp, 15> controls{{
    {"Move", "Movement", "Drag on the left"},
    {"Aim", "Rotation", "Drag on the right"},
    {"Fire, execute", "Fire", "Fire button"},
    {"Reload", "Reload", "Reload button"},
    {"Draw or holster", "Equip", "Tap a gun's card"},
    {"Choose a gun", "EquipWeapon", "Tap its card", 3},
    {"Pick up, exit", "Interact", "Tap the prompt"},
    {"Loot, use a table", "Loot/Craft", "Tap the prompt"},
    {"Explosive", "Grenade", "Tap its picture"},
    {"Heal", "Consumable", "Tap its picture"},
    {"Special", "Special", "Special button"},
    {"Choose a special", "SetSpecial", "Arrows button", 3, "NextSpecial"},
    {"Change view", "SwitchCamera", "Eye button"},
    {"Screenshot", "ToggleRaiders", "Camera button"},
    {"Menu", "Pause", "Pause button"},
}};

struct Tip {
    std::string_view icon;
    std::string_view title;
    std::string_view text;
};

constexpr std::array<Tip, 4> colonyTips{{
    {"craft", "Craft", "Turn loot into guns, armor, meds and bombs at the crafting table. Pack magazines!"},
    {"colonist", "Recruit", "Each colonist fetches supplies, and adds a tenth to what you bring home."},
    {"heart", "Care", "Colonists lose health every hour, even while you are away. Heal them within three days."},
    {"companion", "Team up", "Arm a colonist and make them your companion. They will fight at your side."},
}};

constexpr std::array<Tip, 4> battleTips{{
    {"loot", "Loot", "Leave by a gate, then search crates and fallen raiders for resources and gear."},
    {"crosshair", "Fight", "Keep to cover and count your rounds. Finish downed raiders for more XP."},
    {"star", "Special", "Berserk, Stealth or Deadeye can turn a fight, once a minute."},
    {"exit", "Get out", "Reach an exit before time is up, or lose your gear and most of your loot."},
}};

// Adds a name to a comma-separated list, skipping an empty one and one that equals the whole list
// so far. Three times "Y" stays "Y", while "1", "2" and "3" become "1, 2, 3".
void AppendName(std::string& names, std::string_view name) {
    if (name.empty() || names == name)
        return;
    if (!names.empty())
        names.append(", ");
    names.append(name);
}

// Collects the names for one device in one camera view. Values count from 1, so a row with 3
// choices asks for 1, 2 and 3, and the name of the other action, if the row has one, comes last.
std::string ControlNamesIn(const ControlHelp& control, DeviceKind device, std::string_view mode) {
    const ActionMap& map = ActionMap::Find("Player");
    std::string names;
    for (int value = 1; value <= control.choices; ++value)
        // One control may step through all the values.
        AppendName(names, map.DisplayName(control.action, device, value, mode));
    if (!control.alsoAction.empty())
        AppendName(names, map.DisplayName(control.alsoAction, device, 1, mode));
    return names;
}

/// The page is the same in either view, so a control that works in one of them only says so.
std::string ControlNames(const ControlHelp& control, DeviceKind device) {
    std::string names = ControlNamesIn(control, device, thirdPersonMode);
    const std::string fromAbove = ControlNamesIn(control, device, topDownMode);
    // With "V" in third person, an empty or equal name from above leaves "V", and "Q" gives "V, Q
    // from above". With no third-person name, "Q" alone gives "Q from above".
    if (fromAbove.empty() || fromAbove == names)
        return names;
    if (names.empty())
        return fromAbove + " from above";
    return names + ", " + fromAbove + " from above";
}

// Unlike the tips pages, this one is not hidden, since its tab is the one selected at the start.
Ui BuildControlsPage(const Ui& pages) {
    const Ui page = pages.Card().Fill().Spacing(0).Padding(20, 8);
    const Ui header = page.Row();
    const std::array titles{"", "Touch", "Keys and mouse", "Gamepad"};
    for (std::size_t i = 0; i < titles.size(); ++i)
        header.Heading(titles[i]).FontSize(28).Width(columnWidths[i]).Align(Anchor::left);

    // Every other row gets a half-opaque background, beginning with the first.
    bool shaded = true;
    for (const ControlHelp& control : controls) {
        const Ui row = page.Box(Theme::Get().well.WithAlpha(shaded ? 0.5f : 0)).AsRow().Height(24);
        // The cells follow the order of the titles above: purpose, touch, keys and mouse, gamepad.
        const std::array cells{"<b>" + std::string{control.purpose} + "</b>", std::string{control.byTouch},
                               ControlNames(control, DeviceKind::KeyboardAndMouse),
                               ControlNames(control, DeviceKind::Gamepad)};
        for (std::size_t i = 0; i < cells.size(); ++i)
            row.Label(cells[i]).FontSize(21).Width(columnWidths[i]).Align(Anchor::left);
        shaded = !shaded;
    }
    return page;
}

Ui BuildTipsPage(const Ui& pages, std::span<const Tip> tips, Color color) {
    // Stays hidden until the page's tab is turned on.
    const Ui page = pages.Row().Fill().Hidden();
    for (const Tip& tip : tips) {
        const Ui card = page.Card().Width(232).Align(Anchor::top).Spacing(6).Padding(14, 16);
        card.Burst(color, {150, 130}).Icon(tip.icon, 64);
        card.Heading(tip.title);
        card.Paragraph(tip.text);
    }
    return page;
}

} // namespace

HowToPlayUI& HowToPlayUI::Build(const Ui& screen) {
    const Ui dialog = screen.Dialog("How to play", dialogWidth);
    // The component goes on the dialog's parent, so hiding its object hides the whole dialog. Its
    // references are still empty here and are filled in below.
    auto& help = dialog.Parent().Named("HowToPlay").Hidden().Add<HowToPlayUI>();
    const Ui tabs = dialog.Tabs();
    help.controlsToggle = tabs.Tab("Controls", {}, true).Grow();
    help.colonyToggle = tabs.Tab("Colony").Grow();
    help.battleToggle = tabs.Tab("Battle").Grow();
    const Ui pages = dialog.Child("Pages").Height(pageHeight);
    help.controlsObj = BuildControlsPage(pages);
    help.colonyObj = BuildTipsPage(pages, colonyTips, Theme::Get().good);
    help.battleObj = BuildTipsPage(pages, battleTips, Theme::Get().info);
    help.doneButton = dialog.Button("Done", "check").Width(260).GoesBack();
    return help;
}

void HowToPlayUI::OnFirstFrame() {
    const auto bind = [this](Toggle& toggle, Ref<Object> page) {
        // The page reference is captured by value, because the handler outlives this call.
        toggle.onValueChanged.Subscribe(this, [page](bool on) { page->SetActive(on); });
    };
    bind(*controlsToggle, controlsObj);
    bind(*colonyToggle, colonyObj);
    bind(*battleToggle, battleObj);
    // Done only hides the dialog, so the same object can be shown again.
    doneButton->onClick.Subscribe(this, [this] { GetObject().SetActive(false); });
    // Selecting comes after the subscriptions, so that a change it raises reaches the pages.
    controlsToggle->Select();
}

} // namespace ironhold
