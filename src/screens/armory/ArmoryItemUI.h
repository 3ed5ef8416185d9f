#pragma once

#include "items/inventory/InventoryData.h"
#include "screens/stats/StatsUI.h"

namespace ironhold {

class Button;
class Image;
class ItemPicture;
class Text;

/// The card of one item in the armory, by its record: picture, stats, and what scrapping it pays.
template <class Data>
class ArmoryItemUI : public Component {
public:
    using Kind = KindOf<Data>;

    Ref<ItemPicture> picture;
    Ref<StatsUIOf<Data>> stats;
    Ref<Button> scrapButton;
    Ref<Text> scrapAmount;
    Ref<Image> resourceImage;

    Data itemData;
    Ref<Kind> inventoryItem;

    static void Build(Object& root);

    /// `onScrapped` runs once the item is scrapped and the card is gone. With no `kind`, as for an item that this
    /// version of the game does not know, the card offers nothing.
    virtual void Init(const Data& item, Ref<Kind> kind, Callback<> onScrapped);

    void OnCreate() override;

protected:
    /// Makes this component's element a card with a picture and stats.
    Ui BuildCard(float width);
    void BuildPictureAndStats(const Ui& column);
    Ui BuildScrapButton(const Ui& parent);
    void SetScrapAmount();
    void CreateItemImage();

private:
    void OnScrapClicked();

    Callback<> onScrap;
};

extern template class ArmoryItemUI<GunData>;
extern template class ArmoryItemUI<ArmorData>;
extern template class ArmoryItemUI<ExplosiveData>;
extern template class ArmoryItemUI<ConsumableData>;

using ArmoryArmorUI = ArmoryItemUI<ArmorData>;
using ArmoryBombUI = ArmoryItemUI<ExplosiveData>;
using ArmoryMedsUI = ArmoryItemUI<ConsumableData>;

} // namespace ironhold
