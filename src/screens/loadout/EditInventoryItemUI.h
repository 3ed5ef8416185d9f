#pragma once

#include "engine/ui/Ui.h"
#include "screens/armory/ArmoryGunUI.h"

namespace ironhold {

/// The overlay of a loadout editor, which shows either the card of a holster's gun or the choice of specials.
class EditInventoryItemUI : public Component {
public:
    /// Fills `parent`, and starts hidden. Its editor then calls `AddGunCard`.
    static EditInventoryItemUI& Build(const Ui& parent);

    Ref<Text> titleText;
    Ref<Object> content;
    Ref<Button> closeButton;
    Ref<ArmoryGunUI> armoryGunUI;
    Ref<Object> specialSelectUI;
    Ref<Button> berserkSelected;
    Ref<Button> stealthSelected;
    Ref<Button> deadeyeSelected;

    template <std::derived_from<ArmoryGunUI> Card>
    Card& AddGunCard() {
        Card& card = Ui{*content}.Child("GunCard").Hidden().Add<Card>();
        card.BuildHolsterCard();
        armoryGunUI = card;
        return card;
    }

    void ShowEditGun(const GunData& gun, GunKind& kind);
    /// Marks the special that is `inUse`.
    void ShowEditSpecial(int inUse, Callback<int> onSelected);
    void OnClose();

private:
    void OnSpecialSelected(int special);

    /// The foot of each special's card.
    std::vector<Ref<Object>> specialStrips;
    Callback<int> onSpecialSelected;
};

} // namespace ironhold
