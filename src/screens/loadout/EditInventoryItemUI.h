#pragma once

#include "engine/ui/Ui.h"
#include "screens/armory/ArmoryGunUI.h"

namespace ironhold {

/// The overlay of a loadout editor, which shows either the card of a holster's gun or the choice of specials.
class EditInventoryItemUI : public Component {
public:
    /// Fills `parent`, and starts hidden. Its editor then calls `AddGunCard`.
    static EditInventoryItemUI& Build(Ui parent);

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
        card.BuildGunCard(ArmoryGunUI::Place::Holster);
        armoryGunUI = card;
        return card;
    }

    void ShowEditGun(const GunData& gun, GunKind& kind);
    void ShowEditSpecial(Callback<int> onSelected);
    void OnClose();

private:
    void OnSpecialSelected(int special);

    Callback<int> onSpecialSelected;
};

} // namespace ironhold
