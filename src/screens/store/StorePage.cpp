/*
 * Shows a shelf with a rewarded ad and a tile for each readable product, and presents whatever
 * gets granted. Both the ad and the purchases grant through PurchaseManager, whose two events lead
 * back here and start the reward panel; the page listens only while it is enabled. OnFrame derives
 * the overlay around the panel from the panel's own state, so other methods only need to start or
 * hide the panel.
 */
#include "screens/store/StorePage.h"

#include "core/menus/ClickSounds.h"
#include "core/save/SaveManager.h"
#include "core/settings/SafeAreaManager.h"
#include "engine/scene/World.h"
#include "engine/ui/Ui.h"
#include "hud/widgets/ConfirmKey.h"
#include "hud/widgets/ResourcesAddedUI.h"
#include "screens/parts/ScreenSounds.h"
#include "screens/store/InAppProduct.h"
#include "screens/store/PurchaseManager.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

constexpr Color backdropColor = Color::Hex(0x1F4A63);
constexpr Color videoStage = Color::Hex(0xA3DE9A);
/// Wide enough for the largest pack beside a large balance.
constexpr float rewardPanelWidth = 680;
constexpr Vec2 rewardBurstSize{1080, 600};
constexpr std::string_view adFormat = "rewarded";

/// Its burst is a button, so that no touch reaches a "Buy" that is hidden behind it.
Ui BuildRewardSetting(const Ui& screen) {
    const Ui setting = screen.Layer("RewardSetting").Group(0).Hidden();
    // The dimmer takes no touches; the burst is what receives the tap that dismisses the reward.
    setting.Dimmer().Touchable(false);
    setting.Burst(Theme::Get().accent, rewardBurstSize).Rotate(4).Clickable();
    setting.Banner("Delivered!").FontSize(64).At(Anchor::center, {0, 182}).Rotate(2);
    return setting;
}

} // namespace

StorePage& StorePage::Build(Object& parent) {
    const Ui screen = Ui::Screen(parent.CreateChild("Store"), sortOrder).Hidden();
    auto& page = screen.Add<StorePage>();
    screen.Add<ClickSounds>();
    screen.Backdrop(backdropColor);
    const Ui safeArea = screen.Layer("SafeArea");
    safeArea.Add<SafeAreaManager>();
    safeArea.Banner("Store").FontSize(64).At(Anchor::top, {0, -28}).Rotate(2);
    page.closeButton = ConfirmKey::AddCloseTo(safeArea.IconButton("close")).At(Anchor::topRight, {-20, -11});

    const Ui shelf = safeArea.Child("Shelf").Fill(20, 110, 20, 30).ScrollRow().Align(Anchor::center);
    const OfferCard video = OfferCard::Build(shelf.Child("Video").GetObject(), "Free Supplies", "video", videoStage);
    page.rewardedAdHolder = video.card;
    page.weaponResourcesRewardText = video.weaponResources;
    page.colonyResourcesRewardText = video.colonyResources;
    page.rewardedAdButton = Ui{*video.card}.Button("Watch ad", "video").Height(68).Face(Theme::Get().good);
    // The products get a row of their own, because UpdateStorePageUI destroys all children of this
    // list and must not take the ad's card with them.
    page.iapProductList = shelf.Row().Named("Products");

    const Ui setting = BuildRewardSetting(screen);
    page.rewardSetting = setting;
    setting.Get<Button>().onClick.Subscribe(&page, &StorePage::HideReward);
    // Built on the screen and not inside the reward setting, since OnFrame switches that setting
    // on and off by whether this panel is running.
    page.resourcesAddedUI = Ui{ResourcesAddedUI::Build(screen).GetObject()}.Width(rewardPanelWidth);
    return page;
}

void StorePage::OnFirstFrame() {
    // Kept for the life of the page, so the ad pays exactly the amounts that its card shows, even
    // if the reward tier has changed by then.
    rewardResources = XPManager::GetRewardTierAmount();
    weaponResourcesRewardText->text = std::to_string(rewardResources.weaponResources);
    colonyResourcesRewardText->text = std::to_string(rewardResources.colonyResources);
    rewardedAdButton->onClick.Subscribe(this, &StorePage::RewardedAdClicked);
    closeButton->onClick.Subscribe(this, &StorePage::CloseStorePage);
}

void StorePage::OnFrame() {
    // Asked anew each frame, as an ad can become ready or stop being so while the page is open.
    rewardedAdButton->interactable = Ads::Get().IsRewardedAdReady(adPlacement);
    rewardSetting->GetObject().SetActive(resourcesAddedUI->IsRunning());
    // Copies the opacity of the panel's background, so the overlay fades together with it.
    rewardSetting->alpha = resourcesAddedUI->background->color.a;
}

void StorePage::OnEnable() {
    Analytics::LogEvent("store_page");
    UpdateStorePageUI();
    // Subscribing must come before settling: a pending purchase is granted inside that call, and
    // its event would otherwise pass with no one to show it.
    PurchaseManager::OnResourcesAdded().Subscribe(this, &StorePage::OnResourcesAdded);
    PurchaseManager::OnXPAdded().Subscribe(this, &StorePage::OnXPAdded);
    if (PurchaseManager* purchases = PurchaseManager::Registered())
        purchases->SettlePendingPurchases();
}

void StorePage::OnDisable() {
    PurchaseManager::OnResourcesAdded().Unsubscribe(this);
    PurchaseManager::OnXPAdded().Unsubscribe(this);
    // The panel's wait to hide ends with the page, so it would be there for good at the next opening.
    HideReward();
}

void StorePage::HideReward() {
    // OnDisable calls this too, at a time when the reference may be empty.
    if (resourcesAddedUI)
        resourcesAddedUI->GetObject().SetActive(false);
}

void StorePage::UpdateStorePageUI() {
    // Relies on DestroyNow taking the child out of the list at once; with a delayed removal this
    // loop would not end. It runs before the store is checked, so a store that is not ready leaves
    // an empty row and no outdated tiles.
    while (!iapProductList->Children().empty())
        iapProductList->Children().back()->DestroyNow();
    if (!Store::Get().IsInitialized())
        return Log::Error("IAP not Initialized");
    for (const Product& product : Store::Get().Products())
        if (const std::optional<ProductDetails> details = ProductDetails::Of(product))
            Instantiate(InAppProduct::Build, {.parent = iapProductList}).Get<InAppProduct>()->Init(product, *details);
}

void StorePage::RewardedAdClicked() {
    // The button's state dates from the last frame, so readiness is checked again at the click.
    if (!Ads::Get().IsRewardedAdReady(adPlacement))
        return;
    Ads::Get().ShowRewardedAd({this, &StorePage::OnAdEnded}, adPlacement);
    Analytics::LogAdEvent("ad_start", adFormat, adPlacement);
}

void StorePage::OnAdEnded(AdResult result) {
    // Only a completed ad pays; every other result is logged as a skip and grants nothing.
    if (result == AdResult::Completed)
        RewardCompleted();
    else
        RewardSkipped();
}

void StorePage::RewardSkipped() {
    Analytics::LogAdEvent("ad_skip", adFormat, adPlacement);
}

void StorePage::RewardCompleted() {
    rewardedAdHolder->SetActive(false);
    // Raises the event that brings up the reward panel through OnResourcesAdded, before the save
    // below is requested.
    PurchaseManager::GrantResources(rewardResources.weaponResources, rewardResources.colonyResources);
    // No store receipt stands behind an ad reward as it does behind a purchase, so nothing could
    // grant it again if it were lost before a save.
    SaveManager::Instance()->Save();
    Analytics::LogAdEvent("ad_complete", adFormat, adPlacement);
}

void StorePage::OnResourcesAdded(int weaponResources, int colonyResources, int addedWeaponResources,
                                 int addedColonyResources) {
    PlayScreenSound(&UIAudio::PlayResourcesAdded);
    // The first two numbers are the balances from before the grant. The inventory already holds
    // the new ones by now, so the panel has to get the old ones from the event.
    resourcesAddedUI->AddedResources(weaponResources, colonyResources, addedWeaponResources, addedColonyResources,
                                     true);
}

void StorePage::OnXPAdded(int currentXp, int addedXp, int startLevel, int newLevel) {
    PlayScreenSound(&UIAudio::PlayResourcesAdded);
    resourcesAddedUI->AddedXP(currentXp, addedXp, startLevel, newLevel, true);
}

} // namespace ironhold
