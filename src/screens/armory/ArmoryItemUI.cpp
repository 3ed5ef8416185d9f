/*
 * Holds what the armory cards of all four item types share: a picture, stats and a scrap button
 * with the amount it yields. A builder creates the widgets, `OnCreate` connects the button, and
 * `Init` fills the card with an item and its kind. Guns take their own path in two places, because
 * their scrap amount and their model depend on the single record and not just on the kind.
 */
#include "screens/armory/ArmoryItemUI.h"

#include "characters/weapons/Gun.h"
#include "engine/ui/Ui.h"
#include "screens/parts/ItemLook.h"
#include "screens/parts/ItemPicture.h"
#include "screens/parts/PriceButton.h"
#include "screens/parts/ScreenSounds.h"

namespace ironhold {
namespace {

constexpr float cardWidth = 260;

} // namespace

template <class Data>
void ArmoryItemUI<Data>::Build(Object& root) {
    auto& card = root.Add<ArmoryItemUI>();
    // The inner call runs first, which puts the picture and the stats above the scrap button.
    card.BuildScrapButton(card.BuildCard(cardWidth));
}

template <class Data>
Ui ArmoryItemUI<Data>::BuildCard(float width) {
    const Ui card = Ui{GetObject()}.AsCard().Padding(12, 12).Width(width);
    BuildPictureAndStats(card);
    return card;
}

template <class Data>
void ArmoryItemUI<Data>::BuildPictureAndStats(const Ui& column) {
    picture = ItemPicture::Build(column, ItemLook<Data>::picture, ItemPicture::Use::Tile);
    stats = StatsUIOf<Data>::Build(column);
}

template <class Data>
Ui ArmoryItemUI<Data>::BuildScrapButton(const Ui& parent) {
    const auto parts = PriceButton::Build(parent, "Scrap", ResourceType::Weapon, PriceButton::Shape::Stacked);
    // Scrapping pays the player, while other buttons of this make show a cost, so the sign for a
    // gain is switched on.
    parts.gainSign->SetActive(true);
    scrapButton = parts.button;
    scrapAmount = parts.amount;
    resourceImage = parts.icon;
    return parts.Whole().Face(Theme::Get().danger);
}

template <class Data>
void ArmoryItemUI<Data>::OnCreate() {
    scrapButton->onClick.Subscribe(this, &ArmoryItemUI::OnScrapClicked);
}

template <class Data>
void ArmoryItemUI<Data>::Init(const Data& item, Ref<Kind> kind, Callback<> onScrapped) {
    itemData = item;
    inventoryItem = kind;
    onScrap = std::move(onScrapped);
    // Without a kind there is nothing that could scrap the item, so the card still shows it but
    // the button is locked.
    scrapButton->interactable = static_cast<bool>(kind);
    if (kind)
        resourceImage->sprite = ResourceImage::GetResourceImage(kind->GetResourceType());
    SetScrapAmount();
    CreateItemImage();
}

template <class Data>
void ArmoryItemUI<Data>::SetScrapAmount() {
    if (!inventoryItem)
        scrapAmount->text.clear();
    else if constexpr (std::same_as<Data, GunData>)
        scrapAmount->text = std::to_string(inventoryItem->GetScrapWeaponResources(itemData));
    else
        scrapAmount->text = std::to_string(inventoryItem->GetScrapAmount());
}

template <class Data>
void ArmoryItemUI<Data>::CreateItemImage() {
    // Reads `itemData` when it is called, not when the picture is asked for, so it uses the record
    // the card holds at that moment.
    const auto onModel = [this](Object& model) {
        if constexpr (std::same_as<Data, GunData>)
            if (Gun* gun = model.Get<Gun>())
                gun->SetGunData(itemData);
        // Comes after the gun has received its data, so that the stats are read from this gun and
        // not from a bare model.
        stats->SetStatsOf(model);
    };
    picture->Show(itemData.prefabName, "Error creating crafting ui armory image of ", {this, onModel});
}

template <class Data>
void ArmoryItemUI<Data>::OnScrapClicked() {
    // The kind does the scrapping and reports whether it worked. On a refusal the card stays, and
    // neither the sound nor the callback follows.
    if (!inventoryItem || !inventoryItem->Scrap(itemData))
        return;
    PlayScreenSound(&UIAudio::PlayItemScrapped);
    // At once, so that the list's owner counts one card fewer.
    GetObject().DestroyNow();
    onScrap.CallOnce();
}

// The bodies of the template are in this source file, so other files can link only to the types
// named here. A new item type needs a line of its own.
template class ArmoryItemUI<GunData>;
template class ArmoryItemUI<ArmorData>;
template class ArmoryItemUI<ExplosiveData>;
template class ArmoryItemUI<ConsumableData>;

} // namespace ironhold
