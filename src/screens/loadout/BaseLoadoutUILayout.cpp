// How the editor looks: the figure on the left, and beside it the large slots over the small ones.

#include "characters/human/Human.h"
#include "hud/widgets/AmmoInfo.h"
#include "screens/loadout/BaseLoadoutUI.h"
#include "screens/parts/ItemLook.h"
#include "screens/parts/ItemPicture.h"
#include "screens/parts/Stage.h"

namespace ironhold {
namespace {

constexpr float gap = 10;
constexpr float buttonSize = 48;
/// How far the stash button hangs over the corner of its slot.
constexpr Vec2 stashOverhang{5, 5};
/// Keeps the tallest hat below the heading.
constexpr float headroom = 34;
constexpr float emptyIconAlpha = 0.22f;

// Shares of the width and of the height.
constexpr float sideShare = 1;
// Weighed against `sideShare`: of 980 units, the figure's column gets about 200 and the slots
// about 780.
constexpr float slotsShare = 3.9f;
constexpr float largeSlotsShare = 3;
// The lower part is the higher one because it holds two rows of pockets. Of 700 units the large
// slots get about 300 and the lower part about 400, which leaves each row of pockets about 195
// after the gap.
constexpr float smallSlotsShare = 4;
constexpr float cornerShare = 1;
constexpr float pocketsShare = 1.95f;

// These take a share of a row or column whatever they hold, so that nothing shifts when a text changes.

Ui ShareOfWidth(const Ui& element, float share = 1) {
    // The base of 1 unit is there so that the share decides nearly everything. Two elements with
    // shares 1 and 3 in 402 units get 101 and 301, however long their texts are.
    return element.Width(1).Grow(share);
}

Ui ShareOfHeight(const Ui& element, float share = 1) {
    return element.Height(1).Grow(share);
}

Ui BuildSlotCard(const Ui& row, std::string_view name) {
    return ShareOfWidth(row.Card().Named(name).Padding(8, 8).Spacing(3));
}

template <class Data>
void BuildPicture(LoadoutItemUI<Data>& slot, const Ui& card, std::string_view icon, float iconSize) {
    // The faint icon and the picture share one room, so that an empty slot still shows what
    // belongs in it. The icon is built first, and the picture fills the same room after it.
    const Ui room = ShareOfHeight(card.Child("Picture"));
    slot.emptyIcon = room.Icon(icon, iconSize).Alpha(emptyIconAlpha);
    slot.picture = ItemPicture::Build(room.Column().Fill(), ItemLook<Data>::picture, ItemPicture::Use::Slot);
}

Ui BuildSlotButton(const Ui& row, std::string_view text) {
    const Ui button = ShareOfWidth(row.Button(text).Height(buttonSize).Padding(7, 2).Slant(6).Border(3, 3));
    // Without a minimum size the button can shrink below the width of its text, so that two of
    // them fit in a narrow card.
    button.FontSize(26).Get<Element>().minSize = {};
    return button;
}

/// Returns the row at the foot of the card.
template <class Data>
Ui BuildButtons(LoadoutItemUI<Data>& slot, const Ui& card) {
    const Ui row = card.Row().Spacing(4).Height(buttonSize);
    // Built without a text; the slot gets a reference to it in `changeButtonText` and can fill it
    // in later.
    const Ui change = BuildSlotButton(row, {});
    slot.changeButton = change;
    slot.changeButtonText = change;
    // Placed on the card and not in the row, so that it takes no width from the buttons at the
    // foot.
    slot.stashButton = card.IconButton("putAway", buttonSize)
                           .Face(Theme::Get().plain)
                           .Border(3, 3)
                           .At(Anchor::topRight, stashOverhang);
    return row;
}

/// Says where on the body the slot is, and what it holds.
template <class Data>
void BuildLargeHead(LoadoutItemUI<Data>& slot, const Ui& card, std::string_view place) {
    card.Label(place).FontSize(17).Height(18).Tint(Theme::Get().muted).Align(Anchor::left);
    slot.itemName = card.Heading().FontSize(30).Height(30).Align(Anchor::left);
}

LoadoutGunUI& BuildGunSlot(const Ui& row, std::string_view place, GunType type) {
    const Ui card = BuildSlotCard(row, place);
    auto& slot = card.Add<LoadoutGunUI>();
    // Has to be set while the editor is built, because `BindGunSlot` copies it when it wires the
    // slot, and the picker then lists guns of that type.
    slot.gunType = type;
    BuildLargeHead(slot, card, place);
    BuildPicture(slot, card, type == GunType::Handgun ? "gun" : "rifle", 84);
    const Ui ammo = card.Row().Height(26).Padding(4, 0).Spacing(4);
    slot.ammoTypeText = ShareOfWidth(ammo.Label().FontSize(18).Align(Anchor::left));
    slot.ammoInfo = AmmoInfo::Build(ammo, 22);
    // Goes into the row that `BuildButtons` returns, beside the change button. The other slots
    // ignore that row, as only guns can be modified.
    slot.editButton = BuildSlotButton(BuildButtons(slot, card), "Modify");
    return slot;
}

LoadoutArmorUI& BuildArmorSlot(const Ui& row) {
    const Ui card = BuildSlotCard(row, "Armor");
    auto& slot = card.Add<LoadoutArmorUI>();
    BuildLargeHead(slot, card, "Armor");
    BuildPicture(slot, card, "armor", 84);
    BuildButtons(slot, card);
    return slot;
}

// Makes a row of `count` equal cards, with the icon's name as the name of each card. They have no
// label for a place on the body. The order of the result matters: `OnCreate` uses it as the index
// of the item.
template <class Data>
std::vector<Ref<LoadoutItemUI<Data>>> BuildPockets(const Ui& column, int count, std::string_view icon) {
    const Ui row = ShareOfHeight(column.Row().Spacing(gap));
    std::vector<Ref<LoadoutItemUI<Data>>> slots;
    for (int i = 0; i < count; ++i) {
        const Ui card = BuildSlotCard(row, icon).Padding(7, 7);
        auto& slot = card.Add<LoadoutItemUI<Data>>();
        BuildPicture(slot, card, icon, 52);
        slot.itemName = card.Heading().FontSize(22).Height(22);
        BuildButtons(slot, card);
        slots.emplace_back(slot);
    }
    return slots;
}

} // namespace

// Builds the figure's column and, beside it, the slots with the picker and the edit overlay. The
// slot members that `OnCreate` wires are filled here, so this has to run before it. The pouch and
// the overlay's gun card are left to the subclass.
BaseLoadoutUI::Layout BaseLoadoutUI::BuildEditor(std::string_view heading) {
    const Ui whole = Ui{GetObject()}.Fill().AsRow().Spacing(gap + 2);

    const Ui side = ShareOfWidth(whole.Column().Spacing(gap), sideShare);
    const Ui figure = ShareOfHeight(BuildFigureStage(side));
    uiPlayerImage = figure;
    Ui{uiPlayerImage->GetObject()}.Fill(0, headroom, 0, 0);
    loadoutText = figure.Title(heading).FontSize(36).Span(Anchor::topLeft, Anchor::topRight).Offset({0, -8});

    const Ui main = ShareOfWidth(whole.Child("Main"), slotsShare);
    const Ui slots = main.Layer("Slots").AsColumn().Spacing(gap);
    loadoutUI = slots;

    // The four cards have equal shares: in a row of 1000 units, three gaps of 10 leave 242.5 for
    // each.
    const Ui large = ShareOfHeight(slots.Row().Spacing(gap), largeSlotsShare);
    rightShoulderGun = BuildGunSlot(large, "Right shoulder", GunType::LongGun);
    leftShoulderGun = BuildGunSlot(large, "Left shoulder", GunType::LongGun);
    rightHipGun = BuildGunSlot(large, "Hip", GunType::Handgun);
    loadoutArmor = BuildArmorSlot(large);

    const Ui small = ShareOfHeight(slots.Row().Spacing(gap), smallSlotsShare);
    const Ui pockets = ShareOfWidth(small.Column().Spacing(gap), pocketsShare);
    // The number of pockets comes from what a `Human` can carry. `FillSlots` logs an error if a
    // loadout holds more.
    loadoutExplosives = BuildPockets<ExplosiveData>(pockets, Human::maxExplosivesCount, "grenade");
    loadoutConsumables = BuildPockets<ConsumableData>(pockets, Human::maxConsumableCount, "heal");
    const Ui corner = ShareOfWidth(small.Child("Corner"), cornerShare);

    // Both open in the same area as the slots and come after them. The figure's column lies
    // outside `main`, so it stays visible and its controls can still be used.
    inventoryItemsUI = InventoryItemsUI::Build(main);
    editInventoryItemUI = EditInventoryItemUI::Build(main);
    return {side, corner};
}

} // namespace ironhold
