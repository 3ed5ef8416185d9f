#pragma once

#include "core/util/Singleton.h"
#include "services/Store.h"

#include <optional>

namespace ironhold {

/// What a product grants: its XP if it has any, and otherwise its resources.
struct ProductDetails {
    int weapon = 0;
    int colony = 0;
    int xp = 0;
    FIELDS(weapon, colony, xp)

    /// Logs an error when the product's description cannot be read.
    static std::optional<ProductDetails> Of(const Product& product);

    bool GrantsXP() const { return xp > 0; }
};

/// Grants what has been paid for, whether or not a store page is open, and confirms a purchase only once the goods are
/// in the save. It outlives scene changes.
class PurchaseManager : public Singleton<PurchaseManager> {
public:
    /// The two balances before a grant, and what it added to each.
    static Event<int, int, int, int>& OnResourcesAdded();
    /// The XP before a grant, what it added, and the levels before and after.
    static Event<int, int, int, int>& OnXPAdded();

    /// Adds both amounts and announces them. Saving is left to the caller.
    static void GrantResources(int weapon, int colony);

    /// Grants and saves each purchase that the store still holds, such as one that an earlier run never saved.
    void SettlePendingPurchases();

    void OnCreate() override;

private:
    /// False when it is not known what the product grants.
    static bool Grant(const Product& product);
    void PurchaseCompletedHandler(const Product&, const Receipt&) { SettlePendingPurchases(); }
    static void PurchaseFailedHandler(const Product& product, std::string_view reason);
    void SaveAndConfirm();
    /// False when the store still holds one of them.
    static bool Confirm(const std::vector<std::string>& transactionIds);

    RoutineHandle retry;
};

} // namespace ironhold
