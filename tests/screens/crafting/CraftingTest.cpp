/*
 * Works the crafting screen through taps, as a player would, and compares what it shows with the
 * inventory behind it. The fixture builds the screen and fills the purse; Press taps and then
 * waits, because cards and pictures take time to load, and two helpers open the first gun's tile
 * or card. Tests often change the balance, a magazine or the XP directly and then look whether the
 * widgets follow. The last test taps at random and checks the books after every tap that lands.
 */
#include "screens/crafting/CraftingUI.h"

#include "core/util/Colors.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/FillBar.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "items/records/ColonistData.h"
#include "screens/armory/ArmoryGunUI.h"
#include "screens/armory/ArmoryMagazineUI.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/GunItemUI.h"
#include "screens/parts/ItemPicture.h"
#include "screens/store/StorePage.h"
#include "support/GameApp.h"
#include "support/Taps.h"

#include <random>
#include <set>

namespace ironhold {
namespace {

using namespace testing;

constexpr int plenty = 100000;

bool Shows(const Component& part) {
    return part.GetObject().IsActiveInHierarchy();
}

template <class T>
T& Nth(const Ref<Object>& list, std::size_t index) {
    return *Ref<T>{index < list->Children().size() ? list->Children()[index]->Get<T>() : nullptr};
}

struct CraftingTest : Test {
    CraftingTest() {
        // Members are initialised before this body runs, so the screen already exists and gets to
        // hear of the balance.
        SetBalance(plenty);
        app.StepFrames();
    }

    // Writes both balances behind the manager's back, so the event has to be raised by hand;
    // without it the open screen would not hear of the change.
    void SetBalance(int amount) {
        inventory.inventoryData.weaponResources = inventory.inventoryData.colonyResources = amount;
        InventoryManager::OnResourcesUpdated().Raise();
    }
    /// Taps, and waits for the cards and pictures that this asks for.
    void Press(const Component& control) {
        Tap(app, control);
        app.StepSeconds(0.5f);
    }
    GunItemUI& OpenHandgunTile() {
        Press(*screen.gunsToggle);
        return Nth<GunItemUI>(screen.gunCraftingUI->gunListContent, 0);
    }
    ArmoryGunUI& OpenNewHandgunCard() {
        // Crafted in the inventory, not on the screen, so that the tile has an item to list when
        // its armory view opens.
        handgun.Craft();
        GunItemUI& tile = OpenHandgunTile();
        Press(*tile.viewItemsArmoryButton);
        return Nth<ArmoryGunUI>(tile.armoryItemsList, 0);
    }

    /// Crafts two of the tab's first kind, and scraps them again.
    template <class Data>
    void CraftAndScrap(const Toggle& toggle, const CraftingTab<Data>& tab, const std::string& suffix) {
        SCOPED_TRACE(suffix);
        EXPECT_THAT(tab.List()->Children(), IsEmpty());
        Press(toggle);
        ASSERT_EQ(tab.List()->Children().size(), inventory.GetKinds<Data>().size());
        auto& tile = Nth<CraftingItem<Data>>(tab.List(), 0);
        const auto& kind = *tile.inventoryItem;
        const int balance = InventoryManager::GetBalance(kind.GetResourceType());
        EXPECT_TRUE(tile.picture->itemImage->texture);
        EXPECT_FALSE(TryTap(app, *tile.viewItemsArmoryButton));

        for (int i = 0; i < 2; ++i) {
            Press(*tile.craftButton);
            // The button stays busy for the crafting time; without this wait the second tap would
            // not count.
            app.StepSeconds(tile.craftingTime);
        }
        EXPECT_THAT(ScreenTexts(), Contains("2/6" + suffix));
        EXPECT_EQ(tile.itemArmoryCountText->text, "2");

        Press(*tile.viewItemsArmoryButton);
        for (int i = 0; i < 2; ++i) {
            EXPECT_FALSE(tile.craftingItemObj->IsActiveSelf());
            // Index 0 both times: once the first card is scrapped, the second moves up into its
            // place.
            Press(*Nth<ArmoryItemUI<Data>>(tile.armoryItemsList, 0).scrapButton);
        }
        // Losing its last item sends the tile back to the crafting view by itself.
        EXPECT_TRUE(tile.craftingItemObj->IsActiveSelf());
        EXPECT_FALSE(tile.armoryItemsObj->IsActiveSelf());
        EXPECT_THAT(ScreenTexts(), Contains("0/6" + suffix));
        // A craft and its scrapping lose the difference of the two prices. At a cost of 50 and a
        // scrap value of 20, say, two rounds would lose 60.
        EXPECT_EQ(InventoryManager::GetBalance(kind.GetResourceType()),
                  balance - 2 * (kind.GetCraftCost() - kind.GetScrapAmount()));
    }

    GameApp app;
    InventoryManager& inventory = *InventoryManager::Instance();
    // Tests take this kind and the tile at index 0 of the gun list for the same gun, so both lists
    // have to start alike.
    GunKind& handgun = *inventory.GetInventoryGuns().front();
    CraftingUI& screen = *Assets::CreateNow(CraftingUI::templateKey)->Get<CraftingUI>();
};

TEST_F(CraftingTest, EveryTabCraftsAndScraps) {
    XPManager::Instance()->xpData.totalXP = plenty;
    CraftAndScrap(*screen.gunsToggle, *screen.gunCraftingUI, " Guns In Armory");
    CraftAndScrap(*screen.explosivesToggle, *screen.bombCraftingUI, " Bombs In Armory");
    CraftAndScrap(*screen.armorToggle, *screen.armorCraftingUI, " Armors In Armory");
    CraftAndScrap(*screen.consumablesToggle, *screen.medsCraftingUI, " Meds In Armory");
    EXPECT_FALSE(Shows(*screen.gunCraftingUI));
}

TEST_F(CraftingTest, TheButtonStaysBusyWhateverElseChanges) {
    GunItemUI& tile = OpenHandgunTile();
    Press(*tile.craftButton);
    // A change of balance in mid-craft must not make the button look ready again.
    InventoryManager::AddWeaponResources(1);
    EXPECT_THAT(ScreenTexts(), Contains("Crafting..."));
    EXPECT_FALSE(TryTap(app, *tile.craftButton));
    app.StepSeconds(1.2f);
    Press(*tile.craftButton);
    EXPECT_EQ(handgun.GetCraftedCount(), 2);

    Press(*screen.armorToggle);
    Press(*screen.gunsToggle);
    EXPECT_TRUE(TryTap(app, *tile.craftButton)) << "leaving the tab ends the wait";
}

TEST_F(CraftingTest, XpFromTheStoreLiftsALevelGateBehindIt) {
    OpenHandgunTile();
    Press(*screen.openStoreButton);
    for (const char* label : {"Buy 1.99USD", "Buy"}) {
        TapText(app, label);
        app.StepSeconds(1);
    }
    Press(*screen.storePage->closeButton);
    // The second gun starts out locked by level. Its tile has to unlock while the store covers it,
    // as nothing here reopens the tab.
    EXPECT_TRUE(TryTap(app, *Nth<GunItemUI>(screen.gunCraftingUI->gunListContent, 1).craftButton));
}

TEST_F(CraftingTest, ATileSaysWhyItCannotCraft) {
    const CraftButton& button = *OpenHandgunTile().craftButton;
    const auto& locked = Nth<GunItemUI>(screen.gunCraftingUI->gunListContent, 1);
    EXPECT_TRUE(locked.levelGateObj->IsActiveSelf());
    EXPECT_EQ(locked.unlockLevelText->text, std::to_string(locked.inventoryItem->GetUnlockLevel()));
    EXPECT_FALSE(TryTap(app, *locked.craftButton));
    EXPECT_FALSE(TryTap(app, *locked.viewMagazinesButton));

    SetBalance(handgun.GetCraftCost() - 1);
    EXPECT_FALSE(TryTap(app, button));
    EXPECT_EQ(button.resourceAmountText->color, Colors::disabledColor);

    SetBalance(plenty);
    // With plenty to spend, the loop ends when the armory is full and not when the money runs out.
    while (handgun.Craft()) {
    }
    EXPECT_FALSE(TryTap(app, button));
    EXPECT_TRUE(Shows(*button.fullText));
    EXPECT_FALSE(Shows(*button.headerText));
}

TEST_F(CraftingTest, BarsThatRunBackwardFillAsTheNumberFalls) {
    const GunStatsUI& bars = *OpenHandgunTile().stats;
    Press(*screen.armorToggle);
    app.StepSeconds(2);
    // A lower spread fills the bar further: a spread of 4 would give 1 - 4 / 16 = 0.75.
    EXPECT_FLOAT_EQ(bars.accuracyBar->bar->fillAmount, 1 - handgun.GetStats().baseBulletSpread / 16);
    EXPECT_FLOAT_EQ(bars.fireRateBar->bar->fillAmount, 1 - handgun.GetStats().baseFireRate / 0.9f);
    const auto& armor = Nth<ArmorCraftingItemUI>(screen.armorCraftingUI->armorList, 0);
    EXPECT_NEAR(armor.stats->protectionBar->bar->fillAmount,
                (1 - armor.inventoryItem->GetStats().damageAbsorption) / 0.4f, 1e-5);
}

TEST_F(CraftingTest, MagazinesAreCraftedUntilThePoolIsFullAndRefilled) {
    GunItemUI& tile = OpenHandgunTile();
    Press(*tile.viewMagazinesButton);
    EXPECT_EQ(tile.magArmoryCapacityText->text, "0/8");
    for (int i = 0; i < 8; ++i)
        Press(*tile.magazineCraftButton);
    EXPECT_EQ(tile.magazineList->Children().size(), 8);
    EXPECT_THAT(ScreenTexts(), IsSupersetOf({"8/8", "Mags Full", "Mag Full"}));
    EXPECT_FALSE(TryTap(app, *tile.magazineCraftButton));

    Press(*screen.armorToggle);
    // Both changes happen while the gun tab is hidden, so the tile has to read them anew on its
    // return.
    handgun.magazines.back()->ammoCount = 1;
    SetBalance(0);
    Press(*screen.gunsToggle);
    EXPECT_FALSE(tile.MagazineMenuOpen());
    Press(*tile.viewMagazinesButton);
    EXPECT_EQ(tile.magazineList->Children().size(), 8);
    const auto& row = Nth<ArmoryMagazineUI>(tile.magazineList, 7);
    EXPECT_FALSE(TryTap(app, *row.magazineRefillButton));
    // Exactly the price of the missing rounds, so a balance of 0 at the end proves what was
    // charged.
    SetBalance(handgun.GetMagazineRefillAmount(*handgun.magazines.back()));
    Press(*row.magazineRefillButton);
    EXPECT_TRUE(handgun.magazines.back()->IsFull());
    EXPECT_EQ(row.magazineRefillButtonText->text, "Mag Full");
    EXPECT_EQ(InventoryManager::WeaponResources(), 0);
}

TEST_F(CraftingTest, AGunCardBuysAMagazineAndRefillsIt) {
    const ArmoryGunUI& card = OpenNewHandgunCard();
    EXPECT_EQ(card.reloadAmount->text, std::to_string(handgun.GetMagazineCraftAmount()));
    SetBalance(0);
    EXPECT_FALSE(TryTap(app, *card.reloadButton));
    SetBalance(handgun.GetMagazineCraftAmount());
    Press(*card.reloadButton);
    EXPECT_EQ(card.reloadButtonText->text, "Mag Full");
    EXPECT_FALSE(Shows(*card.reloadAmount));

    Magazine& loaded = *handgun.craftedItems.front().magazine;
    // Set behind the card's back; the event that SetBalance raises then makes the card offer a
    // refill.
    loaded.ammoCount = 2;
    SetBalance(handgun.GetMagazineRefillAmount(loaded));
    TapText(app, "Refill");
    EXPECT_TRUE(handgun.craftedItems.front().magazine->IsFull());
    EXPECT_EQ(InventoryManager::WeaponResources(), 0);
}

TEST_F(CraftingTest, ASpareMagazineLoadsForFreeAndOtherListenersHearOfIt) {
    handgun.CraftMagazine();
    const ArmoryGunUI& card = OpenNewHandgunCard();
    bool heard = false;
    card.reloadButton->onClick.Subscribe(&app.owner, [&heard] { heard = true; });
    // With nothing to spend, the load can only succeed if it is free.
    SetBalance(0);
    EXPECT_FALSE(Shows(*card.reloadAmount));
    Press(*card.reloadButton);
    EXPECT_TRUE(heard);
    EXPECT_THAT(handgun.magazines, IsEmpty());
    EXPECT_TRUE(handgun.craftedItems.front().magazine->HasAmmo());
}

TEST_F(CraftingTest, UpgradesRaiseTheBarsAndTheScrapValueUntilTheLastTier) {
    const ArmoryGunUI& card = OpenNewHandgunCard();
    app.StepSeconds(2);
    const float accuracy = card.stats->accuracyBar->bar->fillAmount;
    const int scrapValue = std::stoi(card.scrapAmount->text);
    // A label names the next tier, so Sight Tier 2 can be tapped once Sight Tier 1 has been
    // bought. The stock step in between shows that the two tracks count separately.
    for (const char* label : {"Sight Tier 1", "Stock Tier 1", "Sight Tier 2", "Sight Tier 3"})
        TapText(app, label);
    app.StepSeconds(2);

    EXPECT_EQ(handgun.craftedItems.front().sightTier, 3);
    EXPECT_EQ(handgun.craftedItems.front().stockTier, 1);
    EXPECT_GT(card.stats->accuracyBar->bar->fillAmount, accuracy);
    EXPECT_GT(std::stoi(card.scrapAmount->text), scrapValue);
    EXPECT_EQ(card.sightUpgradeButton->headerText->text, "Sight Max");
    EXPECT_FALSE(Shows(*card.sightUpgradeButton->resourceAmountText));
    EXPECT_FALSE(TryTap(app, *card.sightUpgradeButton));
}

TEST_F(CraftingTest, CardsStillLoadingWhenTheListClosesAreDropped) {
    handgun.Craft();
    GunItemUI& tile = OpenHandgunTile();
    tile.ViewArmoryItems();
    // No frame has run since the view opened, so the card is still loading. If it were kept, the
    // list would hold two cards below instead of one.
    tile.CloseArmoryItems(true);
    app.StepFrames(2);
    Press(*tile.viewItemsArmoryButton);
    EXPECT_EQ(tile.armoryItemsList->Children().size(), 1);
}

TEST_F(CraftingTest, TheCardOfAnUnknownGunOffersNothing) {
    ArmoryGunUI& card = OpenNewHandgunCard();
    card.Init({.id = 1, .prefabName = "Raygun"}, nullptr, {});
    SetBalance(plenty);
    app.StepFrames(3);
    EXPECT_THAT(app.TakeErrors(), ElementsAre("Error creating crafting ui armory image of Raygun"));
    for (const Button* button : card.GetObject().GetAllInChildren<Button>(Inactive::Include))
        EXPECT_FALSE(TryTap(app, *button));
}

TEST_F(CraftingTest, TheHealButtonPricesTheMissingHealth) {
    auto& button =
        CraftButton::Build(Ui{screen.GetObject()}, "Heal", "Healthy", ResourceType::Colony).Get<CraftButton>();
    ColonistData colonist;
    colonist.health = 60;
    for (const int balance : {59, 60}) {
        SetBalance(balance);
        button.UpdateHealButton(colonist);
        EXPECT_EQ(button.resourceAmountText->text, "60");
        EXPECT_EQ(button.craftButton->interactable, balance == 60);
    }
    colonist.health = ColonistData::maxHealth;
    button.UpdateHealButton(colonist);
    EXPECT_FALSE(button.craftButton->interactable);
    EXPECT_TRUE(Shows(*button.fullText));
}

/// The identifiers of every item that the player owns.
std::multiset<int> OwnedItems(const InventoryManager& inventory) {
    // A multiset keeps repeated identifiers apart, so a duplicated item would show up as a larger
    // count.
    std::multiset<int> ids;
    const auto add = [&ids](const auto& items) {
        for (const auto& item : items)
            if (item.IsValid())
                ids.insert(item.id);
    };
    const Loadout& loadout = inventory.GetLoadout();
    add(inventory.GetArmory<GunData>());
    add(inventory.GetArmoryArmor());
    add(inventory.GetArmoryExplosives());
    add(inventory.GetArmoryConsumables());
    add(loadout.Guns());
    add(std::array{loadout.armorData});
    add(loadout.explosives);
    add(loadout.consumables);
    return ids;
}

// Checks two rules after each tap that lands: gaining money costs exactly one item, and gaining an
// item costs money. Taps that only spend, such as buying a magazine, change no item and pass.
TEST_F(CraftingTest, RandomTapsMakeAndLoseItemsOnlyByPaymentAndRefund) {
    XPManager::Instance()->xpData.totalXP = plenty;
    screen.Init({}, {});
    // The store could raise the balance without an item being scrapped, which would break the
    // first rule.
    screen.openStoreButton->interactable = false;
    const auto wealth = [] { return InventoryManager::WeaponResources() + InventoryManager::ColonyResources(); };
    // A fixed seed, so a failure repeats at the tap number that the message gives.
    std::mt19937 random{1};
    int crafted = 0;
    int scrapped = 0;
    for (int tap = 0; tap < 2500; ++tap) {
        const std::multiset<int> before = OwnedItems(inventory);
        const int wealthBefore = wealth();
        // Collected anew in each round, because taps create and destroy controls.
        const std::vector<Control*> controls = screen.GetObject().GetAllInChildren<Control>();
        if (!TryTap(app, *controls[random() % controls.size()]))
            continue;
        // Zero to three frames, so taps also land while cards are still loading.
        app.StepFrames(static_cast<int>(random() % 4));

        const std::multiset<int> after = OwnedItems(inventory);
        if (wealth() > wealthBefore) {
            // The includes check needs sorted ranges, which a multiset gives. Together with the
            // sizes it means that exactly one item left: {3, 5, 8} may become {3, 8}, but not {3,
            // 9}.
            ASSERT_TRUE(after.size() + 1 == before.size() && std::ranges::includes(before, after)) << "tap " << tap;
            ++scrapped;
        } else if (after != before) {
            ASSERT_LT(wealth(), wealthBefore) << "tap " << tap;
            ASSERT_TRUE(after.size() == before.size() + 1 && std::ranges::includes(after, before)) << "tap " << tap;
            ++crafted;
        }
    }
    // Guards against a run whose taps hit too little to prove anything.
    EXPECT_GT(crafted, 20);
    EXPECT_GT(scrapped, 5);
}

} // namespace
} // namespace ironhold
