/*
 * Looks a product up by comparing identifiers in turn; the pointer refers into the provider's own
 * list.
 */
#include "services/Store.h"

#include <algorithm>

namespace ironhold {

const Product* Store::FindProduct(std::string_view id) const {
    const std::span<const Product> products = Products();
    const auto found = std::ranges::find(products, id, &Product::id);
    return found != products.end() ? &*found : nullptr;
}

} // namespace ironhold
