/*
 * Runs the colony table: a summary row, below it either an invitation to recruit or the colonist
 * editor, and a dialog for naming a recruit. A recruit is held in `newColonist` from the moment of
 * recruiting until FinishColonist hands them to the manager, saves and redraws. While it is set,
 * both recruit buttons stay locked. UpdateColonyUI redraws everything, whereas a resource event
 * only rechecks the buttons.
 */
#include "colony/screens/ColonyUI.h"

#include "characters/figure/UIPlayerCamera.h"
#include "colony/ColonyManager.h"
#include "colony/screens/ColonyScreens.h"
#include "core/save/SaveManager.h"
#include "engine/scene/Assets.h"
#include "items/inventory/InventoryManager.h"
#include "screens/crafting/CraftButton.h"
#include "screens/parts/PopUp.h"
#include "screens/parts/ScreenSounds.h"
#include "screens/parts/Stage.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

constexpr std::string_view colonyBonusPrefixStr = "<b>+";
constexpr std::string_view colonyBonusSuffixStr = "%</b> Colony Bonus";

constexpr float summaryHeight = 64;
constexpr float summaryGap = 12;

Ui BuildRecruitButton(const Ui& parent) {
    return CraftButton::Build(parent, "Recruit", "", ResourceType::Colony);
}

void BuildSummary(ColonyUI& screen, const Ui& page) {
    const Ui row = page.Row().Span(Anchor::topLeft, Anchor::topRight).Height(summaryHeight);
    const Ui count = row.Plate().Height(56);
    count.Icon("colonist", 40);
    count.Label("Colonists").Outlined();
    screen.colonistCountText = count.Heading().FontSize(40).Outlined(Theme::Get().accent);
    const Ui bonus = row.Plate().Height(56);
    bonus.Icon("star", 40);
    screen.colonyBonusText = bonus.Label().Outlined();
    // Beside the figures that it changes, and clear of the close button above the right edge.
    screen.recruitButton = BuildRecruitButton(row).Width(300);
    row.Spacer();
}

void BuildNoColonistPanel(ColonyUI& screen, const Ui& page) {
    const Ui panel = page.Panel().Width(700).Hidden();
    screen.noColonistObj = panel;
    panel.Heading("It's quiet around here").FontSize(56);
    const Ui reasons = panel.Row().Height(210);
    // The first entry spells out std::pair because the list takes its element type from it; bare
    // braces alone could not be deduced.
    for (const auto& [icon, text] : {std::pair{"star", "Every colonist raises the loot of your raids."},
                                     {"loot", "They come back from their trips with supplies."},
                                     {"companion", "One of them can fight at your side."}}) {
        const Ui card = reasons.Card().Width(1).Grow();
        card.Icon(icon, 80);
        card.Paragraph(text).FontSize(22).Align(Anchor::top).Grow();
    }
    screen.noColonistRecruitButton = BuildRecruitButton(panel).Size(360, 76);
}

void BuildNamingScreen(ColonyUI& screen, const Ui& canvas) {
    const Ui dialog = canvas.Dialog("New colonist", 800);
    dialog.Add<PopUp>();
    // Keeps the dialog's parent, so that showing and hiding covers all that was built around the
    // dialog too.
    screen.createColonistScreen = dialog.Parent().Hidden();
    const Ui row = dialog.Row().Spacing(28);
    screen.newColonistImage = BuildFigureStage(row).Size(270, 420);
    const Ui form = row.Column().Width(1).Grow();
    form.Heading("Name").Align(Anchor::left);
    screen.colonyNameInput = form.InputField({}, maxNameLength);
    const Ui advice = form.Card().AsRow().Padding(20, 12).Spacing(18).Height(1).Grow();
    advice.Icon("heart", 80);
    advice.Paragraph("A colonist loses one health every hour. Come back and heal them in time!")
        .Align(Anchor::left)
        .Width(1)
        .Grow();
    screen.createColonistFinishButton = form.Button("Welcome", "check").Height(76).FontSize(44);
}

} // namespace

void ColonyUI::Build(Object& root) {
    auto& screen = root.Add<ColonyUI>();
    const Ui page = screen.BuildFrame("Colony");
    BuildSummary(screen, page);

    BuildNoColonistPanel(screen, page);
    // Leaves 64 + 12 = 76 units free for the summary row. Starts hidden, like the panel above,
    // until UpdateColonistInventory knows the count and shows one of the two.
    const Ui holder = page.Child("Colonists").Fill(0, summaryHeight + summaryGap, 0, 0).Hidden();
    screen.inventoryHolder = holder;
    screen.colonistInventoryUI = ColonistInventoryUI::Build(holder);
    BuildNamingScreen(screen, Ui{root});
}

void ColonyUI::Init(Callback<> onColonyUpdated, Callback<> onClosed) {
    // The callbacks are moved into the base class here, so the parameters must not be used further
    // down.
    TableUI::Init(std::move(onColonyUpdated), std::move(onClosed));
    recruitButton->craftButton->onClick.Subscribe(this, &ColonyUI::RecruitColonist);
    noColonistRecruitButton->craftButton->onClick.Subscribe(this, &ColonyUI::RecruitColonist);
    colonyNameInput->onEndEdit.Subscribe(this, &ColonyUI::NameColonist);
    createColonistFinishButton->onClick.Subscribe(this, &ColonyUI::FinishColonist);
    // Healing and the store change what can be afforded.
    InventoryManager::OnResourcesUpdated().Subscribe(this, &ColonyUI::UpdateRecruitButtons);
    UpdateColonyUI();
    Analytics::LogEvent("colony_table");
}

void ColonyUI::OnDestroy() {
    // The camera is created as an object of its own and not under this screen, so it has to be
    // destroyed here if the screen goes while a recruit is still being named.
    if (newColonistCamera)
        newColonistCamera->Destroy();
}

void ColonyUI::UpdateColonyUI() {
    UpdateColonyInfo();
    UpdateColonistInventory();
}

void ColonyUI::UpdateColonyInfo() {
    colonistCountText->text = std::to_string(ColonyManager::GetColonistCount());
    // A bonus of 15 gives "<b>+15%</b> Colony Bonus".
    colonyBonusText->text =
        fmt::format("{}{}{}", colonyBonusPrefixStr, ColonyManager::GetColonyBonusPercentage(), colonyBonusSuffixStr);
    UpdateRecruitButtons();
}

void ColonyUI::UpdateColonistInventory() {
    const int count = ColonyManager::GetColonistCount();
    // The summary's button gives way to the one in the panel when the colony is empty, so only one
    // of them shows at a time.
    recruitButton->GetObject().SetActive(count > 0);
    noColonistObj->SetActive(count == 0);
    inventoryHolder->SetActive(count > 0);
    // Also called with no colonists, in which case it returns without touching the editor.
    colonistInventoryUI->SetColonist();
}

void ColonyUI::UpdateRecruitButtons() {
    for (CraftButton* button : {recruitButton.Get(), noColonistRecruitButton.Get()}) {
        button->UpdateRecruitButton();
        // Must follow UpdateRecruitButton, which may enable the button again. Without the lock, a
        // second recruit could replace the one who is still being named.
        if (newColonist)
            button->craftButton->interactable = false;
    }
}

// Recruiting

void ColonyUI::RecruitColonist() {
    ShowCreateColonistUI(ColonyManager::RecruitColonist());
}

void ColonyUI::RecruitColonistTutorial() {
    ShowCreateColonistUI(ColonyManager::RecruitColonistTutorial());
}

void ColonyUI::ShowCreateColonistUI(SharedColonist colonist) {
    // A refused recruiting opens no dialog, and just brings the figures and buttons up to date.
    if (!colonist)
        return UpdateColonyUI();
    // Set before UpdateRecruitButtons, which reads it to lock the buttons.
    newColonist = std::move(colonist);
    UpdateRecruitButtons();
    CreateNewColonistImage(newColonist->skin);
    // The field starts empty with the recruit's present name as placeholder, so confirming without
    // typing keeps that name.
    colonyNameInput->text.clear();
    colonyNameInput->placeholder = newColonist->name;
    createColonistScreen->SetActive(true);
    PlayScreenSound(&UIAudio::PlayItemCrafted);
}

void ColonyUI::CreateNewColonistImage(const std::string& skin) {
    // Transparent first, so that the previous recruit's picture does not show in the meantime. If
    // the camera cannot be made, the image stays that way and naming goes on without a figure.
    newColonistImage->color.a = 0;
    newColonistCamera = Assets::CreateNow(UIPlayerCamera::templateKey);
    if (!newColonistCamera)
        return Log::Error("Error creating UI Player Camera");
    newColonistCamera->Get<UIPlayerCamera>()->Show(skin, *newColonistImage);
}

void ColonyUI::NameColonist(const std::string& name) {
    // A blank entry leaves the name as it is: after "Ana" and then three spaces, the colonist is
    // still Ana.
    if (!newColonist || IsBlank(name))
        return;
    newColonist->name = name;
    // The field always shows the name that would be confirmed, also when it is cleared again.
    colonyNameInput->placeholder = name;
}

void ColonyUI::FinishColonist() {
    // A second click finds the pointer already emptied and does nothing.
    if (!newColonist)
        return;
    createColonistScreen->SetActive(false);
    if (newColonistCamera)
        newColonistCamera->Destroy();
    // The member is emptied before the manager is called, so a redraw set off by that call already
    // finds the buttons unlocked. The exchanged pointer is a temporary that keeps the colonist
    // alive until the call returns.
    ColonyManager::OnColonistCreated(*std::exchange(newColonist, nullptr));
    // Follows the handover, so that the save includes the new colonist, and comes before the final
    // redraw.
    SaveManager::Instance()->Save();
    UpdateColonyUI();
}

} // namespace ironhold
