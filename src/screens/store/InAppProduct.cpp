/*
 * Builds the card that store offers share and turns it into a product's tile. OfferCard::Build
 * lays out title, icon and resource amounts; InAppProduct::Build adds an XP panel and a buy button
 * to the same root. Init must then fill in the product, since a click passes on the one that it
 * stored.
 */
#include "screens/store/InAppProduct.h"

#include "engine/render/Icons.h"
#include "engine/ui/Ui.h"
#include "screens/parts/Stage.h"
#include "screens/store/PurchaseManager.h"
#include "services/Analytics.h"

namespace ironhold {
namespace {

constexpr Vec2 cardSize{226, 460};
constexpr float goodsHeight = 104;
constexpr Color productStage = Color::Hex(0xF7C873);

/// By the ending of a product's identifier.
constexpr std::pair<std::string_view, const char*> productIcons[]{
    {".mid", "packSmall"}, {".high", "packMedium"}, {".huge", "packLarge"}};

// Returns the number's text, not the row, so that callers can keep it and set the amount later.
Ui Amount(const Ui& goods, std::string_view icon) {
    const Ui row = goods.Row().Spacing(8);
    row.Icon(icon, 46);
    return row.Heading().FontSize(44).Width(104).Align(Anchor::left);
}

} // namespace

OfferCard OfferCard::Build(Object& root, std::string_view name, std::string_view icon, Color stage) {
    const Ui card = Ui{root}.AsCard().Size(cardSize.x, cardSize.y).Spacing(10);
    const Ui title = card.Heading(name).FontSize(36);
    const Ui frame = BuildStage(card, stage).Grow();
    const Ui goods = card.Column().Height(goodsHeight).Spacing(4);
    return {.card = card,
            .name = title,
            .icon = frame.Icon(icon, 150),
            .resourceHolder = goods,
            .weaponResources = Amount(goods, "WeaponResources"),
            .colonyResources = Amount(goods, "ColonyResources")};
}

void InAppProduct::Build(Object& root) {
    auto& tile = root.Add<InAppProduct>();
    tile.offer = OfferCard::Build(root, {}, "star", productStage);
    const Ui card{root};
    // As high as the resource panel that it stands in for, so the card keeps its layout whichever
    // of the two is shown.
    const Ui xp = card.Column().Height(goodsHeight);
    tile.xpHolder = xp;
    tile.xpAmount = Amount(xp, "xp");
    const Ui button = card.Button({}).Height(68);
    tile.purchaseButton = button;
    // The same button yields both references: one to click, and one to its label, which Init sets
    // to the price.
    tile.purchaseText = button;
}

void InAppProduct::OnCreate() {
    purchaseButton->onClick.Subscribe(this, &InAppProduct::OnPurchaseClicked);
}

void InAppProduct::Init(const Product& product, const ProductDetails& details) {
    iapProduct = product;
    offer.name->text = Text::Literal(product.name);
    purchaseText->text = fmt::format("{}{}{}", purchasePrefix, product.localizedPrice, product.isoCurrencyCode);
    offer.weaponResources->text = std::to_string(details.weapon);
    offer.colonyResources->text = std::to_string(details.colony);
    xpAmount->text = fmt::format("+{}", details.xp);
    // Exactly one panel shows. A product that lists both XP and resources shows its XP, which is
    // also what gets granted.
    offer.resourceHolder->SetActive(!details.GrantsXP());
    xpHolder->SetActive(details.GrantsXP());
    for (const auto& [ending, icon] : productIcons) {
        // An identifier that ends in ".high" gets "packMedium". One that matches no ending keeps
        // the star from Build, as does one whose icon is not found. No identifier can match two of
        // these endings, so the loop needs no break.
        if (!product.id.ends_with(ending))
            continue;
        if (Icons::Has(icon))
            offer.icon->sprite = icon;
        else
            Log::Error("Error loading InAppProduct icon");
    }
}

void InAppProduct::OnPurchaseClicked() {
    Store::Get().Purchase(iapProduct.name);
    Analytics::LogEvent(AnalyticsEvent::viewItem, {{iapProduct.id, std::string_view{iapProduct.name}}});
}

} // namespace ironhold
