#include "characters/player/Player.h"
#include "colony/tutorial/TableSteps.h"
#include "colony/tutorial/TutorialBase.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "hud/widgets/AmmoInfo.h"
#include "items/inventory/InventoryManager.h"
#include "screens/armory/ArmoryGunUI.h"
#include "screens/crafting/CraftButton.h"
#include "screens/crafting/CraftingUI.h"
#include "screens/crafting/GunItemUI.h"
#include "screens/loadout/EditInventoryItemUI.h"
#include "screens/loadout/InventoryUI.h"
#include "screens/loadout/LoadoutItemUI.h"
#include "screens/parts/ItemPicture.h"
#include "screens/pouch/MagPouchUI.h"
#include "screens/pouch/MagazinesUI.h"
#include "screens/stats/StatsUI.h"

namespace ironhold {
namespace {

class CraftGunTutorial final : public TutorialBase {
public:
    bool CanStartTutorial() const override {
        const InventoryManager& inventory = *InventoryManager::Instance();
        return inventory.GetCraftedGunCount() == 0 && !Player::Local()->HasGun() &&
               inventory.HasWeaponResourcesForGunCraftTutorial();
    }
};

class GoToCraftingTableStep final : public GoToTableStep {
public:
    void Init() override { LeadTo(*World::Find<CraftingTable>(), "Crafting Table"); }
};

class OpenCraftingTableStep final : public OpenTableStep {
public:
    void Init() override { AskToOpen(*World::Find<CraftingTable>()); }
};

// Tabs

/// Is met once a tab is on. The tab's text blinks, and then pulses.
template <Ref<Toggle> CraftingUI::*tab>
class TabStep final : public ScreenStep<CraftingUI> {
public:
    void OnDisable() override {
        ControlStep::OnDisable();
        if (tabText)
            tabText->color.a = 1;
    }

private:
    static constexpr int blinks = 2;
    static constexpr float blinkAlpha = 0.2f;
    /// Each way.
    static constexpr Seconds blinkTime{0.6f};

    Toggle* FindControl() const override { return (GetScreen().*tab).Get(); }
    bool IsMet() const override { return FindControl()->IsOn(); }
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        ScreenStep::KeepInView(kept);
        KeepTabsInView(kept);
    }

    void Emphasize(Control& found) override {
        tabText = found.GetObject().GetInChildren<Text>();
        ScaleObjectPeriodically(tabText->GetObject());
        StartRoutine(HighlightText());
    }

    Routine HighlightText() {
        for (int fade = 0; fade < 2 * blinks && tabText; ++fade) {
            tabText->FadeTo(fade % 2 == 0 ? blinkAlpha : 1, blinkTime.value);
            co_await blinkTime;
        }
    }

    Ref<Text> tabText;
};

using OpenGunMenu = TabStep<&CraftingUI::gunsToggle>;
using OpenLoadoutMenu = TabStep<&CraftingUI::inventoryToggle>;

// The first gun's tile

class TileStep : public ScreenStep<CraftingUI> {
protected:
    /// Null until the list has been filled.
    GunItemUI* FirstTile() const { return GetScreen().gunCraftingUI->gunListContent->GetInChildren<GunItemUI>(); }
    virtual Control* ControlOn(const GunItemUI& tile) const = 0;

    /// What every step on the tile keeps in view: the balances, the store and the tabs. Returns the tile, if it is
    /// there yet.
    const GunItemUI* KeepScreenInView(std::vector<Ref<Object>>& kept) const {
        ScreenStep::KeepInView(kept);
        KeepTabsInView(kept);
        return FirstTile();
    }

    /// The gun that the step is about, what it is worth, and what else its tile offers: the player comes back to all
    /// of it.
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        const GunItemUI* tile = KeepScreenInView(kept);
        if (!tile)
            return;
        for (Object* part : {&tile->itemName->GetObject(), &tile->picture->GetObject(), &tile->stats->GetObject(),
                             &tile->viewMagazinesButton->GetObject(), &tile->viewItemsArmoryButton->GetObject()})
            kept.emplace_back(*part);
        // Beside it, the level at which the next gun unlocks says why this one is the only choice.
        const std::span<Object* const> tiles = GetScreen().gunCraftingUI->gunListContent->Children();
        if (const GunItemUI* next = tiles.size() > 1 ? tiles[1]->Get<GunItemUI>() : nullptr;
            next && next->levelGateObj->IsActiveInHierarchy())
            kept.emplace_back(*next->unlockLevelText->GetObject().Parent()->Parent());
    }

private:
    Control* FindControl() const final {
        const GunItemUI* tile = FirstTile();
        return tile ? ControlOn(*tile) : nullptr;
    }
};

class CraftFirstGun final : public TileStep {
    Control* ControlOn(const GunItemUI& tile) const override { return tile.craftButton->craftButton.Get(); }
    bool IsMet() const override { return InventoryManager::Instance()->GetCraftedGunCount() > 0; }
};

/// A step in the tile's magazines panel, which hides the rest of the tile.
class MagazinesStep : public TileStep {
    /// How many there are, and the first row, where the new ones go.
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        const GunItemUI* tile = KeepScreenInView(kept);
        if (!tile)
            return;
        kept.emplace_back(tile->magazineCountText->GetObject());
        if (const std::span<Object* const> rows = tile->magazineList->Children(); !rows.empty())
            kept.emplace_back(*rows.front());
    }
};

class OpenMagazineMenu final : public TileStep {
    Control* ControlOn(const GunItemUI& tile) const override { return tile.viewMagazinesButton.Get(); }
    bool IsMet() const override { return FirstTile() && FirstTile()->MagazineMenuOpen(); }
};

class CraftMagStep final : public MagazinesStep {
    /// One for the gun and one for the pouch.
    static constexpr int magazines = 2;

    Control* ControlOn(const GunItemUI& tile) const override { return tile.magazineCraftButton->craftButton.Get(); }
    bool IsMet() const override { return clicks >= magazines; }
    void OnClicked() override { hint->SetText({"Craft 1 More Mag", "Always carry a spare. {Tap} it again."}); }
};

class CloseMagStep final : public MagazinesStep {
    Control* ControlOn(const GunItemUI& tile) const override { return tile.closeMagazinesButton.Get(); }
};

class OpenArmoryMenu final : public TileStep {
    Control* ControlOn(const GunItemUI& tile) const override { return tile.viewItemsArmoryButton.Get(); }
    bool IsMet() const override { return FirstTile() && FirstTile()->armoryItemsObj->IsActiveInHierarchy(); }
};

// The new gun's card, in the tile's armory list

class CardStep : public TileStep {
    virtual Control* ControlOnCard(const ArmoryGunUI& card) const = 0;

    const ArmoryGunUI* Card(const GunItemUI& tile) const { return tile.armoryItemsList->GetInChildren<ArmoryGunUI>(); }
    Control* ControlOn(const GunItemUI& tile) const final {
        const ArmoryGunUI* card = Card(tile);
        return card ? ControlOnCard(*card) : nullptr;
    }

protected:
    /// The gun, which shows how full it is, and the tabs, which say where on the table the player is.
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        KeepScreenInView(kept);
        if (const ArmoryGunUI* card = Card())
            kept.emplace_back(card->picture->GetObject());
    }
    const ArmoryGunUI* Card() const {
        const GunItemUI* tile = FirstTile();
        return tile ? Card(*tile) : nullptr;
    }
};

class ReloadGunStep final : public CardStep {
    Control* ControlOnCard(const ArmoryGunUI& card) const override { return card.reloadButton.Get(); }
};

template <Ref<GunUpgradeButton> ArmoryGunUI::*upgrade>
class UpgradeStep final : public CardStep {
    Control* ControlOnCard(const ArmoryGunUI& card) const override { return (card.*upgrade)->craftButton.Get(); }
    /// What the upgrades change, and the other one, which comes next or came before.
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        CardStep::KeepInView(kept);
        if (const ArmoryGunUI* card = Card())
            for (Object* part : {&card->stats->GetObject(), &card->sightUpgradeButton->GetObject(),
                                 &card->stockUpgradeButton->GetObject()})
                kept.emplace_back(*part);
    }
};

using UpgradeSightGun = UpgradeStep<&ArmoryGunUI::sightUpgradeButton>;
using UpgradeStockGun = UpgradeStep<&ArmoryGunUI::stockUpgradeButton>;

// The loadout editor

/// The gun in the hip slot, with its rounds, or the outline that stands for it while the slot is empty.
void KeepHipGunInView(const InventoryUI& editor, std::vector<Ref<Object>>& kept) {
    const LoadoutGunUI& hip = *editor.rightHipGun;
    for (Object* part : {&hip.itemName->GetObject(), &hip.picture->GetObject(), hip.emptyIcon.Get(),
                         &hip.ammoTypeText->GetObject(), &hip.ammoInfo->GetObject()})
        kept.emplace_back(*part);
}

class EditorStep : public ScreenStep<CraftingUI> {
protected:
    InventoryUI& Editor() const { return *GetScreen().inventoryUI; }

    /// The hip gun, and the first of the rest of what the player will carry, the grenade slots, which the editor shows
    /// beside it.
    void KeepLoadoutInView(std::vector<Ref<Object>>& kept) const {
        KeepHipGunInView(Editor(), kept);
        for (const Ref<LoadoutExplosiveUI>& slot : Editor().loadoutExplosives)
            if (slot)
                kept.emplace_back(slot->GetObject());
    }
};

/// A step at the hip slot, which the player fills and then looks over.
class HipSlotStep : public EditorStep {
protected:
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        EditorStep::KeepInView(kept);
        KeepLoadoutInView(kept);
    }
};

class OpenGunSelectMenu final : public HipSlotStep {
    Control* FindControl() const override { return Editor().rightHipGun->changeButton.Get(); }
};

class EquipGunStep final : public EditorStep {
    InventoryGunUI* FirstCard() const {
        return Editor().inventoryItemsUI->gridContent->GetInChildren<InventoryGunUI>();
    }
    Control* FindControl() const override { return FirstCard() ? FirstCard()->select.Get() : nullptr; }
    /// The list would cut off the edges of a card that grew whole.
    void Emphasize(Control&) override { ScaleObjectPeriodically(*FirstCard()->equipStrip); }
    bool IsMet() const override { return clicks > 0 && !Editor().inventoryItemsUI->IsRunning(); }
};

class OpenModifyMenu final : public HipSlotStep {
    Control* FindControl() const override { return Editor().rightHipGun->editButton.Get(); }
};

/// The gun's card, which the step before opened, hides the pouch. Closing it builds the pouch's rows anew.
class AddMagazineToPouch final : public EditorStep {
    bool IsCardOpen() const { return Editor().editInventoryItemUI->IsRunning(); }

    Control* FindControl() const override {
        if (IsCardOpen())
            return Editor().editInventoryItemUI->closeButton.Get();
        const MagazinesUI* row = Editor().magPouch->FindRow(Editor().rightHipGun->ammoType);
        return row ? row->addMagazineButton.Get() : nullptr;
    }
    bool IsMet() const override { return !InventoryManager::Instance()->GetLoadout().magazines.empty(); }
    void OnClicked() override { hint->SetText({"Pack the spare", "{Tap} + to put your spare mag in the pouch."}); }
    /// The card, under the gun's name, says what shape it is in; then the row says how many spares there are, for the
    /// gun in the hip slot beside it, and the pouch and the slots beside it hold the rest of what is carried.
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        EditorStep::KeepInView(kept);
        const EditInventoryItemUI& modify = *Editor().editInventoryItemUI;
        if (IsCardOpen()) {
            kept.emplace_back(modify.titleText->GetObject());
            if (const ArmoryGunUI* card = modify.armoryGunUI.Get())
                for (Object* part : {&card->picture->GetObject(), &card->stats->GetObject()})
                    kept.emplace_back(*part);
        } else if (const MagazinesUI* row = Editor().magPouch->FindRow(Editor().rightHipGun->ammoType)) {
            for (Object* part : {&row->ammoTypeText->GetObject(), &row->magCountText->GetObject(),
                                 &row->roundsCountText->GetObject(), &Editor().magPouch->refillMagsButton->GetObject()})
                kept.emplace_back(*part);
            KeepLoadoutInView(kept);
            for (const Ref<LoadoutConsumableUI>& slot : Editor().loadoutConsumables)
                if (slot)
                    kept.emplace_back(slot->GetObject());
        }
    }
};

/// Is met once the player has left the table, whose loadout is all set.
class CloseCraftingTableStep final : public CloseTableStep {
    /// The gun on the hip and its spare.
    void KeepInView(std::vector<Ref<Object>>& kept) const override {
        CloseTableStep::KeepInView(kept);
        const InventoryUI& editor = *static_cast<const CraftingUI&>(*screen).inventoryUI;
        if (!editor.IsRunning())
            return;
        KeepHipGunInView(editor, kept);
        if (const MagazinesUI* row = editor.magPouch->FindRow(editor.rightHipGun->ammoType))
            for (Object* part : {&row->magCountText->GetObject(), &row->roundsCountText->GetObject()})
                kept.emplace_back(*part);
    }
};

} // namespace

TutorialBase& BuildCraftGunTutorial(Object& object) {
    auto& tutorial = object.Add<CraftGunTutorial>();
    tutorial.AddStep<GoToCraftingTableStep>(
        "GoToCraftingTableStep", {"It's rough out there", "Walk over to the crafting table."}, "Craft Your First Gun");
    tutorial.AddStep<OpenCraftingTableStep>(
        "OpenCraftingTableStep",
        {"Get to work", "Stand at the table and tap its button.", "Press {Loot/Craft} at the table to use it."});
    tutorial.AddStep<OpenGunMenu>("OpenGunMenu", {"First, a gun", "{Tap} the Guns tab."}).pinAbove = true;
    tutorial.AddStep<CraftFirstGun>("CraftFirstGun", {"Small but honest", "{Tap} Craft to make this handgun."});
    tutorial.AddStep<OpenMagazineMenu>("OpenMagazineMenu", {"Now for ammo", "{Tap} here to see its magazines."});
    tutorial.AddStep<CraftMagStep>("CraftMagStep", {"Craft 2 Mags", "{Tap} Craft Mag. They come full."});
    tutorial.AddStep<CloseMagStep>("CloseMagStep", {"That'll do", "{Tap} here to go back."}).pinAbove = true;
    tutorial.AddStep<OpenArmoryMenu>("OpenArmoryMenu", {"Your armory", "What you craft is kept here. {Tap} to look."});
    tutorial.AddStep<ReloadGunStep>("ReloadGunStep", {"Load it", "{Tap} Reload to put a mag in."});
    tutorial.AddStep<UpgradeSightGun>("UpgradeSightGun", {"Shoot straighter", "{Tap} here to fit a better sight."});
    tutorial.AddStep<UpgradeStockGun>("UpgradeStockGun", {"Tame the kick", "{Tap} here to fit a better stock."});
    tutorial.AddStep<OpenLoadoutMenu>("OpenLoadoutMenu", {"Gear up", "{Tap} this tab to choose what you carry."})
        .pinAbove = true;
    tutorial.AddStep<OpenGunSelectMenu>("OpenGunSelectMenu", {"Handguns ride on the hip", "{Tap} Add."});
    tutorial.AddStep<EquipGunStep>("EquipGunStep", {"There she is", "{Tap} your new gun to take it."}).pinAbove = true;
    tutorial.AddStep<OpenModifyMenu>("OpenModifyMenu", {"Keep it in shape", "{Tap} here to look your gun over."});
    tutorial.AddStep<AddMagazineToPouch>(
        "AddMagazineToPouch", {"Refill and upgrade here", "It's in fine shape today.\n{Tap} here to go back."});
    tutorial.AddStep<CloseCraftingTableStep>("CloseCraftingTableStep", {"All set", "{Tap} here to leave the table."});
    return tutorial;
}

} // namespace ironhold
