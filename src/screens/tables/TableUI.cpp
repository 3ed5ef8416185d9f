/*
 * Builds and runs the frame that table screens share. BuildFrame has to come before the first
 * frame, because it sets the buttons, counters and store page that the other methods use. Init
 * hands over the callbacks, and the close button then runs onFinished. While enabled, the screen
 * refreshes both counters whenever the inventory announces a change in resources.
 */
#include "screens/tables/TableUI.h"

#include "core/menus/ClickSounds.h"
#include "core/settings/DeviceInfo.h"
#include "core/settings/SafeAreaManager.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/ConfirmKey.h"
#include "hud/widgets/ResourceHolder.h"
#include "items/inventory/InventoryManager.h"
#include "screens/store/StorePage.h"

namespace ironhold {
namespace {

constexpr Vec2 tabletResolution{800, 800};
constexpr float barHeight = 86;
constexpr float bottomMargin = 12;
constexpr Vec2 counterSize{232, 54};

/// The plate leaves room for a change to show beside the amount.
ResourceHolder& BuildCounter(const Ui& bar, ResourceType type) {
    const Ui plate = bar.Plate().Face(Theme::Get().ink).Size(counterSize.x, counterSize.y).Padding(14, 0);
    return ResourceHolder::Build(plate.Align(Anchor::left), type, 42);
}

} // namespace

Ui TableUI::BuildFrame(std::string_view title) {
    const Ui screen = Ui::Screen(GetObject(), sortOrder);
    screen.Add<ClickSounds>();
    screen.Backdrop();
    const Ui safeArea = screen.Layer("SafeArea");
    safeArea.Add<SafeAreaManager>();

    const Ui bar = safeArea.Row().Span(Anchor::topLeft, Anchor::topRight).Height(barHeight).Padding(margin, 0);
    bar.Banner(title).FontSize(46).Height(62).Rotate(1.5f);
    bar.Spacer();
    weaponResources = BuildCounter(bar, ResourceType::Weapon);
    colonyResources = BuildCounter(bar, ResourceType::Colony);
    openStoreButton = bar.PlainButton("Store", "store");
    finishButton = ConfirmKey::AddCloseTo(bar.IconButton("close"));

    // The page starts out closed on a child of this object, so OpenStore only has to activate it.
    storePage = StorePage::Build(GetObject());
    // The top inset equals the bar's height, so the body starts right where the bar ends.
    return safeArea.Child("Body").Fill(margin, barHeight, margin, bottomMargin);
}

void TableUI::Init(Callback<> onScreenUpdated, Callback<> onScreenFinished) {
    onUpdated = std::move(onScreenUpdated);
    onFinished = std::move(onScreenFinished);
}

void TableUI::OnCreate() {
    if (DeviceInfo::IsTabletScreen())
        GetObject().Get<Canvas>()->referenceResolution = tabletResolution;
}

void TableUI::OnFirstFrame() {
    finishButton->onClick.Subscribe(this, &TableUI::OnFinish);
    openStoreButton->onClick.Subscribe(this, &TableUI::OpenStore);
    // The inventory's event reports only later changes, so the amounts held now are filled in
    // here.
    SetResourceText();
}

void TableUI::OnEnable() {
    // Paired with OnDisable, so that a disabled screen is not called.
    InventoryManager::OnResourcesUpdated().Subscribe(this, &TableUI::SetResourceText);
}

void TableUI::OnDisable() {
    InventoryManager::OnResourcesUpdated().Unsubscribe(this);
}

void TableUI::SetResourceText() {
    weaponResources->UpdateResources(InventoryManager::WeaponResources());
    colonyResources->UpdateResources(InventoryManager::ColonyResources());
}

void TableUI::OpenStore() {
    storePage->GetObject().SetActive(true);
}

void TableUI::OnFinish() {
    onFinished();
}

} // namespace ironhold
