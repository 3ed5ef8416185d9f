/*
 * Drives the store page inside a running game by tapping the texts and buttons a player would tap,
 * then checks balances, analytics events, logged errors and receipts. A test makes a Visit, opens
 * the page and, where it buys something, chooses a price and then answers the dialog. Where a
 * restart matters, one Visit ends with an inner block and a second starts on the same folder, so
 * the purchase has to be found again on disk. Two tests break the disk during a purchase and
 * repair it before they judge the outcome.
 */
#include "screens/store/StorePage.h"

#include "engine/storage/DataFolder.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/ResourcesAddedUI.h"
#include "items/inventory/InventoryManager.h"
#include "screens/store/InAppProduct.h"
#include "support/FaultyDisk.h"
#include "support/GameApp.h"
#include "support/Taps.h"

#include <map>

namespace ironhold {
namespace {

using namespace testing;

// What the 0.99USD tile adds to each of the two balances: 100 weapon resources become 2100.
constexpr int bag = 2000;

/// One run of the game, with a store page.
struct Visit {
    explicit Visit(const std::filesystem::path& folder = {}) : app(Managers::Standing, folder) {}

    void Open() {
        page.GetObject().SetActive(true);
        app.StepFrames(2);
    }
    void Choose(std::string_view price) {
        Open();
        TapText(app, price);
        app.StepFrames(2);
    }
    void Answer(std::string_view label) {
        TapText(app, label);
        app.StepSeconds(1);
    }

    // The order of these members matters: the page and the starting balances need a running game,
    // so the app is made first and destroyed last.
    GameApp app;
    StorePage& page = *Instantiate(StorePage::Build).GetInChildren<StorePage>(Inactive::Include);
    const int weaponAtStart = InventoryManager::WeaponResources();
    const int colonyAtStart = InventoryManager::ColonyResources();
};

TEST(StorePage, APurchaseIsGrantedShownAndSavedOnce) {
    const TemporaryDirectory folder;
    int balance = 0;
    {
        Visit visit{folder.path};
        visit.Choose("Buy 0.99USD");
        visit.Answer("Buy");
        balance = InventoryManager::WeaponResources();
        EXPECT_EQ(balance, visit.weaponAtStart + bag);
        EXPECT_EQ(InventoryManager::ColonyResources(), visit.colonyAtStart + bag);
        EXPECT_TRUE(visit.page.resourcesAddedUI->resources->IsActiveInHierarchy());
        EXPECT_EQ(visit.app.CountEvents("purchase"), 1);

        // A shelf that was filled again on reopening, without being emptied, would hold twice as
        // many tiles as there are products.
        Tap(visit.app, *visit.page.closeButton);
        visit.Open();
        EXPECT_EQ(visit.page.iapProductList->Children().size(), Store::Get().Products().size());
        visit.app.StepSeconds(10);
        EXPECT_FALSE(visit.page.resourcesAddedUI->IsRunning()) << "the reward must not cover the shelf for good";
    }
    // The first app is gone by now. An equal balance shows both that the grant was saved and that
    // loading does not pay it again.
    const Visit later{folder.path};
    EXPECT_EQ(InventoryManager::WeaponResources(), balance);
}

TEST(StorePage, EachTileShowsWhatItGrantsUnderItsOwnIcon) {
    Visit visit;
    visit.Open();
    // Keyed by the text of the buy button, so the order of the tiles does not matter. The pair
    // holds the icon's sprite and whether the tile shows its XP holder.
    std::map<std::string, std::pair<std::string, bool>> shown;
    for (const Object* child : visit.page.iapProductList->Children()) {
        const InAppProduct& tile = *child->Get<InAppProduct>();
        shown[tile.purchaseText->text] = {tile.offer.icon->sprite, tile.xpHolder->IsActiveSelf()};
        EXPECT_NE(tile.offer.resourceHolder->IsActiveSelf(), tile.xpHolder->IsActiveSelf());
    }
    const std::map<std::string, std::pair<std::string, bool>> expected{{"Buy 0.99USD", {"packSmall", false}},
                                                                       {"Buy 4.99USD", {"packMedium", false}},
                                                                       {"Buy 9.99USD", {"packLarge", false}},
                                                                       {"Buy 1.99USD", {"star", true}}};
    EXPECT_EQ(shown, expected);
    EXPECT_THAT(ScreenTexts(), Contains("+2000"));
}

TEST(StorePage, AnXpProductGrantsNoResourcesEvenAfterThePageHasGone) {
    Visit visit;
    visit.Choose("Buy 1.99USD");
    // The page goes between the choice and the answer, so the grant cannot depend on it. From here
    // on visit.page refers to a destroyed object and must not be used.
    visit.page.GetObject().DestroyNow();
    visit.Answer("Buy");
    EXPECT_EQ(XPManager::GetXP(), 2000);
    EXPECT_EQ(InventoryManager::WeaponResources(), visit.weaponAtStart);
    EXPECT_THAT(Store::Get().PendingReceipts(), IsEmpty());
}

// Leaves one paid purchase whose grant cannot be saved: files named "receipts..." can still be
// written, all others fail. The disk is still broken on return, so the caller has to repair it. A
// failed ASSERT here ends only this function, not the calling test.
void BuyWhileSavingFails(Visit& visit) {
    SaveManager::Instance()->Save();
    visit.Choose("Buy 0.99USD");
    FaultyDisk::FailWhen([](std::string_view operation, const std::filesystem::path& file) {
        return operation == "write" && !file.filename().string().starts_with("receipts");
    });
    visit.Answer("Buy");
    ASSERT_EQ(Store::Get().PendingReceipts().size(), 1);
}

TEST(StorePage, APurchaseIsHeldUntilASaveSucceeds) {
    Visit visit;
    BuyWhileSavingFails(visit);
    visit.page.CloseStorePage();
    visit.Open();
    FaultyDisk::Repair();
    EXPECT_TRUE(visit.app.StepUntil([] { return Store::Get().PendingReceipts().empty(); }));
    EXPECT_EQ(InventoryManager::WeaponResources(), visit.weaponAtStart + bag);
    visit.app.TakeErrors();
}

// Each pass lets one more write through before the disk dies. With writes at 1, the first write
// succeeds and the second fails. The loop ends after the first pass in which the purchase needed
// no more writes than were allowed, so every earlier cutting point has been tried.
TEST(StorePage, APurchaseIsGrantedExactlyOnceWhereverTheRunIsCutShort) {
    bool wasCut = true;
    for (int writes = 1; wasCut; ++writes) {
        SCOPED_TRACE(writes);
        const TemporaryDirectory folder;
        int balance = 0;
        {
            Visit visit{folder.path};
            SaveManager::Instance()->Save();
            visit.Choose("Buy 0.99USD");
            // The first write is the receipt's.
            int left = writes;
            wasCut = false;
            FaultyDisk::FailWhen([&](std::string_view operation, const std::filesystem::path&) {
                // Once set, wasCut stays set, so every later operation fails too, reads and
                // renames included, as if the run had stopped there. Only writes lower the count.
                return wasCut |= operation == "write" && left-- == 0;
            });
            visit.Answer("Buy");
            FaultyDisk::Repair();
            // The starting balance is kept, not the current one, which may already include a grant
            // that never reached the disk.
            balance = visit.weaponAtStart;
            visit.app.TakeErrors();
        }
        Visit later{folder.path};
        later.app.StepSeconds(1);
        EXPECT_EQ(InventoryManager::WeaponResources(), balance + bag);
        EXPECT_THAT(Store::Get().PendingReceipts(), IsEmpty());
        EXPECT_THAT(*DataFolder::Read("cloud/IronholdSaveData.json"), Not(HasSubstr("grantedPurchases")));
    }
}

TEST(StorePage, ACancelledPurchaseGrantsNothing) {
    Visit visit;
    visit.Choose("Buy 0.99USD");
    visit.Answer("Cancel");
    EXPECT_THAT(visit.app.TakeErrors(),
                ElementsAre("The purchase of product Supply Bag has failed with reason: UserCancelled"));
    EXPECT_EQ(visit.app.CountEvents("iap_transaction_failed"), 1);
    EXPECT_EQ(InventoryManager::WeaponResources(), visit.weaponAtStart);
}

TEST(StorePage, TheVideoPaysOnceAndOnlyWhenWatchedToTheEnd) {
    Visit visit;
    visit.Choose("Watch ad");
    visit.Answer("Skip");
    EXPECT_EQ(visit.app.CountEvents("ad_skip"), 1);
    EXPECT_EQ(InventoryManager::WeaponResources(), visit.weaponAtStart);

    // The skipped ad must not have used up the offer. This time nobody answers, and six seconds
    // are enough for the video to end by itself.
    visit.Choose("Watch ad");
    visit.app.StepSeconds(6);
    const RewardTier tier = XPManager::GetRewardTierAmount();
    EXPECT_EQ(InventoryManager::WeaponResources(), visit.weaponAtStart + tier.weaponResources);
    EXPECT_EQ(InventoryManager::ColonyResources(), visit.colonyAtStart + tier.colonyResources);
    visit.page.CloseStorePage();
    visit.Open();
    EXPECT_THAT(ScreenTexts(), Not(Contains("Watch ad")));
}

TEST(StorePage, WithoutServicesNothingIsOffered) {
    Visit visit;
    // Set once the game is up but before the page opens, so that the page meets these settings
    // when it fills its shelf.
    Config::Get().purchases = Config::Purchases::None;
    Config::Get().ads = Config::AdSupply::None;
    visit.Open();
    EXPECT_THAT(visit.app.TakeErrors(), ElementsAre("IAP not Initialized"));
    EXPECT_THAT(visit.page.iapProductList->Children(), IsEmpty());
    EXPECT_FALSE(TryTap(visit.app, *visit.page.rewardedAdButton));
}

} // namespace
} // namespace ironhold
