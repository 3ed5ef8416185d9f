/*
 * Sells the products of a content file through a dialog and keeps a receipt for each purchase
 * until it is confirmed. Purchase either reports a failure or goes on to Ask, whose Buy button
 * leads to Complete. Receipts are loaded from their file at the start, so that a purchase left
 * unconfirmed is pending again.
 */
#include "engine/base/Content.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/Guid.h"
#include "services/Config.h"
#include "services/Dialogs.h"
#include "services/Store.h"
#include "services/local/Answers.h"

#include <algorithm>

namespace ironhold {
namespace {

constexpr std::string_view receiptsFile = "receipts.json";
// The place of "Buy" in the list of buttons in Ask, counted from 0. The two must change together.
constexpr int buyButton = 1;

/// A sandbox: it asks, and takes no money.
class LocalStore final : public Store {
public:
    bool IsInitialized() const override { return Config::Get().purchases != Config::Purchases::None; }
    std::span<const Product> Products() const override { return products; }
    std::span<const Receipt> PendingReceipts() const override { return receipts; }

    void Purchase(std::string_view productName) override {
        const auto product = std::ranges::find(products, productName, &Product::name);
        // An unknown name gets a product made up for the occasion, so that the failure event can
        // still carry the name.
        if (product == products.end())
            FailLater({.name = std::string{productName}}, "ProductUnavailable");
        else if (Config::Get().purchases != Config::Purchases::Sandbox)
            FailLater(*product, "PurchasingUnavailable");
        else
            Ask(*product);
    }

    // True means that the list was stored, not that the id was found: an unknown id stores the
    // same list again. On false the receipt stays pending.
    bool Confirm(std::string transactionId) override {
        std::vector<Receipt> remaining = receipts;
        std::erase_if(remaining, [&](const Receipt& receipt) { return receipt.transactionId == transactionId; });
        return Keep(std::move(remaining));
    }

private:
    /// Changes nothing unless the new list can be stored.
    bool Keep(std::vector<Receipt> changed) {
        if (!DataFolder::StoreRecord(receiptsFile, changed))
            return false;
        receipts = std::move(changed);
        return true;
    }

    void FailLater(const Product& product, std::string_view reason) {
        // The product is copied, because it may be a temporary of Purchase. The reason stays a
        // view, so it must outlive the wait, as the literals passed here do.
        answers.Run([this, product, reason] { onPurchaseFailed.Raise(product, reason); });
    }

    void Ask(const Product& product) {
        // Holds the product by reference. That works because Ask gets an element of products,
        // which is const and so never moves its elements.
        const auto answer = [this, &product](int button) {
            if (button == buyButton)
                Complete(product);
            else
                onPurchaseFailed.Raise(product, "UserCancelled");
        };
        DialogQueue::Modal().Show(
            {.label = "Sandbox store",
             .title = product.name,
             .body = fmt::format("Listed at {:.2f} {}. This is a test purchase: no money is taken.",
                                 product.localizedPrice, product.isoCurrencyCode),
             .buttons = {"Cancel", "Buy"},
             .onAnswer = {this, answer}});
    }

    void Complete(const Product& product) {
        const Receipt receipt{NewGuid(), product.id};
        std::vector<Receipt> extended = receipts;
        extended.push_back(receipt);
        // The receipt is stored before the purchase is announced, so a listener never hears of one
        // that a restart would forget.
        if (Keep(std::move(extended)))
            onPurchaseCompleted.Raise(product, receipt);
        else
            onPurchaseFailed.Raise(product, "ReceiptNotStored");
    }

    Answers answers;
    const std::vector<Product> products = Content::Read<std::vector<Product>>("products.json");
    std::vector<Receipt> receipts = DataFolder::LoadRecord<std::vector<Receipt>>(receiptsFile);
};

} // namespace

std::unique_ptr<Store> Store::MakeLocal() {
    return std::make_unique<LocalStore>();
}

} // namespace ironhold
