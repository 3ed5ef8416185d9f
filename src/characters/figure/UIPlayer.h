#pragma once

#include "characters/human/Human.h"
#include "characters/human/IHumanController.h"

namespace ironhold {

/// A character that stands in a screen to be looked at. It is never on the network, and only picture cameras see it.
class UIPlayer : public Human, public IHumanController {
public:
    static constexpr const char* templateKey = "Prefabs/UIPlayer";

    /// Builds the body, and calls back once it stands.
    void SetSkin(std::string skinName, Callback<> onComplete = {});
    /// Shows the loadout's guns and armor.
    void SetUIPlayerLoadout(const Loadout& loadout);

    void OnInit() override;
    void OnGunPickedUp(Holsters, Gun&, bool) override { UpdateLayers(); }
    void OnArmorPickedUp(Armor&) override { UpdateLayers(); }

private:
    void UpdateLayers();

    Callback<> initCallback;
    ArmorData wornArmor;
};

} // namespace ironhold
