#pragma once

#include "engine/base/Fields.h"
#include "services/Service.h"

#include <span>
#include <string>

namespace ironhold {

struct Product {
    std::string name;
    std::string id;
    /// What it grants, as JSON text.
    std::string description;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
    FIELDS(name, id, description, localizedPrice, isoCurrencyCode)
};

/// A purchase that has been paid for.
struct Receipt {
    std::string transactionId;
    std::string productId;
    FIELDS(transactionId, productId)
};

/// In-app purchases. The store holds each receipt, across restarts, until the game confirms that the goods are granted
/// and saved.
class Store : public Service<Store> {
public:
    virtual bool IsInitialized() const = 0;
    virtual std::span<const Product> Products() const = 0;
    /// Null for an unknown identifier.
    const Product* FindProduct(std::string_view id) const;

    /// Ends in one of the two events.
    virtual void Purchase(std::string_view productName) = 0;
    /// Valid until the next purchase or confirmation.
    virtual std::span<const Receipt> PendingReceipts() const = 0;
    /// False when the store could not take note of it, and still holds the receipt.
    virtual bool Confirm(std::string transactionId) = 0;

    Event<const Product&, const Receipt&> onPurchaseCompleted;
    Event<const Product&, std::string_view /*reason*/> onPurchaseFailed;

    static std::unique_ptr<Store> MakeLocal();
};

} // namespace ironhold
