#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Object.h"
#include "services/Store.h"

namespace ironhold {

class Button;
class Image;
class Text;
class Ui;
struct ProductDetails;

/// The look that every offer of the store shares: a name, an icon on a stage, and what it gives.
struct OfferCard {
    Ref<Object> card;
    Ref<Text> name;
    Ref<Image> icon;
    Ref<Object> resourceHolder;
    Ref<Text> weaponResources;
    Ref<Text> colonyResources;

    static OfferCard Build(Object& root, std::string_view name, std::string_view icon, Color stage);
};

/// One product's tile. It only starts the purchase: the `PurchaseManager` grants it.
class InAppProduct : public Component {
public:
    static constexpr const char* purchasePrefix = "Buy ";

    OfferCard offer;
    Ref<Object> xpHolder;
    Ref<Text> xpAmount;
    Ref<Button> purchaseButton;
    Ref<Text> purchaseText;

    static void Build(Object& root);

    void Init(const Product& product, const ProductDetails& details);

    void OnCreate() override;

private:
    void OnPurchaseClicked();

    Product iapProduct;
};

} // namespace ironhold
