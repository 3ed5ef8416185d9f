/*
 * Takes each pending receipt through a fixed order: grant the goods, note the transaction in the
 * save, write the save, confirm to the store, then drop the note and save again. The note is what
 * prevents a second grant when a run ends between saving and confirming. Completed purchases, a
 * loaded save, the store page and the retry all enter through SettlePendingPurchases, which can be
 * repeated without granting twice.
 */
#include "screens/store/PurchaseManager.h"

#include "core/save/SaveManager.h"
#include "engine/base/JsonReader.h"
#include "items/inventory/InventoryManager.h"
#include "items/progression/XPManager.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

constexpr float saveRetrySeconds = 5;

// Held by the app and not by the manager, so listeners can subscribe even when no manager is
// registered.
struct GrantEvents {
    Event<int, int, int, int> onResourcesAdded;
    Event<int, int, int, int> onXPAdded;
};

} // namespace

std::optional<ProductDetails> ProductDetails::Of(const Product& product) {
    ProductDetails details;
    const Status status = FromJson(product.description, details);
    if (status)
        return details;
    Log::Error("The description of product {} cannot be read: {}", product.name, status.Error());
    return std::nullopt;
}

Event<int, int, int, int>& PurchaseManager::OnResourcesAdded() {
    return App::Static<GrantEvents>().onResourcesAdded;
}

Event<int, int, int, int>& PurchaseManager::OnXPAdded() {
    return App::Static<GrantEvents>().onXPAdded;
}

void PurchaseManager::OnCreate() {
    Singleton::OnCreate();
    // An instance that is not the registered one must not subscribe, or each purchase would be
    // handled twice.
    if (Registered() != this)
        return;
    Store::Get().onPurchaseCompleted.Subscribe(this, &PurchaseManager::PurchaseCompletedHandler);
    Store::Get().onPurchaseFailed.Subscribe(this, PurchaseFailedHandler);
    // Without a save there is no colony to grant to yet; the store page settles those when it next opens.
    SaveManager::OnSaveLoaded().Subscribe(this, [this](bool newSave) {
        if (!newSave)
            SettlePendingPurchases();
    });
}

void PurchaseManager::SettlePendingPurchases() {
    const Store& store = Store::Get();
    std::vector<std::string>& granted = SaveManager::Instance()->grantedPurchases;
    for (const Receipt& receipt : store.PendingReceipts()) {
        const Product* product = store.FindProduct(receipt.productId);
        // Grant comes last because it changes balances, so it runs only for a known product whose
        // transaction is not yet noted. A receipt that fails here is not noted, and so is not
        // confirmed either.
        if (product && std::ranges::count(granted, receipt.transactionId) == 0 && Grant(*product))
            granted.push_back(receipt.transactionId);
    }
    // The list can also hold notes from an earlier run, which still need confirming even if
    // nothing was granted now.
    if (!granted.empty())
        SaveAndConfirm();
}

bool PurchaseManager::Grant(const Product& product) {
    const std::optional<ProductDetails> details = ProductDetails::Of(product);
    if (!details)
        return false;
    if (details->GrantsXP()) {
        // Read before AddXP changes it, as listeners need the starting value.
        const int oldXp = XPManager::GetXP();
        int startLevel = 0;
        int newLevel = 0;
        XPManager::AddXP(details->xp, startLevel, newLevel);
        OnXPAdded().Raise(oldXp, details->xp, startLevel, newLevel);
    } else {
        GrantResources(details->weapon, details->colony);
    }
    Analytics::LogEvent(AnalyticsEvent::purchase, {{product.id, product.localizedPrice}});
    return true;
}

void PurchaseManager::GrantResources(int weapon, int colony) {
    const int oldWeapon = InventoryManager::WeaponResources();
    const int oldColony = InventoryManager::ColonyResources();
    InventoryManager::AddWeaponResources(weapon);
    InventoryManager::AddColonyResources(colony);
    OnResourcesAdded().Raise(oldWeapon, oldColony, weapon, colony);
}

void PurchaseManager::SaveAndConfirm() {
    SaveManager& save = *SaveManager::Instance();
    // The list is copied now, so a purchase granted while this save is under way is not confirmed
    // on the strength of it.
    const auto onSaved = [this, transactionIds = save.grantedPurchases](bool saved) {
        if (saved && Confirm(transactionIds)) {
            // The save has no more need to name them.
            SaveManager::Instance()->Save();
        } else if (!retry) {
            // Serves a failed save and a failed confirmation alike. A set handle means that a wait
            // is already running, so several failures share one. It is cleared before settling, so
            // that another failure can start the next wait.
            retry = CallLater(saveRetrySeconds, [this] {
                retry = {};
                SettlePendingPurchases();
            });
        }
    };
    save.Save({this, onSaved});
}

bool PurchaseManager::Confirm(const std::vector<std::string>& transactionIds) {
    for (const std::string& transactionId : transactionIds) {
        if (!Store::Get().Confirm(transactionId))
            return false;
        // Erased only after the store has let go of the purchase; until then the note must go on
        // blocking a second grant. The loop walks the caller's copy, so erasing here does not
        // disturb it.
        std::erase(SaveManager::Instance()->grantedPurchases, transactionId);
    }
    return true;
}

void PurchaseManager::PurchaseFailedHandler(const Product& product, std::string_view reason) {
    Log::Error("The purchase of product {} has failed with reason: {}", product.name, reason);
    Analytics::LogEvent("iap_transaction_failed", {{"failure_reason", reason}});
}

} // namespace ironhold
