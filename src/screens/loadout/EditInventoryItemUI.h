#pragma once

#include "engine/ui/Ui.h"
#include "items/records/ItemData.h"

namespace ironhold {

class ArmoryGunUI;
class GunKind;

/// The overlay of a loadout editor, which shows either the card of a holster's gun or the choice of specials.
class EditInventoryItemUI : public Component {
public:
    /// Fills `parent`, and starts hidden. The editor adds its own gun card under `content`.
    static EditInventoryItemUI& Build(Ui parent);

    Ref<Text> titleText;
    Ref<Object> content;
    Ref<Button> closeButton;
    Ref<ArmoryGunUI> armoryGunUI;
    Ref<Object> specialSelectUI;
    Ref<Button> berserkSelected;
    Ref<Button> stealthSelected;
    Ref<Button> deadeyeSelected;

    void ShowEditGun(const GunData& gun, GunKind& kind);
    void ShowEditSpecial(Callback<int> onSelected);
    void OnClose();

private:
    void OnSpecialSelected(int special);

    Callback<int> onSpecialSelected;
};

} // namespace ironhold
