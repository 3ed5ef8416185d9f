/*
 * Assembles the crafting screen from a loadout page and four category pages, with a row of toggles
 * that picks the page to show. RegisterCraftingScreen puts the screen, tile and card builders into
 * the catalogue, and this must happen before a tab or tile asks for them by key. The builder fills
 * in the references, and the first frame then connects each toggle to its page.
 */
#include "screens/crafting/CraftingUI.h"

#include "engine/scene/Catalogue.h"
#include "engine/ui/Ui.h"
#include "items/inventory/InventoryManager.h"
#include "screens/armory/ArmoryGunUI.h"
#include "screens/armory/ArmoryMagazineUI.h"
#include "screens/crafting/CraftCategory.h"
#include "screens/crafting/GunItemUI.h"
#include "screens/loadout/InventoryUI.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

constexpr float tabsHeight = 70;
// Five tabs of this width take 970 units, before any gaps between them.
constexpr float tabWidth = 194;
constexpr float tabPadding = 16;

template <class Tab>
Tab& AddCraftPage(const Ui& pages, std::string_view name) {
    // The layer is hidden before the tab is added. The tab's OnEnable writes to armoryText, which
    // exists only after BuildPage.
    Tab& tab = pages.Layer(name).Hidden().Add<Tab>();
    tab.BuildPage();
    return tab;
}

void BuildCraftingScreen(Object& root) {
    auto& screen = root.Add<CraftingUI>();
    const Ui body = screen.BuildFrame("Crafting");

    // Keeps the pages clear of the tab row along the bottom.
    const Ui pages = body.Child("Pages").Fill(0, 0, 0, tabsHeight);
    screen.inventoryUI = InventoryUI::Build(pages);
    screen.gunCraftingUI = AddCraftPage<GunCraftingUI>(pages, "Guns");
    screen.bombCraftingUI = AddCraftPage<BombCraftingUI>(pages, "Bombs");
    screen.armorCraftingUI = AddCraftPage<ArmorCraftingUI>(pages, "Armor");
    screen.medsCraftingUI = AddCraftPage<MedsCraftingUI>(pages, "Meds");

    const Ui tabs = body.Tabs().At(Anchor::bottom, {0, 2});
    screen.craftingMenuToggleGroup = tabs;
    const auto tab = [&tabs](std::string_view text, std::string_view icon, bool on = false) {
        return tabs.Tab(text, icon, on).Width(tabWidth).Padding(tabPadding, 0);
    };
    screen.inventoryToggle = tab("Loadout", "loot", true);
    screen.gunsToggle = tab("Guns", "gun");
    screen.explosivesToggle = tab("Bombs", "grenade");
    screen.armorToggle = tab("Armor", "armor");
    screen.consumablesToggle = tab("Meds", "heal");
}

// The defaults suit a category with plain tiles and cards. A builder passed instead must still put
// a CraftingItem<Data> on the tile and an ArmoryItemUI<Data> on the card, because the tab and the
// tile fetch those types to call Init.
template <class Data>
void RegisterCategory(Catalogue& catalogue, Template buildTile = CraftingItem<Data>::Build,
                      Template buildCard = ArmoryItemUI<Data>::Build) {
    catalogue.AddTemplate(CraftCategory<Data>::tileKey, std::move(buildTile));
    catalogue.AddTemplate(CraftCategory<Data>::cardKey, std::move(buildCard));
}

} // namespace

void CraftingUI::Init(Callback<> onLoadoutUpdated, Callback<> onCraftingFinished) {
    TableUI::Init(std::move(onLoadoutUpdated), std::move(onCraftingFinished));
    inventoryUI->Init();
    Analytics::LogEvent("crafting_table");
}

void CraftingUI::OnFirstFrame() {
    TableUI::OnFirstFrame();
    const auto bind = [](Toggle& toggle, Component& page) {
        // The toggle's value goes straight to SetActive: true shows the page and false hides it.
        toggle.onValueChanged.Subscribe(&page.GetObject(), &Object::SetActive);
    };
    bind(*inventoryToggle, *inventoryUI);
    bind(*gunsToggle, *gunCraftingUI);
    bind(*explosivesToggle, *bombCraftingUI);
    bind(*armorToggle, *armorCraftingUI);
    bind(*consumablesToggle, *medsCraftingUI);
    // Comes after the binds, so that any change it raises reaches the pages.
    inventoryToggle->Select();
}

void CraftingUI::OnEnable() {
    TableUI::OnEnable();
    // Tied to being enabled, so a hidden screen does not react to loadout changes.
    InventoryManager::OnLoadoutUpdated().Subscribe(this, &CraftingUI::OnLoadoutUpdated);
}

void CraftingUI::OnDisable() {
    TableUI::OnDisable();
    InventoryManager::OnLoadoutUpdated().Unsubscribe(this);
}

void RegisterCraftingScreen(Catalogue& catalogue) {
    catalogue.AddTemplate(CraftingUI::templateKey, BuildCraftingScreen);
    catalogue.AddTemplate(ArmoryMagazineUI::templateKey, ArmoryMagazineUI::Build);
    // Guns bring their own tile and card; the other three use the defaults.
    RegisterCategory<GunData>(catalogue, GunItemUI::Build, ArmoryGunUI::Build);
    RegisterCategory<ExplosiveData>(catalogue);
    RegisterCategory<ArmorData>(catalogue);
    RegisterCategory<ConsumableData>(catalogue);
}

} // namespace ironhold
